#pragma once
// The saved-calculation file (".kav"): 31 lines in Windows-1251, each ended by CR LF.
// Line 1 is the employee's name in double quotes; lines 2 to 31 are the rows, each one
// record in double quotes:
//   start;end;*coefficient;**preferential;***calendar;-*-*note
// Line breaks inside the name and the notes are written as "~~", so that every record
// stays on its own line. Reading works by character positions, as the files written by
// the earlier Windows program expect.
//
// Rows with an empty date. Read by position, a record whose dates are not both ten
// characters long puts separators into the date fields (or, shorter than 37 characters,
// loses its dates altogether). The earlier program, and this one before the mark below,
// write open periods and notes on rows without dates in that plain form, e.g.
//   "01.02.1995;;*1;**;***;-*-*Завод"   ";;*;**;***;-*-*Служба в армии по призыву"
// so a line the positions misread is read by its separators instead, when its dates are
// each empty or ten characters without a ";" and one of them is empty. Every line the
// positions read right reads as it always did.
// Such rows are written as the plain record whenever the earlier program reads it back as
// it was; otherwise each empty date slot holds a stand-in of ten characters and the
// calendar-length field ends with "!" and the empty slots ("S" start, "E" end, "SE" both):
//   "01.02.1995;01.02.1995;*;**;***!E;-*-*Завод"
// Why there: the earlier program never reads the length fields (it works them out anew)
// and writes them only as numbers and "-", so the mark never occurs in its files and is
// unseen by it; the dates keep their positions, so every other field is found as in its
// own records. Why these stand-ins: that program counts whatever dates it finds; the
// row's other date gives it a period of no length, and "00.00.0000" in both slots of a row
// without dates counts nothing either. Blanks would make it fill in dates of its own.
//
// Unfinished dates. A record put aside half-typed ("1.1.90", "2006", "01.02.199") must come
// back as typed, and a date of any length but ten would shift the fields after it. Such a
// date goes into the same mark, in parentheses after its letter, and its slot holds the
// stand-in an empty date would:
//   "01.02.1990;01.02.1990;*1;**;***!E(2006);-*-*Завод"
//   "00.00.0000;00.00.0000;*;**;***!S(1.1.90)E(5.5.95);-*-*"
// Inside the parentheses "%" is written "%25", ";" "%3B" and ")" "%29", so the field never
// holds a separator the reading looks for (";***", ";-*-*") and the text ends at the first
// ")". What the earlier program reads from such a line is what it reads from an open
// period: both dates in place and equal (or "00.00.0000"), a period of no length, with the
// coefficient and the note where they always are; nothing it shows or counts comes from
// the unfinished text. A row whose dates are both ten characters long never gets a mark,
// so every file of finished records stays byte for byte what it was.
//
// What no record can hold (a line break in a date, a coefficient or a length; "~~" in a
// note; a character Windows-1251 has no byte for) is named by findUnsavable() before
// saving instead of changing on the way.
#include "kavelta/calc/rowtexts.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace kavelta::files {

// Anything larger cannot be a calculation; it is refused before it is read.
inline constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// Every line break (CR LF, a lone CR, a lone LF) as "~~".
QString breaksAsTildes(const QString& text);

// `"` + the record of the row + `"`.
QString recordLine(const RowTexts& row);
// `"` + the name + `"`.
QString nameLine(const QString& name);

// A text that cannot be written in Windows-1251: which field and which character.
struct Unwritable {
    QString field; // "имя" or e.g. "примечание строки 3"
    char32_t character = 0;
};
// The first field (the name, then row by row) holding a character the file cannot keep.
std::optional<Unwritable> findUnwritable(const QString& name,
                                         const std::array<RowTexts, kRows>& rows);

