#pragma once
// The note dialog: edits the note of one row. It is created anew for every note and shown
// modally; "Ввести" accepts the text as the row's note, "Отмена" (or Esc, or the close box)
// leaves the note as it was. Its title names the row, and it opens beside that row's note
// button ("Label5(row)" of the window that opened it), wholly on the screen.
#include "kavelta/calc/language.h"

#include <QDialog>

class QPushButton;

namespace kv {
class MultiLineBox;
}

namespace kavelta {

class NoteDialog : public QDialog {
    Q_OBJECT
public:
    // `row` counts from 0; the clerk sees it as row + 1.
    NoteDialog(QWidget* parent, const QString& note, int row, Language language);

    // The text of the note box as it stands.
    QString note() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Right of the row's note button; below or above the row where the screen has no room
    // to the right; always within the screen's available area.
    void placeBeside(const QWidget* noteButton);

    kv::MultiLineBox* m_noteBox = nullptr; // PRIMtext
    QPushButton* m_enterButton = nullptr;  // Command1
    QPushButton* m_cancelButton = nullptr; // Command2
};

} // namespace kavelta
