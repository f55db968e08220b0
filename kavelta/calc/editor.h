#pragma once
// What the clerk does to a calculation, as keys and commands: the one way in for a window.
//
// Typing. A box's new text goes to `type()`, which stores it and runs the field's typing
// rules: a full date or a four-character coefficient moves the focus on, a blank in a start
// date repeats the end date above, a date letter ("d", or "в" in the Russian layout) or a
// blank in an end date puts today's date in, a comma typed last into a coefficient becomes a
// point, and leaving a field evaluates its row. The rules run in the order a clerk typing row
// after row relies on: a focus move made by a rule leaves the old field (evaluating its row)
// and enters the new one before the rule goes on.
//
// Focus. The editor keeps its own idea of where the focus is. A window reports every real
// move (`focusMovedTo`); a move the rules decide is made here at once and then announced
// (`focusRequested`) for the window to follow, so the report of that move changes nothing.
//
// Steps. Commands (new, load, insert, delete, a note, today's date, the options, the full
// recalculation, periods put in from a table) are one undo step each; a visit to a field or to the
// name is one step however many keys it took. `changed` of the calculation tells what to show, once
// per call.
#include "calculation.h"
#include "undohistory.h"

#include <QDate>
#include <QObject>
#include <functional>
#include <optional>
#include <utility>

namespace kavelta {

// Where the keyboard focus is, as far as the calculation is concerned: a grid field, the
// name, or anything else (a button, a total).
struct FocusPlace {
    enum class Kind { Elsewhere, Field, Name };
    Kind kind = Kind::Elsewhere;
    int row = -1;
    kavelta::Field field = kavelta::Field::Start;

    static FocusPlace at(int row, kavelta::Field f) { return {Kind::Field, row, f}; }
    static FocusPlace name() { return {Kind::Name, -1, kavelta::Field::Start}; }
    bool isField() const { return kind == Kind::Field; }
    bool operator==(const FocusPlace&) const = default;
};

class Editor : public QObject {
    Q_OBJECT
public:
    // `today` is the clock the date keys read.
    Editor(Calculation& calculation, std::function<QDate()> today, QObject* parent = nullptr);

    Calculation& calculation() { return m_calculation; }
    const Calculation& calculation() const { return m_calculation; }

    // Whether a focus move decided by a rule can take place now (a window that is not active
    // takes none); by default always.
    void setFocusAvailable(std::function<bool()> available) {
        m_focusAvailable = std::move(available);
    }

    // --- typing and focus ---
    void type(int row, Field field, const QString& text);
    void typeName(const QString& name);
    void focusMovedTo(const FocusPlace& place);
    // The focus left `place` for something the window does not report (none of its fields).
    void focusLeft(const FocusPlace& place);
    FocusPlace focus() const { return m_focus; }
    // The row the clerk works in: the row of the field that last took the focus (row 0
    // before any did). Row commands and the date key act on it.
    int currentRow() const { return m_currentRow; }
    // The date field that had the focus last: the date key fills it even once the focus
    // moved on to a coefficient. None before either did.
    std::optional<DateField> currentDateField() const { return m_currentDateField; }
    // Makes `row` the current row and moves the focus to its first field the clerk can type in.
    void selectRow(int row);

    // --- commands, one undo step each ---
    void putToday();
    // False (nothing changed) when the last row holds data that would be pushed out.
    bool insertRow();
    void deleteRow();
    void setNote(int row, const QString& note);
    void newCalculation();
    void load(const QString& name, const std::array<RowTexts, kRows>& rows);
    // Periods put into grid rows, a pasted or opened table: each (row, texts) pair replaces
    // the row's dates, coefficient and note, and the rows are evaluated as a load evaluates
    // them. One step, however many rows.
    void putPeriods(const QList<std::pair<int, RowTexts>>& periods);
    void recalculate();
    void setEnterprise(Enterprise type);
    void setStudyCap(bool on);
    void setDismissalDayCounts(bool on);
    void setMethod(CountMethod method);
    // A change of mode rewrites the grid's meaning: the steps before it cannot be taken back.
    void setMode(EntryMode mode);

    // --- undo ---
    bool canUndo() const;
    bool canRedo() const { return m_history.canRedo(); }
    // The step undo or redo would take, named for the menu («удаление строки 5»); empty when
    // there is none.
    QString undoName(Language language) const;
    QString redoName(Language language) const;
    void undo();
    void redo();

signals:
    // A rule moved the focus to `focus()`: the window follows.
    void focusRequested();
    // What undo and redo would do may have changed.
    void historyChanged();

private:
    // Runs `action` as one step; steps inside it belong to it.
    template <typename Action> void step(StepKind kind, int row, Action action);
    // Every call from outside: the calculation tells its changes and the focus and history
    // news go out once the outermost call ends.
    template <typename Action> void operation(Action action);

    void put(int row, Field field, const QString& text);
    void textChanged(int row, Field field);
    void startDateChanged(int row);
    void endDateChanged(int row);
    void coefficientChanged(int row);
    void blankRepeatsEndAbove(int row);

    void moveFocus(const FocusPlace& target);
    bool canTakeFocus(const FocusPlace& target) const;
    void enter(const FocusPlace& place);
    void leave(const FocusPlace& place);

    void beginVisit(StepKind kind, int row);
    void endVisit();
    void resumeVisit();
    void calculationChanged();

    Calculation& m_calculation;
    std::function<QDate()> m_today;
    std::function<bool()> m_focusAvailable;
    FocusPlace m_focus;
    int m_currentRow = 0;
    std::optional<DateField> m_currentDateField;

    UndoHistory m_history;
    std::optional<CalculationState> m_visitStart; // the calculation when the visit began
    StepKind m_visitKind = StepKind::FieldEdit;
    int m_visitRow = -1;
    quint64 m_visitRevision = 0; // the calculation's revision when the visit began
    bool m_visitChanged = false;
    int m_stepDepth = 0;
    int m_depth = 0; // calls running inside one another
    bool m_focusMoved = false;
    bool m_historyChanged = false;
};

template <typename Action> void Editor::operation(Action action) {
    ++m_depth;
    {
        const Calculation::Batch batch(m_calculation);
        action();
    }
    if (--m_depth > 0) return;
    if (std::exchange(m_focusMoved, false)) emit focusRequested();
    if (std::exchange(m_historyChanged, false)) emit historyChanged();
}

template <typename Action> void Editor::step(StepKind kind, int row, Action action) {
    if (m_stepDepth > 0) {
        action();
        return;
    }
    endVisit();
    const CalculationState before = m_calculation.state();
    ++m_stepDepth;
    action();
    --m_stepDepth;
    m_history.record(kind, row, before, m_calculation.state());
    resumeVisit();
    m_historyChanged = true;
}

} // namespace kavelta
