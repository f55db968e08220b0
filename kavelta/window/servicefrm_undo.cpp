/*
 * Records undo steps as whole-calculation snapshots and moves between them. beginVisit keeps the
 * state from when a field or the name box got the focus, and endVisit hands that start and the
 * current state to m_history as one step. Undo and redo first close any open visit, restore a
 * snapshot, then reopen a visit for the focused control. refreshUndoItems labels the two menu
 * items after the step each would take.
 */
#include "common/controls.h"
#include "common/window.h"
#include "servicefrm.h"

#include <QAction>
#include <QApplication>
#include <QLabel>

namespace kavelta {

// Undo and redo. A step keeps the whole calculation before and after it; a visit to a field
// becomes a step when the focus leaves it (or a command or undo comes first), and a command
// becomes one step with everything it rewrote.

void ServiceFrm::beginVisit(StepKind kind, int row) {
    // While a step is running (m_stepDepth above zero) no visit starts, so a command's own edits
    // stay in its step.
    if (m_stepDepth > 0) return;
    m_visitKind = kind;
    m_visitRow = row;
    m_visitStart = m_calculation.state();
    m_visitChanged = false;
}

void ServiceFrm::endVisit() {
    // Nothing is recorded when no visit is open, so a second call in a row does nothing.
    if (m_stepDepth > 0 || !m_visitStart) return;
    m_history.record(m_visitKind, m_visitRow, *m_visitStart, m_calculation.state());
    m_visitStart.reset();
    m_visitChanged = false;
    refreshUndoItems();
}

void ServiceFrm::resumeVisit() {
    QWidget* focused = QApplication::focusWidget();
    if (!focused) return;
    if (focused == m_nameBox) {
        beginVisit(StepKind::NameEdit, -1);
        return;
    }
    for (int i = 0; i < kRows; ++i)
        for (Field f : kFields)
            if (focused == box(i, f)) {
                beginVisit(StepKind::FieldEdit, i);
                return;
            }
}

void ServiceFrm::undoStep() {
    // Closing the visit first makes any unfinished typing the step that this undo takes back.
    endVisit();
    if (!m_history.canUndo()) return;
    m_calculation.restore(m_history.undo());
    // The focused control starts a fresh visit from the restored state, so typing after an undo
    // becomes a new step.
    resumeVisit();
    refreshUndoItems();
}

void ServiceFrm::redoStep() {
    endVisit();
    if (!m_history.canRedo()) return;
    m_calculation.restore(m_history.redo());
    resumeVisit();
    refreshUndoItems();
}

void ServiceFrm::showRestored() {
    for (int i = 0; i < kRows; ++i)
        for (Field f : kFields)
            showField(i, f);
    // The name box is set only when its text differs, so an unchanged box is left untouched.
    if (m_nameBox->text() != m_calculation.name()) m_nameBox->setText(m_calculation.name());
    colourNoteButtons();
    // The options come back with the lengths they were counted with; those that changed are
    // stored again.
    const bool civil = m_calculation.enterprise() == Enterprise::Civil;
    if (m_menu.civil->isChecked() != civil) {
        showEnterprise();
        m_settings.setEnterprise(m_calculation.enterprise());
    }
    if (m_menu.studyCap->isChecked() != m_calculation.studyCapOn()) {
        m_menu.studyCap->setChecked(m_calculation.studyCapOn());
        m_settings.setStudyCap(m_calculation.studyCapOn());
    }
    if (m_menu.dismissalDay->isChecked() != m_calculation.dismissalDayCounts()) {
        m_menu.dismissalDay->setChecked(m_calculation.dismissalDayCounts());
        m_settings.setDismissalDayCounts(m_calculation.dismissalDayCounts());
    }
    bool anyRow = false;
    for (int i = 0; i < kRows; ++i)
        anyRow = anyRow || m_calculation.rowHoldsData(i);
    // The total boxes are shown when a restored periods-mode calculation holds data in some row;
    // they are not hidden here otherwise.
    if (anyRow && m_calculation.mode() == EntryMode::Periods) showTotalBoxes(true);
    m_workingStale.fill(true);
    scheduleRender();
}

void ServiceFrm::refreshUndoItems() {
    const bool ukrainian = m_calculation.language() == Language::Ukrainian;
    const QString undo = ukrainian ? QStringLiteral("Скасувати") : QStringLiteral("Отменить");
    const QString redo = ukrainian ? QStringLiteral("Повторити") : QStringLiteral("Повторить");
    const Language language = m_calculation.language();
    // What is being typed now is the step that goes first.
    const bool typing = m_visitStart && m_visitChanged;
    // While typing, undo is enabled even with an empty history. For example, typing in row 3
    // labels the item with the undo word, ": " and stepName(FieldEdit, 3), in Russian or
    // Ukrainian.
    m_menu.undo->setEnabled(typing || m_history.canUndo());
    if (typing)
        m_menu.undo->setText(undo + QStringLiteral(": ") +
                             stepName(m_visitKind, m_visitRow, language));
    else if (m_history.canUndo())
        m_menu.undo->setText(
            undo + QStringLiteral(": ") +
            stepName(m_history.nextUndo().kind, m_history.nextUndo().row, language));
    else
        m_menu.undo->setText(undo);
    m_menu.redo->setEnabled(m_history.canRedo());
    m_menu.redo->setText(m_history.canRedo() ? redo + QStringLiteral(": ") +
                                                   stepName(m_history.nextRedo().kind,
                                                            m_history.nextRedo().row, language)
                                             : redo);
}

} // namespace kavelta
