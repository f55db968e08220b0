/*
 * Finds where a period's columns stand in a line of cells: from a heading line whose words name
 * them, or else from what the cells of a dated line hold. Heading words are compared after case,
 * spacing and some letters are folded. A missing note column is filled with the nearest unnamed,
 * nonempty heading.
 */
#include "periodcolumns.h"

#include "periodcells.h"

namespace kavelta::files {

namespace {

enum class Heading { Other, Number, Start, End, Coefficient, Length, Note };

Heading headingOf(const QString& cell) {
    // The program's own Ukrainian headings use the Latin "i" of the earlier program.
    QString h = cell.simplified().toLower();
    // Latin i becomes Ukrainian і and ё becomes е, so "Дата приёма" matches "прием", and headings
    // written either way compare alike.
    h.replace(u'i', u'\u0456').replace(u'ё', u'е');
    if (h.isEmpty()) return Heading::Other;
    const auto any = [&](std::initializer_list<const char16_t*> words) {
        for (const char16_t* w : words)
            if (h.contains(QStringView(w))) return true;
        return false;
    };
    const auto is = [&](std::initializer_list<const char16_t*> words) {
        for (const char16_t* w : words)
            if (h == QStringView(w)) return true;
        return false;
    };
    // The short words are matched whole and before the substring tests, since as substrings "с" or
    // "до" would turn up inside other headings.
    if (is({u"с", u"з", u"от", u"від"})) return Heading::Start;
    if (is({u"по", u"до"})) return Heading::End;
    if (is({u"№", u"n", u"#", u"№ п/п", u"n п/п", u"строка", u"рядок"})) return Heading::Number;
    if (any({u"начал", u"почат", u"прием", u"прийн", u"прийом"})) return Heading::Start;
    if (any({u"конец", u"оконч", u"кінец", u"кінц", u"закінч", u"увол", u"звільн"}))
        return Heading::End;
    if (any({u"коэф", u"коеф"})) return Heading::Coefficient;
    if (any({u"примеч", u"приміт"})) return Heading::Note;
    if (any({u"календар", u"льгот", u"пільг", u"выслуг", u"вислуг", u"стаж", u"итог", u"всього",
             u"всего"}))
        return Heading::Length;
    return Heading::Other;
}

} // namespace

std::optional<PeriodColumns> columnsFromHeading(const QStringList& cells) {
    PeriodColumns c;
    QList<Heading> kinds;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const Heading kind = headingOf(cells[i]);
        kinds.append(kind);
        int* slot = kind == Heading::Start         ? &c.start
                    : kind == Heading::End         ? &c.end
                    : kind == Heading::Coefficient ? &c.coefficient
                    : kind == Heading::Note        ? &c.note
                                                   : nullptr;
        // Only the first column of each kind counts; a second "Коэфф." further right is ignored.
        if (slot && *slot < 0) *slot = int(i);
    }
    if (c.start < 0 || c.end < 0) return std::nullopt;
    if (c.note < 0) {
        const auto otherFrom = [&](qsizetype from, qsizetype to) {
            for (qsizetype i = from; i < to; ++i)
                if (kinds[i] == Heading::Other && !cells[i].trimmed().isEmpty()) return int(i);
            return -1;
        };
        // The note is sought after the end first, then before the start; a Number or Length
        // heading never becomes the note.
        c.note = otherFrom(c.end + 1, cells.size());
        if (c.note < 0) c.note = otherFrom(0, c.start);
    }
    return c;
}

PeriodColumns columnsByContent(const QStringList& cells) {
    PeriodColumns c;
    for (qsizetype i = 0; i < cells.size() && c.start < 0; ++i)
        if (looksLikeDate(cells[i])) c.start = int(i);
    if (c.start < 0) return c;
    // The end is always the cell right after the start, whether or not it holds a date.
    c.end = c.start + 1;
    int from = c.start + 2;
    if (from < cells.size()) {
        const QString& next = cells[from];
        // For cells "01.02.2004", "31.12.2010", "1,5", "Завод": start 0, end 1, the number at 2 is
        // the coefficient and "Завод" at 3 is the note.
        if (next.trimmed().isEmpty() || (looksLikeNumber(next) && !looksLikeLength(next)))
            c.coefficient = from++;
    }
    for (qsizetype i = from; i < cells.size() && c.note < 0; ++i) {
        const QString& cell = cells[i];
        if (!cell.trimmed().isEmpty() && !looksLikeNumber(cell) && !looksLikeDate(cell) &&
            !looksLikeLength(cell))
            c.note = int(i);
    }
    return c;
}

} // namespace kavelta::files
