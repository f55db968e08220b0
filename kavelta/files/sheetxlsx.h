#pragma once
// A sheet as an Excel workbook (.xlsx) of one worksheet, written with libxlsxwriter: the
// title and the header row in bold, the header kept in view while the rows scroll, dates as
// date cells shown dd.mm.yyyy, numbers as numbers, texts with line breaks wrapped, and every
// column as wide as the longest text the clerk must read in it.
#include "kavelta/calc/language.h"
#include "sheet.h"

#include <QByteArray>
#include <QString>

namespace kavelta::files {

// The bytes of the workbook; empty, with the library's words in `error`, when it could not
// be made (it is put together in a private temporary folder).
QByteArray sheetXlsx(const Sheet& sheet, QString* error = nullptr);

// Writes the sheet to `path`: as a workbook when the name ends in ".xlsx" (in any case),
// otherwise as a delimited text (sheetCsv with `separator`). The file is written whole or
// not at all. An empty text when written; otherwise why not, in `language`.
QString saveSheet(const Sheet& sheet, const QString& path, Language language,
                  QChar separator = u';');

} // namespace kavelta::files
