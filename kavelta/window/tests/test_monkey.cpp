// Random typing into kavelta's main window: thousands of seeded keystrokes into the grid,
// clicks on the buttons and note buttons, menu items and their shortcuts, every message box
// and file dialog answered at random. Afterwards the window must still answer, no handler
// chain may have run away, and the totals the session left must be what a full
// recalculation of the same grid gives.
#include "common/controls.h"
#include "common/seams.h"
#include "common/testing/kvtest.h"
#include "common/testing/monkey.h"
#include "formview.h"
#include "kavelta/window/servicefrm.h"

#include <QAction>
#include <QFile>
#include <memory>

using kavelta::ServiceFrm;

namespace {

constexpr int kEvents = 2500;
// A full date typed into a row runs its Change, the focus move, the LostFocus evaluation
// with its totals steps writing three boxes, and the GotFocus of the next field.
constexpr int kDepthBound = 24;

QStringList totals(const ServiceFrm& frm) {
    return {ui(frm).Text7->text(), ui(frm).Text8->text(), ui(frm).Text9->text()};
}

QStringList rowResults(const ServiceFrm& frm) {
    QStringList out;
    for (int i = 0; i < kavelta::kRows; ++i)
        out << ui(frm).Text4[i]->text() + u'|' + ui(frm).Text5[i]->text();
    return out;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void randomSession_data() { kvtest::addSeedRows(); }
    void randomSession() {
        QFETCH(quint32, seed);
        QFile::remove(kavelta::SettingsStore().filePath());
        kv::MessageBox::clear();
        kv::Clock::setFixed(QDateTime(QDate(2024, 5, 17), QTime(10, 0)));
        auto frm = std::make_unique<ServiceFrm>();
        frm->restoreSettings();
        frm->show();
        QApplication::setActiveWindow(frm.get());
        QVERIFY(QTest::qWaitForWindowActive(frm.get()));

        // The options and the intervals mode act on rows only when they are evaluated next,
        // and a language switch shows "00-00-00" in the totals until then: after one of them
        // the totals rightly differ from a full recalculation.
        const QList<QAction*> untilEvaluated = {
            ui(*frm).gragd,       ui(*frm).Sila,    ui(*frm).kof05,  ui(*frm).dayout,
            ui(*frm).SelInterval, ui(*frm).Russian, ui(*frm).Ukraine};
        bool optionsMoved = false;
        for (QAction* a : untilEvaluated)
            connect(a, &QAction::triggered, frm.get(), [&optionsMoved] { optionsMoved = true; });

        kvtest::SignalDepth depth;
        kvtest::Monkey monkey(frm.get(), seed);
        // Closing the window would end the session.
        monkey.skipped << QStringLiteral("Exit1");
        // Half the sessions leave those alone, so that their totals are compared as typing
        // left them, with no evaluation of every row in between.
        if (seed % 2 == 0)
            for (QAction* a : untilEvaluated)
                monkey.skipped << a->objectName();
        // Now and then a whole period typed in one go into the row that has the focus.
        monkey.tick = [&] {
            QWidget* to = QApplication::focusWidget();
            if (!to || !ui(*frm).SelPeriod->isChecked() ||
                frm->currentDateField() != kavelta::DateField::Start)
                return;
            QTest::keyClicks(to, QStringLiteral("%1.%2.%3")
                                     .arg(1 + monkey.pick(28), 2, 10, QLatin1Char('0'))
                                     .arg(1 + monkey.pick(12), 2, 10, QLatin1Char('0'))
                                     .arg(1950 + monkey.pick(70)));
        };
        monkey.run(kEvents);
        KVTEST_VERIFY_SESSION(monkey, depth, kDepthBound);

        QVERIFY(seed % 2 == 1 || !optionsMoved);
        if (optionsMoved || !ui(*frm).SelPeriod->isChecked()) {
            // Back to the periods mode, which evaluates every row under the options now set.
            kv::MessageBox::clear();
            ui(*frm).SelPeriod->trigger();
        }
        const QStringList shown = totals(*frm);
        const QStringList rows = rowResults(*frm);
        kv::MessageBox::clear();
        ui(*frm).Raschet->trigger();
        QCOMPARE(rowResults(*frm), rows);
        QCOMPARE(totals(*frm), shown);
        frm->close();
    }
};

KV_TEST_MAIN(TestMonkey)
#include "test_monkey.moc"
