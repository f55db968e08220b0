/*
 * Gives the store its low-level view of the settings file. stampOf takes a stat-only snapshot that
 * the store compares between reads to notice outside changes. readSection folds the "Registry"
 * keys to lower case. readSectionOfHead reads only the whole lines within a byte limit, through a
 * temporary copy. keepAside renames a file out of the way before a fresh one is written.
 */
#include "settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavelta::settingsfile {

FileStamp stampOf(const QString& path) {
    struct stat st {};
    FileStamp f;
    // A failed stat (no file, no access) gives the default stamp, whose exists is false, so a
    // missing file and an unreadable path look the same to the store.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return f;
    f.exists = true;
    f.regular = S_ISREG(st.st_mode);
    f.size = st.st_size;
    // Seconds and nanoseconds are folded into one count, so two writes within the same second
    // still give different stamps.
    f.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    f.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    // Inode and device tell a file replaced by rename from the one read before, even when size and
    // times match.
    f.inode = st.st_ino;
    f.device = st.st_dev;
    return f;
}

Section readSection(QSettings& s) {
    Section values;
    s.beginGroup(kGroup);
    const QStringList keys = s.childKeys();
    for (const QString& k : keys) {
        // The lower-case key is the lookup key of the section, while the entry keeps the spelling
        // actually stored.
        const QString lower = k.toLower();
        // Two spellings of one key in a hand-edited file: the first in key order, as
        // QSettings lists them, counts.
        if (!values.contains(lower)) values.insert(lower, {k, s.value(k).toString()});
    }
    s.endGroup();
    return values;
}

namespace {

QByteArray readHead(const QString& path, qint64 limit) {
    // O_NONBLOCK keeps a FIFO swapped in since the last stat from blocking this open; the fstat
    // below then rejects it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    QByteArray head;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // The buffer is sized to the full limit up front and shrunk to what was kept.
        head.resize(limit);
        qint64 got = 0;
        while (got < limit) {
            const ssize_t n = ::read(fd, head.data() + got, size_t(limit - got));
            // A read cut short by a signal is retried; any other error or end of file ends the
            // loop with what has arrived so far.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += n;
        }
        // Only bytes up to and including the last line break are kept. With 10 bytes read and the
        // last '\n' at index 6, 7 bytes stay. With no line break at all, lastIndexOf gives -1 and
        // nothing stays, and a final line without a break is dropped even in a short file.
        head.truncate(got > 0 ? head.lastIndexOf('\n', got - 1) + 1 : 0);
    }
    ::close(fd);
    return head;
}

} // namespace

Section readSectionOfHead(const QString& path, qint64 limit) {
    // QSettings reads only files: the head goes through a private copy.
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/kavelta-settings-XXXXXX.ini"));
    // When no temporary file can be made, the section reads as empty, so every key falls back to
    // its default.
    if (!copy.open()) return {};
    copy.write(readHead(path, limit));
    copy.close();
    // The QSettings is declared after the copy and so is destroyed first, while the copy's file
    // still exists.
    QSettings s(copy.fileName(), QSettings::IniFormat);
    return readSection(s);
}

QString keepAside(const QString& path) {
    for (int n = 1; n < 100; ++n) {
        // n = 1 gives "<path>.old", n = 2 to 99 give ".old.2" to ".old.99".
        const QString aside =
            path + QStringLiteral(".old") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        // A dangling symlink is not reported by exists(), so isSymLink() also marks its name as
        // taken.
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink()) continue;
        // Only the first free name is tried; if that rename fails, no further name is attempted.
        return QFile::rename(path, aside) ? aside : QString();
    }
    // All 99 names are taken: the file stays where it is.
    return {};
}

} // namespace kavelta::settingsfile
