#include "kavfile.h"

#include "cp1251.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace kavelta::files {

namespace {

// Characters from the 1-based position `start`, at most `count` of them; positions and
// counts outside the text give what is there, never an error, so no line can stop a load.
QString mid1(const QString& s, qsizetype start, qsizetype count) {
    if (count <= 0 || start < 1 || start > s.size()) return QString();
    return s.mid(start - 1, count);
}

// 1-based position of the first occurrence, 0 when absent.
qsizetype find1(const QString& s, const QString& what, qsizetype from1 = 1) {
    return s.indexOf(what, from1 - 1) + 1;
}

constexpr qsizetype kDateChars = 10;
const QString kNoDate = QStringLiteral("00.00.0000");

QString record(const QString& start, const QString& end, const RowTexts& row,
               const QString& calendar) {
    return u'"' + start + u';' + end + QStringLiteral(";*") + row.coefficient +
           QStringLiteral(";**") + row.preferential + QStringLiteral(";***") + calendar +
           QStringLiteral(";-*-*") + breaksAsTildes(row.note) + u'"';
}

// A row line as the positions give it, the note still with its "~~".
struct RawRow {
    LoadedRow::Form form = LoadedRow::Form::Blank;
    bool unreadable = false;
    QString start, end, coefficient, note;
};

// A short line is an empty row's record: no dates, no coefficient, the note marker.
bool isEmptyRowRecord(const QString& line, qsizetype noteMarker) {
    return noteMarker > 0 && line.startsWith(QStringLiteral("\";;*;**")) && line.endsWith(u'"');
}

// A date as its mark holds it: "%", ";" and ")" as "%25", "%3B" and "%29".
QString escapedDate(const QString& date) {
    QString out;
    out.reserve(date.size());
    for (QChar c : date) {
        if (c == u'%' || c == u';' || c == u')')
            out += u'%' + QString::number(c.unicode(), 16).toUpper();
        else
            out += c;
    }
    return out;
}

std::optional<QString> unescapedDate(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'%') {
            out += text[i];
            continue;
        }
        const QStringView hex = text.mid(i + 1, 2);
        const auto digit = [](QChar c) { return std::isxdigit(c.unicode()) != 0; };
        if (hex.size() != 2 || !std::all_of(hex.begin(), hex.end(), digit)) return std::nullopt;
        out += QChar(char16_t(hex.toUInt(nullptr, 16)));
        i += 2;
    }
    return out;
}

// "!" and, for each date not in its slot, its letter ("S" start, "E" end), followed by the
// date in parentheses unless it is empty.
QString markOf(const RowTexts& row, bool startInSlot, bool endInSlot) {
    QString mark = QStringLiteral("!");
    auto slot = [&mark](QChar letter, const QString& date) {
        mark += letter;
        if (!date.isEmpty()) mark += u'(' + escapedDate(date) + u')';
    };
    if (!startInSlot) slot(u'S', row.start);
    if (!endInSlot) slot(u'E', row.end);
    return mark;
}

// Puts the dates a mark holds in place of the stand-ins; false for a damaged mark (the
// dates are then left as the slots give them).
bool applyMark(QStringView calendar, QString& start, QString& end) {
    const qsizetype bang = calendar.indexOf(u'!');
    if (bang < 0) return true;
    QStringView rest = calendar.mid(bang + 1);
    std::optional<QString> dates[2];
    const QChar letters[2] = {u'S', u'E'};
    for (int k = 0; k < 2; ++k) {
        if (!rest.startsWith(letters[k])) continue;
        rest = rest.mid(1);
        dates[k] = QString();
        if (!rest.startsWith(u'(')) continue;
        const qsizetype close = rest.indexOf(u')');
        if (close < 0) return false;
        dates[k] = unescapedDate(rest.mid(1, close - 1));
        if (!dates[k] || dates[k]->isEmpty()) return false;
        rest = rest.mid(close + 1);
    }
    if (!rest.isEmpty() || (!dates[0] && !dates[1])) return false;
    if (dates[0]) start = *dates[0];
    if (dates[1]) end = *dates[1];
    return true;
}

