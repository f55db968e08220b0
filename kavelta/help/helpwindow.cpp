#include "helpwindow.h"

#include "helptext.h"
#include "pictures.h"
#include "placement.h"

#include "common/controls.h"
#include "common/window.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace kavelta::help {

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Помощь"));
    setWindowIcon(helpIcon());
    fillBackground(this, QColor(0xC0, 0xC0, 0xC0));
    placeClientArea(this, 5895, 2115, 7095, 7965, kv::ScreenFit::ShrinkAndMove);

    m_helpText = new kv::MultiLineBox(this);
    m_helpText->setObjectName(QStringLiteral("Text1"));
    m_helpText->setReadOnly(true);
    m_helpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_helpText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_helpText->setFont(kv::classicFont(QStringLiteral("MS Sans Serif"), 8.25));
    QPalette p = m_helpText->palette();
    p.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    p.setColor(QPalette::Text, Qt::black);
    m_helpText->setPalette(p);
    placeHelpText();
    m_helpText->setText(helpText());
    m_helpText->moveCursor(QTextCursor::Start);
    m_helpText->viewport()->installEventFilter(this);
}

void HelpWindow::placeHelpText() {
    // The whole width, and all the height but the window's own strip below the text.
    if (m_helpText)
        m_helpText->setGeometry(0, 0, width(), qMax(0, height() - kv::twipsToPixelsY(30)));
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeHelpText();
}

void HelpWindow::closeOnClick() {
    hide();
    close();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // The read-only text passes Esc on to its window, as a dialog's box would.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        closeOnClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::mousePressEvent(QMouseEvent* event) {
    // Clicks on the labels reach here too, passed on by the labels: only the window's own
    // background counts as a click of the window.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) closeOnClick();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_helpText->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        closeOnClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kavelta::help
