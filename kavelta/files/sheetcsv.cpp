/*
 * Lays a Sheet out as delimited text. sheetCsv turns each row's cells into strings with cellText,
 * line quotes each string where needed and joins them with the separator and CR LF, and the whole
 * text is prefixed with the UTF-8 byte-order mark. The separator also decides the decimal mark of
 * numbers, so the same character must reach both numberText and quoted.
 */
#include "sheetcsv.h"

namespace kavelta::files {

namespace {

// Fifteen significant digits in 'g' form, so 0.1 stays 0.1 rather than showing binary noise. Only
// a ';' separator turns the point into a comma, e.g. 1234.5 becomes 1234,5; a tab or ',' keeps the
// point.
QString numberText(double value, QChar separator) {
    QString s = QString::number(value, 'g', 15);
    if (separator == u';') s.replace(u'.', u',');
    return s;
}

QString cellText(const SheetCell& cell, QChar separator) {
    switch (cell.kind) {
    case SheetCell::Kind::Empty:
        return QString();
    case SheetCell::Kind::Text:
        return cell.text;
    case SheetCell::Kind::Number:
        return numberText(cell.number, separator);
    case SheetCell::Kind::Date:
        return cell.date.toString(QStringLiteral("dd.MM.yyyy"));
    }
    return QString();
}

// A cell is quoted only when it holds the separator, a quote, LF or CR, and inner quotes are
// doubled, so a"b becomes "a""b".
QString quoted(const QString& text, QChar separator) {
    const bool needs = text.contains(separator) || text.contains(u'"') || text.contains(u'\n') ||
                       text.contains(u'\r');
    if (!needs) return text;
    QString out = text;
    out.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

QString line(const QStringList& cells, QChar separator) {
    QStringList out;
    for (const QString& c : cells)
        out << quoted(c, separator);
    return out.join(separator) + QStringLiteral("\r\n");
}

} // namespace

QByteArray sheetCsv(const Sheet& sheet, QChar separator) {
    QString text;
    if (!sheet.title.isEmpty()) text += line({sheet.title}, separator);
    if (!sheet.header.isEmpty()) text += line(sheet.header, separator);
    for (const SheetRow& row : sheet.rows) {
        QStringList cells;
        for (const SheetCell& c : row.cells)
            cells << cellText(c, separator);
        text += line(cells, separator);
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace kavelta::files
