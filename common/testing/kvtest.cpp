/*
 * Gives each test run a private settings and runtime folder, the offscreen platform unless one is
 * set, and the seams in test mode.
 */
#include "kvtest.h"

#include "../seams.h"
#include "../window.h"

#include <QDir>

namespace kv {

// Runs before the QApplication exists, which reads these variables as it starts.
void prepareTestEnvironment(QTemporaryDir& dir) {
    const QString config = dir.filePath(QStringLiteral("config"));
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    QDir().mkpath(config);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

void prepareTestApplication(QApplication& app) {
    prepareApplication(app);
    setTestMode(true);
}

} // namespace kv
