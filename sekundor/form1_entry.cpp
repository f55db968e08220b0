// The fields while the user types: each change is checked at once, a full valid field
// passes the focus on, the first digit in a newly focused field starts it afresh, and the
// arrows, Enter, Delete and Backspace drive the focus and the fields.
#include "form1.h"
#include "interval.h"

#include "common/controls.h"
#include "common/window.h"

#include <QKeyEvent>
#include <QPushButton>

namespace sek {

namespace {
const QColor kValid(255, 255, 255);
const QColor kInvalid(255, 182, 193);
} // namespace

void Form1::setFieldBackground(int field, bool valid) {
    kv::TextBox* box = text1(field);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, valid ? kValid : kInvalid);
    box->setPalette(pal);
}

void Form1::fieldChanged(int field) {
    if (!m_eventsOn) return;
    const QString text = text1(field)->text();
    const auto value = readFieldValue(text);
    // A number too large to hold is out of range as well; "Вычислить" reports it.
    if (value) m_fieldValue[field - 1] = *value;
    if (!value || !isValidValue(field, *value)) {
        setFieldBackground(field, false);
        return;
    }
    setFieldBackground(field, true);
    if (text.size() != fullLength(field)) return;
    if (field == 12)
        focusCommand1();
    else
        foc();
}

void Form1::fieldGotFocus(int field) {
    m_curField = field;
    m_freshFocus = true;
}

void Form1::foc() {
    // Counts from the field that last had the focus, which while typing is the changed one.
    m_curField = qMin(m_curField + 1, 13);
    if (m_curField > 12)
        focusCommand1();
    else
        kv::moveFocus(text1(m_curField));
}

void Form1::focusField(int field) {
    m_curField = field;
    kv::moveFocus(text1(field));
}

void Form1::focusCommand1() {
    kv::moveFocus(m_command1);
}

void Form1::keyPressed(const QString& text) {
    const bool digit = text.size() == 1 && text[0] >= u'0' && text[0] <= u'9';
    if (!digit || !m_freshFocus) return;
    m_freshFocus = false;
    // Emptied before the key lands, so the digit starts the field afresh whatever the
    // caret or selection; the length limit then counts from nothing.
    if (m_curField >= 1 && m_curField <= 12) text1(m_curField)->setText(QString());
}

void Form1::keyReleased(int key) {
    const int cur = qBound(1, m_curField, 12);
    switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (m_curField >= 1 && m_curField <= 12) text1(m_curField)->setText(QString());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusCommand1();
        break;
    case Qt::Key_Right:
        focusField(cur == 12 ? 1 : cur + 1);
        break;
    case Qt::Key_Left:
        focusField(cur == 1 ? 12 : cur - 1);
        break;
    case Qt::Key_Up:
        focusField(cur - 6 < 1 ? cur + 6 : cur - 6);
        break;
    case Qt::Key_Down:
        focusField(cur + 6 > 12 ? cur - 6 : cur + 6);
        break;
    default:
        break;
    }
}

} // namespace sek
