#include "recordcheck.h"

#include "common/numread.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kavelta {

namespace {

bool skipped(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A date part the reading rule reads as the plain number its digits show: digits, and the
// blanks the rule skips anyway.
bool plainPart(QStringView part) {
    bool digit = false;
    for (QChar c : part) {
        if (isDigit(c))
            digit = true;
        else if (!skipped(c))
            return false;
    }
    return digit;
}

bool digitsAt(QStringView text, qsizetype from, qsizetype count) {
    for (qsizetype i = from; i < from + count; ++i)
        if (!isDigit(text[i])) return false;
    return true;
}

int number(QStringView digits) {
    int v = 0;
    for (QChar c : digits)
        if (isDigit(c)) v = v * 10 + (c.unicode() - u'0');
    return v;
}

int wholeDays(const Decimal& days) {
    return int(std::lround(days.toDouble()));
}

DateTriple triple(const QDate& d) {
    return {d.day(), d.month(), d.year()};
}

enum class Shape { Empty, Incomplete, TwoDigitYear, Unreadable, Date };

struct ReadDate {
    Shape shape = Shape::Empty;
    DateTriple parts; // as the evaluation reads them, for usable texts
    QDate date;       // valid when the parts make a calendar date
    QDate meant;      // the date a yyyy-mm-dd text stands for
};

// Decides "usable" exactly as the evaluation does; everything after is about what the
// evaluation will make of a usable text.
ReadDate readDate(QStringView text) {
    ReadDate r;
    if (text.isEmpty()) return r;
    if (!usableDate(text)) {
        const bool shortYear = text.size() == 8 && digitsAt(text, 0, 2) && !isDigit(text[2]) &&
                               digitsAt(text, 3, 2) && !isDigit(text[5]) && digitsAt(text, 6, 2);
        r.shape = shortYear ? Shape::TwoDigitYear : Shape::Incomplete;
        return r;
    }
    r.parts = DateParts(text);
    const QStringView day = text.sliced(0, 2), month = text.sliced(3, 2), year = text.sliced(6, 4);
    if (plainPart(day) && plainPart(month) && plainPart(year)) {
        r.shape = Shape::Date;
        r.date = QDate(number(year), number(month), number(day));
        return r;
    }
    r.shape = Shape::Unreadable;
    if (digitsAt(text, 0, 4) && !isDigit(text[4]) && digitsAt(text, 5, 2) && !isDigit(text[7]) &&
        digitsAt(text, 8, 2))
        r.meant =
            QDate(number(text.sliced(0, 4)), number(text.sliced(5, 2)), number(text.sliced(8, 2)));
    return r;
}

// Whether the whole text (blanks aside) is one number of the reading rule, so that nothing
// typed is silently dropped.
bool wholeNumber(QStringView text) {
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!skipped(c)) s.append(c);
    qsizetype i = 0;
    if (s.size() >= 2 && s[0] == u'&') {
        const QChar prefix = s[1].toUpper();
        const int base = prefix == u'H' ? 16 : (prefix == u'O' ? 8 : 0);
        if (base == 0 || s.size() == 2) return false;
        for (i = 2; i < s.size(); ++i) {
            const char16_t c = s[i].toUpper().unicode();
            const int digit =
                c >= u'0' && c <= u'9' ? c - u'0' : (c >= u'A' && c <= u'F' ? c - u'A' + 10 : 99);
            if (digit >= base) return false;
        }
        return true;
    }
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
    qsizetype digits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i)
        ++digits;
    if (i < s.size() && s[i] == u'.')
        for (++i; i < s.size() && isDigit(s[i]); ++i)
            ++digits;
    if (digits == 0) return false;
    if (i < s.size() && QStringLiteral("eEdD").contains(s[i])) {
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
        const qsizetype from = i;
        for (; i < s.size() && isDigit(s[i]); ++i) {
        }
        if (i == from) return false;
    }
    return i == s.size();
}

bool tooLargeToRead(QStringView text) {
    const QString literal = kv::numberLiteral(text);
    // An empty literal of a whole number is a hexadecimal or octal one beyond a double.
    if (literal.isEmpty()) return wholeNumber(text);
    return std::isinf(std::strtod(literal.toLatin1().constData(), nullptr));
}

Finding rowFinding(FindingKind kind, int row) {
    Finding f{kind, Severity::Error, {row, -1}, {}, {}, {}, 0, 0, {}, {}, {}};
    return f;
}

void checkDate(const ReadDate& r, QStringView text, DateField field, int row,
               std::vector<Finding>& out) {
    FindingKind kind = FindingKind::IncompleteDate;
    switch (r.shape) {
    case Shape::Empty:
        return;
    case Shape::Incomplete:
        kind = FindingKind::IncompleteDate;
        break;
    case Shape::TwoDigitYear:
        kind = FindingKind::TwoDigitYear;
        break;
    case Shape::Unreadable:
        kind = FindingKind::UnreadableDate;
        break;
    case Shape::Date:
        if (r.date.isValid()) return;
        kind = FindingKind::NonexistentDate;
        break;
    }
    Finding f = rowFinding(kind, row);
    f.field = field;
    f.text = text.toString();
    f.readAs = r.parts;
    f.from = r.meant;
    out.push_back(f);
}

