#pragma once
// A calculation as a table for a spreadsheet ("save as table"): the employee's name as the
// title, the columns of the copy (row number, start, end, coefficient, calendar and
// preferential lengths, note), one line per row that holds anything, then the three totals.
// Dates go in as dates and coefficients as numbers where their texts are such; the lengths
// are written in words ("5 лет 3 месяца"), which no spreadsheet takes for a date as it
// would "05-03-00". Read back by readPeriodText (or pasted from the spreadsheet), the table
// gives the same periods: its heading line names the columns.
#include "report.h"
#include "sheet.h"

namespace kavelta::files {

// `in` as for the report; `netTotal` is the text of the net preferential total.
Sheet calculationSheet(const ReportInput& in, const QString& netTotal);

} // namespace kavelta::files
