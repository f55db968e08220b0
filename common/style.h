#pragma once
// The desktop's widget style with the classic three-dimensional text boxes: sunken,
// square, two pixels deep. A grid of a hundred and fifty boxes draws it several times
// faster than rounded, smoothed frames.
#include <QProxyStyle>

namespace kv {

class ClassicStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace kv
