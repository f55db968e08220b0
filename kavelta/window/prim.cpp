#include "prim.h"

#include "common/controls.h"
#include "common/window.h"
#include "servicefrm.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>

namespace kavelta {

Prim::Prim(ServiceFrm* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), m_owner(owner) {
    setObjectName(QStringLiteral("Prim"));
    setWindowTitle(QStringLiteral("Примечание"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(177, 177, 177));
    setPalette(pal);
    // A fixed place on the screen, not relative to the main window.
    setFixedSize(kv::twipsToPixelsX(4710), kv::twipsToPixelsY(3195));
    move(kv::twipsToPixelsX(4800), kv::twipsToPixelsY(4080));

    PRIMtext = new kv::MultiLineBox(this);
    PRIMtext->setObjectName(QStringLiteral("PRIMtext"));
    PRIMtext->setTabChangesFocus(true);
    kv::placeTwips(PRIMtext, 60, 60, 4575, 2595);

    Command1 = new QPushButton(QStringLiteral("Ввести"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    kv::placeTwips(Command1, 240, 2760, 1755, 375);
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    kv::placeTwips(Command2, 2640, 2760, 1875, 375);
    // Enter in the note starts a new line; only a focused button takes Enter.
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    PRIMtext->setText(m_owner->RowNotes[size_t(m_owner->NoteRow)]);
    if (m_owner->Russian->isChecked()) Command2->setText(QStringLiteral("Отмена"));
    if (m_owner->Ukraine->isChecked()) Command2->setText(QStringLiteral("Скасування"));
    // The note box has no caption of its own: a screen reader says whose note it is.
    const bool ukrainian = m_owner->Ukraine->isChecked() && !m_owner->Russian->isChecked();
    PRIMtext->setAccessibleName(
        (ukrainian ? QStringLiteral("Примітка, рядок %1") : QStringLiteral("Примечание, строка %1"))
            .arg(m_owner->NoteRow + 1));
    PRIMtext->setFocus();
}

void Prim::Command1_Click() {
    m_owner->RowNotes[size_t(m_owner->NoteRow)] = PRIMtext->text();
    hide();
    accept();
}

void Prim::Command2_Click() {
    hide();
    reject();
}

void Prim::keyPressEvent(QKeyEvent* event) {
    // Esc presses the cancel button itself, as a click would.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Command2->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kavelta
