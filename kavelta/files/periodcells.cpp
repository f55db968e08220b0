#include "periodcells.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace kavelta::files {

namespace {

// The three groups of digits of a date: 1-4 digits, 1-2 and 1-4, joined by ".", "/" or "-",
// perhaps followed by the time a spreadsheet shows with a date cell ("01.02.2004 0:00:00"),
// which is dropped. Read by hand: a table has a date in nearly every line.
struct DateGroups {
    QStringView first, second, third;
};

std::optional<DateGroups> dateGroups(QStringView s) {
    qsizetype i = 0;
    const auto digits = [&](qsizetype least, qsizetype most) -> std::optional<QStringView> {
        const qsizetype from = i;
        while (i < s.size() && i - from < most && s[i] >= u'0' && s[i] <= u'9')
            ++i;
        if (i - from < least) return std::nullopt;
        return s.mid(from, i - from);
    };
    const auto separator = [&](QStringView any) {
        if (i >= s.size() || !any.contains(s[i])) return false;
        ++i;
        return true;
    };
    const auto first = digits(1, 4);
    if (!first || !separator(u"./-")) return std::nullopt;
    const auto second = digits(1, 2);
    if (!second || !separator(u"./-")) return std::nullopt;
    const auto third = digits(1, 4);
    if (!third) return std::nullopt;
    if (i < s.size()) {
        if (!separator(u" T") || !digits(1, 2) || !separator(u":") || !digits(2, 2))
            return std::nullopt;
        if (i < s.size() && (!separator(u":") || !digits(2, 2))) return std::nullopt;
        if (i < s.size()) return std::nullopt;
    }
    return DateGroups{*first, *second, *third};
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

// Whether a cell can be a date, a number or a length at all: most cells of a table (notes,
// names) begin otherwise, and a look at the first character spares them the patterns.
bool mayBeNumeric(QStringView trimmed) {
    if (trimmed.isEmpty()) return false;
    const QChar c = trimmed.front();
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'-';
}

} // namespace

bool looksLikeDate(QStringView cell) {
    return dateGroups(cell.trimmed()).has_value();
}

DateCell readDateCell(QStringView cell, const QDate& today) {
    DateCell out;
    const std::optional<DateGroups> groups = dateGroups(cell.trimmed());
    if (!groups) return out;
    const auto [first, second, third] = *groups;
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
    bool digit = false, mark = false;
    for (QChar c : cell.trimmed()) {
        if (c >= u'0' && c <= u'9') {
            digit = true;
        } else if ((c == u'.' || c == u',') && !mark) {
            mark = true;
        } else {
            return false;
        }
    }
    return digit;
}

bool looksLikeLength(QStringView cell) {
    static const QRegularExpression grid(QStringLiteral(R"(^-?\d+-\d+-\d+(?:\.\d+)?$)"));
    static const QRegularExpression words(
        QStringLiteral(R"(^(?:-?[\d.,]+\s*(?:лет|год|года|рік|роки|років|месяц|месяца|месяцев|)"
                       R"(місяць|місяці|місяців|день|дня|дней|дні|днів)\s*)+$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QStringView view = cell.trimmed();
    if (!mayBeNumeric(view)) return false;
    if (!std::any_of(view.begin(), view.end(), [](QChar c) { return c.isLetter(); }))
        return view.contains(u'-') && grid.match(view.toString()).hasMatch();
    // The Ukrainian totals are written with the Latin "i" the earlier program used.
    const QString trimmed = view.toString().replace(u'i', u'\u0456');
    return words.match(trimmed).hasMatch();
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
