/*
 * Tests how ServiceFrm starts: restoreSettings reads the settings store and applies the window
 * position, the options and the title, and writes the restored options back. Before each test,
 * init empties the store and fixes the clock, so the date shown on Command3 and the set of stored
 * keys are known. storedKeys flushes the store and reads the Registry group of the INI file
 * directly, to see what is on disk. The position is kept in twips with crossed names: XPol holds
 * the top and YPol the left, as the first-start and reopen tests show.
 */
#include "common/controls.h"
#include "common/seams.h"
#include "common/testing/kvtest.h"
#include "common/window.h"
#include "formview.h"
#include "kavelta/window/servicefrm.h"
#include "kavelta/window/startup.h"
#include "store_support.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

using kavelta::ServiceFrm;

namespace {

using kavelta::test::resetStore;

// Flushing first makes the file show what the store holds. Sorting makes the comparison
// independent of the order in which keys appear in the file.
QStringList storedKeys() {
    kavelta::SettingsStore::flush();
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Кавелта"));
    s.beginGroup(QStringLiteral("Registry"));
    QStringList keys = s.childKeys();
    keys.sort();
    return keys;
}

} // namespace

class TestServiceFrmStart : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetStore();
        kv::Clock::setFixed(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    }

    // The inner scope destroys the form before the final checks, so the position written on Exit1
    // can be read back.
    void firstStartWithEmptyStore() {
        {
            ServiceFrm frm;
            frm.restoreSettings();
            // With an empty store, the window opens at the left edge, 1110 twips down.
            QCOMPARE(frm.pos(), QPoint(0, kv::twipsToPixelsY(1110)));
            QVERIFY(ui(frm).gragd->isChecked());
            QVERIFY(!ui(frm).Sila->isChecked());
            QCOMPARE(frm.windowTitle(), QStringLiteral("Тевиола"));
            QCOMPARE(ui(frm).Label6[0]->text(), QStringLiteral("Итого стаж работы -"));
            QCOMPARE(ui(frm).Label9[0]->text(), QStringLiteral("календарный"));
            QCOMPARE(ui(frm).Label9[1]->text(), QStringLiteral("льготный"));
            QVERIFY(ui(frm).dayout->isChecked());
            QVERIFY(!ui(frm).kof05->isChecked()); // although the item is designed checked
            QVERIFY(ui(frm).Russian->isChecked());
            QVERIFY(ui(frm).SelPeriod->isChecked());
            QCOMPARE(ui(frm).Command3->text(), QStringLiteral("13.12.2026"));
            // restoreSettings alone writes the three option keys. The position keys appear only
            // after Exit1, as the check below the scope shows.
            QCOMPARE(storedKeys(), QStringList({"TipPredpr", "dayout", "kof05"}));
            kavelta::SettingsStore s;
            QCOMPARE(s.value("dayout"), QStringLiteral("1"));
            QCOMPARE(s.value("kof05"), QStringLiteral("0"));
            QCOMPARE(s.value("TipPredpr"), QStringLiteral("1"));
            frm.show();
            ui(frm).Exit1->trigger();
            QVERIFY(!frm.isVisible());
        }
        QCOMPARE(storedKeys(), QStringList({"TipPredpr", "XPol", "YPol", "dayout", "kof05"}));
        QCOMPARE(kavelta::SettingsStore().value("XPol"), QStringLiteral("1110"));
        QCOMPARE(kavelta::SettingsStore().value("YPol"), QStringLiteral("0"));
    }

    // From these rows: dayout is unchecked only for "0"; kof05 is checked for "1" and "1.0";
    // TipPredpr "0" selects Power, while "1", "x" or no key gives Civil.
    void restoresOptions_data() {
        QTest::addColumn<QString>("dayoutValue");
        QTest::addColumn<QString>("kof05Value");
        QTest::addColumn<QString>("tipValue");
        QTest::addColumn<bool>("dayoutChecked");
        QTest::addColumn<bool>("kof05Checked");
        QTest::addColumn<bool>("power");
        // clang-format off
        QTest::newRow("0 and 1") << "0" << "1" << "1" << false << true << false;
        QTest::newRow("neither 1 nor 0") << "2" << "2" << "1" << true << false << false;
        QTest::newRow("one") << "1" << "0" << "0" << true << false << true;
        QTest::newRow("written 1.0") << " 1.0 " << "1.0" << "x" << true << true << false;
        QTest::newRow("words") << "да" << "да" << "" << true << false << false;
        // clang-format on
    }
    void restoresOptions() {
        QFETCH(QString, dayoutValue);
        QFETCH(QString, kof05Value);
        QFETCH(QString, tipValue);
        QFETCH(bool, dayoutChecked);
        QFETCH(bool, kof05Checked);
        QFETCH(bool, power);
        // The old capitalised key "Dayout" is written here. The checks below read it back as
        // "DAYOUT".
        QMap<QString, QString> values{{"Dayout", dayoutValue}, {"kof05", kof05Value}};
        // An empty tipValue leaves TipPredpr out of the store altogether.
        if (!tipValue.isEmpty()) values.insert("TipPredpr", tipValue);
        resetStore(values);
        ServiceFrm frm;
        frm.restoreSettings();
        QCOMPARE(ui(frm).dayout->isChecked(), dayoutChecked);
        QCOMPARE(ui(frm).kof05->isChecked(), kof05Checked);
        QCOMPARE(ui(frm).Sila->isChecked(), power);
        QCOMPARE(ui(frm).gragd->isChecked(), !power);
        QCOMPARE(frm.calculation().enterprise(),
                 power ? kavelta::Enterprise::Power : kavelta::Enterprise::Civil);
        QCOMPARE(frm.windowTitle(), power ? QStringLiteral("Кавелта") : QStringLiteral("Тевиола"));
        kavelta::SettingsStore s;
        // The restored state is written back under the lower-case key, read under any case.
        QCOMPARE(s.value("DAYOUT"), dayoutChecked ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(s.value("kof05"), kof05Checked ? QStringLiteral("1") : QStringLiteral("0"));
        // After the write-back, only one key in any case spelling remains, so the old "Dayout"
        // does not linger beside "dayout".
        QCOMPARE(storedKeys().filter("dayout", Qt::CaseInsensitive).size(), 1);
    }

    void reopensWhereItWasClosed() {
        {
            ServiceFrm frm;
            frm.restoreSettings();
            frm.show();
            // The position is written on close. Its x of 90 pixels goes into YPol as twips.
            frm.move(90, 120);
            frm.close();
        }
        QCOMPARE(kavelta::SettingsStore().value("YPol"), QString::number(kv::pixelsToTwipsX(90)));
        ServiceFrm again;
        again.restoreSettings();
        // A second form comes back to the very pixels, so the twip conversion round-trips for
        // these values.
        QCOMPARE(again.pos(), QPoint(90, 120));
    }

    // Values that are empty or not numbers, far outside any screen, or not finite. Left goes to
    // YPol and top to XPol.
    void badStoredPosition_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        // clang-format off
        QTest::newRow("not numbers") << "abc" << "";
        QTest::newRow("far off the screen") << "900000" << "-900000";
        QTest::newRow("not finite") << "nan" << "-inf";
        // clang-format on
    }
    void badStoredPosition() {
        QFETCH(QString, left);
        QFETCH(QString, top);
        resetStore({{"YPol", left}, {"XPol", top}});
        ServiceFrm frm;
        frm.restoreSettings();
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        // Whatever is stored, the restored position must fall within the primary screen's
        // available area.
        QVERIFY(avail.contains(frm.pos()));
    }

    // The client area is always 10140 twips high. On a screen narrower than 801 pixels the window
    // must be shorter than 8595 twips; otherwise it is at least as tall as the client.
    void heightFollowsScreenWidth() {
        ServiceFrm frm;
        frm.restoreSettings();
        const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
        QWidget* client = frm.findChild<QWidget*>("client");
        QCOMPARE(client->height(), kv::twipsToPixelsY(10140));
        if (screenWidth < 801)
            QVERIFY(frm.height() < kv::twipsToPixelsY(8595));
        else
            QVERIFY(frm.height() >= client->height());
    }

    // QTRY_VERIFY polls, because the focus may land in the first start date only after the window
    // becomes active.
    void focusStartsInFirstStartDate() {
        ServiceFrm* frm = kavelta::startKavelta();
        QVERIFY(QTest::qWaitForWindowActive(frm));
        QTRY_VERIFY(ui(*frm).Text1[0]->hasFocus());
        QCOMPARE(frm->currentRow(), 0);
        QCOMPARE(frm->currentDateField(), std::optional(kavelta::DateField::Start));
        frm->close();
    }
};

KV_TEST_MAIN(TestServiceFrmStart)
#include "test_servicefrm_start.moc"
