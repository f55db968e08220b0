/*
 * Stores the program's settings as texts in the INI file's Registry group, matching keys whatever
 * their letter case. WriteSetting goes through a process-wide pending map: a value sits there
 * under its lower-cased key and is flushed at once unless writes are held. flush removes any other
 * spelling of each key from the file, writes the value and syncs once for the whole batch.
 * ReadSetting checks the pending map before the file, so a held value is seen before the file has
 * it. storedNumber turns a stored text into a finite decimal number or an &H/&O whole number.
 */
#include "settingsstore.h"

#include "common/numread.h"

#include <QLocale>
#include <QMap>
#include <QSettings>
#include <cmath>

namespace kavelta {

namespace {

const QString kGroup = QStringLiteral("Registry");

// Each call opens a new QSettings already inside the group, so callers use keys relative to
// Registry.
std::unique_ptr<QSettings> openStore() {
    auto s = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                         QStringLiteral("Кавелта"));
    s->beginGroup(kGroup);
    return s;
}

// The spelling under which the file holds the key, whatever its letter case.
QString storedKey(const QSettings& s, const QString& key) {
    // A linear scan of the group's keys. An empty result means the key is absent in any spelling.
    const QStringList keys = s.childKeys();
    for (const QString& k : keys)
        if (k.compare(key, Qt::CaseInsensitive) == 0) return k;
    return QString();
}

struct Pending {
    // Keying by lower case means writing "Pos" and then "POS" keeps one entry, holding the later
    // spelling and value.
    QMap<QString, std::pair<QString, QString>> values; // lower-case key -> key, value
    bool hold = false;
};

Pending& pending() {
    // One function-local static is shared by every SettingsStore, matching the static holdWrites
    // and flush.
    static Pending p;
    return p;
}

} // namespace

void SettingsStore::holdWrites(bool hold) {
    pending().hold = hold;
    if (!hold) flush();
}

void SettingsStore::flush() {
    Pending& p = pending();
    if (p.values.isEmpty()) return;
    auto s = openStore();
    for (const auto& [key, value] : std::as_const(p.values)) {
        const QString old = storedKey(*s, key);
        // If the file holds "Pos" and "POS" is written, "Pos" is removed first, so the key never
        // appears twice in different cases.
        if (!old.isEmpty() && old != key) s->remove(old);
        s->setValue(key, value);
    }
    p.values.clear();
    s->sync();
}

QString SettingsStore::ReadSetting(const QString& key, const QString& defaultValue) const {
    // A held value is returned even when the file still holds an older one.
    const auto held = pending().values.constFind(key.toLower());
    if (held != pending().values.constEnd()) return held->second;
    auto s = openStore();
    const QString k = storedKey(*s, key);
    if (k.isEmpty()) return defaultValue;
    return s->value(k).toString();
}

void SettingsStore::WriteSetting(const QString& key, const QString& value) {
    pending().values.insert(key.toLower(), {key, value});
    if (!pending().hold) flush();
}

QString SettingsStore::filePath() const {
    return openStore()->fileName();
}

std::optional<double> storedNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    // The C locale reads "1.5" with a dot whatever the user's locale.
    const double v = QLocale::c().toDouble(t, &ok);
    // QLocale also reads "nan" and "inf", which no stored position or option can mean.
    if (ok) return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
    if (t.startsWith(u'&') && t.size() > 2) {
        // &H and &O numbers, when nothing follows their digits.
        const QString lit = kv::numberLiteral(t);
        // "&H1F" gives base 16 and digits "1F", so 31; "&O17" gives base 8, so 15. Any other
        // second letter gives base 0, and the result is nothing.
        const int base = t[1].toUpper() == u'H' ? 16 : t[1].toUpper() == u'O' ? 8 : 0;
        if (base && !lit.isEmpty()) {
            bool whole = false;
            const qulonglong n = t.mid(2).toULongLong(&whole, base);
            if (whole) return double(n);
        }
    }
    return std::nullopt;
}

} // namespace kavelta
