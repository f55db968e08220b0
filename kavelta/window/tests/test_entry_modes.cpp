#include "test_entry_support.h"

#include <QLabel>
#include <QPushButton>

using namespace entrytest;

namespace {

void fillTwoRows(ServiceFrm& frm) {
    frm.dayout->setChecked(false);
    fillQuietly(frm, 0, QStringLiteral("01.01.2000"), QStringLiteral("01.01.2002"),
                QStringLiteral("2"));
    fillQuietly(frm, 1, QStringLiteral("01.01.2002"), QStringLiteral("01.07.2002"),
                QStringLiteral("1"));
    frm.Raschet_Click();
}

} // namespace

class TestEntryModes : public QObject {
    Q_OBJECT
private slots:
    void init() { resetWorld(); }

    void intervalsKeepPeriodsResults() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillTwoRows(frm);
        const QString pref = frm.Text8->text();
        QCOMPARE(pref, total(4, 6, 0));
        QTest::keyClick(focused(), Qt::Key_I, Qt::ControlModifier);
        QVERIFY(frm.SelInterval->isChecked());
        QVERIFY(!frm.SelPeriod->isChecked());
        QCOMPARE(frm.Text4[0]->text(), QStringLiteral("04-00-00"));
        QCOMPARE(frm.Text4[1]->text(), QStringLiteral("00-06-00"));
        QCOMPARE(frm.Text8->text(), pref);
        // Hidden, not cleared.
        QCOMPARE(frm.Text1[0]->text(), QStringLiteral("01.01.2000"));
        QCOMPARE(frm.Text5[1]->text(), QStringLiteral("00-06-00"));
        for (QWidget* w : {static_cast<QWidget*>(frm.Label1), static_cast<QWidget*>(frm.Label2),
                           static_cast<QWidget*>(frm.Label3), static_cast<QWidget*>(frm.Label9[0]),
                           static_cast<QWidget*>(frm.Label9[1]), static_cast<QWidget*>(frm.Text7),
                           static_cast<QWidget*>(frm.Text1[4]), static_cast<QWidget*>(frm.Text2[4]),
                           static_cast<QWidget*>(frm.Text3[4]), static_cast<QWidget*>(frm.Text5[4]),
                           static_cast<QWidget*>(frm.Label5[4])})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        for (QWidget* w :
             {static_cast<QWidget*>(frm.Text8), static_cast<QWidget*>(frm.Text9),
              static_cast<QWidget*>(frm.Label6[0]), static_cast<QWidget*>(frm.Label6[1]),
              static_cast<QWidget*>(frm.Text4[4]), static_cast<QWidget*>(frm.Label8[4]),
              static_cast<QWidget*>(frm.Command3)})
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QVERIFY(!frm.Text4[4]->locked());
        QVERIFY(!frm.Raschet->isEnabled());
        QVERIFY(!frm.SaveFile->isEnabled());
        QVERIFY(!frm.OpenFile->isEnabled());
        QVERIFY(frm.Text4[0]->hasFocus()); // the start date it was in is hidden
    }

    void typedIntervalsReachTheTotal_data() {
        QTest::addColumn<QStringList>("intervals");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one added to periods")
            << QStringList{"", "", "", "01-06-00"} << total(6, 0, 0);
        QTest::newRow("two intervals") << QStringList{"00-08-00", "00-07-20"} << total(1, 3, 20);
        QTest::newRow("not by the positions")
            << QStringList{"5-3-12", "00-00-00"} << total(5, -1, 0);
    }
    void typedIntervalsReachTheTotal() {
        QFETCH(QStringList, intervals);
        QFETCH(QString, expected);
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillTwoRows(frm);
        frm.SelInterval->trigger();
        for (int r = 0; r < intervals.size(); ++r) {
            if (intervals[r].isEmpty()) continue;
            kv::TextBox* box = frm.Text4[size_t(r)];
            QVERIFY(focusOn(box));
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
            typeKeys(intervals[r]);
            QCOMPARE(box->text(), intervals[r]);
        }
        QVERIFY(focusOn(frm.Text6)); // leaving the last interval
        QCOMPARE(frm.Text8->text(), expected);
        QVERIFY(!frm.Text7->isVisible());
        QCOMPARE(frm.Text7->text(), total(2, 6, 0)); // the calendar total of the periods
    }

    void intervalsLimitTypingToEight() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        frm.SelInterval->trigger();
        QVERIFY(focusOn(frm.Text4[2]));
        typeKeys(QStringLiteral("01-02-0304"));
        QCOMPARE(frm.Text4[2]->text(), QStringLiteral("01-02-03"));
    }

    // Totals steps change no visibility in the intervals mode.
    void intervalsShowNoTotalsOfPeriods() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        frm.SelInterval->trigger();
        QVERIFY(frm.Text8->isVisible());
        QVERIFY(focusOn(frm.Text4[0]));
        typeKeys(QStringLiteral("02-00-00"));
        QVERIFY(focusOn(frm.Text4[1]));
        QCOMPARE(frm.Text8->text(), total(2, 0, 0));
        QCOMPARE(frm.Text9->text(), QStringLiteral("2 лет            0 месяцев  0 дней"));
        QVERIFY(!frm.Text7->isVisible());
        QVERIFY(!frm.Text9->isVisible());
        QVERIFY(!frm.Label6[0]->isVisible());
    }

    void backToPeriodsRecalculates() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillTwoRows(frm);
        frm.SelInterval->trigger();
        for (int r : {0, 5}) {
            QVERIFY(focusOn(frm.Text4[size_t(r)]));
            QTest::keyClick(frm.Text4[size_t(r)], Qt::Key_A, Qt::ControlModifier);
            typeKeys(QStringLiteral("09-09-09"));
        }
        QTest::keyClick(focused(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(frm.SelPeriod->isChecked());
        QVERIFY(!frm.SelInterval->isChecked());
        QCOMPARE(frm.Text4[0]->text(), QStringLiteral("04-00-00")); // from its dates
        QCOMPARE(frm.Text4[5]->text(), QString());                  // no dates, nothing
        QCOMPARE(frm.Text8->text(), total(4, 6, 0));
        for (int r = 0; r < kavelta::kRows; ++r) {
            QVERIFY(frm.Text4[size_t(r)]->locked());
            QVERIFY(frm.Text1[size_t(r)]->isVisible());
            QVERIFY(frm.Label5[size_t(r)]->isVisible());
        }
        QVERIFY(frm.Label1->isVisible());
        QVERIFY(frm.Text7->isVisible());
        QVERIFY(frm.Raschet->isEnabled());
        QVERIFY(frm.SaveFile->isEnabled());
        QVERIFY(frm.OpenFile->isEnabled());
    }

    void periodsChosenAgainEvaluatesAgain() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillTwoRows(frm);
        quietly(frm.Text4[1], QStringLiteral("stale"));
        frm.SelPeriod->trigger();
        QVERIFY(frm.SelPeriod->isChecked());
        QCOMPARE(frm.Text4[1]->text(), QStringLiteral("00-06-00"));
    }

    // The date button and Ctrl+D write today into the hidden date field last visited, move
    // the focus nowhere hidden, and recalculate every row from its dates.
    void dateKeysInIntervalsMode_data() {
        QTest::addColumn<bool>("button");
        QTest::newRow("Ctrl+D") << false;
        QTest::newRow("date button") << true;
    }
    void dateKeysInIntervalsMode() {
        QFETCH(bool, button);
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillTwoRows(frm);
        QVERIFY(focusOn(frm.Text2[3]));
        frm.SelInterval->trigger();
        QVERIFY(focusOn(frm.Text4[4]));
        typeKeys(QStringLiteral("07-00-00"));
        QCOMPARE(frm.CurRow, 4);
        QCOMPARE(frm.CurField, 2);
        if (button)
            QTest::mouseClick(frm.Command3, Qt::LeftButton);
        else
            QTest::keyClick(focused(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(frm.Text2[4]->text(), kToday);
        QVERIFY(focused() == frm.Text4[4] || focused() == frm.Command3);
        QCOMPARE(frm.Text4[4]->text(), QString()); // no start date in that row
        QCOMPARE(frm.Text4[0]->text(), QStringLiteral("04-00-00"));
        QCOMPARE(frm.Text8->text(), total(4, 6, 0));
        QVERIFY(!frm.Text7->isVisible());
        // Still typing intervals afterwards.
        QVERIFY(focusOn(frm.Text4[6]));
        typeKeys(QStringLiteral("01-00-00"));
        QVERIFY(focusOn(frm.Text4[7]));
        QCOMPARE(frm.Text8->text(), total(5, 6, 0));
    }
};

KV_TEST_MAIN(TestEntryModes)
#include "test_entry_modes.moc"
