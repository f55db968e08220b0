#pragma once
// The steps a clerk can take back and do again: each keeps the calculation as it was before
// and after, so taking a step back never evaluates anything and never shows a message.
#include "calculation.h"

#include <QString>
#include <deque>

namespace kavelta {

enum class StepKind {
    FieldEdit, // a visit to one grid field that changed the calculation
    NameEdit,  // the employee's name
    InsertRow, // a row inserted
    DeleteRow, // a row deleted
    Note,      // a row's note
    NewCalculation,
    Load,          // a file loaded
    Recalculation, // the full recalculation
    Today,         // today's date put in by the date key or button
    Options,       // enterprise type, day of dismissal, study cap
    Periods,       // periods put in from a table (pasted or opened)
};

struct UndoStep {
    StepKind kind = StepKind::FieldEdit;
    int row = -1; // the row the step acted on (0-29), -1 for none
    CalculationState before, after;
};

// The step's name in the menu: «удаление строки 5».
QString stepName(StepKind kind, int row, Language language);

class UndoHistory {
public:
    // Older steps are forgotten beyond this many.
    static constexpr size_t kLimit = 200;

    // A step that changed nothing is not kept. A new step clears what could be done again.
    void record(StepKind kind, int row, const CalculationState& before,
                const CalculationState& after);
    bool canUndo() const { return !m_done.empty(); }
    bool canRedo() const { return !m_undone.empty(); }
    const UndoStep& nextUndo() const { return m_done.back(); }
    const UndoStep& nextRedo() const { return m_undone.back(); }
    // Moves the step over and returns the state to put back.
    CalculationState undo();
    CalculationState redo();
    void clear();

private:
    std::deque<UndoStep> m_done;
    std::deque<UndoStep> m_undone;
};

} // namespace kavelta
