/*
 * Draws the timeline picture from a TimelineGeometry. paintTimeline fills the background, then
 * draws the bands, the axis and the legend in that order, or one centred line when there are no
 * bands, and the undrawn list last in both cases. A Canvas wraps the painter with its device-pixel
 * scale so that every fill lands on whole device pixels, and the helpers share its font and
 * metrics. The overload that takes a layout first turns a point-sized font into pixels on devices
 * whose resolution differs from the screen's, then places and paints with that one font, so
 * placement and text agree.
 */
#include "timelinepainter.h"

#include "kavelta/calc/timelinetext.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <cmath>

namespace kavelta {

namespace {

constexpr QColor kBackground{255, 255, 255};
constexpr QColor kStripe{244, 245, 247};
constexpr QColor kGrid{222, 224, 228};
constexpr QColor kGapTint{252, 241, 222};
constexpr QColor kAxis{90, 90, 90};
constexpr QColor kText{45, 45, 45};
constexpr QColor kFaintText{95, 95, 95};
constexpr qreal kSwatch = 10;

// Device pixels per unit of the painter: edges are put on whole ones.
qreal pixelScale(const QPainter& painter) {
    // The world transform's scale is the length of its first column, so a rotation does not change
    // it; for example a device pixel ratio of 2 with a world scale of 1.5 gives 3.
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const qreal world = std::hypot(painter.worldTransform().m11(), painter.worldTransform().m12());
    // Clamped so that snap and the one-pixel minimum in fill never divide by zero.
    return std::max(0.01, dpr * (world > 0 ? world : 1.0));
}

class Canvas {
public:
    Canvas(QPainter& painter, const QFont& font)
        : p(painter), font(font), fm(font), scale(pixelScale(painter)) {}

    // Rounds to the nearest device pixel: at scale 2, 3.3 becomes round(6.6) / 2 = 3.5.
    qreal snap(qreal v) const { return std::round(v * scale) / scale; }

    // A rectangle filled on whole device pixels, at least one wide and one high.
    void fill(const QRectF& r, const QColor& colour) {
        qreal left = snap(r.left()), right = snap(r.right());
        qreal top = snap(r.top()), bottom = snap(r.bottom());
        // A zero-width rectangle, as vline passes, still covers one device pixel, which is half a
        // unit at scale 2, not one unit.
        if (right <= left) right = left + 1 / scale;
        if (bottom <= top) bottom = top + 1 / scale;
        p.fillRect(QRectF(left, top, right - left, bottom - top), colour);
    }
    void vline(qreal x, qreal top, qreal bottom, const QColor& colour) {
        fill(QRectF(x, top, 0, bottom - top), colour);
    }
    void text(const QRectF& r, int flags, const QString& s, const QColor& colour) {
        p.setPen(colour);
        p.drawText(r, flags, s);
    }

