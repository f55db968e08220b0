#pragma once
// A table to be written as a spreadsheet or a delimited text: a title line, a header row and
// rows of cells that hold a text, a number or a date. What it holds is decided by whoever
// builds it (the calculation, a summary); the writers only lay it out.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kavelta::files {

struct SheetCell {
    enum class Kind { Empty, Text, Number, Date };
    Kind kind = Kind::Empty;
    QString text; // Text; line breaks as LF or CR LF
    double number = 0;
    QDate date;

    static SheetCell ofText(const QString& text) { return {Kind::Text, text, 0, {}}; }
    static SheetCell ofNumber(double number) { return {Kind::Number, {}, number, {}}; }
    static SheetCell ofDate(const QDate& date) { return {Kind::Date, {}, 0, date}; }
    bool operator==(const SheetCell&) const = default;
};

struct SheetRow {
    QList<SheetCell> cells;
    bool bold = false;
    // A line whose texts may run on into the empty cells beside them (a total): the columns
    // are not widened for it.
    bool sizesColumns = true;
};

struct Sheet {
    QString name;  // the spreadsheet's tab
    QString title; // a bold line above the header; none when empty
    QStringList header;
    QList<SheetRow> rows;
};

} // namespace kavelta::files
