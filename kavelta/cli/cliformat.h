#pragma once
// A table of texts as `kavelta-cli` prints it: aligned columns for a terminal, tab-separated
// values, or comma-separated values as RFC 4180 has them.
#include "kavelta/files/sheet.h"

#include <QByteArray>

namespace kavelta::cli {

// The title (when there is one) on a line of its own, then the header and the rows in columns
// two blanks apart, as wide as their longest text; a line break in a cell shows as a blank.
QByteArray tableText(const files::Sheet& sheet);
// A header line and a line per row, cells between tabs, ended by LF; a tab, a line break and
// a backslash in a cell are written "\t", "\n", "\r" and "\\", so that every row stays a line.
QByteArray tableTsv(const files::Sheet& sheet);
// RFC 4180: UTF-8 without a byte-order mark, lines ended by CR LF, a cell quoted when it holds
// a comma, a quote or a line break (the quote doubled). No title line.
QByteArray tableCsv(const files::Sheet& sheet);

} // namespace kavelta::cli
