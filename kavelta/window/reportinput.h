#pragma once
// What the report, the copy and the table of a calculation are made from: the model as it
// stands, read and never changed.
#include "kavelta/files/report.h"

namespace kavelta {

class Calculation;

// `withPicture`: the record's picture goes under the totals (the report's option).
files::ReportInput reportInput(const Calculation& calculation, bool withPicture = false);

} // namespace kavelta
