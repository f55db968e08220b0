/*
 * Builds an .xlsx workbook from a Sheet with libxlsxwriter and saves a sheet to disk in either
 * format. sheetXlsx writes the workbook into a private temporary folder cell by cell through
 * Writer, which shares one format per combination of bold, date and wrap. While it writes, it
 * measures each column's longest line to set the widths, then closes the workbook and reads the
 * file back as bytes. saveSheet chooses the workbook or sheetCsv by the path's extension and hands
 * the bytes to writeFileAtomically.
 */
#include "sheetxlsx.h"

#include "atomicwrite.h"
#include "sheetcsv.h"

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <xlsxwriter.h>

namespace kavelta::files {

namespace {

// Excel's limits: a cell holds at most 32767 characters, a tab's name 31.
constexpr qsizetype kMaxCellChars = 32767;
constexpr qsizetype kMaxSheetName = 31;
// Column widths in characters of the default font.
constexpr double kMinWidth = 6, kMaxWidth = 80;

// The text is cut before conversion, so no cell passed to the library exceeds the limit counted in
// UTF-16 units.
QByteArray utf8(const QString& text) {
    return text.left(kMaxCellChars).toUtf8();
}

// Drops the characters a tab name may not hold, cuts the result to 31 and then strips leading and
// trailing apostrophes, e.g. 'a/b' becomes ab. Because the strip comes after the cut, the name can
// end up shorter than 31. An empty result makes the caller pass no name.
QByteArray tabName(const QString& name) {
    QString out;
    for (QChar c : name)
        if (!QStringView(u"[]:*?/\\").contains(c)) out.append(c);
    out = out.left(kMaxSheetName);
    while (out.startsWith(u'\''))
        out.remove(0, 1);
    while (out.endsWith(u'\''))
        out.chop(1);
    return out.toUtf8();
}

// The text a column's width is measured by: a number as sheetCsv writes it with a point, a date as
// ten placeholder characters the length of dd.mm.yyyy, and an empty cell as nothing.
QString cellText(const SheetCell& c) {
    switch (c.kind) {
    case SheetCell::Kind::Text:
        return c.text;
    case SheetCell::Kind::Number:
        return QString::number(c.number, 'g', 15);
    case SheetCell::Kind::Date:
        return QStringLiteral("00.00.0000");
    case SheetCell::Kind::Empty:
        break;
    }
    return QString();
}

// A wrapped text shows its lines one under another, so its longest trimmed line sets the width,
// e.g. "ab\n  abcd  " gives 4. Only LF splits, and the trim also removes the CR of a CR LF.
qsizetype longestLine(const QString& text) {
    qsizetype longest = 0;
    for (QStringView line : QStringView(text).split(u'\n'))
        longest = qMax(longest, line.trimmed().size());
    return longest;
}

// Writes single cells to a worksheet and creates formats in m_book only when first needed, so
// every cell of the same look shares one format object.
class Writer {
public:
    explicit Writer(lxw_workbook* book) : m_book(book) {}

    // The map slot is taken by reference: a missing key inserts a null pointer that is then
    // filled, so each combination is added to the workbook only once. Every format aligns to the
    // top, so short cells beside a wrapped one line up with its first line.
    lxw_format* format(bool bold, bool date, bool wrap) {
        lxw_format*& f = m_formats[{bold, date, wrap}];
        if (!f) {
            f = workbook_add_format(m_book);
            if (bold) format_set_bold(f);
            if (date) format_set_num_format(f, "dd.mm.yyyy");
            if (wrap) format_set_text_wrap(f);
            format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        }
        return f;
    }

