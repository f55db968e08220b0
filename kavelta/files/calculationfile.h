#pragma once
// A whole calculation file on disk: reading one (what it gives the grid and what the clerk
// must be told about it), writing one safely, and every reason either can fail, in the
// clerk's words. The bytes and the row records are kavfile.h's; the dialogs and message
// boxes are the window's.
#include "kavelta/calc/rowtexts.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace kavelta::files {

// The file dialogs' filter: calculations first, then every file.
inline const QString kFileFilter = QStringLiteral("kav|*.kav|Все файлы|*.*");

// What stands at a path that is not a regular file.
enum class FileKind { Regular, Folder, Fifo, Device, Socket, Other };
// The kind of a stat() mode (st_mode).
FileKind kindOf(unsigned mode);
// "папка", "именованный канал", ...
QString kindName(FileKind kind);

// ---- reading ----

struct ReadFailure {
    enum class Reason { NotFound, NoPermission, NotRegular, TooLarge, NotText, ReadError };
    Reason reason = Reason::NotFound;
    FileKind kind = FileKind::Regular; // NotRegular: what the path holds instead
    QString message;                   // the whole message for the clerk
    QString detail; // ReadError: the system's words; NotText, TooLarge: what is wrong
};

// A calculation as its file gives it back. The rows hold the start, the end, the
// coefficient and the note; their lengths are worked out anew by the calculation.
struct LoadedCalculation {
    QString name;
    std::array<RowTexts, kRows> rows;
    QList<int> unreadableRows;  // lines that are no record (0 to 29)
    QList<int> missingRows;     // rows after the file's last line, left empty
    bool textAfterRows = false; // the file goes on after the 30th row; the rest is not read
    bool nameUnquoted = false;  // line 1 without its quotes, read whole
    bool readAsUtf8 = false;    // written as UTF-8 (see decodeText), saved as Windows-1251
};

struct ReadResult {
    std::optional<ReadFailure> failure; // nothing was read
    LoadedCalculation calculation;
};

// The file a load reads for a name chosen in the dialog: the name as chosen when something
// other than a folder stands there, otherwise with ".kav" added (as it was saved).
QString openPathFor(const QString& chosen);
// Reads the file without ever waiting: it is opened without blocking and read only when the
// opened file is a regular one, so a pipe put in its place meanwhile is refused, not waited on.
ReadResult readCalculationFile(const QString& path);
// The calculation held by bytes that checkContent() accepts.
LoadedCalculation parseCalculation(const QByteArray& bytes);
// "строка 3" or "строки 3, 5 и 7" (rows counted from 0, named from 1).
QString rowList(const QList<int>& rows);
// The one message after a load ("Файл ... загружен, но ..."), or "" when there is nothing
// to tell; `reversedRows` are the rows whose period ends before it starts.
QString loadedMessage(const QString& path, const LoadedCalculation& loaded,
                      const QList<int>& reversedRows);

// ---- writing ----

// The bytes of the file for a name and rows, or why no file can hold them as they are (the
// whole message for the clerk; then `bytes` is empty).
struct FileContent {
    QByteArray bytes;
    QString refusal;
};
FileContent calculationFileContent(const QString& name, const std::array<RowTexts, kRows>& rows);

struct WriteFailure {
    enum class Reason {
        NotRegular,         // a folder, pipe, device or socket, or a link to one
        FolderMissing,      // the folder the file would go in
        NoFilePermission,   // the file exists and may not be written
        NoFolderPermission, // no new file may be made in the folder
        NoSpace,
        WriteError,
    };
    Reason reason = Reason::WriteError;
    FileKind kind = FileKind::Regular; // NotRegular: what stands there
    QString message;                   // the whole message for the clerk
};

// The file a save writes for a name chosen in the dialog: ".kav" added unless the name ends
// in it, or the name as chosen when something other than a regular file stands there (so
// that the clerk is told what it is).
QString savePathFor(const QString& chosen);
// Whether a save may write `path`: a regular file or nothing, also at the end of symbolic
// links. Checked before the overwrite question.
std::optional<WriteFailure> checkSaveTarget(const QString& path);
// Writes the whole file at once: beside the old one, put in its place only when complete,
// so a failure leaves the old file as it was. A symbolic link stays and its target is
// written.
std::optional<WriteFailure> writeCalculationFile(const QString& path, const QByteArray& bytes);

// ---- names the dialogs offer ----

// The employee's name as a file name: its first line, blanks and dots trimmed, every
// character a file name cannot hold (on Linux or on a Windows disk) as "_"; "" when
// nothing is left.
QString fileNameFor(const QString& employeeName);
// Where a save dialog starts: the employee's file name with `extension` in the folder of
// `lastPath` (in the dialog's own folder when `lastPath` is empty); "" when the name gives
// no file name.
QString suggestedPath(const QString& lastPath, const QString& employeeName,
                      const QString& extension);

} // namespace kavelta::files
