/*
 * Checks the main window's settings menu items: enterprise type, the two options, language, and
 * how each choice reaches the settings store and outlives the window. Each test starts from a
 * store holding only the keys it seeds. It builds a ServiceFrm and calls restoreSettings before
 * anything else, so the menu reflects the store. It then triggers actions and compares the
 * window's texts, its calculation and the stored keys. EventWatch lets one test sample the
 * settings file at every repaint request, to check that painting comes before the write to disk.
 */
#include "common/controls.h"
#include "common/testing/kvtest.h"
#include "formview.h"
#include "kavelta/window/servicefrm.h"
#include "store_support.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <functional>

using kavelta::Enterprise;
using kavelta::ServiceFrm;

namespace {

using kavelta::test::resetStore;

using kavelta::SettingsStore;
using kavelta::test::stored;

// Runs `seen` as each event of one type reaches `target`, before it is handled.
class EventWatch : public QObject {
public:
    // The filter is installed at construction and Qt drops it when the watch is destroyed, so its
    // life is the enclosing scope.
    EventWatch(QObject* target, QEvent::Type type, std::function<void()> seen)
        : m_type(type), m_seen(std::move(seen)) {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == m_type) m_seen();
        // Returning false passes the event on to the target, so watching never changes what the
        // window does.
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_seen;
};

} // namespace

class TestLangSettings : public QObject {
    Q_OBJECT
private slots:
    // Each test begins with an empty store or only the keys it seeds, so one test's choices do not
    // carry into the next.
    void init() { resetStore(); }

    void enterpriseType_data() {
        QTest::addColumn<bool>("power");
        QTest::addColumn<bool>("ukrainian");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<QString>("preferential");
        QTest::addColumn<QString>("storedTip");
        // Index 0 is the window title, 1 the totals caption, 2 and 3 the captions of the two
        // columns in Label9.
        const QString civ[] = {"Тевиола", "Итого стаж работы -", "календарный", "льготный"};
        const QString pow[] = {"Кавелта", "Итого выслуга лет -", "календарная", "льготная"};
        // clang-format off
        QTest::newRow("civil, Russian") << false << false << civ[0] << civ[1] << civ[2] << civ[3] << "1";
        QTest::newRow("power, Russian") << true << false << pow[0] << pow[1] << pow[2] << pow[3] << "0";
        // clang-format on
        // The enterprise wording exists in Russian only and is set whatever the language.
        // clang-format off
        QTest::newRow("civil, Ukrainian") << false << true << civ[0] << civ[1] << civ[2] << civ[3] << "1";
        QTest::newRow("power, Ukrainian") << true << true << pow[0] << pow[1] << pow[2] << pow[3] << "0";
        // clang-format on
    }
    void enterpriseType() {
        QFETCH(bool, power);
        QFETCH(bool, ukrainian);
        QFETCH(QString, title);
        QFETCH(QString, panel);
        QFETCH(QString, calendar);
        QFETCH(QString, preferential);
        QFETCH(QString, storedTip);
        // Start from the other type, so that the click has something to change.
        resetStore({{"TipPredpr", power ? "1" : "0"}, {"Lang", ukrainian ? "1" : "0"}});
        ServiceFrm frm;
        frm.restoreSettings();
        // After a save or load the title shows the file's path; the type's caption replaces it.
        frm.setWindowTitle(QStringLiteral("/home/user/Петров.kav"));
        QAction* item = power ? ui(frm).Sila : ui(frm).gragd;
        for (int twice = 0; twice < 2; ++twice) { // choosing the checked item repeats the steps
            item->trigger();
            QCOMPARE(ui(frm).Sila->isChecked(), power);
            QCOMPARE(ui(frm).gragd->isChecked(), !power);
            // The type must reach the calculation itself, not only the checked state of the menu.
            QCOMPARE(frm.calculation().enterprise(), power ? Enterprise::Power : Enterprise::Civil);
            QCOMPARE(frm.windowTitle(), title);
            QCOMPARE(ui(frm).Label6[0]->text(), panel);
            QCOMPARE(ui(frm).Label9[0]->text(), calendar);
            QCOMPARE(ui(frm).Label9[1]->text(), preferential);
            QCOMPARE(stored(QStringLiteral("TipPredpr")), storedTip);
        }
        QCOMPARE(ui(frm).Ukraine->isChecked(), ukrainian); // the language stays
    }

