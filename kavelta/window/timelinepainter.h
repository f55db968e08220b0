#pragma once
// Draws the record's picture with QPainter on anything a painter draws on: the view, an image,
// an SVG file or a printed page. Coordinates are the painter's own, one unit meant as one
// pixel of the screen; edges and lines are put on whole device pixels, so the picture stays
// crisp at any device pixel ratio.
#include "kavelta/calc/language.h"
#include "kavelta/calc/timeline.h"
#include "timelinegeometry.h"

#include <QColor>

class QFont;
class QPainter;

namespace kavelta {

// The record check's colours, as the grid's row numbers show them.
inline constexpr QColor kTimelineErrorColour{190, 0, 0};
inline constexpr QColor kTimelineNoticeColour{150, 90, 0};

// The shade of a bar by its coefficient: the more a period counts, the darker.
QColor rateColour(RateKind rate);

// Draws the picture in `rect`, with `font` for its words, as large as on the screen whatever
// the device's resolution.
void paintTimeline(QPainter& painter, const QRectF& rect, const TimelineLayout& layout,
                   Language language, const QFont& font);
// The same with the places already worked out (placeTimeline with the same font), on a
// device of the screen's resolution.
void paintTimeline(QPainter& painter, const TimelineGeometry& geometry, Language language,
                   const QFont& font);

} // namespace kavelta
