// Writing a calculation file. Nothing is written unless the whole file can be written and
// read back as the clerk typed it; a failure names its reason and leaves the old file as it
// was.
#include "calculationfile.h"

#include "kavfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace kavelta::files {

namespace {

const QString kCannotSave = QStringLiteral("Сохранение не возможно");
// A message lists this many unsavable fields at most; the clerk mends them and tries again.
constexpr int kListedProblems = 5;
// Links followed before a path is taken for a loop of links.
constexpr int kLinkHops = 40;

QString characterName(char32_t ch) {
    return QStringLiteral("«%1» (U+%2)")
        .arg(QString::fromUcs4(&ch, 1),
             QString::number(uint(ch), 16).toUpper().rightJustified(4, u'0'));
}

WriteFailure failure(WriteFailure::Reason reason, const QString& why,
                     FileKind kind = FileKind::Regular) {
    return {reason, kind, kCannotSave + QStringLiteral(": ") + why};
}

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

bool noSpaceLeft(const QString& folder, qint64 needed) {
    struct statvfs fs {};
    if (statvfs(QFile::encodeName(folder).constData(), &fs) != 0) return false;
    return qint64(fs.f_bavail) * qint64(fs.f_frsize) < needed;
}

// Why a write into `folder` failed; `error` is the errno of the failing call. The file
// itself was found writable before, so a refusal is the folder's.
WriteFailure writeFailure(int error, const QString& folder, qint64 needed, const QString& detail) {
    using Reason = WriteFailure::Reason;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return failure(Reason::NoSpace, QStringLiteral("на диске нет места"));
    case EACCES:
    case EPERM:
    case EROFS:
        return failure(Reason::NoFolderPermission,
                       QStringLiteral("нет прав на запись в папку %1").arg(native(folder)));
    case ENOENT:
        return failure(Reason::FolderMissing,
                       QStringLiteral("папка %1 не существует").arg(native(folder)));
    default:
        break;
    }
    if (noSpaceLeft(folder, needed))
        return failure(Reason::NoSpace, QStringLiteral("на диске нет места"));
    return failure(Reason::WriteError, QStringLiteral("ошибка записи (%1)").arg(detail));
}

// Where the bytes of a save to `path` go: the path, or the end of its chain of links.
struct Target {
    QString path;
    std::optional<WriteFailure> refusal;
};

Target resolve(const QString& path) {
    using Reason = WriteFailure::Reason;
    Target t{path, std::nullopt};
    for (int hop = 0;; ++hop) {
        struct stat st {};
        // Nothing there (or a folder on the way that is missing, told when writing).
        if (::lstat(QFile::encodeName(t.path).constData(), &st) != 0) return t;
        if (S_ISLNK(st.st_mode)) {
            if (hop == kLinkHops) {
                t.refusal = failure(Reason::NotRegular,
                                    QStringLiteral("ссылка %1 ведет по кругу").arg(native(path)),
                                    FileKind::Other);
                return t;
            }
            const QString next = QFile::symLinkTarget(t.path);
            if (next.isEmpty()) return t; // unreadable link: the write will say why
            t.path = next;
            continue;
        }
        if (S_ISREG(st.st_mode)) return t;
        const FileKind kind = kindOf(st.st_mode);
        const QString why =
            t.path == path
                ? QStringLiteral("%1 - это %2, а не файл. Выберите другое имя.")
                      .arg(native(path), kindName(kind))
                : QStringLiteral("%1 - ссылка на %2, а это %3, а не файл. Выберите другое имя.")
                      .arg(native(path), native(t.path), kindName(kind));
        t.refusal = failure(Reason::NotRegular, why, kind);
        return t;
    }
}

QString unsavableMessage(const std::vector<Unsavable>& unsavable) {
    QStringList lines;
    for (size_t k = 0; k < unsavable.size() && k < size_t(kListedProblems); ++k)
        lines << describe(unsavable[k]);
    if (unsavable.size() > size_t(kListedProblems))
        lines << QStringLiteral("и еще %1").arg(unsavable.size() - kListedProblems);
    return kCannotSave +
           QStringLiteral(": файл не сохранит эти тексты такими, как они введены.\r\n") +
           lines.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\nИсправьте их и сохраните снова.");
}

} // namespace

FileContent calculationFileContent(const QString& name, const std::array<RowTexts, kRows>& rows) {
    // Characters the file's code page has no byte for would be lost.
    if (const auto bad = findUnwritable(name, rows))
        return {{},
                kCannotSave + QStringLiteral(": поле \"%1\" содержит знак %2, которого нет в "
                                             "кодировке файла (Windows-1251). Замените или "
                                             "удалите этот знак и сохраните снова.")
                                  .arg(bad->field, characterName(bad->character))};
    // Texts the file would give back changed.
    const std::vector<Unsavable> unsavable = findUnsavable(name, rows);
    if (!unsavable.empty()) return {{}, unsavableMessage(unsavable)};
    std::array<QString, kRows> lines;
    for (size_t i = 0; i < size_t(kRows); ++i)
        lines[i] = recordLine(rows[i]);
    QByteArray bytes = fileBytes(nameLine(name), lines);
    // A file that load would refuse is no save at all.
    if (!fitsFileLimit(bytes))
        return {{},
                kCannotSave + QStringLiteral(": файл расчета был бы больше 16 МБ, и загрузить "
                                             "его было бы нельзя. Сократите примечания или имя.")};
    return {std::move(bytes), QString()};
}

QString savePathFor(const QString& chosen) {
    const QFileInfo info(chosen);
    if (info.exists() && !info.isFile()) return chosen;
    return withKavExtension(chosen);
}

std::optional<WriteFailure> checkSaveTarget(const QString& path) {
    return resolve(path).refusal;
}

std::optional<WriteFailure> writeCalculationFile(const QString& path, const QByteArray& bytes) {
    using Reason = WriteFailure::Reason;
    const Target target = resolve(path);
    if (target.refusal) return target.refusal;
    const QString folder = QFileInfo(target.path).absolutePath();
    if (!QFileInfo(folder).isDir())
        return failure(Reason::FolderMissing,
                       QStringLiteral("папка %1 не существует").arg(native(folder)));
    // A file that may not be written is the file's refusal, not the folder's.
    const QByteArray file = QFile::encodeName(target.path);
    if (::faccessat(AT_FDCWD, file.constData(), F_OK, AT_EACCESS) == 0 &&
        ::faccessat(AT_FDCWD, file.constData(), W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EPERM))
        return failure(Reason::NoFilePermission,
                       QStringLiteral("нет прав на запись в файл %1").arg(native(target.path)));

    // Written beside the old file and put in its place only when complete.
    QSaveFile out(target.path);
    errno = 0;
    if (!out.open(QIODevice::WriteOnly))
        return writeFailure(errno, folder, bytes.size(), out.errorString());
    // commit() does not notice a write that fails while it flushes (a full disk cuts the
    // file short): flush first and check.
    errno = 0;
    if (out.write(bytes) != bytes.size() || !out.flush()) {
        const int error = errno;
        const QString detail = out.errorString();
        out.cancelWriting();
        return writeFailure(error, folder, bytes.size(), detail);
    }
    errno = 0;
    if (!out.commit()) return writeFailure(errno, folder, bytes.size(), out.errorString());
    return std::nullopt;
}

} // namespace kavelta::files
