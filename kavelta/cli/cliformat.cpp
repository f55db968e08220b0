/*
 * Turns a files::Sheet into the bytes of one of three formats. texts flattens every cell to a
 * string: dates as dd.MM.yyyy, numbers through QString::number, other cells as their text.
 * tableText and tableTsv both work on that list, while tableCsv hands a title-less copy of the
 * sheet to files::sheetCsv.
 */
#include "cliformat.h"

#include "kavelta/files/sheetcsv.h"

#include <QStringList>
#include <algorithm>

namespace kavelta::cli {

namespace {

// Every cell of the table as a text, the header first.
QList<QStringList> texts(const files::Sheet& sheet) {
    // The header goes in as the first line, so it is measured and padded like any row.
    QList<QStringList> out{sheet.header};
    for (const files::SheetRow& row : sheet.rows) {
        QStringList line;
        for (const files::SheetCell& cell : row.cells)
            line << (cell.kind == files::SheetCell::Kind::Date
                         ? cell.date.toString(QStringLiteral("dd.MM.yyyy"))
                     : cell.kind == files::SheetCell::Kind::Number ? QString::number(cell.number)
                                                                   : cell.text);
        out << line;
    }
    return out;
}

// "\r\n" is replaced before the lone characters, so a Windows line break becomes one blank rather
// than two.
QString oneLine(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text;
}

} // namespace

QByteArray tableText(const files::Sheet& sheet) {
    QList<QStringList> lines = texts(sheet);
    QList<qsizetype> widths;
    for (QStringList& line : lines)
        for (qsizetype i = 0; i < line.size(); ++i) {
            line[i] = oneLine(line[i]);
            // Lines may differ in length, so a column's width starts at 0 the first time any line
            // reaches it.
            if (widths.size() <= i) widths << 0;
            widths[i] = std::max(widths[i], line[i].size());
        }
    QString out;
    if (!sheet.title.isEmpty()) out += sheet.title + u'\n';
    for (const QStringList& line : lines) {
        QString text;
        for (qsizetype i = 0; i < line.size(); ++i)
            text += line[i].leftJustified(widths[i]) + QLatin1String("  ");
        // The two-blank gap after the last cell and the padding of a short last text are dropped,
        // so no line ends in blanks.
        while (text.endsWith(u' '))
            text.chop(1);
        out += text + u'\n';
    }
    return out.toUtf8();
}

QByteArray tableTsv(const files::Sheet& sheet) {
    QString out;
    for (const QStringList& line : texts(sheet)) {
        QStringList cells;
        for (QString cell : line) {
            // The backslash is doubled first. Done later, it would also double the backslashes the
            // other escapes write, so a tab would come out as \\t.
            cell.replace(u'\\', QLatin1String("\\\\"));
            cell.replace(u'\t', QLatin1String("\\t"));
            cell.replace(u'\n', QLatin1String("\\n"));
            cell.replace(u'\r', QLatin1String("\\r"));
            cells << cell;
        }
        out += cells.join(u'\t') + u'\n';
    }
    return out.toUtf8();
}

QByteArray tableCsv(const files::Sheet& sheet) {
    // Clearing the title on a copy keeps it out of the CSV and leaves the caller's sheet
    // unchanged.
    files::Sheet plain = sheet;
    plain.title.clear();
    QByteArray bytes = files::sheetCsv(plain, u',');
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3); // a program reads it, not a person
    return bytes;
}

} // namespace kavelta::cli
