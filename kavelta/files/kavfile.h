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
// What no record can hold (a date not ten characters long, "~~" in a note, a line break in
// a date) is named by findUnsavable() before saving instead of changing on the way.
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
        DateLength, // a date that is neither empty nor ten characters long
        LineBreak,  // a line break (CR) in a field that must stay on its line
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
// and trailing blanks removed; rows missing from a short file are empty lines.
struct FileLinesRead {
    QString nameLine;
    std::array<QString, kRows> rows;
};
enum class ReadProblem { None, TooLarge, NotText };
ReadProblem checkContent(const QByteArray& bytes);
FileLinesRead splitLines(const QByteArray& bytes);

// The name held by line 1: the characters between the first and the last, "~~" as line
// breaks (CR LF).
QString nameFromLine(const QString& line);

// What a row line puts back into the grid.
struct LoadedRow {
    // Blank: fewer than 37 characters, the row's texts are emptied. Short: the short form
    // of exactly 37 characters, which has no note marker. Long: every other record, and a
    // record read by its separators.
    enum class Form { Blank, Short, Long };
    Form form = Form::Blank;
    // The line is not a record as this program or the earlier one writes it (markers
    // missing or out of place, a date neither empty nor ten characters long, an unknown
    // short line): neither its positions nor its separators give what was saved. An empty
    // line (a short file) is no error.
    bool unreadable = false;
    QString start;       // characters 2-11; empty for a slot marked or written empty
    QString end;         // characters 13-22; empty for a slot marked or written empty
    QString coefficient; // Short: character 25; Long: between ";*" and the ";**" before
                         // the lengths
    QString note;        // between ";-*-*" and the last character, "~~" as CR LF
};
LoadedRow parseRowLine(const QString& line);

// Appends ".kav" unless the name already ends in ".kav" (in any case).
QString withKavExtension(const QString& path);

} // namespace kavelta::files
