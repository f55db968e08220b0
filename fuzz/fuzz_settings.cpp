// The settings kavelta reads at start-up come from a file the user may edit by hand. The
// input is that file: every key the start-up reads is looked up and read as a number the
// way Load does, and no content may crash the store or give a number Load cannot use.
#include "fuzz/fuzzinput.h"
#include "kavelta/settings/settingsstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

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
    const kavelta::SettingsStore store;
    for (const char* key : {"YPol", "XPol", "Dayout", "kof05", "TipPredpr", "Lang", "RazmerXY"}) {
        const QString value = store.ReadSetting(QString::fromLatin1(key), QStringLiteral("0"));
        if (const auto v = kavelta::storedNumber(value)) KV_FUZZ_CHECK(std::isfinite(*v), value);
    }
    return 0;
}
