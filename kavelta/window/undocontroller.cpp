/*
 * Keeps the undo and redo menu items in step with the editor: each item's trigger calls the
 * editor, and every historyChanged signal reruns refresh, which sets the enabled state and the
 * text together.
 */
#include "undocontroller.h"

#include "kavelta/calc/editor.h"

#include <QAction>

namespace kavelta {

UndoController::UndoController(Editor& editor, QAction* undo, QAction* redo)
    : QObject(undo), m_editor(editor), m_undo(undo), m_redo(redo) {
    connect(m_undo, &QAction::triggered, this, [this] { m_editor.undo(); });
    connect(m_redo, &QAction::triggered, this, [this] { m_editor.redo(); });
    connect(&m_editor, &Editor::historyChanged, this, &UndoController::refresh);
    refresh();
}

void UndoController::refresh() {
    const Language language = m_editor.calculation().language();
    const bool ukrainian = language == Language::Ukrainian;
    const QString undo = ukrainian ? QStringLiteral("Скасувати") : QStringLiteral("Отменить");
    const QString redo = ukrainian ? QStringLiteral("Повторити") : QStringLiteral("Повторить");
    const QString undoStep = m_editor.undoName(language);
    const QString redoStep = m_editor.redoName(language);
    m_undo->setEnabled(m_editor.canUndo());
    // With no step name the item reads just the verb, for example «Скасувати» in Ukrainian.
    m_undo->setText(undoStep.isEmpty() ? undo : undo + QStringLiteral(": ") + undoStep);
    m_redo->setEnabled(m_editor.canRedo());
    m_redo->setText(redoStep.isEmpty() ? redo : redo + QStringLiteral(": ") + redoStep);
}

} // namespace kavelta
