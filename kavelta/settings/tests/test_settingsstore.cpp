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

// Takes away whatever stands at the settings path (file, folder, FIFO or link) and the old
// files put aside beside it.
void removeSettingsFile() {
    SettingsStore::flush();
    const QString path = settingsPath();
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
    const QDir dir = QFileInfo(path).dir();
    const QStringList aside = dir.entryList({QFileInfo(path).fileName() + QStringLiteral(".old*")});
    for (const QString& name : aside)
        QFile::remove(dir.filePath(name));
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

// A settings file of exactly `size` bytes: `head`, then keys of no program in the section
// until the size is reached.
QByteArray fileOfSize(QByteArray head, qsizetype size) {
    for (int i = 0;; ++i) {
        const QByteArray line =
            "Key" + QByteArray::number(i) + "=value" + QByteArray::number(i) + "\n";
        if (head.size() + line.size() + 8 > size) break;
        head += line;
    }
    head += "Pad=" + QByteArray(size - head.size() - 5, 'x') + "\n";
    return head;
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

    // A full file that the program itself fills past what it reads back must not shut the
    // program out of its own settings: next time they are all there, and still saved.
    void fileOfTheReadLimit_staysReadableAfterAWrite() {
        writeFile(fileOfSize("[Registry]\nDayout=0\nLang=1\nkof05=1\n", 65536));
        QCOMPARE(fileBytes().size(), 65536);
        SettingsStore s;
        QCOMPARE(s.value(QStringLiteral("Lang")), QStringLiteral("1"));
        s.setValue(QStringLiteral("TipPredpr"), QStringLiteral("0"));
        SettingsStore::flush();
        writeFile(fileBytes()); // the next run meets the file as news
        QCOMPARE(s.value(QStringLiteral("Lang")), QStringLiteral("1"));
        QCOMPARE(s.value(QStringLiteral("dayout")), QStringLiteral("0"));
        QCOMPARE(s.value(QStringLiteral("kof05")), QStringLiteral("1"));
        QCOMPARE(s.value(QStringLiteral("TipPredpr")), QStringLiteral("0"));
        s.setValue(QStringLiteral("Lang"), QStringLiteral("0"));
        SettingsStore::flush();
        writeFile(fileBytes());
        QCOMPARE(s.value(QStringLiteral("Lang")), QStringLiteral("0"));
        // The keys of no program stay in the old file beside the new one.
        QCOMPARE(fileKeys(), (QStringList{"Dayout", "Lang", "TipPredpr", "kof05"}));
        QFile old(settingsPath() + QStringLiteral(".old"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QVERIFY(old.readAll().contains("\nKey0=value0\n"));
    }

    // A file grown past what is read (by hand, by another program, or by a kavelta that
    // once locked itself out this way) is read as far as its whole lines go; the first write
    // starts a new file and keeps the old one byte for byte beside it, under a free name.
    void oversizedFile_isReadAsFarAsItGoes_thenPutAside() {
        QByteArray big = "[Registry]\nXPol=555\nYPol=33\n";
        for (int i = 0; big.size() <= SettingsStore::kMaxFileBytes; ++i)
            big += "Key" + QByteArray::number(i) + "=value" + QByteArray::number(i) + "\n";
        big += "kof05=1\n";
        writeFile(big);
        const QString earlier = settingsPath() + QStringLiteral(".old");
        QVERIFY(QFile(earlier).open(QIODevice::WriteOnly));
        SettingsStore s;
        QCOMPARE(s.value(QStringLiteral("XPol"), QStringLiteral("1110")), QStringLiteral("555"));
        QCOMPARE(s.value(QStringLiteral("kof05")), QString()); // past the part that is read
        QCOMPARE(fileBytes(), big);                            // reading changes nothing
        s.setValue(QStringLiteral("XPol"), QStringLiteral("900"));
        SettingsStore::flush();
        QCOMPARE(fileKeys(), (QStringList{"XPol", "YPol"}));
        QCOMPARE(s.value(QStringLiteral("XPol")), QStringLiteral("900"));
        QCOMPARE(QFileInfo(earlier).size(), 0);
        QFile old(settingsPath() + QStringLiteral(".old.2"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), big);
    }

    // A value larger than the file may be is the program's own: it is written, and the new
    // file it makes is not put aside again at every write.
    void ownOversizedValue_isNotPutAsideAgainAndAgain() {
        SettingsStore s;
        s.setValue(QStringLiteral("LastFolder"), QString(70000, u'a'));
        SettingsStore::flush();
        s.setValue(QStringLiteral("Lang"), QStringLiteral("1"));
        SettingsStore::flush();
        s.setValue(QStringLiteral("Lang"), QStringLiteral("0"));
        SettingsStore::flush();
        const QFileInfo file(settingsPath());
        QCOMPARE(file.dir().entryList(QDir::Files | QDir::Hidden).filter(u".old").size(), 1);
        QCOMPARE(fileKeys(), (QStringList{"Lang", "LastFolder"}));
        QCOMPARE(s.value(QStringLiteral("LastFolder")).size(), 70000);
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
        // clang-format off
        QTest::newRow("written lower, read capitalised") << QByteArray() << "dayout" << "Dayout" << "1" << QStringList{"dayout"};
        QTest::newRow("a new spelling replaces the stored one") << QByteArray("[Registry]\nDayout=0\nLang=1\n") << "dayout" << "DAYOUT" << "1" << QStringList{"Lang", "dayout"};
        QTest::newRow("hand-written key in capitals") << QByteArray("[Registry]\nKOF05=1\n") << QString() << "kof05" << "1" << QStringList{"KOF05"};
        QTest::newRow("two spellings by hand: the first in key order counts") << QByteArray("[Registry]\ndayout=0\nDAYOUT=1\n") << QString() << "Dayout" << "1" << QStringList{"DAYOUT", "dayout"};
        QTest::newRow("other sections are not ours") << QByteArray("[General]\nLang=1\n[Registry]\nXPol=5\n") << QString() << "lang" << "" << QStringList{"XPol"};
        // clang-format on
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
