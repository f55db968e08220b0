#include "controls.h"

#include "style.h"

#include <QMouseEvent>

namespace kv {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        widen();
        emit change();
    });
    markOpaqueWhenCovered();
}

void TextBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        markOpaqueWhenCovered();
}

void TextBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    markOpaqueWhenCovered();
}

void TextBox::markOpaqueWhenCovered() {
    // The classic panel fills every pixel of a box with a solid face: the form beneath need
    // not be painted first. A bulk command repaints a hundred boxes, and the form under them
    // with its ragged region costs about as much as the boxes themselves. Any other style, a
    // see-through face or a box too small for the panel shows the form through.
    bool covered = dynamic_cast<const ClassicStyle*>(style()) && width() > 4 && height() > 4;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QBrush& face = palette().brush(group, QPalette::Base);
        covered = covered && face.style() == Qt::SolidPattern && face.color().alpha() == 255;
    }
    if (testAttribute(Qt::WA_OpaquePaintEvent) != covered)
        setAttribute(Qt::WA_OpaquePaintEvent, covered);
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
