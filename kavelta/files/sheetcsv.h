#pragma once
// A sheet as a delimited text for office programs: UTF-8 with a byte-order mark (without it
// they take the bytes for the system's code page and the Cyrillic comes out garbled), lines
// ended by CR LF, cells quoted as RFC 4180 asks when they hold the separator, a quote or a
// line break.
//
// The separator. With ";" a spreadsheet set up for Russian or Ukrainian (whose list
// separator is ";", the comma being the decimal mark) opens the file straight into columns,
// and LibreOffice finds ";" by itself; numbers are then written with a decimal comma, as
// those spreadsheets read them. With "," (RFC 4180, for programs rather than people)
// numbers keep the decimal point.
#include "sheet.h"

#include <QByteArray>

namespace kavelta::files {

// Dates as dd.mm.yyyy; the title, when there is one, is a line of its own above the header.
QByteArray sheetCsv(const Sheet& sheet, QChar separator = u';');

} // namespace kavelta::files
