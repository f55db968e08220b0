// What the controls of the counter's window do.
#include "dorvika/experiencewindow.h"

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

ExperienceWindow::ExperienceWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMain"));
    buildControls();
    placeWindow();
    connect(m_hireBox, &kv::TextBox::change, this, &ExperienceWindow::updateCountButton);
    connect(m_dismissBox, &kv::TextBox::change, this, &ExperienceWindow::updateCountButton);
    connect(m_countButton, &QPushButton::clicked, this, &ExperienceWindow::countSpan);
    connect(m_clearButton, &QPushButton::clicked, this, &ExperienceWindow::clearDates);
    connect(m_newCountButton, &QPushButton::clicked, this, &ExperienceWindow::startNewCount);
    connect(m_undoSpan, &QAction::triggered, this, &ExperienceWindow::undoLastSpan);
    showTotal();
    fillInformation();
}

void ExperienceWindow::fillInformation() {
    const kv::Contacts& contacts = kv::dorvikaContacts();
    m_information->setText(QStringLiteral("    Программа служит для подсчёта трудового стажа.\r\n"
                                          "\r\n"
                                          "    Автор:\r\n") +
                           contacts.author +
                           QStringLiteral("\r\n"
                                          "\r\n"
                                          "    E-mail\r\n") +
                           contacts.mail);
    // The desktop's fonts run a little taller than the ones the window was drawn for: the
    // last line would be cut, so the label reaches further down when its text needs it.
    kv::fitLabelToText(m_information, kv::LabelFit::GrowOnly);
    placeSpanList();
}

void ExperienceWindow::keyPressEvent(QKeyEvent* event) {
    // A plain window has no default button of its own: Enter that nobody else took (the
    // text boxes pass it on) presses the count button while it is the default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_countButton->isDefault() && m_countButton->isEnabled()) {
        m_countButton->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ExperienceWindow::setCountButtonUsable(bool usable) {
    m_countButton->setEnabled(usable);
    m_countButton->setDefault(usable);
}

void ExperienceWindow::updateCountButton() {
    setCountButtonUsable(countable(m_hireBox->text(), m_dismissBox->text()));
}

void ExperienceWindow::countSpan() {
    m_countButton->setEnabled(false);
    m_countButton->setText(QStringLiteral("Плюсануть"));
    // The button is usable only for two real dates, so both convert.
    const qint64 hire = dateSerial(m_hireBox->text()).value_or(0);
    const qint64 dismissal = dateSerial(m_dismissBox->text()).value_or(0);
    addToTotal(dismissal - hire);
}

void ExperienceWindow::addToTotal(qint64 spanDays) {
    const Total before = m_total;
    const AddResult added = addSpan(m_total, spanDays);
    if (added == AddResult::Added) {
        m_totalsBefore.append(before);
        // The dates as they stand in the boxes: they were read just now.
        m_spanList->addItem(
            spanLine(m_hireBox->text(), m_dismissBox->text(), spanLength(spanDays)));
        m_spanList->scrollToBottom();
    } else if (added == AddResult::OutOfRange) {
        kv::MessageBox::tell(this,
                             QStringLiteral("Этот период не добавлен: итог превысил бы 32767 "
                                            "дней, месяцев или лет.\r\n"
                                            "Начните новый подсчёт."),
                             windowTitle(), kv::Icon::Warning);
    }
    showTotal();
}

void ExperienceWindow::undoLastSpan() {
    if (m_totalsBefore.isEmpty()) return;
    m_total = m_totalsBefore.takeLast();
    delete m_spanList->takeItem(m_spanList->count() - 1);
    // With every span taken back the count is where it began.
    if (m_totalsBefore.isEmpty()) m_countButton->setText(QStringLiteral("Считать"));
    showTotal();
    // Counting disabled the button until a date changed; the dates still in the boxes may
    // be counted again (or corrected first) now that their span is out of the total.
    updateCountButton();
}

void ExperienceWindow::showTotal() {
    m_totalLabel->setText(totalText(m_total));
    m_totalLabel->adjustSize();
}

void ExperienceWindow::clearDates() {
    m_hireBox->setText(QString());
    m_dismissBox->setText(QString());
}

void ExperienceWindow::startNewCount() {
    m_countButton->setText(QStringLiteral("Считать"));
    clearDates();
    m_total = {};
    m_totalsBefore.clear();
    m_spanList->clear();
    showTotal();
}

} // namespace dorvika