// A text the file cannot give back as it was typed: where, what and why.
struct Unsavable {
    enum class Field { Name, Start, End, Coefficient, Preferential, Calendar, Note };
    enum class Reason {
        Character,  // a character Windows-1251 has no byte for, or the zero character
        LineBreak,  // a line break (CR or LF) in a field that must stay on its line
        FileSyntax, // the file's own separators where they would be taken for one
        Tildes,     // "~~", or "~" right before a line break: read back as line breaks
    };
    int row = -1; // 0 to 29; -1 for the name
    Field field = Field::Name;
    QString text; // the whole text of the field
    Reason reason = Reason::Character;
    char32_t character = 0; // Character: the first one the file cannot hold
};
// Every field (the name, then row by row) that a save would not give back as it is, in
// order; empty when the whole calculation can be saved. A field that passes comes back
// from fileBytes() and the reading functions exactly (line breaks as CR LF); the lengths
// are worked out anew on loading and only must not disturb the other fields.
std::vector<Unsavable> findUnsavable(const QString& name, const std::array<RowTexts, kRows>& rows);
// The field as the clerk knows it: "имя", "дата начала строки 3", ...
QString fieldTitle(const Unsavable& what);
// One line for a message: the field, its text (long texts shortened) and why.
QString describe(const Unsavable& what);

// The bytes of a whole file: the name line and the 30 row lines, each ended by CR LF.
QByteArray fileBytes(const QString& nameLine, const std::array<QString, kRows>& lines);
// Whether a load would accept a file of these bytes by its size (kMaxFileBytes); a larger
// one must not be written, or the calculation could not be loaded again.
bool fitsFileLimit(const QByteArray& bytes);

// The lines of a file as read back: the name line and 30 row lines, each with its leading
// and trailing blanks removed; rows missing from a short file are empty lines. A line ends
// at CR LF, at a lone CR and at a lone LF alike, wherever it stands.
struct FileLinesRead {
    QString nameLine;
    std::array<QString, kRows> rows;
    int lines = 0;              // lines the file holds, the name line included, at most 31
    bool textAfterRows = false; // more than blanks and line breaks after the 31st line
    bool utf8 = false;          // read as UTF-8 (see decodeText)
};
enum class ReadProblem { None, TooLarge, NotText };
ReadProblem checkContent(const QByteArray& bytes);
FileLinesRead splitLines(const QByteArray& bytes);

// The text of a file's bytes: Windows-1251, unless the bytes start with the UTF-8 byte
// order mark (which is dropped) or hold characters beyond ASCII and are valid UTF-8
// throughout. Text in Windows-1251 is valid UTF-8 only by a rare chance: every Cyrillic
// letter is a byte that UTF-8 allows only before one of 0x80-0xBF (signs and rare
// letters), so two ordinary letters in a row already rule it out.
QString decodeText(const QByteArray& bytes, bool* utf8 = nullptr);

// The name held by line 1: the characters between its two double quotes, "~~" as line
// breaks (CR LF). A line without its quotes is the name as it stands.
QString nameFromLine(const QString& line);
// Whether line 1 has the usual form: the name between two double quotes (or nothing).
bool isUsualNameLine(const QString& line);
// Every "~~" as a line break (CR LF): how names and notes come back from their lines.
QString tildesAsBreaks(QString text);

// What a row line puts back into the grid.
struct LoadedRow {
    // Blank: fewer than 37 characters, the row's texts are emptied. Short: the short form
    // of exactly 37 characters, which has no note marker. Long: every other record, and a
    // record read by its separators.
    enum class Form { Blank, Short, Long };
    Form form = Form::Blank;
    // The line is not a record as this program or the earlier one writes it (markers
    // missing or out of place, a date neither empty nor ten characters long without the
    // mark that holds it, a damaged mark, an unknown short line): neither its positions nor
    // its separators give what was saved. An empty line (a short file) is no error.
    bool unreadable = false;
    // Characters 2-11 and 13-22; empty for a slot marked or written empty, the text in the
    // mark for an unfinished date.
    QString start;
    QString end;
    QString coefficient; // Short: character 25; Long: between ";*" and the ";**" before
                         // the lengths
    QString note;        // between ";-*-*" and the last character, "~~" as CR LF
};
LoadedRow parseRowLine(const QString& line);

// Appends ".kav" unless the name already ends in ".kav" (in any case).
QString withKavExtension(const QString& path);

} // namespace kavelta::files
