#include "settingsstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <sys/stat.h>

namespace kavelta {

namespace {

const QString kGroup = QStringLiteral("Registry");
const QString kApplication = QStringLiteral("Кавелта");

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

FileStamp stampOf(const QString& path) {
    struct stat st {};
    FileStamp f;
    // stat, not open: opening a FIFO would wait for a writer.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return f;
    f.exists = true;
    f.regular = S_ISREG(st.st_mode);
    f.size = st.st_size;
    f.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    f.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    f.inode = st.st_ino;
    f.device = st.st_dev;
    return f;
}

// A file we may read and write: absent (it will be created) or a regular file of a size
// this program could have written.
bool usable(const FileStamp& f) {
    return !f.exists || (f.regular && f.size <= SettingsStore::kMaxFileBytes);
}

struct Entry {
    QString key; // the spelling the value is stored under
    QString value;
};

class Store {
public:
    static Store& instance() {
        static Store s;
        return s;
    }

    QString path() {
        // QSettings settles its folder at first use; so does the store. The folder QSettings
        // itself reports is adopted at every write.
        if (m_path.isEmpty()) {
            m_path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                     u'/' + kApplication + QStringLiteral(".ini");
        }
        return m_path;
    }

    QString read(const QString& key, const QString& fallback) {
        refresh();
        const auto it = m_values.constFind(key.toLower());
        return it == m_values.constEnd() ? fallback : it->value;
    }

    void write(const QString& key, const QString& value) {
        refresh();
        const QString lower = key.toLower();
        m_values.insert(lower, {key, value});
        m_dirty.insert(lower, {key, value});
        if (!m_hold) scheduleWrite();
    }

    void hold(bool on) {
        m_hold = on;
        if (!on) flush();
    }

    bool pending() const { return !m_dirty.isEmpty(); }

    void flush() {
        if (m_dirty.isEmpty()) return;
        const FileStamp before = stampOf(path());
        if (!usable(before)) {
            warnLeftAlone(before);
            m_dirty.clear();
            return;
        }
        {
            QSettings s(QSettings::IniFormat, QSettings::UserScope, kApplication);
            m_path = s.fileName();
            s.beginGroup(kGroup);
            const QStringList keys = s.childKeys();
            for (const Entry& e : std::as_const(m_dirty)) {
                // One key whatever its case: other spellings give way to the new one.
                for (const QString& k : keys)
                    if (k != e.key && k.compare(e.key, Qt::CaseInsensitive) == 0) s.remove(k);
                s.setValue(e.key, e.value);
            }
            s.sync();
        }
        m_dirty.clear();
        // Our own write is no news; a change by someone else before it is: read again then.
        if (m_loaded && before == m_stamp)
            m_stamp = stampOf(m_path);
        else
            m_loaded = false;
    }

private:
    Store() = default;

    void scheduleWrite() {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) {
            flush();
            return;
        }
        if (!m_quitHooked) {
            m_quitHooked = true;
            QObject::connect(app, &QCoreApplication::aboutToQuit, app,
                             [] { Store::instance().flush(); });
        }
        if (m_scheduled) return;
        m_scheduled = true;
        // Queued twice: a command that writes a setting queues its window's repaint at a
        // lower priority, and the clerk should see the result before the disk is waited for.
        QTimer::singleShot(0, app, [app] {
            QTimer::singleShot(0, app, [] {
                Store& s = Store::instance();
                s.m_scheduled = false;
                if (!s.m_hold) s.flush();
            });
        });
    }

    // Reads the file when it is new to us or has changed since.
    void refresh() {
        const FileStamp now = stampOf(path());
        if (m_loaded && now == m_stamp) return;
        m_values.clear();
        if (now.exists && usable(now)) {
            QSettings s(QSettings::IniFormat, QSettings::UserScope, kApplication);
            s.beginGroup(kGroup);
            const QStringList keys = s.childKeys();
            for (const QString& k : keys) {
                const QString lower = k.toLower();
                // Two spellings of one key in a hand-edited file: the first in key order,
                // as QSettings lists them, counts.
                if (!m_values.contains(lower)) m_values.insert(lower, {k, s.value(k).toString()});
            }
        } else if (now.exists) {
            warnLeftAlone(now);
        }
        // Values not yet written stand over what the file says.
        for (auto it = m_dirty.constBegin(); it != m_dirty.constEnd(); ++it)
            m_values.insert(it.key(), it.value());
        m_stamp = now;
        m_loaded = true;
    }

    void warnLeftAlone(const FileStamp& f) {
        if (m_warned) return;
        m_warned = true;
        qWarning("%s: %s; the settings of this run are not saved", qPrintable(m_path),
                 f.regular ? "larger than any settings file, left as it is"
                           : "not a regular file, left as it is");
    }

    QString m_path;
    QHash<QString, Entry> m_values; // by lower-case key
    QHash<QString, Entry> m_dirty;  // written here, not yet in the file
    FileStamp m_stamp;
    bool m_loaded = false;
    bool m_hold = false;
    bool m_scheduled = false;
    bool m_quitHooked = false;
    bool m_warned = false;
};

int& handles() {
    static int n = 0;
    return n;
}

} // namespace

SettingsStore::SettingsStore() {
    ++handles();
}

SettingsStore::SettingsStore(const SettingsStore&) {
    ++handles();
}

SettingsStore::~SettingsStore() {
    // The last handle is the main window's, gone at exit: nothing may stay unwritten.
    if (--handles() == 0) Store::instance().flush();
}

void SettingsStore::holdWrites(bool hold) {
    Store::instance().hold(hold);
}

void SettingsStore::flush() {
    Store::instance().flush();
}

bool SettingsStore::hasPendingWrites() {
    return Store::instance().pending();
}

QString SettingsStore::value(const QString& key, const QString& fallback) const {
    return Store::instance().read(key, fallback);
}

void SettingsStore::setValue(const QString& key, const QString& value) {
    Store::instance().write(key, value);
}

QString SettingsStore::filePath() const {
    return Store::instance().path();
}

} // namespace kavelta