    QPainter& p;
    const QFont& font;
    QFontMetricsF fm;
    qreal scale;
};

// A triangle from the bar's right edge pointing right by `width`, one unit taller than the bar
// above and below. Antialiasing is on only for this path because its edges slant, and is switched
// off again because the rest relies on snapping.
void drawArrow(Canvas& c, const QRectF& bar, qreal width, const QColor& colour) {
    const qreal left = c.snap(bar.right());
    const qreal top = c.snap(bar.top()), bottom = c.snap(bar.bottom());
    QPainterPath path;
    path.moveTo(left, top - 1);
    path.lineTo(left + width, (top + bottom) / 2);
    path.lineTo(left, bottom + 1);
    path.closeSubpath();
    c.p.setRenderHint(QPainter::Antialiasing, true);
    c.p.fillPath(path, colour);
    c.p.setRenderHint(QPainter::Antialiasing, false);
}

void drawBands(Canvas& c, const TimelineGeometry& g) {
    const TimelineLayout& l = *g.layout;
    // Odd-indexed bands get a stripe, united with a one-unit-wide rectangle at the numbers' left
    // edge so that it runs under the row number too.
    for (size_t i = 1; i < l.bands.size(); i += 2)
        c.fill(g.band(int(i)).united(QRectF(g.numbers.left(), g.band(int(i)).top(), 1, g.pitch)),
               kStripe);
    // The order matters: stripes, then gap tints, then grid lines, then the bars, each painted
    // over the one before.
    for (const TimelineGap& gap : l.gaps)
        c.fill(g.gapTint(gap), kGapTint);
    for (int year : l.years)
        if (year % g.labelStep == 0) c.vline(g.x(QDate(year, 1, 1)), g.plot.top(), g.axisY, kGrid);
    c.p.setFont(g.numberFont);
    // Each bar is followed by its shared spans in the error colour over it, then its arrow if it
    // is open, then its one-based row number right-aligned in its band's height.
    for (size_t i = 0; i < l.bands.size(); ++i) {
        const TimelineBand& band = l.bands[i];
        const QRectF bar = g.bar(int(i));
        c.fill(bar, rateColour(band.rate));
        for (const DaySpan& shared : band.overlaps)
            c.fill(g.barPart(int(i), shared), kTimelineErrorColour);
        if (band.openEnd) drawArrow(c, bar, g.arrowWidth, rateColour(band.rate));
        const QRectF number(g.numbers.left(), g.band(int(i)).top(), g.numbers.width(), g.pitch);
        c.text(number, Qt::AlignRight | Qt::AlignVCenter, QString::number(band.row + 1), kText);
    }
    // Puts back the main font so that later helpers draw their words in it, not in the number
    // font.
    c.p.setFont(c.font);
}

void drawAxis(Canvas& c, const TimelineGeometry& g, Language language) {
    const TimelineLayout& l = *g.layout;
    c.fill(QRectF(g.plot.left(), g.axisY, g.plot.width(), 1), kAxis);
    for (const TimelineGap& gap : l.gaps)
        c.fill(g.gapMark(gap), kTimelineNoticeColour);
    const qreal tickTop = g.axisY + 1;
    // Ticks run 4 units below the axis line; labels start one unit under the ticks.
    const qreal labelTop = tickTop + 4 + 1;
    bool labelled = false;
    for (int year : l.years) {
        const qreal x = g.x(QDate(year, 1, 1));
        if (year % g.tickStep == 0) c.vline(x, tickTop, tickTop + 4, kAxis);
        if (year % g.labelStep != 0) continue;
        c.vline(x, tickTop, tickTop + 4, kAxis);
        // The label box is centred on 1 January's x and is twice the widest label wide, so no
        // label is clipped by its box.
        c.text(QRectF(x - g.labelWidth, labelTop, 2 * g.labelWidth, g.lineHeight), Qt::AlignCenter,
               QString::number(year), kText);
        labelled = true;
    }
    if (!labelled && !l.years.empty()) // too few years for the step: the first one alone
        c.text(QRectF(g.plot.left() - g.labelWidth, labelTop, 2 * g.labelWidth, g.lineHeight),
               Qt::AlignCenter, QString::number(l.years.front()), kText);
    // The gaps' lengths, each under its mark, left out where the one before leaves no room.
    const qreal gapTop = labelTop + g.lineHeight + 2;
    // Gap lengths are placed in the order of layout.gaps; freeFrom is where the last placed text
    // ends plus two spaces, and a text that would start before it or run past the right edge is
    // skipped.
    qreal freeFrom = g.bounds.left();
    for (const TimelineGap& gap : l.gaps) {
        const QString s = shortLengthText(gap.days, language);
        const qreal width = c.fm.horizontalAdvance(s);
        const QRectF mark = g.gapMark(gap);
        // Clamped to the left edge, so a gap near the start does not lose its text off the
        // picture.
        const qreal left = std::max(mark.center().x() - width / 2, g.bounds.left());
        if (left < freeFrom || left + width > g.bounds.right()) continue;
        c.text(QRectF(left, gapTop, width + 1, g.lineHeight), Qt::AlignLeft | Qt::AlignTop, s,
               kTimelineNoticeColour);
        freeFrom = left + width + c.fm.horizontalAdvance(QStringLiteral("  "));
    }
}

void drawLegend(Canvas& c, const TimelineGeometry& g, Language language) {
    const TimelineLayout& l = *g.layout;
    // Only the rates, overlaps, gaps and open ends that actually occur get a legend entry; the
    // rate is used directly as an index 0 to 2.
    bool rates[3] = {false, false, false};
    bool overlaps = false, open = false;
    for (const TimelineBand& b : l.bands) {
        rates[int(b.rate)] = true;
        overlaps = overlaps || !b.overlaps.empty();
        open = open || b.openEnd;
    }
    qreal x = g.legend.left();
    const qreal mid = g.legend.top() + g.legend.height() / 2;
    const auto item = [&](const QString& word, const QColor& colour, bool arrow) {
        const qreal width = kSwatch + 4 + c.fm.horizontalAdvance(word);
        // An entry that does not fit is skipped without moving x, so a shorter entry after it may
        // still fit.
        if (x + width > g.legend.right()) return;
        const QRectF swatch(x, std::round(mid - kSwatch / 2), kSwatch, kSwatch);
        if (arrow)
            drawArrow(c, QRectF(x, swatch.top() + 2, 0, kSwatch - 4), kSwatch - 2, colour);
        else
            c.fill(swatch, colour);
        c.text(QRectF(x + kSwatch + 4, g.legend.top(), width, g.legend.height()),
               Qt::AlignLeft | Qt::AlignVCenter, word, kText);
        x += width + 14;
    };
    // The same order as the indices into rates and RateKind(k), so each word is paired with its
    // colour.
    const TimelineWord rateWords[3] = {TimelineWord::RateOne, TimelineWord::RateAbove,
                                       TimelineWord::RateBelow};
    for (int k = 0; k < 3; ++k)
        if (rates[k]) item(timelineWord(rateWords[k], language), rateColour(RateKind(k)), false);
    if (overlaps) item(timelineWord(TimelineWord::Overlap, language), kTimelineErrorColour, false);
    if (!l.gaps.empty())
        item(timelineWord(TimelineWord::Gap, language), kTimelineNoticeColour, false);
    if (open) item(openToText(l.asOf, language), kAxis, true);
}

void drawUndrawn(Canvas& c, const TimelineGeometry& g, Language language) {
    const TimelineLayout& l = *g.layout;
    // Drawn only when the layout has undrawn rows and the geometry left room for them.
    if (l.undrawn.empty() || g.undrawn.isEmpty()) return;
    c.vline(g.undrawn.left() - 5, g.undrawn.top(), g.undrawn.bottom(), kGrid);
    QFont bold = c.font;
    bold.setBold(true);
    c.p.setFont(bold);
    const QRectF area = g.undrawn;
    qreal y = area.top();
    c.text(QRectF(area.left(), y, area.width(), g.lineHeight), Qt::AlignLeft | Qt::TextSingleLine,
           QFontMetricsF(bold).elidedText(timelineWord(TimelineWord::Undrawn, language),
                                          Qt::ElideRight, area.width()),
           kText);
    c.p.setFont(c.font);
    y += g.lineHeight + 4;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    for (const UndrawnRow& row : l.undrawn) {
        for (const Finding& f : row.findings) {
            const QString s = findingText(f, language);
            // Each finding is measured wrapped to the list's width; when the next one would pass
            // the bottom, a single ellipsis line stands for the rest and drawing stops.
            const QRectF need = c.fm.boundingRect(QRectF(0, 0, area.width(), 1e6), flags, s);
            if (y + need.height() > area.bottom()) {
                c.text(QRectF(area.left(), y, area.width(), g.lineHeight), flags,
                       QStringLiteral("…"), kFaintText);
                return;
            }
            c.text(QRectF(area.left(), y, area.width(), need.height()), flags, s, kFaintText);
            y += need.height() + 3;
        }
    }
}

} // namespace

QColor rateColour(RateKind rate) {
    switch (rate) {
    case RateKind::One:
        return {74, 118, 178};
    case RateKind::Above:
        return {28, 58, 118};
    case RateKind::Below:
        return {148, 184, 224};
    }
    // Reached only for a value outside the three cases; it gives the same shade as One.
    return {74, 118, 178};
}

void paintTimeline(QPainter& painter, const TimelineGeometry& g, Language language,
                   const QFont& font) {
    // save and restore leave the caller's painter state as it was; the clip keeps everything
    // inside bounds.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(g.bounds);
    painter.setFont(font);
    Canvas c(painter, font);
    c.fill(g.bounds, kBackground);
    if (g.layout->bands.empty()) {
        // The message is centred below the legend, with a legend-height margin kept at the bottom
        // too.
        const QRectF free(g.bounds.left(), g.legend.bottom(), g.legend.width(),
                          g.bounds.height() - 2 * g.legend.height());
        c.text(free, Qt::AlignCenter, timelineWord(TimelineWord::NoPeriods, language), kFaintText);
    } else {
        drawBands(c, g);
        drawAxis(c, g, language);
        drawLegend(c, g, language);
    }
    drawUndrawn(c, g, language);
    painter.restore();
}

void paintTimeline(QPainter& painter, const QRectF& rect, const TimelineLayout& layout,
                   Language language, const QFont& font) {
    // A font in points would grow with a printer's resolution, while the picture is drawn
    // in units of screen pixels: there it is given in pixels, as large as on the screen.
    QFont sized = font;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal screenDpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    // Applied only to a font given in points, and only when the device's resolution differs from
    // the screen's by more than half a dot per inch. For example, 10 pt at 96 dpi gives 13.33,
    // rounded to 13 px, and never less than 1.
    if (font.pointSizeF() > 0 && painter.device() &&
        std::abs(painter.device()->logicalDpiY() - screenDpi) > 0.5)
        sized.setPixelSize(std::max(1, qRound(font.pointSizeF() * screenDpi / 72)));
    paintTimeline(painter, placeTimeline(layout, sized, rect), language, sized);
}

} // namespace kavelta
