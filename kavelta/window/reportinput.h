#pragma once
// What the report, the copy and the table of a calculation are made from: the model as it
// stands, read and never changed.
#include "kavelta/files/report.h"

#include <QStringList>

namespace kavelta {

class Calculation;

// `datesNotes`: the service as of a date and the nearest step, when they are to be said;
// `withPicture`: the record's picture goes under the totals (the report's option).
files::ReportInput reportInput(const Calculation& calculation, const QStringList& datesNotes = {},
                               bool withPicture = false);

} // namespace kavelta
