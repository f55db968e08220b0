#include "calculation.h"

#include "evaluation.h"

#include <QSignalBlocker>

namespace kavelta {

namespace {

const QString kHalf = QStringLiteral("0.5");

size_t index(Field f) {
    return size_t(f);
}

} // namespace

Calculation::Calculation(QObject* parent) : QObject(parent) {}

const QString& Calculation::text(int row, Field field) const {
    return m_rows[size_t(row)].texts[index(field)];
}

void Calculation::setText(int row, Field field, const QString& text) {
    QString& stored = m_rows[size_t(row)].texts[index(field)];
    if (stored == text) return;
    stored = text;
    if (field == Field::Coefficient) m_autoCoefficient[size_t(row)] = false;
    if (field == Field::Start || field == Field::End || field == Field::Coefficient)
        m_findingsStale = true;
    emit fieldChanged(row, field);
}

const QString& Calculation::note(int row) const {
    return m_rows[size_t(row)].note;
}

void Calculation::setNote(int row, const QString& note) {
    QString& stored = m_rows[size_t(row)].note;
    if (stored == note) return;
    stored = note;
    emit noteChanged(row);
}

void Calculation::setName(const QString& name) {
    if (m_name == name) return;
    m_name = name;
    emit nameChanged();
}

const QString& Calculation::totalText(Total which) const {
    return m_totals[size_t(which)];
}

void Calculation::setTotalText(Total which, const QString& text) {
    QString& stored = m_totals[size_t(which)];
    if (stored == text) return;
    stored = text;
    emit totalChanged(which);
}

RowTexts Calculation::row(int i) const {
    const Row& r = m_rows[size_t(i)];
    return {r.texts[index(Field::Start)],       r.texts[index(Field::End)],
            r.texts[index(Field::Coefficient)], r.texts[index(Field::Preferential)],
            r.texts[index(Field::Calendar)],    r.note};
}

std::array<RowTexts, kRows> Calculation::rows() const {
    std::array<RowTexts, kRows> all;
    for (int i = 0; i < kRows; ++i)
        all[size_t(i)] = row(i);
    return all;
}

CalculationState Calculation::state() const {
    return {rows(),     m_autoCoefficient, m_name,        m_enterprise, m_dismissalDayCounts,
            m_studyCap, m_calendar,        m_preferential};
}

void Calculation::restore(const CalculationState& state) {
    {
        const QSignalBlocker quiet(this);
        for (int i = 0; i < kRows; ++i) {
            const RowTexts& r = state.rows[size_t(i)];
            setText(i, Field::Start, r.start);
            setText(i, Field::End, r.end);
            setText(i, Field::Coefficient, r.coefficient);
            setText(i, Field::Preferential, r.preferential);
            setText(i, Field::Calendar, r.calendar);
            setNote(i, r.note);
        }
        m_autoCoefficient = state.automaticCoefficient;
        setName(state.name);
        m_enterprise = state.enterprise;
        m_dismissalDayCounts = state.dismissalDayCounts;
        m_studyCap = state.studyCap;
        m_calendar = state.calendarTotal;
        m_preferential = state.preferentialTotal;
        m_findingsStale = true;
    }
    emit restored();
    showTotalsInLanguage();
}

const std::vector<Finding>& Calculation::findings() const {
    if (m_findingsStale) {
        const auto all = rows();
        m_findings = checkRecord(all, RecordOptions{m_dismissalDayCounts});
        m_findingsStale = false;
    }
    return m_findings;
}

void Calculation::markSaved() {
    m_saved = rows();
    m_savedName = m_name;
}

bool Calculation::isModified() const {
    return m_name != m_savedName || rows() != m_saved;
}

bool Calculation::rowHoldsData(int i) const {
    return !text(i, Field::Start).isEmpty() || !text(i, Field::End).isEmpty() ||
           !text(i, Field::Coefficient).isEmpty() || !note(i).isEmpty();
}

// Full-time study under power structures shows its preferential length as its calendar one.
bool Calculation::studyRow(int i) const {
    return m_enterprise == Enterprise::Power && text(i, Field::Coefficient) == kHalf;
}

void Calculation::evaluateRow(int i) {
    // The dates as they were when the evaluation began: the texts set below may run the
    // change handling of the row, and with it this evaluation again.
    const QString start = text(i, Field::Start), end = text(i, Field::End);
    if (!usableDate(start) || !usableDate(end)) {
        setText(i, Field::Preferential, QString());
        setText(i, Field::Calendar, QString());
        preferentialTotals(i);
        calendarTotals();
        return;
    }
    // An untouched coefficient counts 1; setting it evaluates the row once through first.
    if (text(i, Field::Coefficient).isEmpty()) {
        setText(i, Field::Coefficient, QStringLiteral("1"));
        m_autoCoefficient[size_t(i)] = text(i, Field::Coefficient) == u"1";
    }
    const Decimal k = Decimal::read(text(i, Field::Coefficient));
    evaluateCalendar(i);
    const PreferentialResult p = PreferentialSpan(start, end, k, m_dismissalDayCounts);
    if (p.negative) emit reversedPeriod();
    setText(i, Field::Preferential, RowSpanText(studyCap(p.span, k, m_studyCap)));
    preferentialTotals(i);
}

void Calculation::evaluateCalendar(int i) {
    const QString start = text(i, Field::Start), end = text(i, Field::End);
    if (!usableDate(start) || !usableDate(end)) return;
    const CalendarResult c = CalendarSpan(start, end, m_dismissalDayCounts);
    if (c.negative) emit reversedPeriod();
    setText(i, Field::Calendar, RowSpanText(c.span));
    calendarTotals();
}

void Calculation::preferentialTotals(int i) {
    if (studyRow(i)) setText(i, Field::Calendar, text(i, Field::Preferential));
    if (m_mode == EntryMode::Periods) emit totalsShown(false);
    m_preferential = columnTotal(Field::Preferential);
    showTotal(Total::Preferential, m_preferential);
    // The study row's calendar length changed with it: the calendar total is always the sum
    // of the calendar column as it now stands.
    if (studyRow(i))
        calendarTotals();
    else
        netTotals();
}

void Calculation::calendarTotals() {
    // Every study row counts with its preferential length in the calendar total, not only
    // the row being evaluated.
    for (int r = 0; r < kRows; ++r)
        if (studyRow(r)) setText(r, Field::Calendar, text(r, Field::Preferential));
    if (m_mode == EntryMode::Periods) emit totalsShown(true);
    m_calendar = columnTotal(Field::Calendar);
    showTotal(Total::Calendar, m_calendar);
    netTotals();
}

void Calculation::netTotals() {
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

Span Calculation::columnTotal(Field column) const {
    // Typed intervals are read as a clerk writes them; lengths the program wrote keep their
    // reading.
    const bool typed = column == Field::Preferential && m_mode == EntryMode::Intervals;
    SpanSum sum;
    for (const Row& row : m_rows) {
        if (typed)
            sum.addInterval(row.texts[index(column)]);
        else
            sum.add(row.texts[index(column)]);
    }
    return sum.carried();
}

void Calculation::showTotalsInLanguage() {
    showTotal(Total::Calendar, m_calendar);
    showTotal(Total::Preferential, m_preferential);
    netTotals();
}

void Calculation::recalculateAll() {
    // The calendar step of every row runs twice, so a reversed period is reported once more
    // than in a single evaluation.
    for (int i = 0; i < kRows; ++i) {
        evaluateCalendar(i);
        evaluateRow(i);
    }
}

void Calculation::startDateEdited(int i) {
    if (i == 0) return;
    // Each blank repeats the end date above, whatever the start date holds by then.
    const int length = int(text(i, Field::Start).size());
    for (int p = 0; p < length; ++p) {
        const QString& now = text(i, Field::Start);
        if (p < now.size() && now[p] == u' ') setText(i, Field::Start, text(i - 1, Field::End));
    }
}

void Calculation::coefficientEdited(int i) {
    evaluateRow(i);
    QString t = text(i, Field::Coefficient);
    if (t.endsWith(u',')) {
        t[t.size() - 1] = u'.';
        setText(i, Field::Coefficient, t);
    }
}

QList<Field> Calculation::movingFields() const {
    if (m_mode == EntryMode::Intervals)
        return {Field::Start, Field::End, Field::Coefficient, Field::Preferential};
    return {Field::Start, Field::End, Field::Coefficient};
}

template <typename Move> void Calculation::moveRows(int from, Move move) {
    {
        const QSignalBlocker quiet(this);
        move();
    }
    emit rowsMoved(from);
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
                setText(i, f, text(i - 1, f));
            setNote(i, note(i - 1));
            m_autoCoefficient[size_t(i)] = m_autoCoefficient[size_t(i - 1)];
        }
        for (Field f : moving)
            setText(at, f, QString());
        setNote(at, QString());
    });
    return true;
}

void Calculation::deleteRow(int at) {
    const QList<Field> moving = movingFields();
    moveRows(at, [&] {
        for (int i = at; i + 1 < kRows; ++i) {
            for (Field f : moving)
                setText(i, f, text(i + 1, f));
            setNote(i, note(i + 1));
            m_autoCoefficient[size_t(i)] = m_autoCoefficient[size_t(i + 1)];
        }
        for (Field f : moving)
            setText(kRows - 1, f, QString());
        setNote(kRows - 1, QString());
    });
}

void Calculation::clear() {
    for (int i = 0; i < kRows; ++i) {
        for (Field f : kFields)
            setText(i, f, QString());
        setNote(i, QString());
    }
    setName(QString());
}

} // namespace kavelta
