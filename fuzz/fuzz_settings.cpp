// The settings kavelta reads come from a file the user may edit by hand. The input is that
// file: every key of the settings table is read, raw and typed, and no content may crash
// the store or give a value the program cannot use.
#include "fuzz/fuzzinput.h"
#include "kavelta/settings/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>

namespace {

QTemporaryDir* configDir = nullptr;
QString iniPath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    configDir = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", configDir->path().toUtf8());
    iniPath = kavelta::SettingsStore().filePath();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The value on its own, as a key's text.
    if (const auto v = kavelta::storedNumber(kvfuzz::text(data, size)))
        KV_FUZZ_CHECK(std::isfinite(*v), kvfuzz::text(data, size));

    // The whole file.
    QFile file(iniPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        kvfuzz::fail("settings file not writable", iniPath);
    file.write(bytes);
    file.close();
    const kavelta::Settings settings;
    using Key = kavelta::Settings::Key;
    for (int k = 0; k < Key::KeyCount; ++k) {
        const QString value = settings.text(Key(k));
        if (const auto v = kavelta::storedNumber(value)) KV_FUZZ_CHECK(std::isfinite(*v), value);
    }
    settings.dismissalDayCounts();
    settings.studyCap();
    settings.enterprise();
    settings.language();
    for (int years : settings.serviceSteps())
        KV_FUZZ_CHECK(years >= 1 && years <= 100, settings.text(Key::ServiceSteps));
    KV_FUZZ_CHECK(settings.recentFiles().size() <= kavelta::Settings::kMaxRecentFiles,
                  settings.text(Key::RecentFiles));
    const int left = settings.windowLeft(), top = settings.windowTop();
    KV_FUZZ_CHECK(std::abs(left) <= 10000000 && std::abs(top) <= 10000000,
                  settings.text(Key::WindowLeft) + u' ' + settings.text(Key::WindowTop));
    return 0;
}
