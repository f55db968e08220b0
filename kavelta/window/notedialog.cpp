#include "notedialog.h"

#include "common/controls.h"
#include "common/window.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>

namespace kavelta {

NoteDialog::NoteDialog(QWidget* parent, const QString& note, int row, Language language)
    // A title bar like any dialog's: it says whose note this is, the dialog can be dragged
    // off the rows it covers, and its close box cancels.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    const bool ukrainian = language == Language::Ukrainian;
    setObjectName(QStringLiteral("Prim"));
    setWindowTitle((ukrainian ? QStringLiteral("Примітка до рядка %1")
                              : QStringLiteral("Примечание к строке %1"))
                       .arg(row + 1));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(177, 177, 177));
    setPalette(pal);
    setFixedSize(kv::twipsToPixelsX(4710), kv::twipsToPixelsY(3195));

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
    // Enter presses the button that has the focus. In the note it starts a new line: the box
    // takes the key before the dialog could pass it to a default button.
    m_enterButton->setAutoDefault(true);
    m_cancelButton->setAutoDefault(true);
    connect(m_enterButton, &QPushButton::clicked, this, [this] {
        hide();
        accept();
    });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        hide();
        reject();
    });

    m_noteBox->setText(note);
    m_cancelButton->setText(ukrainian ? QStringLiteral("Скасування") : QStringLiteral("Отмена"));
    // The note box has no caption of its own: a screen reader says whose note it is.
    m_noteBox->setAccessibleName(
        (ukrainian ? QStringLiteral("Примітка, рядок %1") : QStringLiteral("Примечание, строка %1"))
            .arg(row + 1));
    m_noteBox->setFocus();

    const QWidget* noteButton =
        parent ? parent->findChild<QWidget*>(QStringLiteral("Label5(%1)").arg(row)) : nullptr;
    placeBeside(noteButton);
}

void NoteDialog::placeBeside(const QWidget* noteButton) {
    const QSize outer = size() + kv::frameExtent(this);
    if (!noteButton) {
        // Not opened from the grid: over the middle of the window that opened it.
        const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
        const QPoint centre =
            over ? over->frameGeometry().center() : kv::availableAreaAt(QPoint()).center();
        kv::moveWithin(this, centre - QPoint(outer.width() / 2, outer.height() / 2),
                       kv::availableAreaAt(centre));
        return;
    }
    const QRect button(noteButton->mapToGlobal(QPoint(0, 0)), noteButton->size());
    const QRect area = kv::availableAreaAt(button.center());
    const int gap = kv::twipsToPixelsX(60);
    // Along the row the dialog may shift to stay on the screen; across it, it must not cover
    // the button.
    const auto within = [&](int at, int length, int first, int last) {
        return qMax(first, qMin(at, last + 1 - length));
    };
    const int besideTop = within(button.top(), outer.height(), area.top(), area.bottom());
    const int underLeft =
        within(button.right() + 1 - outer.width(), outer.width(), area.left(), area.right());
    const QPoint candidates[] = {
        {button.right() + 1 + gap, besideTop},
        {underLeft, button.bottom() + 1 + gap},
        {underLeft, button.top() - gap - outer.height()},
    };
    for (const QPoint& at : candidates) {
        if (area.contains(QRect(at, outer))) {
            move(at);
            return;
        }
    }
    kv::moveWithin(this, candidates[0], area);
}

QString NoteDialog::note() const {
    return m_noteBox->text();
}

void NoteDialog::keyPressEvent(QKeyEvent* event) {
    // Esc presses the cancel button itself, as a click would.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_cancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kavelta
