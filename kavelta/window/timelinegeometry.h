#pragma once
// Where each part of the record's picture goes in a rectangle: the legend on top, one band per
// row with its number on the left, the time axis below the bands and the rows that cannot be
// drawn in a column on the right. The painter draws from it and the view finds what lies under
// the mouse with it, so that both agree to the pixel.
#include "kavelta/calc/timeline.h"

#include <QFont>
#include <QRectF>

namespace kavelta {

struct TimelineGeometry {
    const TimelineLayout* layout = nullptr;
    QRectF bounds;
    QRectF legend;        // one line of swatches and words
    QRectF numbers;       // the row numbers' column, as tall as the bands
    QRectF plot;          // the bands: x from the axis's first day to its last
    QRectF undrawn;       // the list beside the picture; empty when every row is drawn
    qreal axisY = 0;      // the axis line's top edge
    qreal lineHeight = 0; // of the font
    qreal pitch = 0;      // from one band to the next
    qreal barHeight = 0;  // a bar within its band
    qreal arrowWidth = 0; // an open end's arrow, beyond the bar
    QFont numberFont;     // the row numbers: smaller when the bands are thin
    int tickStep = 1;     // years between ticks
    int labelStep = 1;    // years between labels
    qreal labelWidth = 0; // the widest year label

    // The left edge of a day.
    qreal x(const QDate& day) const;
    // The band of layout->bands[index], across the plot, and its bar within.
    QRectF band(int index) const;
    QRectF bar(int index) const;
    // Days of a band's bar: a shared span, say.
    QRectF barPart(int index, const DaySpan& days) const;
    // The gap's mark on the axis, and the tint over the bands above it.
    QRectF gapMark(const TimelineGap& gap) const;
    QRectF gapTint(const TimelineGap& gap) const;
    // Index into layout->bands of the bar under `point` (a short bar is easier to hit than
    // it is wide), or of the band whose number is there; -1 for none.
    int bandAt(const QPointF& point) const;
    // Index into layout->gaps of the gap whose mark or label row is under `point`; -1.
    int gapAt(const QPointF& point) const;
};

// Lays the picture out in `rect` with `font` for its words. The layout must outlive the
// result.
TimelineGeometry placeTimeline(const TimelineLayout& layout, const QFont& font, const QRectF& rect);

// The height at which every band is drawn at its full pitch.
int preferredTimelineHeight(const TimelineLayout& layout, const QFont& font);

} // namespace kavelta
