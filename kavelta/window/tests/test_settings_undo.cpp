// Each option, set through its menu item and taken back and done again with undo and redo:
// after every step the settings file itself holds what the window shows, so the next start
// comes back to it.
#include "common/testing/kvtest.h"
#include "formview.h"
#include "kavelta/window/servicefrm.h"
#include "store_support.h"

#include <QApplication>
#include <QFile>

using kavelta::ServiceFrm;
using kavelta::SettingsStore;

namespace {

// The value of a key as the text of the settings file says it, past the program's store.
QString inFile(const QString& key) {
    SettingsStore::flush();
    QFile file(SettingsStore().filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return QStringLiteral("(no file)");
    bool inSection = false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString& line : lines) {
        if (line.startsWith(u'[')) inSection = line == u"[Registry]";
        const qsizetype eq = line.indexOf(u'=');
        if (inSection && eq > 0 && line.left(eq).compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return QStringLiteral("(absent)");
}

} // namespace

class TestSettingsUndo : public QObject {
    Q_OBJECT
private slots:
    void init() { kavelta::test::resetStore(); }

    void storedValueFollowsMenuUndoAndRedo_data() {
        QTest::addColumn<QString>("startKey");
        QTest::addColumn<QString>("startValue");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("afterItem");
        QTest::addColumn<QString>("afterUndo");
        QTest::addColumn<bool>("checkedAfterItem");
        QTest::addColumn<bool>("checkedAfterUndo");
        // The stored value after the item, after undo and after redo (the same as after the
        // item); the item's check mark after the item and after undo.
        // clang-format off
        QTest::newRow("civil, from power")          << "TipPredpr" << "0" << "gragd"   << "TipPredpr" << "1" << "0" << true  << false;
        QTest::newRow("power, from civil")          << "TipPredpr" << "1" << "Sila"    << "TipPredpr" << "0" << "1" << true  << false;
        QTest::newRow("study rule on")              << "kof05"     << "0" << "kof05"   << "kof05"     << "1" << "0" << true  << false;
        QTest::newRow("study rule off")             << "kof05"     << "1" << "kof05"   << "kof05"     << "0" << "1" << false << true;
        QTest::newRow("dismissal day off")          << "dayout"    << "1" << "dayout"  << "dayout"    << "0" << "1" << false << true;
        QTest::newRow("dismissal day on, old name") << "Dayout"    << "0" << "dayout"  << "dayout"    << "1" << "0" << true  << false;
        // The language is no step of undo: the window keeps it, and so does the file.
        QTest::newRow("Ukrainian")                  << "Lang"      << "0" << "Ukraine" << "Lang"      << "1" << "1" << true  << true;
        QTest::newRow("Russian")                    << "Lang"      << "1" << "Russian" << "Lang"      << "0" << "0" << true  << true;
        // clang-format on
    }
    void storedValueFollowsMenuUndoAndRedo() {
        QFETCH(QString, startKey);
        QFETCH(QString, startValue);
        QFETCH(QString, item);
        QFETCH(QString, key);
        QFETCH(QString, afterItem);
        QFETCH(QString, afterUndo);
        QFETCH(bool, checkedAfterItem);
        QFETCH(bool, checkedAfterUndo);
        kavelta::test::resetStore({{startKey, startValue}});
        ServiceFrm frm;
        frm.restoreSettings();
        frm.show();
        QVERIFY(QTest::qWaitForWindowActive(&frm));
        QAction* action = ui(frm).action(qPrintable(item));
        QCOMPARE(inFile(key), startValue);

        action->trigger();
        QCOMPARE(inFile(key), afterItem);
        QCOMPARE(action->isChecked(), checkedAfterItem);

        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(inFile(key), afterUndo);
        QCOMPARE(action->isChecked(), checkedAfterUndo);

        ui(frm).action("RedoEdit")->trigger();
        QCOMPARE(inFile(key), afterItem);
        QCOMPARE(action->isChecked(), checkedAfterItem);
    }
};

KV_TEST_MAIN(TestSettingsUndo)
#include "test_settings_undo.moc"
