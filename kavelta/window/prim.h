#pragma once
// The note dialog: edits the note of the row ServiceFrm::NoteRow. It is created anew for
// every note and shown modally; "Ввести" takes the text as the row's note, "Отмена" (or
// Esc) leaves the note as it was.
#include <QDialog>

class QPushButton;

namespace kv {
class MultiLineBox;
}

namespace kavelta {

class ServiceFrm;

class Prim : public QDialog {
    Q_OBJECT
public:
    explicit Prim(ServiceFrm* owner);

    kv::MultiLineBox* PRIMtext = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    void Command1_Click();
    void Command2_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ServiceFrm* m_owner;
};

} // namespace kavelta
