#include "prim.h"

#include "common/controls.h"
#include "common/window.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>

namespace kavelta {

Prim::Prim(QWidget* parent, const QString& note, int row, Language language)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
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

    m_noteBox = new kv::MultiLineBox(this);
    m_noteBox->setObjectName(QStringLiteral("PRIMtext"));
    m_noteBox->setTabChangesFocus(true);
    kv::placeTwips(m_noteBox, 60, 60, 4575, 2595);

    m_enterButton = new QPushButton(QStringLiteral("Ввести"), this);
    m_enterButton->setObjectName(QStringLiteral("Command1"));
    kv::placeTwips(m_enterButton, 240, 2760, 1755, 375);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("Command2"));
    kv::placeTwips(m_cancelButton, 2640, 2760, 1875, 375);
    // Enter in the note starts a new line; only a focused button takes Enter.
    m_enterButton->setAutoDefault(false);
    m_cancelButton->setAutoDefault(false);
    connect(m_enterButton, &QPushButton::clicked, this, [this] {
        hide();
        accept();
    });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        hide();
        reject();
    });

    m_noteBox->setText(note);
    const bool ukrainian = language == Language::Ukrainian;
    m_cancelButton->setText(ukrainian ? QStringLiteral("Скасування") : QStringLiteral("Отмена"));
    // The note box has no caption of its own: a screen reader says whose note it is.
    m_noteBox->setAccessibleName(
        (ukrainian ? QStringLiteral("Примітка, рядок %1") : QStringLiteral("Примечание, строка %1"))
            .arg(row + 1));
    m_noteBox->setFocus();
}

QString Prim::note() const {
    return m_noteBox->text();
}

void Prim::keyPressEvent(QKeyEvent* event) {
    // Esc presses the cancel button itself, as a click would.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_cancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kavelta
