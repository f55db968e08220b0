#include "kavelta/settings/settingsstore.h"
#include "settingstest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <sys/stat.h>

using kavelta::SettingsStore;

namespace {

QString settingsPath() {
    return SettingsStore().filePath();
}

// Takes away whatever stands at the settings path: file, folder, FIFO or link.
void removeSettingsFile() {
    SettingsStore::flush();
    const QString path = settingsPath();
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

// Writes the file as another program would: a new file put in place of the old.
void writeFile(const QByteArray& bytes) {
    QSaveFile f(settingsPath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    QVERIFY(f.commit());
}

QByteArray fileBytes() {
    QFile f(settingsPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList fileKeys() {
    QSettings s(settingsPath(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Registry"));
    QStringList keys = s.childKeys();
    keys.sort();
    return keys;
}

// Runs `work` on a thread of its own; if it has not returned after 10 s the store hangs,
// and the test program stops with a failure instead of blocking the run.
template <typename Work> void withWatchdog(const char* what, Work work) {
    auto task = std::async(std::launch::async, work);
    if (task.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
        qFatal("the settings store hangs on %s", what);
    task.get();
}

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void init() { removeSettingsFile(); }
    void cleanup() { removeSettingsFile(); }

    void filePath_isWhereQSettingsKeepsIt() {
        const QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Кавелта"));
        QCOMPARE(settingsPath(), s.fileName());
        QCOMPARE(QFileInfo(settingsPath()).fileName(), QStringLiteral("Кавелта.ini"));
        QCOMPARE(QFileInfo(settingsPath()).absolutePath(),
                 QFile::decodeName(qgetenv("XDG_CONFIG_HOME")));
    }

    void notARegularFile_isLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to an endless device") << "device";
    }
    void notARegularFile_isLeftAlone() {
        QFETCH(QString, kind);
        const QString path = settingsPath();
        const QByteArray native = QFile::encodeName(path);
        if (kind == u"fifo") QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        if (kind == u"folder") QVERIFY(QDir().mkpath(path));
        if (kind == u"device") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));

        QString left;
        withWatchdog(qPrintable(kind), [&] {
            SettingsStore s;
            left = s.value(QStringLiteral("YPol"), QStringLiteral("0"));
            s.setValue(QStringLiteral("Lang"), QStringLiteral("1"));
            SettingsStore::flush();
        });
        QCOMPARE(left, QStringLiteral("0"));
        // The run goes on with the value in memory; the file is what it was.
        QCOMPARE(SettingsStore().value(QStringLiteral("lang")), QStringLiteral("1"));
        QVERIFY(!SettingsStore::hasPendingWrites());
        const QFileInfo after(path);
        if (kind == u"fifo") {
            struct stat st {};
            QCOMPARE(::lstat(native.constData(), &st), 0);
            QVERIFY(S_ISFIFO(st.st_mode));
        }
        if (kind == u"folder") {
            QVERIFY(after.isDir());
            QVERIFY(QDir(path).isEmpty());
        }
        if (kind == u"device") QCOMPARE(after.symLinkTarget(), QStringLiteral("/dev/zero"));
    }

    // A file far larger than the program writes is neither read nor rewritten: the user's
    // file stays byte for byte, the run uses the defaults.
    void oversizedFile_isLeftAlone() {
        QByteArray big = "[Registry]\nXPol=555\n";
        for (int i = 0; big.size() <= SettingsStore::kMaxFileBytes; ++i)
            big += "Key" + QByteArray::number(i) + "=value" + QByteArray::number(i) + "\n";
        writeFile(big);
        SettingsStore s;
        QCOMPARE(s.value(QStringLiteral("XPol"), QStringLiteral("1110")), QStringLiteral("1110"));
        s.setValue(QStringLiteral("XPol"), QStringLiteral("900"));
        SettingsStore::flush();
        QCOMPARE(s.value(QStringLiteral("XPol")), QStringLiteral("900"));
        QCOMPARE(fileBytes(), big);
    }

    // A write costs the caller nothing: the file gets it in the turn of the event loop after
    // the one that shows the command's result, and from then on it survives the program
    // being killed.
    void write_reachesTheFileTheTurnAfter() {
        SettingsStore s;
        s.setValue(QStringLiteral("Lang"), QStringLiteral("1"));
        s.setValue(QStringLiteral("kof05"), QStringLiteral("0"));
        QVERIFY(SettingsStore::hasPendingWrites());
        QVERIFY(!fileBytes().contains("Lang"));
        QCOMPARE(s.value(QStringLiteral("Lang")), QStringLiteral("1"));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!SettingsStore::hasPendingWrites());
        QCOMPARE(fileKeys(), (QStringList{"Lang", "kof05"}));
        QVERIFY(fileBytes().contains("Lang=1"));
    }

    void heldWrites_waitForTheRelease() {
        SettingsStore s;
        SettingsStore::holdWrites(true);
        s.setValue(QStringLiteral("TipPredpr"), QStringLiteral("1"));
        QCoreApplication::processEvents();
        QVERIFY(!fileBytes().contains("TipPredpr"));
        QCOMPARE(s.value(QStringLiteral("tippredpr")), QStringLiteral("1"));
        SettingsStore::holdWrites(false);
        QVERIFY(fileBytes().contains("TipPredpr=1"));
    }

    // The window's handle is the last to go, at exit: what it wrote is in the file then.
    void lastHandleGoing_writesWhatWaits() {
        {
            SettingsStore s;
            s.setValue(QStringLiteral("XPol"), QStringLiteral("1200"));
            QVERIFY(!fileBytes().contains("XPol"));
        }
        QVERIFY(fileBytes().contains("XPol=1200"));
    }

    void keysIgnoreCase_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("writeKey");
        QTest::addColumn<QString>("readKey");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("keysAfter");
        QTest::newRow("written lower, read capitalised") << QByteArray() << "dayout"
                                                         << "Dayout"
                                                         << "1" << QStringList{"dayout"};
        QTest::newRow("a new spelling replaces the stored one")
            << QByteArray("[Registry]\nDayout=0\nLang=1\n") << "dayout"
            << "DAYOUT"
            << "1" << QStringList{"Lang", "dayout"};
        QTest::newRow("hand-written key in capitals")
            << QByteArray("[Registry]\nKOF05=1\n") << QString() << "kof05"
            << "1" << QStringList{"KOF05"};
        QTest::newRow("two spellings by hand: the first in key order counts")
            << QByteArray("[Registry]\ndayout=0\nDAYOUT=1\n") << QString() << "Dayout"
            << "1" << QStringList{"DAYOUT", "dayout"};
        QTest::newRow("other sections are not ours")
            << QByteArray("[General]\nLang=1\n[Registry]\nXPol=5\n") << QString() << "lang"
            << "" << QStringList{"XPol"};
    }
    void keysIgnoreCase() {
        QFETCH(QByteArray, before);
        QFETCH(QString, writeKey);
        QFETCH(QString, readKey);
        QFETCH(QString, value);
        QFETCH(QStringList, keysAfter);
        if (!before.isEmpty()) writeFile(before);
        SettingsStore s;
        if (!writeKey.isEmpty()) s.setValue(writeKey, value);
        QCOMPARE(s.value(readKey), value);
        SettingsStore::flush();
        QCOMPARE(fileKeys(), keysAfter);
        QCOMPARE(s.value(readKey), value);
    }

    // Read once, but not blind: a file changed or removed by someone else is read again.
    void fileChangedElsewhere_isReadAgain() {
        SettingsStore s;
        writeFile("[Registry]\nXPol=42\n");
        QCOMPARE(s.value(QStringLiteral("xpol")), QStringLiteral("42"));
        writeFile("[Registry]\nXPol=43\nYPol=7\n");
        QCOMPARE(s.value(QStringLiteral("XPol")), QStringLiteral("43"));
        s.setValue(QStringLiteral("Lang"), QStringLiteral("1"));
        QFile::remove(settingsPath());
        // What waits for the file stands; what only the removed file held is gone.
        QCOMPARE(s.value(QStringLiteral("XPol"), QStringLiteral("1110")), QStringLiteral("1110"));
        QCOMPARE(s.value(QStringLiteral("Lang")), QStringLiteral("1"));
        SettingsStore::flush();
        QCOMPARE(fileKeys(), QStringList{"Lang"});
    }

    // Values keep what QSettings makes of them: blanks inside, Cyrillic, quotes.
    void valuesRoundTrip() {
        const QString odd = QStringLiteral(" 1.0 \"да\", нет; ");
        SettingsStore().setValue(QStringLiteral("RazmerXY"), odd);
        writeFile(fileBytes() + "\n"); // taken as news: read from the file again
        QCOMPARE(SettingsStore().value(QStringLiteral("razmerxy")), odd);
    }
};

KV_SETTINGS_TEST_MAIN(TestSettingsStore)
#include "test_settingsstore.moc"