void checkCoefficient(QStringView text, int row, std::vector<Finding>& out) {
    if (text.isEmpty()) return; // counts 1
    Finding f = rowFinding(FindingKind::CoefficientNotNumber, row);
    f.text = text.toString();
    if (tooLargeToRead(text)) {
        f.kind = FindingKind::CoefficientInfinite;
        out.push_back(f);
        return;
    }
    f.value = Decimal::read(text);
    if (!wholeNumber(text)) out.push_back(f);
    if (f.value < 0 || f.value > 10) {
        f.kind = FindingKind::CoefficientOutOfRange;
        out.push_back(f);
    }
}

struct Period {
    int row;
    QDate start, end;
};

void checkPeriods(std::vector<Period> periods, const RecordOptions& options,
                  std::vector<Finding>& out) {
    for (size_t i = 1; i < periods.size(); ++i) {
        const Period& above = periods[i - 1];
        const Period& here = periods[i];
        if (here.start < above.start) {
            Finding f = rowFinding(FindingKind::OutOfOrder, above.row);
            f.severity = Severity::Notice;
            f.rows[1] = here.row;
            f.from = above.start;
            f.to = here.start;
            out.push_back(f);
        }
    }
    for (size_t i = 0; i < periods.size(); ++i) {
        for (size_t j = i + 1; j < periods.size(); ++j) {
            const QDate from = std::max(periods[i].start, periods[j].start);
            const QDate to = std::min(periods[i].end, periods[j].end);
            if (to < from) continue;
            // Exactly what the total counts twice: a period's count is linear in its end
            // and start, so the two rows exceed their union by the count of the shared part.
            const int days = wholeDays(
                SpanDays(CalendarSpan(triple(from), triple(to), options.dismissalDayCounts).span));
            if (days <= 0) continue; // they only touch at an end day that is not counted
            Finding f = rowFinding(FindingKind::Overlap, periods[i].row);
            f.rows[1] = periods[j].row;
            f.from = from;
            f.to = to;
            f.days = days;
            // The shared days the clerk would count: the end day only when it is worked.
            f.calendarDays = int(from.daysTo(to)) + (options.dismissalDayCounts ? 1 : 0);
            out.push_back(f);
        }
    }
    std::stable_sort(periods.begin(), periods.end(),
                     [](const Period& a, const Period& b) { return a.start < b.start; });
    if (periods.empty()) return;
    QDate coveredTo = periods.front().end;
    int lastRow = periods.front().row;
    for (size_t i = 1; i < periods.size(); ++i) {
        const Period& p = periods[i];
        if (p.start > coveredTo.addDays(1)) {
            Finding f = rowFinding(FindingKind::Gap, lastRow);
            f.severity = Severity::Notice;
            f.rows[1] = p.row;
            f.from = coveredTo.addDays(1);
            f.to = p.start.addDays(-1);
            // From the first missing day to the day the next period starts, counted as a
            // period is: whole calendar months are 30 days, February too. A lone 31st
            // counts nothing on this convention, and is no gap of the count.
            f.days = wholeDays(SpanDays(CalendarSpan(triple(f.from), triple(p.start), false).span));
            f.calendarDays = int(f.from.daysTo(f.to)) + 1;
            if (f.days > 0) out.push_back(f);
        }
        if (p.end > coveredTo) {
            coveredTo = p.end;
            lastRow = p.row;
        }
    }
}

} // namespace

QDate recordDate(QStringView text) {
    const ReadDate r = readDate(text);
    return r.shape == Shape::Date ? r.date : QDate();
}

std::vector<Finding> checkRecord(std::span<const RowTexts> rows, const RecordOptions& options) {
    std::vector<Finding> out;
    std::vector<Period> periods;
    periods.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const RowTexts& t = rows[i];
        const int row = int(i);
        if (t.start.isEmpty() && t.end.isEmpty()) continue;
        const ReadDate start = readDate(t.start);
        const ReadDate end = readDate(t.end);
        checkDate(start, t.start, DateField::Start, row, out);
        checkDate(end, t.end, DateField::End, row, out);
        if (t.start.isEmpty() != t.end.isEmpty()) {
            Finding f = rowFinding(FindingKind::OpenPeriod, row);
            f.field = t.start.isEmpty() ? DateField::End : DateField::Start;
            out.push_back(f);
        }
        checkCoefficient(t.coefficient, row, out);
        if (!start.date.isValid() || !end.date.isValid()) continue;
        if (end.date < start.date) {
            Finding f = rowFinding(FindingKind::ReversedPeriod, row);
            f.from = start.date;
            f.to = end.date;
            out.push_back(f);
            continue;
        }
        periods.push_back({row, start.date, end.date});
    }
    checkPeriods(std::move(periods), options, out);
    std::stable_sort(out.begin(), out.end(), [](const Finding& a, const Finding& b) {
        if (a.severity != b.severity) return a.severity == Severity::Error;
        return a.rows[0] < b.rows[0];
    });
    return out;
}

} // namespace kavelta
