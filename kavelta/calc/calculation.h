#pragma once
// One service calculation: the texts of the 30 rows and their notes, the employee's name,
// the options that change how rows count, the entry mode, the interface language and the
// totals. The window shows this model and forwards every edit to it; the files and the
// report read it.
//
// The rules here run synchronously and re-enter one another exactly as the clerk expects
// of the grid: a text set by a rule (the coefficient "1" of an untouched row, a length)
// emits `fieldChanged` before `setText` returns, and the window runs that field's change
// handling, which may evaluate the same row again. Every rule therefore reads the texts it
// needs afresh and keeps its working values local.
#include "daycount.h"
#include "language.h"
#include "recordcheck.h"
#include "rowtexts.h"

#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <vector>

namespace kavelta {

enum class Enterprise { Civil, Power };
enum class EntryMode { Periods, Intervals };

// The texts of a row as the grid shows them.
enum class Field { Start, End, Coefficient, Preferential, Calendar };
inline constexpr std::array kFields = {Field::Start, Field::End, Field::Coefficient,
                                       Field::Preferential, Field::Calendar};

enum class Total { Calendar, Preferential, Net };

// Everything undo gives back: the rows, the name, the options that decide the lengths and
// the totals as last carried. The interface language and the entry mode are not part of it.
struct CalculationState {
    std::array<RowTexts, kRows> rows;
    std::array<bool, kRows> automaticCoefficient{};
    QString name;
    Enterprise enterprise = Enterprise::Civil;
    bool dismissalDayCounts = false;
    bool studyCap = true;
    Span calendarTotal, preferentialTotal;
    bool operator==(const CalculationState&) const = default;
};

class Calculation : public QObject {
    Q_OBJECT
public:
    explicit Calculation(QObject* parent = nullptr);

    // --- the data ---
    const QString& text(int row, Field field) const;
    // Stores the text; a text different from the stored one emits `fieldChanged`.
    void setText(int row, Field field, const QString& text);
    const QString& note(int row) const;
    void setNote(int row, const QString& note);
    const QString& name() const { return m_name; }
    void setName(const QString& name);
    const QString& totalText(Total which) const;
    void setTotalText(Total which, const QString& text);

    RowTexts row(int i) const;
    std::array<RowTexts, kRows> rows() const;
    // The coefficient is the "1" an evaluation wrote into an untouched row, not typed.
    bool coefficientWrittenByEvaluation(int i) const { return m_autoCoefficient[size_t(i)]; }

    CalculationState state() const;
    // Puts a state back as it was, without evaluating anything and without a message; the
    // totals are written in the current language. Emits `restored`.
    void restore(const CalculationState& state);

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
    void setEnterprise(Enterprise type) { m_enterprise = type; }
    bool dismissalDayCounts() const { return m_dismissalDayCounts; }
    void setDismissalDayCounts(bool on) {
        m_dismissalDayCounts = on;
        m_findingsStale = true;
    }
    bool studyCapOn() const { return m_studyCap; }
    void setStudyCap(bool on) { m_studyCap = on; }
    EntryMode mode() const { return m_mode; }
    void setMode(EntryMode mode) { m_mode = mode; }
    Language language() const { return m_language; }
    void setLanguage(Language language) { m_language = language; }

    // The totals last carried, as exact decimals.
    Span calendarTotal() const { return m_calendar; }
    Span preferentialTotal() const { return m_preferential; }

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

    // What follows a change of a typed text, after the window has moved the focus.
    // A blank in a start date repeats the end date of the row above.
    void startDateEdited(int i);
    // The row is evaluated; a decimal comma typed last becomes a point.
    void coefficientEdited(int i);

    // Row `at` and the rows below move down one; false (nothing changed) when the last row
    // holds data that would be pushed out of the grid. The rows move whole and are evaluated
    // once they stand in their new places, so a valid record never reads as half-moved.
    bool insertRow(int at);
    // Row `at` goes, the rows below move up one, the last row is left empty.
    void deleteRow(int at);
    // Every row, note and the name emptied.
    void clear();

signals:
    // A row's text changed, by the window or by a rule. The window's change handling runs
    // from here and may re-enter the rules.
    void fieldChanged(int row, kavelta::Field field);
    void noteChanged(int row);
    void nameChanged();
    void totalChanged(kavelta::Total which);
    // A totals step ran in the periods mode: the total boxes are to be seen. The calendar
    // step shows the net total as well.
    void totalsShown(bool withNet);
    // A period whose end lies before its start was evaluated; the evaluation goes on.
    void reversedPeriod();
    // Rows `from` to the last were rewritten at once (insert, delete): every text and note of
    // them is new, without the change handling of the single fields.
    void rowsMoved(int from);
    // A state was put back whole: every text, note, option and total may be new.
    void restored();

private:
    struct Row {
        std::array<QString, kFields.size()> texts;
        QString note;
    };
    bool studyRow(int i) const;
    // The fields that move with a row: the typed ones (and the typed intervals in the
    // intervals mode, where they are the data).
    QList<Field> movingFields() const;
    template <typename Move> void moveRows(int from, Move move);
    Span columnTotal(Field column) const;
    void showTotal(Total which, const Span& span);

    // The text last worked out for each total. A bulk command runs the totals steps once
    // per row, mostly over sums that have not changed.
    struct ShownTotal {
        Span span;
        Language language = Language::Russian;
        QString text;
        bool valid = false;
    };

    std::array<Row, kRows> m_rows;
    std::array<bool, kRows> m_autoCoefficient{};
    std::array<RowTexts, kRows> m_saved;
    mutable std::vector<Finding> m_findings;
    mutable bool m_findingsStale = true;
    QString m_savedName;
    QString m_name;
    std::array<QString, 3> m_totals;
    std::array<ShownTotal, 3> m_shownTotals;
    Span m_calendar, m_preferential;
    Enterprise m_enterprise = Enterprise::Civil;
    bool m_dismissalDayCounts = false;
    bool m_studyCap = true;
    EntryMode m_mode = EntryMode::Periods;
    Language m_language = Language::Russian;
};

} // namespace kavelta
