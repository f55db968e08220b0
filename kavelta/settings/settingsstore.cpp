#include "settingsstore.h"

#include "settings.h"
#include "settingsfile.h"

#include <QCoreApplication>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

namespace kavelta {

namespace {

using namespace settingsfile;

const QString kApplication = QStringLiteral("Кавелта");

// A file we may read and write: absent (it will be created) or a regular file.
bool usable(const FileStamp& f) {
    return !f.exists || f.regular;
}

bool oversized(const FileStamp& f) {
    return f.exists && f.size > SettingsStore::kMaxFileBytes;
}

// The keys of the settings table, in lower case.
QSet<QString> tableKeys() {
    QSet<QString> keys;
    for (int k = 0; k < Settings::KeyCount; ++k)
        keys.insert(Settings::storedName(Settings::Key(k)).toLower());
    return keys;
}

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
        m_written.insert(lower);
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
            warnLeftAlone();
            m_dirty.clear();
            return;
        }
        // What the program writes it must read back whole next time: a file that is, or
        // would become, larger than what is read is replaced by one of the program's own keys.
        bool afresh = oversized(before);
        if (!afresh) {
            writeDirty();
            afresh = oversized(stampOf(m_path));
        }
        m_dirty.clear();
        if (afresh) {
            startAfresh();
        } else if (m_loaded && before == m_stamp) {
            // Our own write is no news; a change by someone else before it is.
            m_stamp = stampOf(m_path);
        } else {
            m_loaded = false;
        }
    }

private:
    Store() = default;

    void writeDirty() {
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

    // Puts the file aside and writes a new one with the keys of the settings table and
    // those written in this run; the copy in memory becomes what the new file holds. A file
    // this run wrote afresh itself is not put aside again.
    void startAfresh() {
        const FileStamp now = stampOf(m_path);
        if (now.exists && !(now == m_freshStamp)) {
            const QString aside = keepAside(m_path);
            if (aside.isEmpty()) {
                qWarning("%s: too large to be read whole and cannot be put aside; the settings "
                         "of this run are not saved",
                         qPrintable(m_path));
                m_stamp = now; // what this run set stays in memory
                return;
            }
            qWarning("%s: too large to be read whole (%lld bytes); kept as %s, a new file holds "
                     "the settings",
                     qPrintable(m_path), now.size, qPrintable(aside));
        }
        const QSet<QString> table = tableKeys();
        Section kept;
        for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it)
            if (table.contains(it.key()) || m_written.contains(it.key()))
                kept.insert(it.key(), *it);
        {
            QSettings s(QSettings::IniFormat, QSettings::UserScope, kApplication);
            s.clear();
            s.beginGroup(kGroup);
            for (const Entry& e : std::as_const(kept))
                s.setValue(e.key, e.value);
            s.sync();
        }
        m_values = kept;
        m_stamp = m_freshStamp = stampOf(m_path);
        m_loaded = true;
    }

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
        // Read through a private copy, never through QSettings' own cache of the file: that
        // cache goes by size and a time of millisecond grain, and takes a file replaced
        // within the same tick for the one it read before. An oversized file is read as far
        // as its whole lines within the limit go.
        if (now.exists && now.regular) {
            m_values = readSectionOfHead(m_path, SettingsStore::kMaxFileBytes);
        } else if (now.exists) {
            warnLeftAlone();
        }
        // Values not yet written stand over what the file says.
        for (auto it = m_dirty.constBegin(); it != m_dirty.constEnd(); ++it)
            m_values.insert(it.key(), it.value());
        m_stamp = now;
        m_loaded = true;
    }

    void warnLeftAlone() {
        if (m_warned) return;
        m_warned = true;
        qWarning("%s: not a regular file, left as it is; the settings of this run are not saved",
                 qPrintable(m_path));
    }

    QString m_path;
    Section m_values;
    Section m_dirty;         // written here, not yet in the file
    QSet<QString> m_written; // keys written in this run, in lower case
    FileStamp m_stamp;
    FileStamp m_freshStamp; // the file as this run last wrote it afresh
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
