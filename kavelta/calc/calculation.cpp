/*
 * Holds a calculation's row texts, notes, name, options and total texts, and tells views what
 * changed. Every public setter opens a Batch; nested batches share one pending Changes set, which
 * endBatch emits once when the outermost batch closes. Each stored edit also bumps m_revision.
 * Findings, row counts and calendar-method totals are cached behind stale flags that edits raise,
 * and are rebuilt from rows() only when next read. markSaved snapshots rows and name so isModified
 * can compare against them.
 */
#include "calculation.h"

namespace kavelta {

// The data of a calculation, its options and what undo, the files and the record check
// read of it. The rules that work lengths and totals out are in calculationrules.cpp.

Calculation::Calculation(QObject* parent) : QObject(parent) {
    // What the total boxes show before anything is counted, as they were designed.
    m_totals[size_t(Total::Calendar)] = QStringLiteral("00 лет 00 \r\nмесяцев 00 \r\nдней\r\n");
    m_totals[size_t(Total::Preferential)] = QStringLiteral("00-00-00");
    m_totals[size_t(Total::Net)] = QStringLiteral("00-00-00");
}

// Built before any equality check in the setters, so an early return still runs the destructor and
// keeps the depth balanced.
Calculation::Batch::Batch(Calculation& calculation) : m_calculation(calculation) {
    ++m_calculation.m_batchDepth;
}

Calculation::Batch::~Batch() {
    m_calculation.endBatch();
}

void Calculation::endBatch() {
    // Only the outermost batch emits, and only when something was recorded; a setter given its
    // current value ends silently.
    if (--m_batchDepth > 0 || !m_changes.any()) return;
    // Taken out first: a view answering the change may start an operation of its own.
    const Changes what = std::exchange(m_changes, Changes{});
    emit changed(what);
}

// row must lie in 0 to kRows-1, the range rows() walks.
const QString& Calculation::text(int row, Field field) const {
    return m_rows[size_t(row)].texts[size_t(field)];
}

// Opens no Batch; setText and restore wrap it. Equal text returns before any flag or revision
// change.
void Calculation::store(int row, Field field, const QString& text) {
    QString& stored = m_rows[size_t(row)].texts[size_t(field)];
    if (stored == text) return;
    stored = text;
    if (field == Field::Coefficient) m_autoCoefficient[size_t(row)] = false;
    // The three typed inputs invalidate findings and calendar-method totals, but only dates
    // invalidate counts, so a coefficient edit keeps the cached counts.
    if (field == Field::Start || field == Field::End || field == Field::Coefficient) {
        m_findingsStale = true;
        m_calendarMethodStale = true;
    }
    if (field == Field::Start || field == Field::End) m_countsStale = true;
    m_changes.fields.set(Changes::index(row, field));
    ++m_revision;
}

void Calculation::setText(int row, Field field, const QString& text) {
    const Batch batch(*this);
    store(row, field, text);
}

const QString& Calculation::note(int row) const {
    return m_rows[size_t(row)].note;
}

void Calculation::storeNote(int row, const QString& note) {
    QString& stored = m_rows[size_t(row)].note;
    if (stored == note) return;
    stored = note;
    m_changes.notes.set(size_t(row));
    ++m_revision;
}

void Calculation::setNote(int row, const QString& note) {
    const Batch batch(*this);
    storeNote(row, note);
}

void Calculation::setName(const QString& name) {
    const Batch batch(*this);
    if (m_name == name) return;
    m_name = name;
    m_changes.name = true;
    ++m_revision;
}

const QString& Calculation::totalText(Total which) const {
    return m_totals[size_t(which)];
}

// Unlike the other setters it leaves m_revision alone and opens no Batch; its flag goes out when
// the enclosing or next batch ends.
void Calculation::setTotalText(Total which, const QString& text) {
    QString& stored = m_totals[size_t(which)];
    if (stored == text) return;
    stored = text;
    m_changes.totals.set(size_t(which));
}

RowTexts Calculation::row(int i) const {
    const Row& r = m_rows[size_t(i)];
    return {r.texts[size_t(Field::Start)],       r.texts[size_t(Field::End)],
            r.texts[size_t(Field::Coefficient)], r.texts[size_t(Field::Preferential)],
            r.texts[size_t(Field::Calendar)],    r.note};
}

std::array<RowTexts, kRows> Calculation::rows() const {
    std::array<RowTexts, kRows> all;
    for (int i = 0; i < kRows; ++i)
        all[size_t(i)] = row(i);
    return all;
}

CalculationState Calculation::state() const {
    return {rows(),     m_autoCoefficient, m_name,     m_enterprise,  m_dismissalDayCounts,
            m_studyCap, m_method,          m_calendar, m_preferential};
}

// Rows go through store, so only texts that differ are flagged and counted as revisions.
void Calculation::restore(const CalculationState& state) {
    const Batch batch(*this);
    for (int i = 0; i < kRows; ++i) {
        const RowTexts& r = state.rows[size_t(i)];
        store(i, Field::Start, r.start);
        store(i, Field::End, r.end);
        store(i, Field::Coefficient, r.coefficient);
        store(i, Field::Preferential, r.preferential);
        store(i, Field::Calendar, r.calendar);
        storeNote(i, r.note);
    }
    // Assigned after the stores, because each store of a differing coefficient clears that row's
    // automatic flag.
    m_autoCoefficient = state.automaticCoefficient;
    if (m_name != state.name) {
        m_name = state.name;
        m_changes.name = true;
        ++m_revision;
    }
    // Compared before the assignments below, so any number of differing options raises
    // optionsChanged once.
    if (m_enterprise != state.enterprise || m_dismissalDayCounts != state.dismissalDayCounts ||
        m_studyCap != state.studyCap || m_method != state.method)
        optionsChanged();
    m_enterprise = state.enterprise;
    m_dismissalDayCounts = state.dismissalDayCounts;
    m_studyCap = state.studyCap;
    m_method = state.method;
    m_calendar = state.calendarTotal;
    m_preferential = state.preferentialTotal;
    // Every cache is dropped unconditionally, so the next read recomputes from the restored rows
    // and options.
    m_findingsStale = m_countsStale = m_calendarMethodStale = true;
    m_changes.restored = true;
    showTotalsInLanguage();
}

// The returned reference stays valid until a later call rebuilds the cache.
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

// Compares texts, not revisions: typing a change and typing the old text back makes this false
// again. Options are not part of the comparison.
bool Calculation::isModified() const {
    return m_name != m_savedName || rows() != m_saved;
}

// The preferential and calendar fields are not looked at here.
bool Calculation::rowHoldsData(int i) const {
    return !text(i, Field::Start).isEmpty() || !text(i, Field::End).isEmpty() ||
           !text(i, Field::Coefficient).isEmpty() || !note(i).isEmpty();
}

// Counts stay cached, since they are marked stale only by date edits.
void Calculation::optionsChanged() {
    ++m_revision;
    m_findingsStale = m_calendarMethodStale = true;
    m_changes.options = true;
}

void Calculation::setEnterprise(Enterprise type) {
    const Batch batch(*this);
    if (m_enterprise == type) return;
    m_enterprise = type;
    optionsChanged();
}

void Calculation::setDismissalDayCounts(bool on) {
    const Batch batch(*this);
    if (m_dismissalDayCounts == on) return;
    m_dismissalDayCounts = on;
    optionsChanged();
}

void Calculation::setStudyCap(bool on) {
    const Batch batch(*this);
    if (m_studyCap == on) return;
    m_studyCap = on;
    optionsChanged();
}

void Calculation::setMethod(CountMethod method) {
    const Batch batch(*this);
    if (m_method == method) return;
    m_method = method;
    optionsChanged();
}

const std::vector<RowCount>& Calculation::counts() const {
    if (m_countsStale) {
        const auto all = rows();
        m_counts = countRows(all);
        m_countsStale = false;
    }
    return m_counts;
}

// Intervals mode leaves no row out.
LeftOutRows Calculation::leftOutRows() const {
    if (m_mode == EntryMode::Intervals) return {};
    return leftOutOfTotals(counts());
}

// Reads counts(), so this may refresh the counts cache as well.
const CalendarMethodTotals& Calculation::calendarMethodTotals() const {
    if (m_calendarMethodStale) {
        const auto all = rows();
        const auto periods = calendarPeriods(all, counts(), rowOptions());
        m_calendarMethod = kavelta::calendarMethodTotals(periods, m_studyCap);
        m_calendarMethodStale = false;
    }
    return m_calendarMethod;
}

// Empty unless the calendar method and periods mode are both set.
std::vector<JoinedPeriods> Calculation::joinedPeriods() const {
    if (m_method != CountMethod::Calendar || m_mode != EntryMode::Periods) return {};
    return calendarMethodTotals().joined;
}

// Mode raises no revision and no stale flag; only the mode change is reported.
void Calculation::setMode(EntryMode mode) {
    const Batch batch(*this);
    if (m_mode == mode) return;
    m_mode = mode;
    m_changes.mode = true;
}

void Calculation::setLanguage(Language language) {
    const Batch batch(*this);
    if (m_language == language) return;
    m_language = language;
    m_changes.language = true;
    // Called inside the batch, so total texts it changes go out in the same emit as the language
    // flag.
    showTotalsInLanguage();
}

} // namespace kavelta
