#include "style.h"

#include <QIconEngine>
#include <QPainter>
#include <QStyleOption>

namespace kv {

namespace {

// The menu bar's button for items that do not fit. Every menu bar makes one, though the
// designed windows never need it; drawn when shown instead of decoding pictures up front.
class ChevronEngine : public QIconEngine {
public:
    explicit ChevronEngine(bool horizontal) : m_horizontal(horizontal) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(mode == QIcon::Disabled ? Qt::gray : Qt::black, 1.2));
        const QPointF c = QRectF(rect).center();
        const qreal s = qMin(rect.width(), rect.height()) / 5.0;
        for (qreal shift : {-s, s * 0.4}) {
            QPolygonF arrow{QPointF(shift, -s), QPointF(shift + s, 0), QPointF(shift, s)};
            if (!m_horizontal) {
                for (QPointF& p : arrow)
                    p = QPointF(p.y(), p.x());
            }
            painter->drawPolyline(arrow.translated(c));
        }
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The base class leaves the pixmap as it came from memory.
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }
    QIconEngine* clone() const override { return new ChevronEngine(m_horizontal); }

private:
    bool m_horizontal;
};

} // namespace

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const QRect r = option ? option->rect : QRect();
    if (frame && (element == PE_PanelLineEdit || element == PE_FrameLineEdit) && r.width() > 4 &&
        r.height() > 4) {
        const QPalette& pal = option->palette;
        const bool panel = element == PE_PanelLineEdit;
        if (frame->lineWidth <= 0) {
            if (panel) painter->fillRect(r, pal.brush(QPalette::Base));
            return;
        }
        // Solid one-pixel strips: the cheapest thing a raster painter draws.
        const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
        if (panel) painter->fillRect(x + 2, y + 2, w - 4, h - 4, pal.brush(QPalette::Base));
        const QColor outerTopLeft = pal.color(QPalette::Dark);
        const QColor innerTopLeft = pal.color(QPalette::Shadow);
        const QColor outerBottomRight = pal.color(QPalette::Light);
        const QColor innerBottomRight = pal.color(QPalette::Midlight);
        painter->fillRect(x, y, w - 1, 1, outerTopLeft);
        painter->fillRect(x, y, 1, h - 1, outerTopLeft);
        painter->fillRect(x + 1, y + 1, w - 3, 1, innerTopLeft);
        painter->fillRect(x + 1, y + 1, 1, h - 3, innerTopLeft);
        painter->fillRect(x, y + h - 1, w, 1, outerBottomRight);
        painter->fillRect(x + w - 1, y, 1, h, outerBottomRight);
        painter->fillRect(x + 1, y + h - 2, w - 2, 1, innerBottomRight);
        painter->fillRect(x + w - 2, y + 1, 1, h - 2, innerBottomRight);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QIcon ClassicStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton) return QIcon(new ChevronEngine(true));
    if (icon == SP_ToolBarVerticalExtensionButton) return QIcon(new ChevronEngine(false));
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace kv
