#pragma once
// The undo and redo menu items: enabled when there is a step to take, named after it
// («Отменить: удаление строки 5»), in the interface language.
#include <QObject>

class QAction;

namespace kavelta {

class Editor;

class UndoController : public QObject {
    Q_OBJECT
public:
    UndoController(Editor& editor, QAction* undo, QAction* redo);
    // The items' texts as the history and the language now stand.
    void refresh();

private:
    Editor& m_editor;
    QAction* m_undo;
    QAction* m_redo;
};

} // namespace kavelta
