/*
 * Writes a whole file through QSaveFile and returns an empty text on success, or one message in
 * the chosen language on failure. The steps run in order: check the folder, open, write and flush,
 * commit. errno is cleared before each step so that a failure's cause is that step's own. Each
 * failure's errno picks the message. An errno with no match falls back to a free-space check, then
 * to the system's own words.
 */
#include "atomicwrite.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <sys/statvfs.h>

namespace kavelta::files {

namespace {

// Four messages for one language; each array below fills them in declaration order.
struct Texts {
    const char16_t* noFolder; // %1 the folder
    const char16_t* noSpace;
    const char16_t* noRights; // %1 the folder
    const char16_t* failed;   // %1 the system's words
};
constexpr Texts kRussian = {u"папка %1 не существует", u"на диске нет места",
                            u"нет прав на запись в папку %1", u"ошибка записи (%1)"};
constexpr Texts kUkrainian = {u"папки %1 не існує", u"на диску немає місця",
                              u"немає прав на запис у папку %1", u"помилка запису (%1)"};

// f_bavail is the blocks an ordinary user may still take, times the fragment size. For example,
// 100 blocks of 4096 bytes is 409600, below 500000 needed, so true. A failing statvfs gives false,
// which leads to the generic message.
bool noSpaceLeft(const QString& folder, qint64 needed) {
    struct statvfs fs {};
    if (statvfs(QFile::encodeName(folder).constData(), &fs) != 0) return false;
    return qint64(fs.f_bavail) * qint64(fs.f_frsize) < needed;
}

// `error` is the errno of the failing call.
QString failureReason(const Texts& t, int error, const QString& folder, qint64 needed,
                      const QString& detail) {
    const QString shown = QDir::toNativeSeparators(folder);
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QString::fromUtf16(t.noSpace);
    case EACCES:
    case EPERM:
    case EROFS:
        return QString::fromUtf16(t.noRights).arg(shown);
    case ENOENT:
        return QString::fromUtf16(t.noFolder).arg(shown);
    default:
        break;
    }
    if (noSpaceLeft(folder, needed)) return QString::fromUtf16(t.noSpace);
    return QString::fromUtf16(t.failed).arg(detail);
}

} // namespace

QString writeFileAtomically(const QString& path, const QByteArray& bytes, Language language) {
    // Any language other than Russian gets the Ukrainian texts.
    const Texts& t = language == Language::Russian ? kRussian : kUkrainian;
    const QString folder = QFileInfo(path).absolutePath();
    // Checked first so that a missing folder gets its own message before QSaveFile is created.
    if (!QFileInfo(folder).isDir())
        return QString::fromUtf16(t.noFolder).arg(QDir::toNativeSeparators(folder));
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failureReason(t, errno, folder, bytes.size(), file.errorString());
    // commit() does not notice a write that fails while it flushes (a full disk cuts the
    // file short): flush first and check.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // errno and errorString are taken before cancelWriting, whose own calls could change them.
        const int error = errno;
        const QString detail = file.errorString();
        file.cancelWriting();
        return failureReason(t, error, folder, bytes.size(), detail);
    }
    errno = 0;
    // Until commit succeeds the file at the path is left untouched; a failed commit reports in the
    // same way as the earlier steps.
    if (!file.commit()) return failureReason(t, errno, folder, bytes.size(), file.errorString());
    return QString();
}

} // namespace kavelta::files
