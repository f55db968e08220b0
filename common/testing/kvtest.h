#pragma once
// main() for a Qt Test of this project: a fresh temporary folder for settings and runtime
// files, the offscreen platform unless another was asked for, and the seams in test mode
// so that no dialog ever waits for a person.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace kv {
void prepareTestEnvironment(QTemporaryDir& dir);
void prepareTestApplication(QApplication& app);
} // namespace kv

#define KV_TEST_MAIN(TestObject)                                                                   \
    int main(int argc, char** argv) {                                                              \
        QTemporaryDir kvTestDir;                                                                   \
        kv::prepareTestEnvironment(kvTestDir);                                                     \
        QApplication app(argc, argv);                                                              \
        kv::prepareTestApplication(app);                                                           \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
