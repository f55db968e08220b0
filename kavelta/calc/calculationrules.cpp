#include "calculation.h"
#include "evaluation.h"
#include "monthrule.h"

namespace kavelta {

// The rules that work a calculation's lengths and totals out of its rows, and the row
// commands that move rows whole.

namespace {

const QString kHalf = QStringLiteral("0.5");

} // namespace

// Full-time study under power structures shows its preferential length as its calendar one.
bool Calculation::studyRow(int i) const {
    return m_enterprise == Enterprise::Power && text(i, Field::Coefficient) == kHalf;
}

void Calculation::evaluateRow(int i) {
    const Batch batch(*this);
    const QString start = text(i, Field::Start), end = text(i, Field::End);
    if (!usableDate(start) || !usableDate(end)) {
        store(i, Field::Preferential, QString());
        store(i, Field::Calendar, QString());
        preferentialTotals(i);
        calendarTotals();
        return;
    }
    // An untouched coefficient counts 1.
    if (text(i, Field::Coefficient).isEmpty()) {
        store(i, Field::Coefficient, QStringLiteral("1"));
        m_autoCoefficient[size_t(i)] = true;
    }
    evaluateCalendar(i);
    if (m_method == CountMethod::Calendar) {
        const RowWorking w = workCalendarRow(start, end, text(i, Field::Coefficient), rowOptions());
        store(i, Field::Preferential, w.preferentialText);
    } else {
        const Decimal k = Decimal::read(text(i, Field::Coefficient));
        const PreferentialResult p = PreferentialSpan(start, end, k, m_dismissalDayCounts);
        if (p.negative && m_changes.reversedRow < 0) m_changes.reversedRow = i;
        store(i, Field::Preferential, RowSpanText(studyCap(p.span, k, m_studyCap)));
    }
    preferentialTotals(i);
}

void Calculation::evaluateCalendar(int i) {
    const Batch batch(*this);
    const QString start = text(i, Field::Start), end = text(i, Field::End);
    if (!usableDate(start) || !usableDate(end)) return;
    if (m_method == CountMethod::Calendar) {
        // A row the totals leave out shows no lengths; an end before the start is still told.
        if (counts()[size_t(i)].reason == LeftOutReason::ReversedPeriod &&
            m_changes.reversedRow < 0)
            m_changes.reversedRow = i;
        const RowWorking w = workCalendarRow(start, end, text(i, Field::Coefficient), rowOptions());
        store(i, Field::Calendar, w.calendarText);
    } else {
        const CalendarResult c = CalendarSpan(start, end, m_dismissalDayCounts);
        if (c.negative && m_changes.reversedRow < 0) m_changes.reversedRow = i;
        store(i, Field::Calendar, RowSpanText(c.span));
    }
    calendarTotals();
}

void Calculation::totalsSeen(bool withNet) {
    if (m_mode != EntryMode::Periods) return;
    m_changes.totalsShown = true;
    m_changes.netShown = m_changes.netShown || withNet;
    m_changes.totalsHidden = false;
}

void Calculation::preferentialTotals(int i) {
    const Batch batch(*this);
    if (studyRow(i)) store(i, Field::Calendar, text(i, Field::Preferential));
    totalsSeen(false);
    if (m_totalsDeferred) return;
    m_preferential = calendarMethodCounts() ? calendarMethodTotals().preferential
                                            : columnTotal(Field::Preferential);
    showTotal(Total::Preferential, m_preferential);
    // The study row's calendar length changed with it: the calendar total is always the sum
    // of the calendar column as it now stands.
    if (studyRow(i))
        calendarTotals();
    else
        netTotals();
}

void Calculation::calendarTotals() {
    const Batch batch(*this);
    // Every study row counts with its preferential length in the calendar total, not only
    // the row being evaluated.
    for (int r = 0; r < kRows; ++r)
        if (studyRow(r)) store(r, Field::Calendar, text(r, Field::Preferential));
    totalsSeen(true);
    if (m_totalsDeferred) return;
    m_calendar =
        calendarMethodCounts() ? calendarMethodTotals().calendar : columnTotal(Field::Calendar);
    showTotal(Total::Calendar, m_calendar);
    netTotals();
}

void Calculation::netTotals() {
    const Batch batch(*this);
    // Exact over any range of years: a long calendar total gives a current net, never a
    // stale one.
    showTotal(Total::Net, netSpan(m_calendar, m_preferential));
}

void Calculation::showTotal(Total which, const Span& span) {
    ShownTotal& last = m_shownTotals[size_t(which)];
    if (!last.valid || last.span != span || last.language != m_language) {
        last.text =
            which == Total::Net ? NetSpanText(span, m_language) : TotalSpanText(span, m_language);
        last.span = span;
        last.language = m_language;
        last.valid = true;
    }
    setTotalText(which, last.text);
}

// The calendar method counts dated periods; typed intervals are always summed.
bool Calculation::calendarMethodCounts() const {
    return m_method == CountMethod::Calendar && m_mode == EntryMode::Periods;
}

Span Calculation::columnTotal(Field column) const {
    // Typed intervals are read as a clerk writes them; lengths the program wrote keep their
    // reading, and a row whose dates are in error adds nothing.
    const bool typed = m_mode == EntryMode::Intervals;
    SpanSum sum;
    for (int i = 0; i < kRows; ++i) {
        const QString& t = m_rows[size_t(i)].texts[size_t(column)];
        if (typed && column == Field::Preferential)
            sum.addInterval(t);
        else if (typed || counts()[size_t(i)].use != RowUse::LeftOut)
            sum.add(t);
    }
    return sum.carried();
}

void Calculation::showTotalsInLanguage() {
    const Batch batch(*this);
    showTotal(Total::Calendar, m_calendar);
    showTotal(Total::Preferential, m_preferential);
    netTotals();
}

void Calculation::recalculateAll() {
    const Batch batch(*this);
    // Each row's rules would add up every column again; the totals they would show on the
    // way are never seen, so they are added up once, after the last row.
    // A row with both dates has its calendar length worked out by evaluateRow, after its
    // coefficient; one without has none to work out.
    m_totalsDeferred = true;
    for (int i = 0; i < kRows; ++i)
        evaluateRow(i);
    m_totalsDeferred = false;
    m_preferential = calendarMethodCounts() ? calendarMethodTotals().preferential
                                            : columnTotal(Field::Preferential);
    showTotal(Total::Preferential, m_preferential);
    calendarTotals();
}

void Calculation::load(const QString& name, const std::array<RowTexts, kRows>& rows) {
    const Batch batch(*this);
    setName(name);
    for (int i = 0; i < kRows; ++i) {
        const RowTexts& r = rows[size_t(i)];
        storeNote(i, r.note);
        store(i, Field::Start, r.start);
        store(i, Field::End, r.end);
        store(i, Field::Coefficient, r.coefficient);
        store(i, Field::Preferential, QString());
    }
    m_changes.loaded = true;
    recalculateAll();
}

QList<Field> Calculation::movingFields() const {
    if (m_mode == EntryMode::Intervals)
        return {Field::Start, Field::End, Field::Coefficient, Field::Preferential};
    return {Field::Start, Field::End, Field::Coefficient};
}

template <typename Move> void Calculation::moveRows(int from, Move move) {
    const Batch batch(*this);
    move();
    if (m_mode == EntryMode::Intervals) {
        preferentialTotals(from);
        return;
    }
    for (int i = from; i < kRows; ++i)
        evaluateRow(i);
}

bool Calculation::insertRow(int at) {
    constexpr int last = kRows - 1;
    if (rowHoldsData(last)) return false;
    const QList<Field> moving = movingFields();
    moveRows(at, [&] {
        for (int i = last; i > at; --i) {
            for (Field f : moving)
                store(i, f, text(i - 1, f));
            storeNote(i, note(i - 1));
            m_autoCoefficient[size_t(i)] = m_autoCoefficient[size_t(i - 1)];
        }
        for (Field f : moving)
            store(at, f, QString());
        storeNote(at, QString());
    });
    return true;
}

void Calculation::deleteRow(int at) {
    const QList<Field> moving = movingFields();
    moveRows(at, [&] {
        for (int i = at; i + 1 < kRows; ++i) {
            for (Field f : moving)
                store(i, f, text(i + 1, f));
            storeNote(i, note(i + 1));
            m_autoCoefficient[size_t(i)] = m_autoCoefficient[size_t(i + 1)];
        }
        for (Field f : moving)
            store(kRows - 1, f, QString());
        storeNote(kRows - 1, QString());
    });
}

void Calculation::clear() {
    const Batch batch(*this);
    for (int i = 0; i < kRows; ++i) {
        for (Field f : kFields)
            store(i, f, QString());
        storeNote(i, QString());
        m_autoCoefficient[size_t(i)] = false;
    }
    setName(QString());
    // Every row counts nothing now; the totals say so, out of sight until a row is counted.
    for (int i = 0; i < kRows; ++i)
        evaluateRow(i);
    m_changes.totalsHidden = true;
    m_changes.totalsShown = m_changes.netShown = false;
}

} // namespace kavelta
