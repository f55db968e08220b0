#pragma once
// Periods of service read from a table the clerk already has: text or an HTML table from the
// clipboard, or a ".csv"/".txt" file. Each line is one period: its start, its end and
// perhaps a coefficient and a note. What each period will put into the grid is worked out
// here, with what was read differently from how it stood, and every line that cannot be
// read is named with the reason, so that the clerk sees it all before anything changes.
//
// Columns. A heading line that names the start and the end ("Начало периода", "с", "Дата
// приёма", ...) says where the start, the end, the coefficient and the note stand in the
// lines below it; the copy and the tables this program writes carry such a line. Without
// one, the first cell holding a date is the start and the next the end; then a number is
// the coefficient and the first text that is neither a number, a date nor a length is the
// note. A line without a date is a heading (or a total) and is passed over.
#include "kavelta/calc/language.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kavelta::files {

struct PastedPeriod {
    int line = 0;        // where it stood: the line of the text or the row of the table, from 1
    QString start;       // dd.mm.yyyy
    QString end;         // dd.mm.yyyy; empty: an open period
    QString coefficient; // as the grid will hold it ("1.5"); empty: the grid puts its own "1"
    QString note;        // line breaks as CR LF
    // For the clerk to see: what was read differently from how it stood (a year of two
    // digits, a date with the year first, a decimal comma) and an end before the start.
    QStringList remarks;
    bool operator==(const PastedPeriod&) const = default;
};

struct RefusedLine {
    int line = 0;
    QString text;   // its cells as they stood, joined by "; "
    QString reason; // one sentence, or several joined by "; "
    bool operator==(const RefusedLine&) const = default;
};

struct PeriodTable {
    QList<PastedPeriod> periods;
    QList<RefusedLine> refused;
    QString problem; // a file that could not be read at all: why (the lists are then empty)
};

// `today` decides the century of a two-digit year: the year within the hundred years that
// end with today's. The messages are in `language`.
// A delimited text, its separator found by separatorOf.
PeriodTable readPeriodText(const QString& text, const QDate& today, Language language);
// The clipboard's texts: the HTML table when `html` holds one, otherwise the plain text.
PeriodTable readPeriodClipboard(const QString& plainText, const QString& html, const QDate& today,
                                Language language);
// A file's bytes (see decodeTableBytes for the encodings).
PeriodTable readPeriodBytes(const QByteArray& bytes, const QDate& today, Language language);
// A file by its path; `problem` says why it could not be read.
PeriodTable readPeriodFile(const QString& path, const QDate& today, Language language);

} // namespace kavelta::files
