/*
 * Turns the lines of a pasted or loaded table into periods for the grid and refused lines with
 * their reasons. Each entry point gets its cells (HTML table, delimited text, decoded bytes or a
 * file) and hands them to a Reader, which walks the lines in order. A line without a date may set
 * the column layout for the lines after it, and every dated line becomes either a period or a
 * refusal.
 */
#include "periodtable.h"

#include "kavfile.h"
#include "periodcells.h"
#include "periodcolumns.h"
#include "tablecells.h"

#include <QFile>
#include <QFileInfo>

namespace kavelta::files {

namespace {

// What the clerk is told, in both languages; %1 is the text as it stood.
struct Texts {
    const char16_t* twoDigitYear; // %1 date, %2 year
    const char16_t* yearFirst;    // %1 date
    const char16_t* decimalComma; // %1 coefficient
    const char16_t* endBeforeStart;
    const char16_t* noSuchDate; // %1 date
    const char16_t* unreadableStart;
    const char16_t* unreadableEnd;
    const char16_t* noStart;
    const char16_t* unreadableCoefficient;
    const char16_t* longCoefficient; // %1 coefficient, %2 characters
    const char16_t* noFile;
    const char16_t* cannotOpen;
    const char16_t* tooLarge;
    const char16_t* notText;
};

// clang-format off
constexpr Texts kRussian = {
    u"%1: год прочитан как %2",
    u"%1: год стоял первым",
    u"%1: десятичная запятая заменена точкой",
    u"окончание раньше начала",
    u"такой даты нет: %1",
    u"не удалось прочитать дату начала «%1»",
    u"не удалось прочитать дату окончания «%1»",
    u"нет даты начала",
    u"не удалось прочитать коэффициент «%1»",
    u"коэффициент «%1» длиннее %2 знаков",
    u"такого файла нет",
    u"файл не удалось открыть: нет прав на чтение или это не файл",
    u"файл больше 16 МБ",
    u"это не текстовый файл",
};
// Filled by position, so the strings must stand in the order of the Texts fields, as in kRussian.
constexpr Texts kUkrainian = {
    u"%1: рік прочитано як %2",
    u"%1: рік стояв першим",
    u"%1: десяткову кому замінено крапкою",
    u"закінчення раніше за початок",
    u"такої дати немає: %1",
    u"не вдалося прочитати дату початку «%1»",
    u"не вдалося прочитати дату закінчення «%1»",
    u"немає дати початку",
    u"не вдалося прочитати коефіцієнт «%1»",
    u"коефіцієнт «%1» довший за %2 знаки",
    u"такого файлу немає",
    u"файл не вдалося відкрити: немає прав на читання або це не файл",
    u"файл більший за 16 МБ",
    u"це не текстовий файл",
};
// clang-format on

QString tr(const char16_t* text) {
    // Only turns the UTF-16 text into a QString; no translation lookup takes place.
    return QString::fromUtf16(text);
}

QString cellAt(const QStringList& cells, int column) {
    // A column of -1, or one past the line's last cell, reads as empty.
    return column >= 0 && column < cells.size() ? cells[column].trimmed() : QString();
}

QString noteText(QString note) {
    // CR LF is folded first, so the lone-CR step after it does not turn each CR LF into two
    // breaks.
    note.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    note.replace(u'\r', u'\n');
    return note.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

// A dd.mm.yyyy text as yyyymmdd, which sorts as the dates do.
QString sortKey(const QString& date) {
    // Assumes exactly dd.mm.yyyy: "31.12.2010" gives "20101231", so a text comparison orders the
    // dates.
    return date.mid(6, 4) + date.mid(3, 2) + date.left(2);
}

QString lineText(QStringList cells) {
    for (QString& c : cells)
        c = c.simplified();
    // Trailing empty cells are dropped so the refused line's text does not end in a run of "; ".
    while (!cells.isEmpty() && cells.back().isEmpty())
        cells.removeLast();
    return cells.join(QStringLiteral("; "));
}

// Reads lines in order, carrying the last naming heading from line to line and collecting periods
// and refusals into one table.
class Reader {
public:
    Reader(const QDate& today, Language language)
        : m_today(today), m_texts(language == Language::Russian ? kRussian : kUkrainian) {}

    PeriodTable read(const QList<CellLine>& lines) {
        for (const CellLine& line : lines)
            readLine(line);
        // The table is moved out, so a Reader serves one read call.
        return std::move(m_table);
    }

private:
    void readLine(const CellLine& line) {
        const QStringList& cells = line.cells;
        bool dated = false;
        for (const QString& c : cells)
            dated = dated || looksLikeDate(c);
        // A line is dated when any cell looks like a date; one without is never a period. A
        // heading that does not name both the start and the end leaves the earlier layout in
        // place.
        if (!dated) {
            // A heading: when it names the columns, the lines below follow it.
            if (const auto named = columnsFromHeading(cells)) m_heading = named;
            return;
        }
        // Once a heading has named the columns, every later line uses them; before that, each line
        // finds its own from its content.
        const PeriodColumns columns = m_heading ? *m_heading : columnsByContent(cells);
        const QString start = cellAt(cells, columns.start), end = cellAt(cells, columns.end);
        // Under a heading, dates elsewhere on the line (a total, a note) make no period.
        if (start.isEmpty() && end.isEmpty()) return;

        PastedPeriod p;
        p.line = line.line;
        QStringList reasons;
        // A missing start refuses the line; a missing end is allowed and leaves an open period.
        if (start.isEmpty())
            reasons << tr(m_texts.noStart);
        else
            p.start = readDate(start, m_texts.unreadableStart, p.remarks, reasons);
        if (!end.isEmpty()) p.end = readDate(end, m_texts.unreadableEnd, p.remarks, reasons);
        const QString coefficient = cellAt(cells, columns.coefficient);
        if (!coefficient.isEmpty()) {
            const CoefficientCell k = readCoefficientCell(coefficient);
            if (k.status == CoefficientCell::Status::Unreadable)
                reasons << tr(m_texts.unreadableCoefficient).arg(coefficient);
            else if (k.status == CoefficientCell::Status::TooLong)
                reasons << tr(m_texts.longCoefficient).arg(coefficient).arg(kCoefficientChars);
            else if (k.decimalComma)
                p.remarks << tr(m_texts.decimalComma).arg(coefficient);
            p.coefficient = k.text;
        }
        // Any reason refuses the whole line, and the remarks gathered so far are dropped with it.
        if (!reasons.isEmpty()) {
            m_table.refused.append(
                {line.line, lineText(cells), reasons.join(QStringLiteral("; "))});
            return;
        }
        // An end before the start is only remarked on, not refused; both dates are dd.mm.yyyy here
        // because no reason was raised.
        if (!p.end.isEmpty() && sortKey(p.end) < sortKey(p.start))
            p.remarks << tr(m_texts.endBeforeStart);
        if (columns.note >= 0 && columns.note < cells.size())
            p.note = noteText(cells[columns.note].trimmed());
        m_table.periods.append(p);
    }

    QString readDate(const QString& cell, const char16_t* unreadable, QStringList& remarks,
                     QStringList& reasons) const {
        // Returns the dd.mm.yyyy text when the date is read and an empty text otherwise, with the
        // failure added to reasons; changes made in reading go to remarks.
        const DateCell d = readDateCell(cell, m_today);
        switch (d.status) {
        case DateCell::Status::Unreadable:
            reasons << tr(unreadable).arg(cell);
            break;
        case DateCell::Status::Impossible:
            reasons << tr(m_texts.noSuchDate).arg(cell);
            break;
        case DateCell::Status::Read:
            if (d.change == DateCell::Change::TwoDigitYear)
                remarks << tr(m_texts.twoDigitYear).arg(cell, d.text.right(4));
            else if (d.change == DateCell::Change::YearFirst)
                remarks << tr(m_texts.yearFirst).arg(cell);
            break;
        }
        return d.text;
    }

    QDate m_today;
    // Refers to kRussian or kUkrainian, which live for the whole program.
    const Texts& m_texts;
    std::optional<PeriodColumns> m_heading;
    PeriodTable m_table;
};

} // namespace

PeriodTable readPeriodText(const QString& text, const QDate& today, Language language) {
    return Reader(today, language).read(splitDelimited(text, separatorOf(text)));
}

PeriodTable readPeriodClipboard(const QString& plainText, const QString& html, const QDate& today,
                                Language language) {
    // The HTML keeps each cell whole, whatever tabs, quotes or line breaks a note holds.
    const QList<CellLine> table = htmlTableCells(html);
    // An HTML text without table cells falls back to the plain text.
    if (!table.isEmpty()) return Reader(today, language).read(table);
    return readPeriodText(plainText, today, language);
}

PeriodTable readPeriodBytes(const QByteArray& bytes, const QDate& today, Language language) {
    const QString text = decodeTableBytes(bytes);
    // A NUL character in the decoded text marks the bytes as not text, and nothing is parsed then.
    if (text.contains(QChar(0))) {
        PeriodTable t;
        t.problem = tr((language == Language::Russian ? kRussian : kUkrainian).notText);
        return t;
    }
    return readPeriodText(text, today, language);
}

PeriodTable readPeriodFile(const QString& path, const QDate& today, Language language) {
    const Texts& texts = language == Language::Russian ? kRussian : kUkrainian;
    PeriodTable t;
    QFile file(path);
    if (!file.exists()) {
        t.problem = tr(texts.noFile);
        return t;
    }
    // The checks run in order (missing, then a directory or unopenable file, then larger than
    // kMaxFileBytes), so the clerk gets the first that applies; only then is the file read whole.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        t.problem = tr(texts.cannotOpen);
        return t;
    }
    if (file.size() > kMaxFileBytes) {
        t.problem = tr(texts.tooLarge);
        return t;
    }
    return readPeriodBytes(file.readAll(), today, language);
}

} // namespace kavelta::files
