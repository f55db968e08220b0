#pragma once
// The working of one grid row: its calendar and preferential lengths, evaluated exactly as
// the grid evaluates them, together with the steps that produced them, for the clerk who
// wants to see how a length came about.
#include "daycount.h"
#include "evaluation.h"
#include "language.h"
#include "workinglog.h"

#include <QStringList>
#include <QStringView>

namespace kavelta {

struct RowOptions {
    bool dismissalDayCounts = false; // the day of dismissal is a working day (`dayout`)
    bool studyCapOn = false;         // full-time study counts at most 2.5 years (`kof05`)
    bool powerStructures = false;    // the enterprise type that shows "0.5" rows' preferential
                                     // length in the calendar field too
};

struct RowWorking {
    bool evaluated = false;          // both dates usable: otherwise the row stays blank
    CalendarResult calendar;         // as `CalendarSpan` gives it
    PreferentialResult preferential; // after the study cap
    QString calendarText;            // the calendar field's text
    QString preferentialText;        // the preferential field's text
    WorkingLog calendarLog;
    WorkingLog preferentialLog;
};

// Whether the steps are kept: a caller that wants only the lengths of many rows skips them.
enum class Steps { Kept, Skipped };

// Row texts as typed; an empty coefficient counts 1, as the evaluation makes it.
RowWorking workRow(QStringView start, QStringView end, QStringView coefficient,
                   const RowOptions& options, Steps steps = Steps::Kept);

// One sentence per step, in the language of the interface.
QStringList workingLines(const WorkingLog& log, Language language);

} // namespace kavelta
