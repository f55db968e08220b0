#pragma once
// The settings file as the store sees it: its stamp, its section "Registry", the head of a
// file too large to be read whole, and putting a file aside. For settingsstore.cpp only.
#include <QHash>
#include <QString>

class QSettings;

namespace kavelta::settingsfile {

inline const QString kGroup = QStringLiteral("Registry");

// What a stat tells about the file; a change means someone else wrote or removed it.
struct FileStamp {
    bool exists = false;
    bool regular = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;
    bool operator==(const FileStamp&) const = default;
};

// stat, not open: opening a FIFO would wait for a writer.
FileStamp stampOf(const QString& path);

struct Entry {
    QString key; // the spelling the value is stored under
    QString value;
};
using Section = QHash<QString, Entry>; // by lower-case key

// The section "Registry" as QSettings reads it.
Section readSection(QSettings& s);

// The section as far as the whole lines among the first `limit` bytes of the file hold it.
// The file is opened without blocking and checked once open: a FIFO put in place since the
// last look gives nothing.
Section readSectionOfHead(const QString& path, qint64 limit);

// Renames the file to the first free name beside it: "Кавелта.ini.old", ".old.2", ...
// Gives the new name, or nothing when the file could not be renamed.
QString keepAside(const QString& path);

} // namespace kavelta::settingsfile
