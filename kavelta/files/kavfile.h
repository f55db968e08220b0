#pragma once
// The saved-calculation file (".kav"): 31 lines in Windows-1251, each ended by CR LF.
// Line 1 is the employee's name in double quotes; lines 2 to 31 are the rows, each one
// record in double quotes:
//   start;end;*coefficient;**preferential;***calendar;-*-*note
// Line breaks inside the name and the notes are written as "~~", so that every record
// stays on its own line. Reading works by character positions, as the files written by
// the earlier Windows program expect.
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace kavelta::files {

inline constexpr int kFileRows = 30;
// Anything larger cannot be a calculation; it is refused before it is read.
inline constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

struct RowRecord {
    QString start;
    QString end;
    QString coefficient;
    QString preferential;
    QString calendar;
    QString note;
};

// Every line break (CR LF, a lone CR, a lone LF) as "~~".
QString breaksAsTildes(const QString& text);

// `"` + the record of the row + `"`.
QString recordLine(const RowRecord& row);
// `"` + the name + `"`.
QString nameLine(const QString& name);

// A text that cannot be written in Windows-1251: which field and which character.
struct Unwritable {
    QString field; // "имя" or e.g. "примечание строки 3"
    char32_t character = 0;
};
// The first field (the name, then row by row) holding a character the file cannot keep.
std::optional<Unwritable> findUnwritable(const QString& name,
                                         const std::array<RowRecord, kFileRows>& rows);

// The bytes of a whole file: the name line and the 30 row lines, each ended by CR LF.
QByteArray fileBytes(const QString& nameLine, const std::array<QString, kFileRows>& lines);

// The lines of a file as read back: the name line and 30 row lines, each with its leading
// and trailing blanks removed; rows missing from a short file are empty lines.
struct FileLinesRead {
    QString nameLine;
    std::array<QString, kFileRows> rows;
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
    // of exactly 37 characters, which has no note marker. Long: every other record.
    enum class Form { Blank, Short, Long };
    Form form = Form::Blank;
    QString start;       // characters 2-11
    QString end;         // characters 13-22
    QString coefficient; // Short: character 25; Long: between ";*" and ";**"
    QString note;        // between ";-*-*" and the last character, "~~" as CR LF
};
LoadedRow parseRowLine(const QString& line);

// Appends ".kav" when the file's own name (not its folders) has no ".".
QString withKavExtension(const QString& path);

} // namespace kavelta::files
