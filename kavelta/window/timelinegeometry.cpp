/*
 * Turns a laid-out timeline into pixel places: placeTimeline fixes the legend strip, the
 * row-number column, the plot, the band pitch, the bar height, the axis line and, when some rows
 * cannot be drawn, a column for them on the right. The resulting geometry maps days to x and
 * answers hit tests for bands and gaps. It keeps a pointer to the layout, so the layout must
 * outlive it. preferredTimelineHeight adds up the same blocks, so a picture of that height gives
 * every band the full pitch.
 */
#include "timelinegeometry.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace kavelta {

namespace {

constexpr qreal kMargin = 6;
constexpr qreal kTick = 4;       // a tick's length below the axis line
constexpr qreal kGapMark = 5;    // a gap's mark, on the axis line
constexpr qreal kMinHit = 6;     // the narrowest bar or gap the mouse has to hit
constexpr qreal kLabelSpace = 8; // between two year labels

// A band is never taller than one text line, rounded up, plus 6 px.
qreal maxPitch(qreal lineHeight) {
    return std::ceil(lineHeight) + 6;
}

// Below the bands: the axis line, ticks, the year labels and, with gaps, their lengths.
qreal axisBlock(const TimelineLayout& layout, qreal lineHeight) {
    // Counts the axis line, the tick, 1 px, the year-label line and, only when there are gaps, 2
    // px and a line for their lengths, then the margin.
    return 1 + kTick + 1 + lineHeight + (layout.gaps.empty() ? 0 : 2 + lineHeight) + kMargin;
}

qreal legendHeight(qreal lineHeight) {
    return std::ceil(lineHeight) + 4;
}

// Widens the rectangle evenly about its centre and keeps its height.
QRectF atLeast(QRectF r, qreal width) {
    if (r.width() < width) r.adjust(-(width - r.width()) / 2, 0, (width - r.width()) / 2, 0);
    return r;
}

} // namespace

// Linear from the first day to the last; for example, the day halfway between them lands at the
// plot's middle. With no days between them, every day sits at the left edge.
qreal TimelineGeometry::x(const QDate& day) const {
    const qint64 total = layout->first.daysTo(layout->last);
    if (total <= 0) return plot.left();
    return plot.left() + plot.width() * qreal(layout->first.daysTo(day)) / qreal(total);
}

QRectF TimelineGeometry::band(int index) const {
    return QRectF(plot.left(), plot.top() + index * pitch, plot.width(), pitch);
}

// A band's end day is inclusive; barPart adds one day so the bar covers it.
QRectF TimelineGeometry::bar(int index) const {
    const TimelineBand& b = layout->bands[size_t(index)];
    return barPart(index, {b.start, b.end});
}

QRectF TimelineGeometry::barPart(int index, const DaySpan& days) const {
    // The bar is centred in its band, rounded down.
    const qreal top = plot.top() + index * pitch + std::floor((pitch - barHeight) / 2);
    const qreal left = x(days.from);
    return QRectF(left, top, x(days.to.addDays(1)) - left, barHeight);
}

QRectF TimelineGeometry::gapMark(const TimelineGap& gap) const {
    const qreal left = x(gap.span.from);
    return QRectF(left, axisY - kGapMark, x(gap.span.to.addDays(1)) - left, kGapMark);
}

QRectF TimelineGeometry::gapTint(const TimelineGap& gap) const {
    const QRectF mark = gapMark(gap);
    // The tint runs from the plot's top down to the top of the gap's mark.
    return QRectF(mark.left(), plot.top(), mark.width(), mark.top() - plot.top());
}

// The row comes from y alone. A point in the number column picks that row; elsewhere it must fall
// on the bar, lengthened by the arrow when the end is open, made at least kMinHit wide, and
// stretched to the band's full height.
int TimelineGeometry::bandAt(const QPointF& point) const {
    const int count = int(layout->bands.size());
    if (point.y() < plot.top() || pitch <= 0) return -1;
    const int index = int((point.y() - plot.top()) / pitch);
    if (index >= count) return -1;
    if (numbers.contains(point)) return index;
    QRectF hit = bar(index);
    if (layout->bands[size_t(index)].openEnd) hit.setRight(hit.right() + arrowWidth);
    hit = atLeast(hit, kMinHit);
    hit.setTop(band(index).top());
    hit.setBottom(band(index).bottom());
    return hit.contains(point) ? index : -1;
}

