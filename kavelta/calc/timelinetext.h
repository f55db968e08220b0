#pragma once
// The words of the record's picture, in the language of the interface: its legend, the
// short lengths under the gaps, and the tooltips of a bar and of a gap.
#include "language.h"
#include "rowtexts.h"
#include "timeline.h"

#include <QString>

namespace kavelta {

enum class TimelineWord {
    RateOne,     // "коэф. 1"
    RateAbove,   // "коэф. > 1"
    RateBelow,   // "коэф. < 1"
    Overlap,     // the days two rows share
    Gap,         // no period
    Undrawn,     // the title of the rows listed beside the picture
    NoPeriods,   // shown when no row can be drawn
    SavePicture, // the menu item and the dialog's title
};

QString timelineWord(TimelineWord word, Language language);
// The legend's word for open periods: "открыт по 15.06.2024".
QString openToText(const QDate& asOf, Language language);
// A length of days on the 30-day-month convention, short enough for the axis:
// "1 г. 3 мес. 10 дн."; parts that are 0 are left out.
QString shortLengthText(int days, Language language);
// "Строка 3", the dates, the coefficient as typed and both lengths as the grid shows them.
QString barTip(const TimelineBand& band, const RowTexts& row, Language language);
// "Перерыв между строками 1 и 2", the dates and the length.
QString gapTip(const TimelineGap& gap, Language language);

} // namespace kavelta
