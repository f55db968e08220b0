#pragma once
// Text laid out as a table, cut into lines and cells: a delimited text as spreadsheets copy
// and save it (RFC 4180 quotes), the table of an HTML text, and the bytes of such a file.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kavelta::files {

struct CellLine {
    int line = 0; // where it starts in the text (a line or a table row), counting from 1
    QStringList cells;
    bool operator==(const CellLine&) const = default;
};

// The separator of a delimited text: of a tab, ";" and ",", the one found on the most lines
// outside quoted cells, then the most often; a tab before ";" before "," when they tie.
// Quoted cells are skipped as splitDelimited reads them, a quote opening a cell after any
// of the three, so that a note holding tabs or dates cannot choose the separator.
QChar separatorOf(const QString& text);

// The lines of a text and their cells between `separator`s. A cell that opens with a double
// quote runs to the closing quote, across separators and line breaks, with "" standing for
// one quote; a quote elsewhere, or one never closed, is an ordinary character. Lines end at
// CR LF, LF or a lone CR; empty lines are left out.
QList<CellLine> splitDelimited(const QString& text, QChar separator);

// The rows and cells of the first table of an HTML text, as office programs put a copied
// range on the clipboard (<tr>, <td>, <th>, colspan, entities, <br>); an empty list when the
// text has no table. Runs of blanks read as one, as a browser shows them; <br> and the end of
// a paragraph inside a cell are line breaks (LF).
QList<CellLine> htmlTableCells(const QString& html);

// A file's bytes as text: UTF-8 (with or without its byte-order mark), UTF-16 with its mark,
// or else Windows-1251, which any bytes that are not UTF-8 are read as.
QString decodeTableBytes(const QByteArray& bytes);

} // namespace kavelta::files