int TimelineGeometry::gapAt(const QPointF& point) const {
    // The hit zone reaches down over the year labels and the gap-length line beneath the axis.
    const qreal bottom = axisY + 1 + kTick + 1 + 2 * lineHeight + 2;
    for (size_t i = 0; i < layout->gaps.size(); ++i) {
        QRectF hit = atLeast(gapMark(layout->gaps[i]), kMinHit);
        hit.setBottom(bottom);
        if (hit.contains(point)) return int(i);
    }
    return -1;
}

TimelineGeometry placeTimeline(const TimelineLayout& layout, const QFont& font,
                               const QRectF& rect) {
    TimelineGeometry g;
    g.layout = &layout;
    g.bounds = rect;
    const QFontMetricsF fm(font);
    g.lineHeight = fm.height();
    const QRectF inner = rect.adjusted(kMargin, kMargin, -kMargin, -kMargin);

    qreal right = inner.right();
    if (!layout.undrawn.empty()) {
        // Never more than half: on a narrow picture the bands come first.
        const qreal width =
            std::min(std::clamp(rect.width() * 0.3, 140.0, 320.0), inner.width() * 0.45);
        g.undrawn = QRectF(right - width, inner.top(), width, inner.height());
        right = g.undrawn.left() - 10;
    }
    g.legend = QRectF(inner.left(), inner.top(), right - inner.left(), legendHeight(g.lineHeight));

    const int count = int(layout.bands.size());
    const qreal top = g.legend.bottom() + 4;
    const qreal available = rect.bottom() - axisBlock(layout, g.lineHeight) - top - 4;
    // For example, a 15 px line gives a maximum pitch of 21; with 60 px available and 4 bands, the
    // pitch is 15. It is never below 2, and it is 0 with no bands.
    g.pitch = count ? std::max(2.0, std::min(maxPitch(g.lineHeight), available / count)) : 0;
    g.barHeight = std::max(1.0, std::round(g.pitch * 0.7));
    g.axisY = std::round(top + count * g.pitch + 4);

    g.numberFont = font;
    // When the pitch is shorter than a line, the number font shrinks in proportion, by point size
    // if the font has one and otherwise by pixel size.
    if (g.pitch > 0 && g.lineHeight > g.pitch) {
        const qreal scale = g.pitch / g.lineHeight;
        if (font.pointSizeF() > 0)
            g.numberFont.setPointSizeF(std::max(4.0, font.pointSizeF() * scale));
        else
            g.numberFont.setPixelSize(std::max(5, int(font.pixelSize() * scale)));
    }
    // Wide enough for a two-digit row number, plus 8 px.
    const qreal numbersWidth =
        std::ceil(QFontMetricsF(font).horizontalAdvance(QStringLiteral("30"))) + 8;

    const bool anyOpen = std::any_of(layout.bands.begin(), layout.bands.end(),
                                     [](const TimelineBand& b) { return b.openEnd; });
    g.arrowWidth = anyOpen ? std::clamp(std::round(g.barHeight * 0.8), 4.0, 10.0) : 0;
    qreal widestDigit = 0;
    for (char16_t d = u'0'; d <= u'9'; ++d)
        widestDigit = std::max(widestDigit, fm.horizontalAdvance(QChar(d)));
    const int lastYear = layout.years.empty() ? 0 : layout.years.back();
    // The widest digit times the number of digits in the last year, so every year label fits.
    g.labelWidth = std::ceil(widestDigit * QString::number(lastYear).size());

    const qreal plotLeft = inner.left() + numbersWidth;
    // Room is kept on the right for an open band's arrow or for half a label centred on the last
    // tick, whichever is larger.
    const qreal plotRight = right - std::max(g.arrowWidth + 2, g.labelWidth / 2 + 1);
    g.plot = QRectF(plotLeft, top, std::max(1.0, plotRight - plotLeft), count * g.pitch);
    g.numbers = QRectF(inner.left(), top, numbersWidth - 4, count * g.pitch);

    if (!layout.years.empty()) {
        // The spacing between two year ticks; ticks need at least 4 px, labels their width plus 8.
        const qreal perYear = g.plot.width() / std::max<qreal>(1, layout.years.size() - 1);
        g.tickStep = yearLabelStep(perYear, 4);
        g.labelStep = yearLabelStep(perYear, g.labelWidth + kLabelSpace);
    }
    return g;
}

int preferredTimelineHeight(const TimelineLayout& layout, const QFont& font) {
    const qreal lineHeight = QFontMetricsF(font).height();
    // With no bands, three lines are reserved for the message in the middle.
    const qreal bands =
        layout.bands.empty() ? 3 * lineHeight : qreal(layout.bands.size()) * maxPitch(lineHeight);
    return int(std::ceil(2 * kMargin + legendHeight(lineHeight) + 4 + bands + 4 +
                         axisBlock(layout, lineHeight)));
}

} // namespace kavelta
