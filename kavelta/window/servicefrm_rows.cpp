#include "common/controls.h"
#include "common/seams.h"
#include "prim.h"
#include "servicefrm.h"

#include <QAction>

namespace kavelta {

// Inserting and deleting rows, and the notes of the rows. Insert and delete act on all 30
// rows; every text is set through its box, so each rewritten row runs its Change handling
// as if typed.

namespace {

bool holdsData(const ServiceFrm& f, size_t i) {
    return !f.Text1[i]->text().isEmpty() || !f.Text2[i]->text().isEmpty() ||
           !f.Text3[i]->text().isEmpty() || !f.RowNotes[i].isEmpty();
}

void copyRow(ServiceFrm& f, size_t to, size_t from) {
    f.Text1[to]->setText(f.Text1[from]->text());
    f.Text2[to]->setText(f.Text2[from]->text());
    f.Text3[to]->setText(f.Text3[from]->text());
    f.RowNotes[to] = f.RowNotes[from];
}

void emptyRow(ServiceFrm& f, size_t i) {
    f.Text1[i]->setText(QString());
    f.Text2[i]->setText(QString());
    f.Text3[i]->setText(QString());
    f.RowNotes[i].clear();
}

// The row the command was given in; it stays the command's row even when the Change
// handling of the rewritten rows moves the focus.
size_t commandRow(const ServiceFrm& f) {
    return size_t(qBound(0, f.CurRow, kRows - 1));
}

} // namespace

void ServiceFrm::AddStr_Click() {
    const size_t c = commandRow(*this);
    constexpr size_t last = kRows - 1;
    // Inserting pushes the last row out of the grid: never lose its data unasked.
    if (holdsData(*this, last)) {
        kv::MessageBox::show(this,
                             QStringLiteral("Строка %1 заполнена, поэтому вставить строку нельзя. "
                                            "Удалите одну из строк, затем вставьте новую.")
                                 .arg(kRows),
                             QStringLiteral("Вставить строку"), 48);
        return;
    }
    for (size_t i = last; i > c; --i)
        copyRow(*this, i, i - 1);
    emptyRow(*this, c);
    ColorNotes();
}

void ServiceFrm::DelStr_Click() {
    const size_t c = commandRow(*this);
    for (size_t i = c; i + 1 < size_t(kRows); ++i)
        copyRow(*this, i, i + 1);
    emptyRow(*this, kRows - 1);
    ColorNotes();
}

void ServiceFrm::Command1_Click() {
    AddStr_Click();
}
void ServiceFrm::Command2_Click() {
    DelStr_Click();
}

void ServiceFrm::Label5_Click(int i) {
    NoteRow = i;
    {
        Prim dialog(this);
        kv::execModal(dialog);
    }
    ColorNotes();
}

void ServiceFrm::ColorNotes() {
    const QColor face = palette().color(QPalette::Button);
    for (size_t i = 0; i < size_t(kRows); ++i)
        Label5[i]->setBackground(RowNotes[i].isEmpty() ? face : noteColour());
}

} // namespace kavelta
