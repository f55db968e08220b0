#include "experience.h"

#include "common/dayserial.h"
#include "common/numread.h"

#include <limits>

namespace dorvika {

namespace {

struct DateParts {
    double day = 0;
    double month = 0;
    double year = 0;
};

// Day from characters 1-2, month from 4-5, year from the last four, as numbers.
DateParts partsOf(QStringView text) {
    return {kv::readNumber(text.mid(0, 2)), kv::readNumber(text.mid(3, 2)),
            kv::readNumber(text.right(4))};
}

bool fitsInTotal(int value) {
    return value >= std::numeric_limits<qint16>::min() &&
           value <= std::numeric_limits<qint16>::max();
}

} // namespace

bool checkDates(QStringView hire, QStringView dismiss) {
    if (hire.size() != kDateLength || dismiss.size() != kDateLength) return false;
    const DateParts a = partsOf(hire);
    const DateParts b = partsOf(dismiss);
    if (a.year == b.year) return (a.month == b.month && a.day < b.day) || a.month < b.month;
    if (a.year < b.year) return b.year - a.year <= 90;
    return false;
}

std::optional<qint64> dateSerial(QStringView text) {
    const auto serial = kv::serialFromText(text);
    if (!serial) return std::nullopt;
    return qint64(*serial);
}

bool countable(QStringView hire, QStringView dismiss) {
    return checkDates(hire, dismiss) && dateSerial(hire) && dateSerial(dismiss);
}

AddResult addSpan(Total& total, qint64 spanDays) {
    if (spanDays < 1) return AddResult::NotASpan;
    const kv::CivilDate c = kv::dateFromSerial(spanDays);
    const int dd = c.day;
    const int mm = c.month;
    const int yy = c.year % 100;

    // Worked out in wide integers and written back only when the result fits, so a refused
    // addition leaves the total exactly as it was.
    int days = total.days + dd + 2;
    int months = total.months;
    int years = total.years;
    // One carry per span: a total of days above 31 may stay above 29 afterwards.
    if (days == 30 || days == 31) {
        days = 0;
        ++months;
    } else if (days > 31) {
        days -= 31;
        ++months;
    }
    months += mm - 1;
    if (months >= 12) {
        months -= 12;
        ++years;
    }
    // Only a one-day span reads as 31.12.1899; its year undoes the one carried above.
    years += yy > 90 ? -1 : yy;

    if (!fitsInTotal(days) || !fitsInTotal(months) || !fitsInTotal(years))
        return AddResult::OutOfRange;
    total = {qint16(days), qint16(months), qint16(years)};
    return AddResult::Added;
}

QString totalText(const Total& total) {
    return QStringLiteral("%1 дней\r\n%2 месяцев\r\n%3 лет")
        .arg(total.days)
        .arg(total.months)
        .arg(total.years);
}

Total spanLength(qint64 spanDays) {
    Total length;
    addSpan(length, spanDays);
    return length;
}

QString spanLine(QStringView hire, QStringView dismiss, const Total& length) {
    // One pass over the pattern: a date may carry any character between its numbers, "%"
    // included, and must come out as typed.
    return QStringLiteral("%1 – %2 = %3 дней, %4 месяцев, %5 лет")
        .arg(hire, dismiss, QString::number(length.days), QString::number(length.months),
             QString::number(length.years));
}

} // namespace dorvika
