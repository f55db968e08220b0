#include "style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyleOption>
#include <QThread>
#include <algorithm>
#include <vector>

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

// The four one-pixel rings of a classic bevel, outer top-left, outer bottom-right, inner
// top-left, inner bottom-right, over a filled face. Solid strips are the cheapest thing a
// raster painter draws.
struct Bevel {
    QColor outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
    QBrush face;
};

void drawBevel(QPainter* painter, const QRect& r, const Bevel& b) {
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (b.face.style() != Qt::NoBrush) painter->fillRect(x + 2, y + 2, w - 4, h - 4, b.face);
    painter->fillRect(x, y, w - 1, 1, b.outerTopLeft);
    painter->fillRect(x, y, 1, h - 1, b.outerTopLeft);
    painter->fillRect(x + 1, y + 1, w - 3, 1, b.innerTopLeft);
    painter->fillRect(x + 1, y + 1, 1, h - 3, b.innerTopLeft);
    painter->fillRect(x, y + h - 1, w, 1, b.outerBottomRight);
    painter->fillRect(x + w - 1, y, 1, h, b.outerBottomRight);
    painter->fillRect(x + 1, y + h - 2, w - 2, 1, b.innerBottomRight);
    painter->fillRect(x + w - 2, y + 1, 1, h - 2, b.innerBottomRight);
}

struct BevelKey {
    int w, h;
    QRgb colours[5];
    bool operator==(const BevelKey& o) const {
        return w == o.w && h == o.h && std::equal(colours, colours + 5, o.colours);
    }
};

struct CachedBevel {
    BevelKey key;
    QPixmap pixmap;
};

std::vector<CachedBevel>& bevelCache() {
    // Emptied as the application ends: pixmaps must not outlive it.
    static auto* cache = [] {
        auto* c = new std::vector<CachedBevel>;
        qAddPostRoutine([] { bevelCache().clear(); });
        return c;
    }();
    return *cache;
}

// A grid of a hundred and fifty boxes in a few sizes: each size is drawn once and copied.
void drawCachedBevel(QPainter* painter, const QRect& r, const Bevel& b) {
    // Pixmaps belong to the thread that shows windows, and a copy is only exact when nothing
    // shows through and nothing is scaled; anything else is drawn directly.
    const bool opaque = b.face.style() == Qt::SolidPattern && b.face.color().alpha() == 255 &&
                        b.outerTopLeft.alpha() == 255 && b.outerBottomRight.alpha() == 255 &&
                        b.innerTopLeft.alpha() == 255 && b.innerBottomRight.alpha() == 255;
    if (!opaque || !qApp || QThread::currentThread() != qApp->thread() ||
        painter->device()->devicePixelRatio() != 1.0 ||
        painter->transform().type() > QTransform::TxTranslate) {
        drawBevel(painter, r, b);
        return;
    }
    const BevelKey key{r.width(),
                       r.height(),
                       {b.outerTopLeft.rgba(), b.outerBottomRight.rgba(), b.innerTopLeft.rgba(),
                        b.innerBottomRight.rgba(), b.face.color().rgba()}};
    auto& cache = bevelCache();
    auto it = std::find_if(cache.begin(), cache.end(),
                           [&](const CachedBevel& e) { return e.key == key; });
    if (it == cache.end()) {
        if (cache.size() >= 32) cache.clear();
        QPixmap pm(r.size());
        QPainter p(&pm);
        drawBevel(&p, QRect(QPoint(0, 0), r.size()), b);
        p.end();
        cache.push_back({key, pm});
        it = cache.end() - 1;
    }
    painter->drawPixmap(r.topLeft(), it->pixmap);
}

} // namespace

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    const QRect r = option ? option->rect : QRect();
    if (!option || r.width() <= 4 || r.height() <= 4) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QPalette& pal = option->palette;
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (frame && (element == PE_PanelLineEdit || element == PE_FrameLineEdit)) {
        const bool panel = element == PE_PanelLineEdit;
        if (frame->lineWidth <= 0) {
            if (panel) painter->fillRect(r, pal.brush(QPalette::Base));
            return;
        }
        // Sunken into the form, two pixels deep, square.
        const Bevel sunken{pal.color(QPalette::Dark), pal.color(QPalette::Light),
                           pal.color(QPalette::Shadow), pal.color(QPalette::Midlight),
                           panel ? pal.brush(QPalette::Base) : QBrush()};
        if (panel)
            drawCachedBevel(painter, r, sunken);
        else
            drawBevel(painter, r, sunken);
        return;
    }
    if (element == PE_PanelButtonCommand) {
        // Raised off the form, pressed in while held down.
        const bool down = option->state & (State_Sunken | State_On);
        const Bevel bevel = down ? Bevel{pal.color(QPalette::Shadow), pal.color(QPalette::Light),
                                         pal.color(QPalette::Dark), pal.color(QPalette::Button),
                                         pal.brush(QPalette::Button)}
                                 : Bevel{pal.color(QPalette::Light), pal.color(QPalette::Shadow),
                                         pal.color(QPalette::Midlight), pal.color(QPalette::Dark),
                                         pal.brush(QPalette::Button)};
        drawCachedBevel(painter, r, bevel);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // The base style marks the focus in the panel this style draws instead.
    if (element != CE_PushButton || !option || !(option->state & State_HasFocus)) return;
    const QRect r = option->rect.adjusted(4, 4, -4, -4);
    if (r.width() < 2 || r.height() < 2) return;
    // Every other pixel, in the colour of the caption: seen on any face colour.
    const QBrush dots(option->palette.color(QPalette::ButtonText), Qt::Dense4Pattern);
    painter->save();
    painter->setBrushOrigin(r.topLeft());
    painter->fillRect(r.left(), r.top(), r.width(), 1, dots);
    painter->fillRect(r.left(), r.bottom(), r.width(), 1, dots);
    painter->fillRect(r.left(), r.top(), 1, r.height(), dots);
    painter->fillRect(r.right(), r.top(), 1, r.height(), dots);
    painter->restore();
}

QIcon ClassicStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton) return QIcon(new ChevronEngine(true));
    if (icon == SP_ToolBarVerticalExtensionButton) return QIcon(new ChevronEngine(false));
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace kv
