#pragma once
// main() for the tests of the settings: the settings file in a fresh temporary folder, never
// the user's, and an application object of Qt Core, whose event loop carries the store's
// idle writes.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#define KV_SETTINGS_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char** argv) {                                                              \
        QTemporaryDir kvConfigDir;                                                                 \
        qputenv("XDG_CONFIG_HOME", kvConfigDir.path().toUtf8());                                   \
        QCoreApplication app(argc, argv);                                                          \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
