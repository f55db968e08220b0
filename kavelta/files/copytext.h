#pragma once
// A calculation as texts for the clipboard: a plain text whose columns are separated by tabs
// (pastes as a table into a spreadsheet and reads in a letter) and an HTML table for rich
// editors. Every cell is one line: the line breaks of notes become blanks, and the totals,
// which the window lays out with runs of blanks and breaks, read as single lines.
#include "report.h"

namespace kavelta::files {

struct CalculationCopy {
    QString plainText;
    QString html;
};

// `in` as for the report (name, rows, language, calendar and preferential totals); the
// net preferential total is the text of Text9. A row is copied when any of its start, end,
// lengths or note holds more than blanks; its number is its place in the grid, 1 to 30.
CalculationCopy copyOfCalculation(const ReportInput& in, const QString& netTotal);

// The column headings of the copy ("№", "Начало периода", ... "Примечание") and the labels
// of its three totals (calendar, preferential, net); the table of a calculation uses them too.
QStringList calculationHeadings(Language language);
QStringList calculationTotalLabels(Language language);

} // namespace kavelta::files