    void optionToggles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("initial");
        // clang-format off
        QTest::newRow("kof05 from unchecked") << "kof05" << "kof05" << "0";
        QTest::newRow("kof05 from checked") << "kof05" << "kof05" << "1";
        QTest::newRow("dayout from checked") << "dayout" << "dayout" << "1";
        QTest::newRow("dayout from unchecked") << "dayout" << "Dayout" << "0";
        // clang-format on
    }
    void optionToggles() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, initial);
        resetStore({{key, initial}});
        ServiceFrm frm;
        frm.restoreSettings();
        QAction* item = frm.findChild<QAction*>(name);
        QVERIFY(item);
        // In the store, "1" means checked and "0" unchecked.
        const bool was = initial == u"1";
        QCOMPARE(item->isChecked(), was);
        item->trigger();
        QCOMPARE(item->isChecked(), !was);
        // From "0", the first trigger must store "1", and the second trigger must bring back
        // exactly "0".
        QCOMPARE(stored(name), was ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(stored(key), stored(name)); // keys ignore letter case
        item->trigger();
        QCOMPARE(item->isChecked(), was);
        QCOMPARE(stored(name), initial);
    }

    // Every option item recalculates at once: what is shown is what a full recalculation
    // gives with the option as it now stands.
    void optionsRecalculateAtOnce() {
        ServiceFrm frm;
        frm.restoreSettings();
        // Row 0 gets two dates and 0.5, and Raschet gives the baseline that every option change is
        // measured against.
        ui(frm).Text1[0]->setText(QStringLiteral("01.09.1990"));
        ui(frm).Text2[0]->setText(QStringLiteral("01.07.1996"));
        ui(frm).Text3[0]->setText(QStringLiteral("0.5"));
        ui(frm).Raschet->trigger();
        const auto shownTexts = [&frm] {
            return QStringList{ui(frm).Text4[0]->text(), ui(frm).Text5[0]->text(),
                               ui(frm).Text7->text(), ui(frm).Text8->text(), ui(frm).Text9->text()};
        };
        QStringList seen{shownTexts().join(u'|')};
        // kof05 and dayout are toggled, then Sila and gragd switch the type away and back, each
        // leaving a snapshot.
        for (QAction* item : {ui(frm).kof05, ui(frm).dayout, ui(frm).Sila, ui(frm).gragd}) {
            item->trigger();
            const QStringList now = shownTexts();
            // A full recalculation right after the item must show nothing new, which proves the
            // item already recalculated.
            ui(frm).Raschet->trigger();
            QCOMPARE(now, shownTexts());
            seen << now.join(u'|');
        }
        seen.removeDuplicates();
        // There are five snapshots, the baseline and one per item, and the bound allows only one
        // repeat among them.
        QVERIFY(seen.size() >= 4); // each option changed what is shown
    }

    // The switched window is painted before the disk is waited for, and the choice is in
    // the file right after.
    void languageIsShownBeforeItIsWritten() {
        // Writes still pending from earlier are flushed first, so none of them lands in the file
        // while the watch runs.
        SettingsStore::flush();
        ServiceFrm frm;
        frm.restoreSettings();
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        // Startup repaints are drained before the watch is installed, so the first entry recorded
        // follows the switch.
        QCoreApplication::processEvents();
        QFile file(SettingsStore().filePath());
        const auto fileSaysUkrainian = [&file] {
            // A file that cannot be opened counts as not yet saying Ukrainian.
            if (!file.open(QIODevice::ReadOnly)) return false;
            const bool yes = file.readAll().contains("Lang=1");
            file.close();
            return yes;
        };
        QList<bool> writtenAtPaint;
        // Each UpdateRequest precedes a repaint, and at that moment the test records whether the
        // file already holds Lang=1.
        EventWatch watch(&frm, QEvent::UpdateRequest,
                         [&] { writtenAtPaint << fileSaysUkrainian(); });
        ui(frm).Ukraine->trigger();
        // Waits until the store has written everything, then checks what the repaints saw.
        QTRY_VERIFY(!SettingsStore::hasPendingWrites());
        QVERIFY(!writtenAtPaint.isEmpty());
        // The first repaint after the switch must come while the file still lacks Lang=1, so the
        // window did not wait for the disk.
        QCOMPARE(writtenAtPaint.first(), false);
        QVERIFY(fileSaysUkrainian());
        QCOMPARE(stored(QStringLiteral("Lang")), QStringLiteral("1"));
    }

    void choicesSurviveRestart() {
        {
            // This window is destroyed at the end of the block, so the second one can only learn
            // the choices from the store.
            ServiceFrm frm;
            frm.restoreSettings();
            ui(frm).Sila->trigger();
            ui(frm).kof05->trigger();
            ui(frm).dayout->trigger();
        }
        ServiceFrm again;
        again.restoreSettings();
        QVERIFY(ui(again).Sila->isChecked());
        // The restored power type also sets the window title.
        QCOMPARE(again.windowTitle(), QStringLiteral("Кавелта"));
        QVERIFY(ui(again).kof05->isChecked());
        // Starting from an empty store, one trigger each must leave kof05 checked and dayout
        // unchecked.
        QVERIFY(!ui(again).dayout->isChecked());
    }
};

KV_TEST_MAIN(TestLangSettings)
#include "test_lang_settings.moc"
