#include "countedrows.h"

#include "daycount.h"
#include "recordcheck.h"

namespace kavelta {

namespace {

LeftOutReason reasonOf(FindingKind kind) {
    switch (kind) {
    case FindingKind::IncompleteDate:
    case FindingKind::TwoDigitYear:
        return LeftOutReason::IncompleteDate;
    case FindingKind::UnreadableDate:
        return LeftOutReason::UnreadableDate;
    case FindingKind::NonexistentDate:
        return LeftOutReason::NonexistentDate;
    case FindingKind::ReversedPeriod:
        return LeftOutReason::ReversedPeriod;
    case FindingKind::OpenPeriod:
    case FindingKind::Overlap:
    case FindingKind::Gap:
    case FindingKind::OutOfOrder:
    case FindingKind::CoefficientNotNumber:
    case FindingKind::CoefficientOutOfRange:
    case FindingKind::CoefficientInfinite:
        break;
    }
    return LeftOutReason::None;
}

// A plain date part: a whole number of at most four digits.
int whole(const Decimal& part) {
    int v = int(part.mantissa());
    for (int e = 0; e < part.exponent(); ++e)
        v *= 10;
    return v;
}

// Only called for a text the check found to be a real date, whose parts are plain numbers.
QDate realDate(QStringView text) {
    const DateTriple t = DateParts(text);
    return QDate(whole(t.year), whole(t.month), whole(t.day));
}

// The date of a text of plain digits at the places of dd.mm.yyyy, or none: such a text is
// a real date exactly when the check finds nothing in it.
QDate plainDate(QStringView text) {
    if (text.size() != 10) return {};
    int digits[8];
    int n = 0;
    for (qsizetype i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return {};
        digits[n++] = c - u'0';
    }
    return QDate(digits[4] * 1000 + digits[5] * 100 + digits[6] * 10 + digits[7],
                 digits[2] * 10 + digits[3], digits[0] * 10 + digits[1]);
}

} // namespace

RowCount countRow(const RowTexts& row) {
    RowCount c;
    if (row.start.isEmpty() && row.end.isEmpty()) return c;
    // Nearly every row is two plain dates in order, in which the check finds nothing; the
    // check itself decides every other row.
    const QDate start = plainDate(row.start), end = plainDate(row.end);
    if (start.isValid() && end.isValid() && start <= end) return {RowUse::Counted, {}, start, end};
    // The row alone, without its coefficient: only what the check says of the dates matters,
    // and overlaps need a second row.
    const RowTexts dates{row.start, row.end};
    bool startOnly = false;
    for (const Finding& f : checkRecord(std::span(&dates, 1), {})) {
        if (f.kind == FindingKind::OpenPeriod) {
            startOnly = f.field == DateField::Start;
            if (!startOnly && c.reason == LeftOutReason::None)
                c.reason = LeftOutReason::NoStartDate;
        } else if (c.reason == LeftOutReason::None) {
            c.reason = reasonOf(f.kind);
        }
    }
    if (c.reason != LeftOutReason::None) {
        c.use = RowUse::LeftOut;
        return c;
    }
    c.start = realDate(row.start);
    if (startOnly) {
        c.use = RowUse::Open;
        c.reason = LeftOutReason::NoEndDate;
        return c;
    }
    c.use = RowUse::Counted;
    c.end = realDate(row.end);
    return c;
}

std::vector<RowCount> countRows(std::span<const RowTexts> rows) {
    std::vector<RowCount> out;
    out.reserve(rows.size());
    for (const RowTexts& r : rows)
        out.push_back(countRow(r));
    return out;
}

int LeftOutRows::total() const {
    int n = 0;
    for (int c : byReason)
        n += c;
    return n;
}

LeftOutRows leftOutOfTotals(std::span<const RowCount> rows) {
    LeftOutRows out;
    for (const RowCount& r : rows)
        if (r.use == RowUse::LeftOut || r.use == RowUse::Open) ++out.byReason[size_t(r.reason)];
    return out;
}

} // namespace kavelta
