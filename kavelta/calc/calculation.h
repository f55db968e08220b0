#pragma once
// One service calculation: the texts of the 30 rows and their notes, the employee's name,
// the options that change how rows count, the entry mode, the interface language and the
// totals, with the rules that work lengths and totals out of the rows. Nothing here types,
// moves a focus or shows anything: the editor (editor.h) turns the clerk's keys into calls
// of this model, and views show what `changed` says.
//
// Every public call is one operation. Its rules may run one another (an evaluation writes
// the coefficient "1", then both lengths, then the totals); what they changed is collected
// and told once, through `changed`, when the outermost operation ends. A caller that runs
// several calls as one operation holds a `Batch`.
#include "calendartotals.h"
#include "changes.h"
#include "countedrows.h"
#include "countmethod.h"
#include "daycount.h"
#include "enterprise.h"
#include "language.h"
#include "recordcheck.h"
#include "rowtexts.h"
#include "working.h"

#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <vector>

namespace kavelta {

enum class EntryMode { Periods, Intervals };
// Everything undo gives back: the rows, the name, the options that decide the lengths and
// the totals as last carried. The interface language and the entry mode are not part of it.
struct CalculationState {
    std::array<RowTexts, kRows> rows;
    std::array<bool, kRows> automaticCoefficient{};
    QString name;
    Enterprise enterprise = Enterprise::Civil;
    bool dismissalDayCounts = false;
    bool studyCap = true;
    CountMethod method = CountMethod::Days360;
    Span calendarTotal, preferentialTotal;
    bool operator==(const CalculationState&) const = default;
};

class Calculation : public QObject {
    Q_OBJECT
public:
    explicit Calculation(QObject* parent = nullptr);

    // Changes made while one is held are told once, when the outermost one ends.
    class Batch {
    public:
        explicit Batch(Calculation& calculation);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Calculation& m_calculation;
    };

    // --- the data ---
    const QString& text(int row, Field field) const;
    // Stores the text as it is: no rule of typing runs (the editor runs those).
    void setText(int row, Field field, const QString& text);
    const QString& note(int row) const;
    void setNote(int row, const QString& note);
    const QString& name() const { return m_name; }
    void setName(const QString& name);
    // The total boxes' texts: the designed zero texts until a totals step writes them.
    const QString& totalText(Total which) const;

    RowTexts row(int i) const;
    std::array<RowTexts, kRows> rows() const;
    // The coefficient is the "1" an evaluation wrote into an untouched row, not typed.
    bool coefficientWrittenByEvaluation(int i) const { return m_autoCoefficient[size_t(i)]; }

    // Counts every change of the data (texts, notes, name, options): equal counts, nothing
    // changed in between.
    quint64 revision() const { return m_revision; }

    CalculationState state() const;
    // Puts a state back as it was, without evaluating anything and without a message; the
    // totals are written in the current language.
    void restore(const CalculationState& state);
    // A saved calculation's name, dates, coefficients and notes, evaluated row by row.
    void load(const QString& name, const std::array<RowTexts, kRows>& rows);

    // The record check of the rows as they stand (worked out when first asked after a
    // change).
    const std::vector<Finding>& findings() const;

    // What the clerk would lose: the name and every row as a file keeps them. `markSaved`
    // remembers them (after a new calculation, a load or a save); `isModified` says whether
    // they differ from that now, so taking a change back counts as no change.
    void markSaved();
    bool isModified() const;
    // Dates, coefficient or note typed: a row the grid must not lose unasked.
    bool rowHoldsData(int i) const;

    // --- options, mode and language (none of them recalculates by itself) ---
    Enterprise enterprise() const { return m_enterprise; }
    void setEnterprise(Enterprise type);
    bool dismissalDayCounts() const { return m_dismissalDayCounts; }
    void setDismissalDayCounts(bool on);
    bool studyCapOn() const { return m_studyCap; }
    void setStudyCap(bool on);
    // How lengths and totals are counted: the program's 30-day months, or the calendar
    // method of the insurance-service rules.
    CountMethod method() const { return m_method; }
    void setMethod(CountMethod method);
    RowOptions rowOptions() const {
        return {m_dismissalDayCounts, m_studyCap, m_enterprise == Enterprise::Power};
    }
    EntryMode mode() const { return m_mode; }
    void setMode(EntryMode mode);
    Language language() const { return m_language; }
    // The totals are written again in the new language.
    void setLanguage(Language language);

