// Reading a calculation file, what a load tells the clerk, and the names the dialogs offer.
// Writing is calculationfilewrite.cpp's.
#include "calculationfile.h"

#include "kavfile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavelta::files {

namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    // Takes sole ownership of the descriptor; a negative value, as from a failed open, is never
    // closed.
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    // Copying is forbidden so that one descriptor is never closed twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Builds the failure: the reason, the kind, a full message naming the path, and the short `why` on
// its own. NotFound's message alone leaves out the path. NotRegular, TooLarge and NotText share
// one text, and `why` tells them apart.
ReadFailure failure(ReadFailure::Reason reason, const QString& path, const QString& why = {},
                    FileKind kind = FileKind::Regular) {
    using Reason = ReadFailure::Reason;
    QString message;
    switch (reason) {
    case Reason::NotFound:
        message = QStringLiteral("Файл не найден");
        break;
    case Reason::NoPermission:
        message = QStringLiteral("Нет прав на чтение файла %1. Данные не загружены.").arg(path);
        break;
    case Reason::ReadError:
        message = QStringLiteral("Файл %1 не удалось прочитать (%2). Данные не загружены.")
                      .arg(path, why);
        break;
    case Reason::NotRegular:
    case Reason::TooLarge:
    case Reason::NotText:
        message = QStringLiteral("Файл %1 не является файлом расчета (%2). Данные не загружены.")
                      .arg(path, why);
        break;
    }
    return {reason, kind, message, why};
}

// A folder, for example, gives why "это папка" and kind Folder.
ReadFailure notRegular(const QString& path, FileKind kind) {
    return failure(ReadFailure::Reason::NotRegular, path, QStringLiteral("это ") + kindName(kind),
                   kind);
}

// The C library's text for the errno, taken in the local 8-bit encoding.
QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// ENOTDIR counts as not found, because some part of the path is not a folder, so nothing can stand
// at the path.
ReadFailure openFailure(const QString& path, int error) {
    using Reason = ReadFailure::Reason;
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return failure(Reason::NotFound, path);
    case EACCES:
    case EPERM:
        return failure(Reason::NoPermission, path);
    default:
        break;
    }
    // A socket cannot be opened at all, a device without its driver neither: say what it is.
    struct stat st {};
    // If stat fails or finds a regular file, the error falls through to ReadError with the
    // system's text.
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return notRegular(path, kindOf(st.st_mode));
    return failure(Reason::ReadError, path, systemError(error));
}

// Reads up to one byte more than a calculation may hold, so that a larger file is told.
std::optional<QByteArray> readAllOf(int fd, int& error) {
    // Grows the buffer by 64 KiB, reads into its tail, then shrinks it to what came. The loop goes
    // on while no more than kMaxFileBytes are held, so a larger file yields over kMaxFileBytes
    // bytes, at most one chunk past. Judging the size is left to checkContent.
    QByteArray bytes;
    constexpr qsizetype kChunk = 1 << 16;
    while (bytes.size() <= kMaxFileBytes) {
        const qsizetype at = bytes.size();
        bytes.resize(at + kChunk);
        const ssize_t got = ::read(fd, bytes.data() + at, size_t(kChunk));
        // An interrupted read is retried after the unused chunk is dropped.
        if (got < 0 && errno == EINTR) {
            bytes.resize(at);
            continue;
        }
        if (got < 0) {
            error = errno;
            return std::nullopt;
        }
        bytes.resize(at + got);
        // A read of 0 bytes is end of file.
        if (got == 0) break;
    }
    return bytes;
}

} // namespace

// Character and block devices both count as Device; any type not listed is Other.
FileKind kindOf(unsigned mode) {
    if (S_ISREG(mode)) return FileKind::Regular;
    if (S_ISDIR(mode)) return FileKind::Folder;
    if (S_ISFIFO(mode)) return FileKind::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::Device;
    if (S_ISSOCK(mode)) return FileKind::Socket;
    return FileKind::Other;
}