// The record's own layout, both dates ten characters long: ";*" at 23, the coefficient up
// to the ";**" that precedes the lengths, the note after the first ";-*-*".
void readByPosition(const QString& line, qsizetype noteMarker, RawRow& r) {
    const qsizetype p1 = find1(line, QStringLiteral(";*"), 23);
    qsizetype p2 = 0, p3 = 0;
    if (p1 > 0 && noteMarker > p1) {
        // The lengths hold neither ";" nor "*", so the last ";***" and the last ";**"
        // before the note are theirs even when the coefficient was typed with them.
        p3 = line.lastIndexOf(QStringLiteral(";***"), noteMarker - 5) + 1;
        if (p3 >= p1 + 2) p2 = line.lastIndexOf(QStringLiteral(";**"), p3 - 2) + 1;
        if (p2 < p1 + 2) p2 = p3 = 0;
    }
    if (p1 > 0 && p2 == 0) p2 = find1(line, QStringLiteral(";**"), p1 + 2);
    if (p1 > 0 && p2 > 0) r.coefficient = mid1(line, p1 + 2, p2 - p1 - 2);
    r.unreadable = !(p1 == 23 && p3 > 0 && line.startsWith(u'"') && line.endsWith(u'"'));
    if (p3 == 0) return;
    // The mark of empty and unfinished dates ends the calendar length.
    const QStringView calendar = QStringView(line).mid(p3 + 3, noteMarker - p3 - 4);
    if (!applyMark(calendar, r.start, r.end)) r.unreadable = true;
}

// The reading by positions (the earlier program's, with the marks of empty slots), the
// short form and the empty rows included; a line is flagged where the positions cannot
// give what was saved.
RawRow readByPositions(const QString& line) {
    RawRow r;
    const qsizetype len = line.size();
    r.start = mid1(line, 2, 10);
    r.end = mid1(line, 13, 10);
    if (len < 37) {
        // Too short for two dates: the texts are emptied, but a note is not lost. An
        // empty row's marker stands right after its empty fields.
        r.form = LoadedRow::Form::Blank;
        const qsizetype p4 = find1(line, QStringLiteral(";-*-*"));
        if (p4 > 0) r.note = mid1(line, p4 + 5, len - p4 - 5);
        r.unreadable = !line.isEmpty() && !isEmptyRowRecord(line, p4);
        return r;
    }
    // With two full dates the separators stand at 12 and 23, and the markers are looked for
    // after the dates: a "*" or ";" typed into a date must not be taken for one.
    const bool byPosition = line[11] == u';' && line[22] == u';';
    const qsizetype from = byPosition ? 23 : 1;
    const qsizetype p4 = find1(line, QStringLiteral(";-*-*"), from);
    // A line without its markers gives an empty note or coefficient instead of failing
    // the load.
    if (p4 > 0) r.note = mid1(line, p4 + 5, len - p4 - 5);
    if (len == 37 && p4 == 0) {
        r.form = LoadedRow::Form::Short;
        r.coefficient = mid1(line, 25, 1);
        r.unreadable = !(byPosition && line[0] == u'"' && line[23] == u'*' &&
                         QStringView(line).mid(25, 3) == QStringView(u";**") && line[36] == u'"');
        return r;
    }
    // The short form has no note marker: a full record that happens to be 37 characters
    // long (both dates and nothing else, or a short note in an empty row) is read as the
    // record it is, so its coefficient stays empty and its note is kept.
    r.form = LoadedRow::Form::Long;
    if (byPosition) {
        readByPosition(line, p4, r);
        return r;
    }
    // Dates of other lengths: the fields are not where the positions say.
    r.unreadable = true;
    const qsizetype p1 = find1(line, QStringLiteral(";*"));
    const qsizetype p2 = find1(line, QStringLiteral(";**"));
    if (p1 > 0 && p2 > 0) r.coefficient = mid1(line, p1 + 2, p2 - p1 - 2);
    return r;
}

// A date slot of a record read by its separators: empty, or ten characters none of which
// is the ";" that ends it.
std::optional<qsizetype> dateEnd(QStringView body, qsizetype from, QStringView separator) {
    if (body.mid(from, separator.size()) == separator) return from;
    const QStringView date = body.mid(from, kDateChars);
    if (date.size() != kDateChars || date.contains(u';')) return std::nullopt;
    if (body.mid(from + kDateChars, separator.size()) != separator) return std::nullopt;
    return from + kDateChars;
}

