#pragma once
// The settings file of a test starts from nothing or from given values.
#include "kavelta/settings/settingsstore.h"

#include <QFile>
#include <QMap>

namespace kavelta::test {

inline void resetStore(const QMap<QString, QString>& values = {}) {
    SettingsStore::flush();
    QFile::remove(SettingsStore().filePath());
    SettingsStore s;
    for (auto it = values.begin(); it != values.end(); ++it)
        s.setValue(it.key(), it.value());
}

inline QString stored(const QString& key) {
    return SettingsStore().value(key);
}

} // namespace kavelta::test