// The word goes into the "это %1" explanation; Other gets a generic name.
QString kindName(FileKind kind) {
    switch (kind) {
    case FileKind::Regular:
        return QStringLiteral("файл");
    case FileKind::Folder:
        return QStringLiteral("папка");
    case FileKind::Fifo:
        return QStringLiteral("именованный канал");
    case FileKind::Device:
        return QStringLiteral("устройство");
    case FileKind::Socket:
        return QStringLiteral("сокет");
    case FileKind::Other:
        break;
    }
    return QStringLiteral("особый файл");
}

// An existing path that is not a folder is opened as chosen. A missing path always gets the
// withKavExtension form.
QString openPathFor(const QString& chosen) {
    const QFileInfo info(chosen);
    if (info.exists() && !info.isDir()) return chosen;
    const QString withExtension = withKavExtension(chosen);
    // A folder chosen as it is, with no calculation of that name beside it, is named as such.
    if (info.exists() && !QFileInfo::exists(withExtension)) return chosen;
    return withExtension;
}

// The steps run in order: open, fstat, size, read, content check, parse. The first failure sets
// only result.failure and returns.
ReadResult readCalculationFile(const QString& path) {
    using Reason = ReadFailure::Reason;
    ReadResult result;
    // O_NONBLOCK: opening a pipe with no writer returns at once instead of waiting for one.
    const Descriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        result.failure = openFailure(path, errno);
        return result;
    }
    // What was opened is what is judged, whatever stands at the path by now.
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        result.failure = failure(Reason::ReadError, path, systemError(errno));
        return result;
    }
    // Folders, pipes, devices and sockets are refused before any read. With O_NONBLOCK a pipe gets
    // this far instead of blocking in open.
    if (!S_ISREG(st.st_mode)) {
        result.failure = notRegular(path, kindOf(st.st_mode));
        return result;
    }
    const QString tooLarge = QStringLiteral("он больше 16 МБ");
    // The size is checked before reading so that a large file is not read at all. A file that
    // grows after fstat is caught by the read bound and checkContent.
    if (st.st_size > kMaxFileBytes) {
        result.failure = failure(Reason::TooLarge, path, tooLarge);
        return result;
    }
    int error = 0;
    const std::optional<QByteArray> bytes = readAllOf(fd.get(), error);
    if (!bytes) {
        result.failure = failure(Reason::ReadError, path, systemError(error));
        return result;
    }
    switch (checkContent(*bytes)) {
    case ReadProblem::TooLarge:
        result.failure = failure(Reason::TooLarge, path, tooLarge);
        return result;
    case ReadProblem::NotText:
        result.failure = failure(Reason::NotText, path, QStringLiteral("в нем не текст"));
        return result;
    case ReadProblem::None:
        break;
    }
    result.calculation = parseCalculation(*bytes);
    return result;
}

// Rows come from the lines after the name. lines.lines counts the name line too. With 25 lines,
// rows 0 to 23 are read and rows 24 to 29 go to missingRows, so missing rows are always a run at
// the end.
LoadedCalculation parseCalculation(const QByteArray& bytes) {
    LoadedCalculation out;
    const FileLinesRead lines = splitLines(bytes);
    out.readAsUtf8 = lines.utf8;
    out.name = nameFromLine(lines.nameLine);
    // Set when the name line is not in its usual form; the clerk is told that the name was read
    // whole.
    out.nameUnquoted = !isUsualNameLine(lines.nameLine);
    out.textAfterRows = lines.textAfterRows;
    for (int i = 0; i < kRows; ++i) {
        // Line i + 2 of the file; the name is line 1.
        if (i + 1 >= lines.lines) {
            out.missingRows << i;
            continue;
        }
        const LoadedRow row = parseRowLine(lines.rows[size_t(i)]);
        if (row.unreadable) out.unreadableRows << i;
        RowTexts& r = out.rows[size_t(i)];
        // A line too short for a record empties the row but keeps its note; the short form
        // has no note.
        if (row.form != LoadedRow::Form::Blank) {
            r.start = row.start;
            r.end = row.end;
            r.coefficient = row.coefficient;
        }
        if (row.form != LoadedRow::Form::Short) r.note = row.note;
    }
    return out;
}

