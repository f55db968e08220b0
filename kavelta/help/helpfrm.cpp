/*
 * Shows the help text in a read-only box that always shows its vertical scroll bar and fills a
 * fixed-size window. The window deletes itself when closed. A left click on the window's
 * background or a double click in the text closes it. The double click is caught by an event
 * filter on the box's viewport, because the mouse events of a scroll area arrive there and not at
 * the box.
 */
#include "helpfrm.h"

#include "helptext.h"
#include "pictures.h"
#include "placement.h"

#include "common/controls.h"
#include "common/window.h"

#include <QMouseEvent>

namespace kavelta::help {

HelpFrm::HelpFrm(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpFrm"));
    // With this attribute, close() also deletes the window, so a plain pointer to it dangles after
    // the window is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Помощь"));
    setWindowIcon(helpIcon());
    fillBackground(this, QColor(0xC0, 0xC0, 0xC0));
    placeClientArea(this, 5895, 2115, 7095, 7965);

    Text1 = new kv::MultiLineBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setFont(kv::classicFont(QStringLiteral("MS Sans Serif"), 8.25));
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    p.setColor(QPalette::Text, Qt::black);
    Text1->setPalette(p);
    kv::placeTwips(Text1, 0, 0, 7095, 7935);
    Text1->setText(helpText());
    Text1->moveCursor(QTextCursor::Start);
    // The filter is on the viewport, so double clicks on the box's frame or scroll bar do not
    // close the window.
    Text1->viewport()->installEventFilter(this);
}

void HelpFrm::Form_Click() {
    hide();
    close();
}

void HelpFrm::Text1_DblClick() {
    hide();
    close();
}

void HelpFrm::mousePressEvent(QMouseEvent* event) {
    // Clicks on the labels reach here too, passed on by the labels: only the window's own
    // background counts as a click of the window.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) Form_Click();
}

bool HelpFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Text1_DblClick();
        // Returning true keeps the box itself from handling the double click.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kavelta::help
