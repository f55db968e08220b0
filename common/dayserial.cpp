/*
 * Converts dates to day serials by counting days in 400-year eras of 146097 days that start on 1
 * March, so a leap day ends its year. The count for 30.12.1899 is then subtracted, making that
 * date 0. Text is read by fixed positions and checked before a serial is made.
 */
#include "dayserial.h"

namespace kv {

namespace {

// Days from 1 March of year 0 style civil arithmetic (proleptic Gregorian), shifted so
// that 30.12.1899 is day 0.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the last months of the year before: for 1 April, doy = (153 *
    // 1 + 2) / 5 = 31.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

const std::int64_t kEpoch = daysFromCivil(1899, 12, 30);

} // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool isValidDate(int year, int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

std::optional<std::int64_t> daySerial(int year, int month, int day) {
    if (!isValidDate(year, month, day)) return std::nullopt;
    return daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpoch;
}

CivilDate dateFromSerial(std::int64_t serial) {
    std::int64_t z = serial + kEpoch + 719468;
    // Floor division, so negative counts still give a day-of-era from 0 to 146096.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // The year goes back up for January and February; dateFromSerial(0) gives 30.12.1899.
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

std::optional<std::int64_t> serialFromText(QStringView text) {
    if (text.size() != 10) return std::nullopt;
    auto part = [&](qsizetype from, qsizetype len) -> int {
        int v = 0;
        for (qsizetype i = from; i < from + len; ++i) {
            QChar c = text[i];
            if (c < u'0' || c > u'9') return -1;
            v = v * 10 + (c.unicode() - u'0');
        }
        return v;
    };
    // Positions 2 and 5 are never looked at; "29.02.2023" has all digits but no such day, so
    // daySerial gives nothing.
    const int d = part(0, 2), m = part(3, 2), y = part(6, 4);
    if (d < 0 || m < 0 || y < 0) return std::nullopt;
    return daySerial(y, m, d);
}

QString dateText(const CivilDate& d) {
    return QStringLiteral("%1.%2.%3")
        .arg(d.day, 2, 10, QLatin1Char('0'))
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.year, 4, 10, QLatin1Char('0'));
}

} // namespace kv
