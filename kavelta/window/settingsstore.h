#pragma once
// The per-user settings of kavelta: named texts in the section "Registry" under the
// application name "Кавелта", kept in an INI file in the user's config folder. Key names
// ignore letter case. Nothing is cached: every read goes to the file, except values
// written while writes are held back (start-up), which the file gets right after.
#include <QString>
#include <optional>

namespace kavelta {

class SettingsStore {
public:
    QString ReadSetting(const QString& key, const QString& defaultValue = QString()) const;
    void WriteSetting(const QString& key, const QString& value);
    QString filePath() const;

    // Writing the file waits for the disk (a safe write is synced); at start-up that would
    // delay the window, so Load holds the writes back and flushes them once it is shown.
    static void holdWrites(bool hold);
    static void flush();
};

// The number a stored text stands for, when the whole text is a number ("1", " 0 ",
// "1.0"); nothing for the empty text and for anything else.
std::optional<double> storedNumber(const QString& text);

} // namespace kavelta
