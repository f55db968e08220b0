#pragma once
// The desktop's widget style with the classic three-dimensional text boxes: sunken,
// square, two pixels deep. A grid of a hundred and fifty boxes draws it several times
// faster than rounded, smoothed frames. Buttons are raised bevels of the same kind; the
// one with the focus carries a dotted frame inside its bevel, so that a clerk who tabs to
// a button sees which one Enter or Space will press.
#include <QProxyStyle>

namespace kv {

class ClassicStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace kv
