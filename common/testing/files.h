#pragma once
// Files as the tests set them up and read them back: whole contents, the odd things that can
// stand at a path (a FIFO, a socket), and a word for what stands there.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kvtest {

// The file's bytes, or none when it cannot be read.
inline QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline bool mkfifoAt(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
}

// A Unix socket bound at `path` and closed again, so that only its node stays.
inline bool makeSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || size_t(name.size()) >= sizeof(address.sun_path)) return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

// What stands at a path, links not followed: "link", "file", "fifo", "device", "folder",
// "socket", "other" or "none".
inline QString standing(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return QStringLiteral("none");
    if (S_ISLNK(st.st_mode)) return QStringLiteral("link");
    if (S_ISREG(st.st_mode)) return QStringLiteral("file");
    if (S_ISFIFO(st.st_mode)) return QStringLiteral("fifo");
    if (S_ISCHR(st.st_mode)) return QStringLiteral("device");
    if (S_ISDIR(st.st_mode)) return QStringLiteral("folder");
    if (S_ISSOCK(st.st_mode)) return QStringLiteral("socket");
    return QStringLiteral("other");
}

} // namespace kvtest