// The record by its separators, for a row with an empty date slot and the other one empty
// or ten characters long: the layout the positions misread (earlier files hold such rows
// for open periods and for notes on rows without dates). Each date is empty or ten
// characters without a ";", so the first ";" ends the start date and ";*" follows the end
// date; the other fields are found as in readByPosition().
std::optional<RawRow> readByFields(const QString& line) {
    if (line.size() < 2 || !line.startsWith(u'"') || !line.endsWith(u'"')) return std::nullopt;
    const QStringView body = QStringView(line).mid(1, line.size() - 2);
    const auto startEnd = dateEnd(body, 0, u";");
    if (!startEnd) return std::nullopt;
    const auto endEnd = dateEnd(body, *startEnd + 1, u";*");
    if (!endEnd) return std::nullopt;
    const qsizetype startChars = *startEnd;
    const qsizetype endChars = *endEnd - *startEnd - 1;
    // Both dates full: the positions read the record.
    if (startChars != 0 && endChars != 0) return std::nullopt;
    const qsizetype coefficientFrom = *endEnd + 2;
    // (A search back from before the coefficient would start from the end instead.)
    const qsizetype noteMarker = body.indexOf(u";-*-*", coefficientFrom);
    if (noteMarker - 7 < coefficientFrom) return std::nullopt;
    const qsizetype calendarMarker = body.lastIndexOf(u";***", noteMarker - 4);
    if (calendarMarker - 3 < coefficientFrom) return std::nullopt;
    const qsizetype preferentialMarker = body.lastIndexOf(u";**", calendarMarker - 3);
    if (preferentialMarker < coefficientFrom) return std::nullopt;
    RawRow r;
    r.form = LoadedRow::Form::Long;
    r.start = body.left(startChars).toString();
    r.end = body.mid(*startEnd + 1, endChars).toString();
    r.coefficient = body.mid(coefficientFrom, preferentialMarker - coefficientFrom).toString();
    r.note = body.mid(noteMarker + 5).toString();
    return r;
}

// A line read right by its positions reads as it always did; only where they cannot give
// what was saved are the fields taken by their separators.
RawRow readRecord(const QString& line) {
    RawRow r = readByPositions(line);
    if (!r.unreadable) return r;
    if (std::optional<RawRow> byFields = readByFields(line)) return std::move(*byFields);
    return r;
}

// Whether the positions give back the row's dates, coefficient and note, as they do for the
// earlier program. Such a line is not flagged, so its separators never come into it.
bool readsBack(const QString& line, const RowTexts& row) {
    const RawRow r = readByPositions(line);
    if (r.unreadable) return false;
    const bool blank = r.form == LoadedRow::Form::Blank;
    return (blank ? row.start.isEmpty() : r.start == row.start) &&
           (blank ? row.end.isEmpty() : r.end == row.end) &&
           (blank ? row.coefficient.isEmpty() : r.coefficient == row.coefficient) &&
           r.note == breaksAsTildes(row.note);
}

} // namespace

QString recordLine(const RowTexts& row) {
    const bool startInSlot = row.start.size() == kDateChars;
    const bool endInSlot = row.end.size() == kDateChars;
    // Full dates are read by position.
    if (startInSlot && endInSlot) return record(row.start, row.end, row, row.calendar);
    // Empty dates the earlier program reads back as they are keep its plain form.
    const bool empty = (startInSlot || row.start.isEmpty()) && (endInSlot || row.end.isEmpty());
    if (empty) {
        const QString plain = record(row.start, row.end, row, row.calendar);
        if (readsBack(plain, row)) return plain;
    }
    const QString& standIn = startInSlot ? row.start : endInSlot ? row.end : kNoDate;
    return record(startInSlot ? row.start : standIn, endInSlot ? row.end : standIn, row,
                  row.calendar + markOf(row, startInSlot, endInSlot));
}

std::optional<Unwritable> findUnwritable(const QString& name,
                                         const std::array<RowTexts, kRows>& rows) {
    if (char32_t c = firstUnencodable(name)) return Unwritable{QStringLiteral("имя"), c};
    for (int i = 0; i < kRows; ++i) {
        const RowTexts& r = rows[size_t(i)];
        const struct {
            const QString& text;
            const char* what;
        } fields[] = {{r.start, "дата начала"},         {r.end, "дата окончания"},
                      {r.coefficient, "коэффициент"},   {r.preferential, "льготный итог"},
                      {r.calendar, "календарный итог"}, {r.note, "примечание"}};
        for (const auto& f : fields)
            if (char32_t c = firstUnencodable(f.text))
                return Unwritable{
                    QStringLiteral("%1 строки %2").arg(QString::fromUtf8(f.what)).arg(i + 1), c};
    }
    return std::nullopt;
}

LoadedRow parseRowLine(const QString& line) {
    RawRow raw = readRecord(line);
    LoadedRow r;
    r.form = raw.form;
    r.unreadable = raw.unreadable;
    r.start = std::move(raw.start);
    r.end = std::move(raw.end);
    r.coefficient = std::move(raw.coefficient);
    r.note = tildesAsBreaks(std::move(raw.note));
    return r;
}

QString withKavExtension(const QString& path) {
    // Names with initials ("Иванов П.С.") are the rule: a dot is no extension.
    if (path.endsWith(QStringLiteral(".kav"), Qt::CaseInsensitive)) return path;
    return path + QStringLiteral(".kav");
}

} // namespace kavelta::files
