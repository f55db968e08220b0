#include "common/controls.h"
#include "common/seams.h"
#include "notedialog.h"
#include "servicefrm.h"

namespace kavelta {

// Inserting and deleting rows, and the notes of the rows. Every text the model moves runs
// its field's change handling as if typed, so the focus may wander while rows move; the
// command still acts on the row it was given in.

void ServiceFrm::insertRow() {
    const int at = qBound(0, m_currentRow, kRows - 1);
    bool inserted = false;
    asStep(StepKind::InsertRow, at, [&] { inserted = m_calculation.insertRow(at); });
    // Inserting pushes the last row out of the grid: never lose its data unasked.
    if (!inserted) {
        kv::MessageBox::tell(this,
                             QStringLiteral("Строка %1 заполнена, поэтому вставить строку нельзя. "
                                            "Удалите одну из строк, затем вставьте новую.")
                                 .arg(kRows),
                             QStringLiteral("Вставить строку"), kv::Icon::Warning);
        return;
    }
    colourNoteButtons();
}

void ServiceFrm::deleteRow() {
    const int at = qBound(0, m_currentRow, kRows - 1);
    asStep(StepKind::DeleteRow, at, [&] { m_calculation.deleteRow(at); });
    colourNoteButtons();
}

void ServiceFrm::editNote(int row) {
    std::optional<QString> edited;
    {
        NoteDialog dialog(this, m_calculation.note(row), row, m_calculation.language());
        if (kv::execModal(dialog) == QDialog::Accepted) edited = dialog.note();
    }
    if (edited) asStep(StepKind::Note, row, [&] { m_calculation.setNote(row, *edited); });
    colourNoteButtons();
}

void ServiceFrm::colourNoteButton(int row) {
    const QColor face = palette().color(QPalette::Button);
    m_noteButton[size_t(row)]->setBackground(m_calculation.note(row).isEmpty() ? face
                                                                               : noteColour());
}

void ServiceFrm::colourNoteButtons() {
    for (int i = 0; i < kRows; ++i)
        colourNoteButton(i);
}

} // namespace kavelta
