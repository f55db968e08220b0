// The handlers of frmMain.
#include "dorvika/frmmain.h"

#include "common/contacts.h"
#include "common/controls.h"
#include "common/seams.h"
#include "common/window.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace dorvika {

frmMain::frmMain(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMain"));
    buildControls();
    placeWindow();
    connect(txt1, &kv::TextBox::change, this, &frmMain::CheckDates);
    connect(txt2, &kv::TextBox::change, this, &frmMain::CheckDates);
    connect(cmdScore, &QPushButton::clicked, this, &frmMain::cmdScore_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmMain::cmdClear_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmMain::cmdNew_Click);
    connect(undoSpan, &QAction::triggered, this, &frmMain::undoLastSpan);
    Form_Load();
}

void frmMain::Form_Load() {
    total = {};
    showTotal();
    lblWarning->setText(QStringLiteral("    Программа служит для подсчёта трудового стажа.\r\n"
                                       "\r\n"
                                       "    Автор:\r\n") +
                        kv::dorvikaContacts().author +
                        QStringLiteral("\r\n"
                                       "\r\n"
                                       "    E-mail\r\n") +
                        kv::dorvikaContacts().mail);
    // The desktop's fonts run a little taller than the ones the window was drawn for: the
    // last line would be cut, so the label reaches further down when its text needs it.
    kv::fitLabelToText(lblWarning, kv::LabelFit::GrowOnly);
    placeSpanList();
}

void frmMain::keyPressEvent(QKeyEvent* event) {
    // A plain window has no default button of its own: Enter that nobody else took (the
    // text boxes pass it on) presses cmdScore while it is the default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && cmdScore->isDefault() && cmdScore->isEnabled()) {
        cmdScore->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmMain::setScoreUsable(bool usable) {
    cmdScore->setEnabled(usable);
    cmdScore->setDefault(usable);
}

void frmMain::CheckDates() {
    setScoreUsable(countable(txt1->text(), txt2->text()));
}

void frmMain::cmdScore_Click() {
    cmdScore->setEnabled(false);
    cmdScore->setText(QStringLiteral("Плюсануть"));
    // The button is usable only for two real dates, so both convert.
    dtHire = dateSerial(txt1->text()).value_or(0);
    dtDismiss = dateSerial(txt2->text()).value_or(0);
    dtSpan = dtDismiss - dtHire;
    AddSpan();
}

void frmMain::AddSpan() {
    const Total before = total;
    const AddResult added = addSpan(total, dtSpan);
    if (added == AddResult::Added) {
        totalsBefore.append(before);
        // The dates as they stand in the boxes: they were read just now.
        spanList->addItem(spanLine(txt1->text(), txt2->text(), spanLength(dtSpan)));
        spanList->scrollToBottom();
    } else if (added == AddResult::OutOfRange) {
        kv::MessageBox::tell(this,
                             QStringLiteral("Этот период не добавлен: итог превысил бы 32767 "
                                            "дней, месяцев или лет.\r\n"
                                            "Начните новый подсчёт."),
                             windowTitle(), kv::Icon::Warning);
    }
    showTotal();
}

void frmMain::undoLastSpan() {
    if (totalsBefore.isEmpty()) return;
    total = totalsBefore.takeLast();
    delete spanList->takeItem(spanList->count() - 1);
    // With every span taken back the count is where it began.
    if (totalsBefore.isEmpty()) cmdScore->setText(QStringLiteral("Считать"));
    showTotal();
    // Counting disabled the button until a date changed; the dates still in the boxes may
    // be counted again (or corrected first) now that their span is out of the total.
    CheckDates();
}

void frmMain::showTotal() {
    lbl->setText(totalText(total));
    lbl->adjustSize();
}

void frmMain::cmdClear_Click() {
    txt1->setText(QString());
    txt2->setText(QString());
}

void frmMain::cmdNew_Click() {
    cmdScore->setText(QStringLiteral("Считать"));
    txt1->setText(QString());
    txt2->setText(QString());
    total = {};
    totalsBefore.clear();
    spanList->clear();
    showTotal();
}

} // namespace dorvika