// Indexes start at 0 and are shown from 1. A list of {0} gives "строка 1"; a list of {0, 1, 4}
// gives "строки 1, 2 и 5".
QString rowList(const QList<int>& rows) {
    QStringList numbers;
    for (int r : rows)
        numbers << QString::number(r + 1);
    if (numbers.size() == 1) return QStringLiteral("строка ") + numbers.first();
    const QString last = numbers.takeLast();
    return QStringLiteral("строки ") + numbers.join(QStringLiteral(", ")) + QStringLiteral(" и ") +
           last;
}

// Gathers one clause per problem, in a fixed order, and returns an empty text when there is none.
// Otherwise it returns "Файл <path> загружен, но" with the clauses joined by ";\r\n" and a closing
// period. For example, missingRows 24 to 29 reads "с 25 по 30".
QString loadedMessage(const QString& path, const LoadedCalculation& loaded,
                      const QList<int>& reversedRows) {
    QStringList problems;
    if (loaded.readAsUtf8)
        problems << QStringLiteral("он записан в кодировке UTF-8 и прочитан в ней (сохраняется "
                                   "расчет в кодировке Windows-1251)");
    if (loaded.nameUnquoted)
        problems << QStringLiteral("имя записано без кавычек, не как обычно, и прочитано целиком");
    if (!loaded.unreadableRows.isEmpty())
        problems << QStringLiteral("не удалось прочитать: %1 (они оставлены пустыми или "
                                   "заполнены тем, что удалось прочитать)")
                        .arg(rowList(loaded.unreadableRows));
    // Missing rows are always the last ones.
    if (loaded.missingRows.size() == 1)
        problems << QStringLiteral("в файле нет строки %1 (она оставлена пустой)")
                        .arg(loaded.missingRows.first() + 1);
    else if (!loaded.missingRows.isEmpty())
        problems << QStringLiteral("в файле нет строк с %1 по %2 (они оставлены пустыми)")
                        .arg(loaded.missingRows.first() + 1)
                        .arg(loaded.missingRows.last() + 1);
    if (loaded.textAfterRows)
        problems << QStringLiteral("после строки 30 в файле есть еще текст (он не прочитан)");
    if (!reversedRows.isEmpty())
        problems << QStringLiteral("неверно введен период (конец раньше начала): %1")
                        .arg(rowList(reversedRows));
    if (problems.isEmpty()) return QString();
    return QStringLiteral("Файл ") + path + QStringLiteral(" загружен, но\r\n") +
           problems.join(QStringLiteral(";\r\n")) + u'.';
}

// Keeps only the text before the first line break. Control characters, DEL and any character from
// the forbidden set become '_'. For example, "  .Петров: отдел\nx" gives "Петров_ отдел".
QString fileNameFor(const QString& employeeName) {
    constexpr qsizetype kLongest = 120; // characters; a file name holds 255 bytes of UTF-8
    const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString name;
    for (QChar c : employeeName) {
        if (c == u'\r' || c == u'\n') break;
        name += (c.unicode() < 0x20 || c.unicode() == 0x7F || forbidden.contains(c)) ? u'_' : c;
    }
    // Leading dots would hide the file.
    qsizetype from = 0;
    // Spaces are skipped along with the dots, so a name such as " .x" also loses its dot.
    while (from < name.size() && (name[from] == u' ' || name[from] == u'.'))
        ++from;
    name = name.mid(from).trimmed();
    if (name.size() > kLongest) {
        // Cuts at 120 UTF-16 units. If the 120th is a high surrogate, the cut falls one earlier so
        // that no half of a pair is kept.
        name.truncate(name[kLongest - 1].isHighSurrogate() ? kLongest - 1 : kLongest);
        name = name.trimmed();
    }
    return name;
}

// The extension is appended as given. For example, lastPath "/home/a/old.kav", the name "Петров"
// and ".kav" give "/home/a/Петров.kav".
QString suggestedPath(const QString& lastPath, const QString& employeeName,
                      const QString& extension) {
    const QString file = fileNameFor(employeeName);
    // A name that yields no file name gives no suggestion at all.
    if (file.isEmpty()) return QString();
    // With no earlier path, only the bare file name is suggested, with no folder.
    if (lastPath.isEmpty()) return file + extension;
    return QFileInfo(lastPath).absolutePath() + u'/' + file + extension;
}

} // namespace kavelta::files
