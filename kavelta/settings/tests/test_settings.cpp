/*
 * Tests Settings and SettingsStore against real files in the temporary config folder set up by
 * KV_SETTINGS_TEST_MAIN. writeFile puts a fixture in place as an outside program would, onDisk
 * flushes the store and reads the section back with its own QSettings, and typedRead turns one
 * typed accessor into text so that data tables can give literals. init flushes and removes the
 * file before every case, so no case sees another's values.
 */
#include "kavelta/settings/settings.h"
#include "settingstest.h"

#include <QFile>
#include <QSaveFile>
#include <QSettings>

using kavelta::CountMethod;
using kavelta::Enterprise;
using kavelta::Language;
using kavelta::Settings;
using kavelta::SettingsStore;

namespace {

QString settingsPath() {
    // The handle lives only for this line; if no other handle exists, its destructor flushes
    // pending writes.
    return SettingsStore().filePath();
}

// Puts a file in place as another program (or an older kavelta) left it.
void writeFile(const QByteArray& bytes) {
    // QSaveFile writes a temporary file and renames it over the target on commit, so each fixture
    // is a new file with a new inode, which the store's stamp notices.
    QSaveFile f(settingsPath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    QVERIFY(f.commit());
}

// The section as it stands in the file, "key=value" sorted, read past the store.
QStringList onDisk() {
    // Pending idle writes are flushed first, so the file holds everything set so far.
    SettingsStore::flush();
    QSettings s(settingsPath(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Registry"));
    QStringList lines;
    const QStringList keys = s.childKeys();
    for (const QString& k : keys)
        lines << k + u'=' + s.value(k).toString();
    // Sorted by code unit, capitals first: "DatesInReport=1" comes before "Lang=1", and "Lang=1"
    // before "dayout=1". Expected lists are written in that order.
    lines.sort();
    return lines;
}

QString yesNo(bool b) {
    return b ? QStringLiteral("yes") : QStringLiteral("no");
}

// One typed read, written out so that a table can give the expected value as a literal.
QString typedRead(const Settings& s, const QString& what) {
    // Each name maps to one accessor; an unknown name ends the run through qFatal below, so a
    // mistyped table row cannot pass silently.
    if (what == u"left") return QString::number(s.windowLeft());
    if (what == u"top") return QString::number(s.windowTop());
    if (what == u"dismissal day") return yesNo(s.dismissalDayCounts());
    if (what == u"study cap") return yesNo(s.studyCap());
    if (what == u"enterprise")
        return s.enterprise() == Enterprise::Civil ? QStringLiteral("civil")
                                                   : QStringLiteral("power");
    // holds() is false for both a missing and an empty TipPredpr, which the enterprise read alone
    // cannot show.
    if (what == u"enterprise stored") return yesNo(s.holds(Settings::EnterpriseType));
    if (what == u"language") {
        const auto l = s.language();
        return !l                        ? QStringLiteral("none")
               : *l == Language::Russian ? QStringLiteral("Russian")
                                         : QStringLiteral("Ukrainian");
    }
    if (what == u"headings") {
        const auto h = s.columnHeadings();
        // QString::number prints a stored 1.0 as "1", so the rows give plain integers.
        return h ? QString::number(*h) : QStringLiteral("none");
    }
    if (what == u"steps") {
        QStringList parts;
        for (int y : s.serviceSteps())
            parts << QString::number(y);
        // Years are joined by spaces: {2, 4, 8} gives "2 4 8".
        return parts.join(u' ');
    }
    if (what == u"dates in report") return yesNo(s.datesInReport());
    if (what == u"timeline in report") return yesNo(s.timelineInReport());
    if (what == u"recent") return s.recentFiles().join(u'|');
    if (what == u"last folder") return s.lastFolder();
    if (what == u"method")
        return s.method() == CountMethod::Calendar ? QStringLiteral("calendar")
                                                   : QStringLiteral("360");
    qFatal("no typed read named %s", qPrintable(what));
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void init() {
        SettingsStore::flush();
        // flush() runs before the removal so that a write left pending by the previous case cannot
        // recreate the file afterwards.
        QFile::remove(settingsPath());
        // Read once without a file: the next fixture, written within the same clock tick and
        // perhaps on the freed inode, must not look like the file read before.
        (void)Settings().text(Settings::InterfaceLanguage);
    }

    // The names people's files hold: renaming one would lose every clerk's choice.
    void storedNamesAndDefaults() {
        QStringList lines;
        // The loop follows the Key enum order, so a key added to the enum must also be added to
        // the expected list at the same place.
        for (int k = 0; k < Settings::KeyCount; ++k)
            lines << Settings::storedName(Settings::Key(k)) + u'=' +
                         Settings::defaultText(Settings::Key(k));
        // clang-format off
        QCOMPARE(lines, (QStringList{
            "YPol=0", "XPol=1110", "dayout=", "kof05=", "TipPredpr=", "Lang=", "RazmerXY=",
            "ServiceSteps=1, 3, 5, 10, 15, 20, 25", "DatesInReport=0", "TimelineInReport=0",
            "RecentFiles=", "LastFolder=", "CountMethod=360"}));
        // clang-format on
    }

    // What files written by kavelta over the years, or edited by hand, read as.
    void readsPeoplesFiles_data() {
        // section is the text after "[Registry]\n"; an empty one means no file is written at all.
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("no file: left")                 << QByteArray()                  << "left"          << "0";
        QTest::newRow("no file: top")                  << QByteArray()                  << "top"           << "1110";
        QTest::newRow("YPol holds the left")           << QByteArray("YPol=555\n")      << "left"          << "555";
        QTest::newRow("XPol holds the top")            << QByteArray("XPol=777\n")      << "top"           << "777";
        // Spaces around the number are accepted and the value is rounded: 12.6 gives 13.
        QTest::newRow("position rounded")              << QByteArray("YPol= 12.6 \n")   << "left"          << "13";
        QTest::newRow("position not a number")         << QByteArray("XPol=abc\n")      << "top"           << "1110";
        // A position far off any screen is expected to fall back to the default left edge, 0.
        QTest::newRow("position off every screen")     << QByteArray("YPol=1e8\n")      << "left"          << "0";
        QTest::newRow("dayout missing: checked")       << QByteArray()                  << "dismissal day" << "yes";
        QTest::newRow("Dayout 0")                      << QByteArray("Dayout=0\n")      << "dismissal day" << "no";
        QTest::newRow("dayout 1")                      << QByteArray("dayout=1\n")      << "dismissal day" << "yes";
        // For dayout, any text other than a zero reads checked, and "0.0" below still counts as
        // zero, so the test is numeric.
        QTest::newRow("Dayout 2: checked")             << QByteArray("Dayout=2\n")      << "dismissal day" << "yes";
        QTest::newRow("Dayout a word: checked")        << QByteArray("Dayout=да\n")     << "dismissal day" << "yes";
        QTest::newRow("DAYOUT 0.0")                    << QByteArray("DAYOUT=0.0\n")    << "dismissal day" << "no";
        QTest::newRow("kof05 missing: unchecked")      << QByteArray()                  << "study cap"     << "no";
        QTest::newRow("kof05 1")                       << QByteArray("kof05=1\n")       << "study cap"     << "yes";
        QTest::newRow("kof05 2: unchecked")            << QByteArray("kof05=2\n")       << "study cap"     << "no";
        // "&H1" is the hexadecimal form storedNumber accepts, read as 1.
        QTest::newRow("KOF05 &H1")                     << QByteArray("KOF05=&H1\n")     << "study cap"     << "yes";
        QTest::newRow("TipPredpr missing: civil")      << QByteArray()                  << "enterprise"    << "civil";
        QTest::newRow("TipPredpr missing: not stored") << QByteArray()                  << "enterprise stored" << "no";
        // An empty value does not count as held, just like a missing key.
        QTest::newRow("TipPredpr empty: not stored")   << QByteArray("TipPredpr=\n")    << "enterprise stored" << "no";
        QTest::newRow("TipPredpr 0: power")            << QByteArray("TipPredpr=0\n")   << "enterprise"    << "power";
        QTest::newRow("TipPredpr 1: civil")            << QByteArray("TipPredpr=1\n")   << "enterprise"    << "civil";
        QTest::newRow("TipPredpr x: civil, stored")    << QByteArray("TipPredpr=x\n")   << "enterprise stored" << "yes";
        // Unlike dayout, "0.0" does not read as power here: the row expects civil.
        QTest::newRow("TipPredpr 0.0: civil")          << QByteArray("TipPredpr=0.0\n") << "enterprise"    << "civil";
        QTest::newRow("Lang missing")                  << QByteArray()                  << "language"      << "none";
        QTest::newRow("Lang 0")                        << QByteArray("Lang=0\n")        << "language"      << "Russian";
        QTest::newRow("lang 1")                        << QByteArray("lang=1\n")        << "language"      << "Ukrainian";
        QTest::newRow("Lang 2")                        << QByteArray("Lang=2\n")        << "language"      << "none";
        QTest::newRow("RazmerXY missing")              << QByteArray()                  << "headings"      << "none";
        QTest::newRow("RazmerXY 1")                    << QByteArray("RazmerXY=1\n")    << "headings"      << "1";
        QTest::newRow("RazmerXY 0")                    << QByteArray("RazmerXY=0\n")    << "headings"      << "0";
        QTest::newRow("RazmerXY words")                << QByteArray("RazmerXY=big\n")  << "headings"      << "none";
        QTest::newRow("steps missing")                 << QByteArray()                  << "steps"         << "1 3 5 10 15 20 25";
        // The quotes stop QSettings from splitting the value at its commas into a list.
        QTest::newRow("steps stored")                  << QByteArray("ServiceSteps=\"2, 4,8\"\n") << "steps" << "2 4 8";
        QTest::newRow("steps nonsense: the default")   << QByteArray("ServiceSteps=\"1, x\"\n")   << "steps" << "1 3 5 10 15 20 25";
        // A lone 0 names no year of service and falls back to the default list.
        QTest::newRow("steps of no years")             << QByteArray("ServiceSteps=0\n")          << "steps" << "1 3 5 10 15 20 25";
        QTest::newRow("dates in report missing")       << QByteArray()                  << "dates in report" << "no";
        QTest::newRow("dates in report 1")             << QByteArray("DatesInReport=1\n") << "dates in report" << "yes";
        QTest::newRow("timeline in report missing")    << QByteArray()                  << "timeline in report" << "no";
        // The "\\n" in the literal puts a backslash-n in the file, which QSettings decodes to a
        // line break, so the value holds two paths.
        QTest::newRow("recent, newest first")          << QByteArray("RecentFiles=/a.kav\\n/b.kav\n") << "recent" << "/a.kav|/b.kav";
        QTest::newRow("last folder")                   << QByteArray("LastFolder=/home/Иван\n") << "last folder" << "/home/Иван";
        QTest::newRow("method missing: 360")           << QByteArray()                  << "method"        << "360";
        QTest::newRow("method calendar")               << QByteArray("CountMethod=Calendar\n") << "method" << "calendar";
        QTest::newRow("method nonsense: 360")          << QByteArray("CountMethod=julian\n") << "method"   << "360";
        // clang-format on
    }
    void readsPeoplesFiles() {
        QFETCH(QByteArray, section);
        QFETCH(QString, what);
        QFETCH(QString, expected);
        // init has already removed the file, so an empty section tests the defaults without a
        // file.
        if (!section.isEmpty()) writeFile("[Registry]\n" + section);
        QCOMPARE(typedRead(Settings(), what), expected);
    }

    // Each value is written in the form and under the name the program has always used;
    // a key in another letter case gives way to it.
    void writesTheFormsPeoplesFilesHold_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("section");
        // clang-format off
        QTest::newRow("position")           << "position"           << QStringList{"Lang=1", "XPol=345", "YPol=120"};
        QTest::newRow("dismissal day on")   << "dismissal day on"   << QStringList{"Lang=1", "dayout=1"};
        QTest::newRow("dismissal day off")  << "dismissal day off"  << QStringList{"Lang=1", "dayout=0"};
        QTest::newRow("study cap on")       << "study cap on"       << QStringList{"Lang=1", "kof05=1"};
        QTest::newRow("study cap off")      << "study cap off"      << QStringList{"Lang=1", "kof05=0"};
        QTest::newRow("civil")              << "civil"              << QStringList{"Lang=1", "TipPredpr=1"};
        QTest::newRow("power")              << "power"              << QStringList{"Lang=1", "TipPredpr=0"};
        QTest::newRow("Russian")            << "Russian"            << QStringList{"Lang=0"};
        QTest::newRow("Ukrainian")          << "Ukrainian"          << QStringList{"Lang=1"};
        QTest::newRow("steps")              << "steps"              << QStringList{"Lang=1", "ServiceSteps=1, 5, 10"};
        QTest::newRow("dates in report")    << "dates in report"    << QStringList{"DatesInReport=1", "Lang=1"};
        QTest::newRow("timeline in report") << "timeline in report" << QStringList{"Lang=1", "TimelineInReport=1"};
        QTest::newRow("last folder")        << "last folder"        << QStringList{"Lang=1", "LastFolder=/home/Иван/дела"};
        QTest::newRow("calendar method")    << "calendar method"    << QStringList{"CountMethod=calendar", "Lang=1"};
        // clang-format on
    }
    void writesTheFormsPeoplesFilesHold() {
        QFETCH(QString, change);
        QFETCH(QStringList, section);
        // Every case starts from Lang=1, so the expected lists also show that keys the change did
        // not touch are kept.
        writeFile("[Registry]\nLang=1\n");
        Settings s;
        // The left edge, 120, is expected under YPol and the top, 345, under XPol.
        if (change == u"position") s.setWindowPosition(120, 345);
        if (change == u"dismissal day on") s.setDismissalDayCounts(true);
        if (change == u"dismissal day off") s.setDismissalDayCounts(false);
        if (change == u"study cap on") s.setStudyCap(true);
        if (change == u"study cap off") s.setStudyCap(false);
        if (change == u"civil") s.setEnterprise(Enterprise::Civil);
        if (change == u"power") s.setEnterprise(Enterprise::Power);
        if (change == u"Russian") s.setLanguage(Language::Russian);
        if (change == u"Ukrainian") s.setLanguage(Language::Ukrainian);
        if (change == u"steps") s.setServiceSteps({1, 5, 10});
        if (change == u"dates in report") s.setDatesInReport(true);
        if (change == u"timeline in report") s.setTimelineInReport(true);
        if (change == u"last folder") s.setLastFolder(QStringLiteral("/home/Иван/дела"));
        if (change == u"calendar method") s.setMethod(CountMethod::Calendar);
        QCOMPARE(onDisk(), section);
    }

    void spellingOfAnOldFileGivesWay() {
        // The capitalised spellings in this fixture must vanish from the file once the lower-case
        // names are written.
        writeFile("[Registry]\nDayout=0\nKOF05=1\n");
        Settings s;
        s.setDismissalDayCounts(true);
        s.setStudyCap(false);
        QCOMPARE(onDisk(), (QStringList{"dayout=1", "kof05=0"}));
    }

    // The list of recent files stays short enough to be read back whole.
    void recentFilesAreKeptShort() {
        Settings s;
        QStringList paths;
        for (int i = 1; i <= 12; ++i)
            paths << QStringLiteral("/дела/%1.kav").arg(i);
        paths.insert(1, paths.at(0));                 // twice
        // One slash plus 1024 letters is 1025 characters, one more than kMaxPathLength.
        paths.insert(2, u'/' + QString(1024, u'я'));  // longer than a path is kept
        paths.insert(3, QStringLiteral("/a\nb.kav")); // a line break would split it
        paths.insert(4, QString());
        // Of the sixteen entries, the duplicate, the overlong path, the path with a line break and
        // the empty one are expected to be dropped. The twelve remaining distinct paths are cut to
        // the first ten.
        s.setRecentFiles(paths);
        QCOMPARE(s.recentFiles(),
                 (QStringList{"/дела/1.kav", "/дела/2.kav", "/дела/3.kav", "/дела/4.kav",
                              "/дела/5.kav", "/дела/6.kav", "/дела/7.kav", "/дела/8.kav",
                              "/дела/9.kav", "/дела/10.kav"}));
        // Twenty entries written by another program: the list must be capped on reading too.
        writeFile("[Registry]\nRecentFiles=" + QByteArray(20, 'x').replace('x', "/f.kav\\n") +
                  "\n");
        QCOMPARE(Settings().recentFiles().size(), 10);
    }

    // The typed object and a raw handle share one store: what one writes the other reads.
    void handlesShareTheStore() {
        Settings a;
        // Settings writes through its own store member, yet the read below, in upper case and
        // before any flush, finds the value in the one shared copy in memory.
        a.setLanguage(Language::Ukrainian);
        QCOMPARE(SettingsStore().value(QStringLiteral("LANG")), QStringLiteral("1"));
        SettingsStore().setValue(QStringLiteral("kof05"), QStringLiteral("1"));
        // The reverse direction: a raw handle's write is seen by a new Settings at once.
        QVERIFY(Settings().studyCap());
    }
};

// Runs the cases with the settings file in a fresh temporary folder and a Qt Core event loop for
// the idle writes.
KV_SETTINGS_TEST_MAIN(TestSettings)
#include "test_settings.moc"
