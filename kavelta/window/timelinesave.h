#pragma once
// «Сохранить рисунок…»: the record's picture as a PNG or SVG file. The file is written
// whole beside an existing one and replaces it only then.
#include "kavelta/calc/language.h"
#include "kavelta/calc/timeline.h"

#include <QSize>
#include <QString>

class QFont;

namespace kavelta {

// The file dialog's filter in the classic form "desc|pattern|desc|pattern", the same words
// in both languages.
QString pictureFileFilter();

// Writes the picture `size` large (in screen pixels) to `path`: SVG when the name ends in
// ".svg", PNG when it ends in ".png" (in any case), the PNG at `pixelRatio` pixels for each
// screen pixel so that it prints sharp. Returns the empty text on success, otherwise why the
// file was not written, in `language`.
QString saveTimelinePicture(const QString& path, const TimelineLayout& layout, Language language,
                            const QFont& font, const QSize& size, qreal pixelRatio = 2);

} // namespace kavelta
