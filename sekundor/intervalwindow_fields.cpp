// The fields while the user types: each change is checked at once, a full valid field
// passes the focus on, the first digit in a newly focused field starts it afresh, and the
// arrows, Enter, Delete and Backspace drive the focus and the fields.
#include "interval.h"
#include "intervalwindow.h"

#include "common/controls.h"
#include "common/window.h"

#include <QKeyEvent>
#include <QPushButton>

namespace sek {

namespace {
const QColor kValid(255, 255, 255);
const QColor kInvalid(255, 182, 193);
constexpr int kFieldsPerMoment = kFieldCount / 2;
} // namespace

void IntervalWindow::setFieldBackground(int field, bool valid) {
    kv::TextBox* box = fieldBox(field);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, valid ? kValid : kInvalid);
    box->setPalette(pal);
}

void IntervalWindow::checkField(int field) {
    if (!m_checkChanges) return;
    const QString text = fieldBox(field)->text();
    const auto value = readFieldValue(text);
    // A number too large to hold is out of range as well; "Вычислить" reports it.
    if (value) m_values[size_t(field)] = *value;
    if (!value || !isValidValue(field, *value)) {
        setFieldBackground(field, false);
        return;
    }
    setFieldBackground(field, true);
    if (text.size() != fullLength(field)) return;
    if (field == kFieldCount - 1)
        focusCalculateButton();
    else
        focusNextField();
}

void IntervalWindow::fieldFocused(int field) {
    m_currentField = field;
    m_freshFocus = true;
}

void IntervalWindow::focusNextField() {
    // Counts from the field that last had the focus, which while typing is the changed one.
    m_currentField = qMin(m_currentField + 1, kPastLastField);
    if (m_currentField == kPastLastField)
        focusCalculateButton();
    else
        kv::moveFocus(fieldBox(m_currentField));
}

void IntervalWindow::focusField(int field) {
    m_currentField = field;
    kv::moveFocus(fieldBox(field));
}

void IntervalWindow::focusCalculateButton() {
    kv::moveFocus(m_calculateButton);
}

void IntervalWindow::fieldKeyPressed(const QString& text) {
    const bool digit = text.size() == 1 && text[0] >= u'0' && text[0] <= u'9';
    if (!digit || !m_freshFocus) return;
    m_freshFocus = false;
    // Emptied before the key lands, so the digit starts the field afresh whatever the
    // caret or selection; the length limit then counts from nothing.
    if (isField(m_currentField)) fieldBox(m_currentField)->setText(QString());
}

void IntervalWindow::fieldKeyReleased(int key) {
    // The keys act on the field that last had the focus; past the last one, on the last.
    const int current = qBound(0, m_currentField, kFieldCount - 1);
    switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (isField(m_currentField)) fieldBox(m_currentField)->setText(QString());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusCalculateButton();
        break;
    case Qt::Key_Right: // the fields form a ring
        focusField((current + 1) % kFieldCount);
        break;
    case Qt::Key_Left:
        focusField((current + kFieldCount - 1) % kFieldCount);
        break;
    case Qt::Key_Up: // the same part of the other moment, from either row
    case Qt::Key_Down:
        focusField((current + kFieldsPerMoment) % kFieldCount);
        break;
    default:
        break;
    }
}

} // namespace sek
