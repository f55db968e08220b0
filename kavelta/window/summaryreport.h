#pragma once
// The folder summary as a printed report: a title, the column headings (in as many lines as
// their words need) and one line per record at fixed character columns, so that the report's
// printer pages it and puts its footer on every page. Long names and file names are cut short
// with "…": the whole of them is in the spreadsheet.
#include "kavelta/files/report.h"
#include "kavelta/summary/summarytable.h"

#include <QStringList>
#include <vector>

namespace kavelta {

files::Report summaryReport(const std::vector<const summary::RecordSummary*>& records,
                            const summary::SummaryView& view, const QStringList& titleLines);

// `text` on one line, cut to `width` characters with "…" as the last of them.
QString cutText(const QString& text, int width);

} // namespace kavelta
