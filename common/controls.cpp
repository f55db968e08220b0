#include "controls.h"

#include <QMouseEvent>

namespace kv {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        widen();
        emit change();
    });
}

void TextBox::setLimit(int limit) {
    m_limit = limit;
    widen();
}

void TextBox::widen() {
    // maxLength also cuts text set by code, so it ratchets up to the current length and
    // only blocks what the user adds beyond the limit.
    const int want = m_limit > 0 ? qMax(m_limit, int(QLineEdit::text().size())) : 32767;
    if (maxLength() == want) return;
    const int c = cursorPosition();
    setMaxLength(want);
    setCursorPosition(c);
}

void TextBox::setText(const QString& text) {
    if (m_limit > 0 && text.size() > maxLength()) {
        const int c = cursorPosition();
        setMaxLength(int(text.size()));
        setCursorPosition(c);
    }
    QLineEdit::setText(text);
    widen();
}

void ClickLabel::setBackground(const QColor& colour) {
    // Bulk commands colour every row's button again; a palette set costs a style pass.
    if (autoFillBackground() && background() == colour) return;
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

QColor ClickLabel::background() const {
    return palette().color(QPalette::Window);
}

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(e);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit doubleClicked();
    QLabel::mouseDoubleClickEvent(e);
}

} // namespace kv