    // An empty cell writes nothing and succeeds. CR LF and lone CR in text become LF first, and
    // only text that then holds an LF gets the wrap format. A date is written as a date-time at
    // midnight with the date format.
    lxw_error write(lxw_worksheet* sheet, int row, int column, const SheetCell& c, bool bold) {
        switch (c.kind) {
        case SheetCell::Kind::Empty:
            return LXW_NO_ERROR;
        case SheetCell::Kind::Text: {
            QString text = c.text;
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            return worksheet_write_string(sheet, row, lxw_col_t(column), utf8(text).constData(),
                                          format(bold, false, text.contains(u'\n')));
        }
        case SheetCell::Kind::Number:
            return worksheet_write_number(sheet, row, lxw_col_t(column), c.number,
                                          format(bold, false, false));
        case SheetCell::Kind::Date: {
            lxw_datetime when = {c.date.year(), c.date.month(), c.date.day(), 0, 0, 0};
            return worksheet_write_datetime(sheet, row, lxw_col_t(column), &when,
                                            format(bold, true, false));
        }
        }
        return LXW_NO_ERROR;
    }

private:
    // The workbook the formats are added to; Writer never closes it.
    lxw_workbook* m_book;
    std::map<std::tuple<bool, bool, bool>, lxw_format*> m_formats;
};

} // namespace

// fail stores the reason in error when one is given and returns empty bytes, which is how callers
// recognise the failure.
QByteArray sheetXlsx(const Sheet& sheet, QString* error) {
    const auto fail = [&](const QString& why) {
        if (error) *error = why;
        return QByteArray();
    };
    // The workbook is a real file in a fresh temporary folder that is removed when dir goes out of
    // scope, so the bytes must be read before returning. The options point the library's scratch
    // files at the same folder.
    QTemporaryDir dir;
    if (!dir.isValid()) return fail(dir.errorString());
    const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("sheet.xlsx")));
    QByteArray tmp = QFile::encodeName(dir.path());
    lxw_workbook_options options = {LXW_FALSE, tmp.data(), LXW_FALSE};
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
    if (!book) return fail(QStringLiteral("workbook_new"));
    const QByteArray name = tabName(sheet.name);
    // With an empty name the library chooses its own tab name.
    lxw_worksheet* ws = workbook_add_worksheet(book, name.isEmpty() ? nullptr : name.constData());
    Writer w(book);
    // keep records only the first error. Writing goes on after it so that the workbook is still
    // closed, and a close error is reported only when nothing failed before.
    lxw_error status = LXW_NO_ERROR;
    const auto keep = [&](lxw_error e) {
        if (status == LXW_NO_ERROR) status = e;
    };

    // widths starts with one slot per header column and grows when a row has more cells, so every
    // written column gets a width.
    QList<qsizetype> widths(sheet.header.size(), 0);
    const auto measure = [&](int column, qsizetype chars) {
        if (widths.size() <= column) widths.resize(column + 1, 0);
        widths[column] = qMax(widths[column], chars);
    };
    int row = 0;
    if (!sheet.title.isEmpty()) keep(w.write(ws, row++, 0, SheetCell::ofText(sheet.title), true));
    if (!sheet.header.isEmpty()) {
        for (int c = 0; c < sheet.header.size(); ++c) {
            keep(w.write(ws, row, c, SheetCell::ofText(sheet.header[c]), true));
            // The bold header is a little wider than the same text in the rows.
            measure(c, longestLine(sheet.header[c]) + 1);
        }
        // Freezes everything above row + 1, which is the header and the title when there is one.
        // For example, with a title the header is row 1 and the panes freeze at 2.
        worksheet_freeze_panes(ws, lxw_row_t(row + 1), 0);
        ++row;
    }
    for (const SheetRow& r : sheet.rows) {
        for (int c = 0; c < r.cells.size(); ++c) {
            keep(w.write(ws, row, c, r.cells[c], r.bold));
            // Rows that do not size columns, such as totals, are written but not measured, so
            // their long labels run on into the empty cells beside them.
            if (r.sizesColumns) measure(c, longestLine(cellText(r.cells[c])));
        }
        ++row;
    }
    // Each width is 1.1 times the longest line plus 2, kept within 6 to 80: 10 characters give 13,
    // 100 give 80, and an empty column gives 6.
    for (int c = 0; c < widths.size(); ++c)
        keep(worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c),
                                  qBound(kMinWidth, double(widths[c]) * 1.1 + 2, kMaxWidth),
                                  nullptr));
    // Closing is what writes the file. It runs even after a failed cell, and its error counts only
    // when no earlier one was kept.
    const lxw_error closed = workbook_close(book);
    if (status == LXW_NO_ERROR) status = closed;
    if (status != LXW_NO_ERROR) return fail(QString::fromUtf8(lxw_strerror(status)));
    QFile made(QFile::decodeName(file));
    if (!made.open(QIODevice::ReadOnly)) return fail(made.errorString());
    return made.readAll();
}

// A path not ending in .xlsx, in any letter case, gets the delimited text. When the workbook
// cannot be made, the library's words are put into a sentence in the chosen language. Otherwise
// the text writeFileAtomically returns is the result.
QString saveSheet(const Sheet& sheet, const QString& path, Language language, QChar separator) {
    if (!path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        return writeFileAtomically(path, sheetCsv(sheet, separator), language);
    QString detail;
    const QByteArray bytes = sheetXlsx(sheet, &detail);
    if (bytes.isEmpty())
        return (language == Language::Russian ? QStringLiteral("не удалось составить таблицу (%1)")
                                              : QStringLiteral("не вдалося скласти таблицю (%1)"))
            .arg(detail);
    return writeFileAtomically(path, bytes, language);
}

} // namespace kavelta::files