    // The totals last carried, as exact decimals.
    Span calendarTotal() const { return m_calendar; }
    Span preferentialTotal() const { return m_preferential; }
    // The rows the totals leave out and why: a row whose dates the record check names as an
    // error counts nothing (the intervals mode counts what is typed).
    LeftOutRows leftOutRows() const;
    // The periods the calendar method joined into one stretch (none in the other method).
    std::vector<JoinedPeriods> joinedPeriods() const;

    // --- the rules ---
    // Both lengths of a row from its dates and coefficient, and the totals after them.
    void evaluateRow(int i);
    // The calendar length of a row and the calendar total.
    void evaluateCalendar(int i);
    void preferentialTotals(int i);
    void calendarTotals();
    void netTotals();
    // Every row evaluated again, in order.
    void recalculateAll();
    // The three totals written again in the current language, from the totals last carried.
    void showTotalsInLanguage();

    // Row `at` and the rows below move down one; false (nothing changed) when the last row
    // holds data that would be pushed out of the grid. The rows move whole and are evaluated
    // once they stand in their new places, so a valid record never reads as half-moved.
    bool insertRow(int at);
    // Row `at` goes, the rows below move up one, the last row is left empty.
    void deleteRow(int at);
    // Every row, note and the name emptied, the totals counted over nothing and hidden.
    void clear();

signals:
    void changed(const kavelta::Changes& what);

private:
    struct Row {
        std::array<QString, kFields.size()> texts;
        QString note;
    };
    void store(int row, Field field, const QString& text);
    void storeNote(int row, const QString& note);
    void setTotalText(Total which, const QString& text);
    void endBatch();
    bool studyRow(int i) const;
    // The fields that move with a row: the typed ones (and the typed intervals in the
    // intervals mode, where they are the data).
    QList<Field> movingFields() const;
    template <typename Move> void moveRows(int from, Move move);
    bool calendarMethodCounts() const;
    Span columnTotal(Field column) const;
    // Whether each row counts, worked out when first asked after a date changed.
    const std::vector<RowCount>& counts() const;
    // The calendar method's totals, worked out when first asked after a row or option changed.
    const CalendarMethodTotals& calendarMethodTotals() const;
    void optionsChanged();
    void showTotal(Total which, const Span& span);
    void totalsSeen(bool withNet);

    // The text last worked out for each total. A bulk command runs the totals steps once
    // per row, mostly over sums that have not changed.
    struct ShownTotal {
        Span span;
        Language language = Language::Russian;
        QString text;
        bool valid = false;
    };

    int m_batchDepth = 0;
    bool m_totalsDeferred = false; // recalculateAll adds the totals up once, at its end
    quint64 m_revision = 0;
    Changes m_changes;
    std::array<Row, kRows> m_rows;
    std::array<bool, kRows> m_autoCoefficient{};
    std::array<RowTexts, kRows> m_saved;
    mutable std::vector<Finding> m_findings;
    mutable bool m_findingsStale = true;
    mutable std::vector<RowCount> m_counts;
    mutable bool m_countsStale = true;
    mutable CalendarMethodTotals m_calendarMethod;
    mutable bool m_calendarMethodStale = true;
    QString m_savedName;
    QString m_name;
    std::array<QString, kTotals.size()> m_totals;
    std::array<ShownTotal, kTotals.size()> m_shownTotals;
    Span m_calendar, m_preferential;
    Enterprise m_enterprise = Enterprise::Civil;
    bool m_dismissalDayCounts = false;
    bool m_studyCap = true;
    CountMethod m_method = CountMethod::Days360;
    EntryMode m_mode = EntryMode::Periods;
    Language m_language = Language::Russian;
};

} // namespace kavelta
