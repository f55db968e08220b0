#pragma once
// The per-user settings of kavelta: named texts in the section "Registry" under the
// application name "Кавелта", kept in an INI file in the user's config folder. Key names
// ignore letter case.
//
// The file is read once into memory; every SettingsStore is a handle on that one copy. A
// read only checks (one stat) that no one else has changed the file since, and reads it
// again if so. A write changes the copy at once and reaches the file when the event loop is
// next idle, so no keystroke or menu command waits for the disk; flush() writes at once.
// Pending writes are also written when the application quits and when the last handle goes
// away (the main window's, at exit).
//
// A settings file that is not a regular file (a folder, a FIFO, a device) is left exactly as
// it is: it is not read (defaults apply) and never written over; the values set in this run
// live in memory only.
//
// What the program writes it reads back whole: a file larger than kMaxFileBytes (grown by
// hand or by another program) is read as far as its whole lines within that size go, and
// the first write puts it aside ("Кавелта.ini.old") and starts a new file with the keys of
// the settings table; so does a write that would make the file that large.
#include <QString>

namespace kavelta {

class SettingsStore {
public:
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&);
    SettingsStore& operator=(const SettingsStore&) = default;

    // The text stored under a key (any letter case), or the fallback when it is missing.
    QString value(const QString& key, const QString& fallback = QString()) const;
    // Stores the text under the key, replacing the key in any other letter case.
    void setValue(const QString& key, const QString& value);
    // Where the file is (or would be): $XDG_CONFIG_HOME/Кавелта.ini. Never opens it.
    QString filePath() const;

    // While held, writes stay in memory and no idle write is made; releasing writes them
    // at once. Load holds them so that start-up never waits for the disk.
    static void holdWrites(bool hold);
    // Writes every pending value now (the application's end, tests).
    static void flush();
    // Whether values wait for the file.
    static bool hasPendingWrites();

    // What is read of a file: the program writes a few hundred bytes (a few KiB with the
    // recent files), and reading 64 KiB of INI already takes about 10 ms of the start-up.
    static constexpr qint64 kMaxFileBytes = 64 * 1024;
};

} // namespace kavelta
