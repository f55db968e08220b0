#include "periodcells.h"

#include <QRegularExpression>

namespace kavelta::files {

namespace {

const QRegularExpression& datePattern() {
    // The time a spreadsheet may show after a date cell ("01.02.2004 0:00:00") is dropped.
    static const QRegularExpression re(QStringLiteral(
        R"(^(\d{1,4})[./-](\d{1,2})[./-](\d{1,4})(?:[ T]\d{1,2}:\d{2}(?::\d{2})?)?$)"));
    return re;
}

const QRegularExpression& numberPattern() {
    static const QRegularExpression re(QStringLiteral(R"(^(?=.*\d)\d*[.,]?\d*$)"));
    return re;
}

// The year ending in `twoDigits` within the hundred years up to `today`'s year.
int expandYear(int twoDigits, const QDate& today) {
    const int current = today.year();
    return current - ((current - twoDigits) % 100 + 100) % 100;
}

QString dateText(int day, int month, int year) {
    return QStringLiteral("%1.%2.%3")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year, 4, 10, QLatin1Char('0'));
}

} // namespace

bool looksLikeDate(QStringView cell) {
    return datePattern().match(cell.trimmed().toString()).hasMatch();
}

DateCell readDateCell(QStringView cell, const QDate& today) {
    DateCell out;
    const QRegularExpressionMatch m = datePattern().match(cell.trimmed().toString());
    if (!m.hasMatch()) return out;
    const QStringView first = m.capturedView(1), second = m.capturedView(2),
                      third = m.capturedView(3);
    int day = 0, month = 0, year = 0;
    if (first.size() == 4) {
        if (third.size() > 2) return out;
        year = first.toInt();
        month = second.toInt();
        day = third.toInt();
        out.change = DateCell::Change::YearFirst;
    } else if (first.size() <= 2 && (third.size() == 4 || third.size() == 2)) {
        day = first.toInt();
        month = second.toInt();
        year = third.toInt();
        if (third.size() == 2) {
            year = expandYear(year, today);
            out.change = DateCell::Change::TwoDigitYear;
        }
    } else {
        return out;
    }
    out.status = QDate(year, month, day).isValid() && year > 0 ? DateCell::Status::Read
                                                               : DateCell::Status::Impossible;
    if (out.status == DateCell::Status::Read) out.text = dateText(day, month, year);
    return out;
}

bool looksLikeNumber(QStringView cell) {
    return numberPattern().match(cell.trimmed().toString()).hasMatch();
}

bool looksLikeLength(QStringView cell) {
    static const QRegularExpression grid(QStringLiteral(R"(^-?\d+-\d+-\d+(?:\.\d+)?$)"));
    static const QRegularExpression words(
        QStringLiteral(R"(^(?:-?[\d.,]+\s*(?:лет|год|года|рік|роки|років|месяц|месяца|месяцев|)"
                       R"(місяць|місяці|місяців|день|дня|дней|дні|днів)\s*)+$)"),
        QRegularExpression::CaseInsensitiveOption);
    // The Ukrainian totals are written with the Latin "i" the earlier program used.
    const QString trimmed = cell.trimmed().toString().replace(u'i', u'\u0456');
    return grid.match(trimmed).hasMatch() || words.match(trimmed).hasMatch();
}

CoefficientCell readCoefficientCell(QStringView cell) {
    CoefficientCell out;
    const QStringView trimmed = cell.trimmed();
    if (!looksLikeNumber(trimmed)) return out;
    out.text = trimmed.toString();
    out.decimalComma = out.text.contains(u',');
    out.text.replace(u',', u'.');
    out.status = out.text.size() <= kCoefficientChars ? CoefficientCell::Status::Read
                                                      : CoefficientCell::Status::TooLong;
    return out;
}

} // namespace kavelta::files
