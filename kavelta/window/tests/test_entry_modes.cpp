#include "test_entry_support.h"

#include <QLabel>
#include <QPushButton>

using namespace entrytest;

namespace {

// With dismissal-day counting off, the lengths are exact: row 0 runs two years at coefficient 2,
// giving 04-00-00, and row 1 runs six months at 1, giving 00-06-00. The preferential total is
// therefore 4 years 6 months, as the first test checks.
void fillTwoRows(ServiceFrm& frm) {
    frm.calculation().setDismissalDayCounts(false);
    fillQuietly(frm, 0, QStringLiteral("01.01.2000"), QStringLiteral("01.01.2002"),
                QStringLiteral("2"));
    fillQuietly(frm, 1, QStringLiteral("01.01.2002"), QStringLiteral("01.07.2002"),
                QStringLiteral("1"));
    // The rows were filled without change handling, so nothing is evaluated until Raschet
    // recalculates every row.
    ui(frm).Raschet->trigger();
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
        // The total is kept from before the switch, to prove that entering the intervals mode
        // leaves Text8 as it was.
        const QString pref = ui(frm).Text8->text();
        QCOMPARE(pref, total(4, 6, 0));
        QTest::keyClick(focused(), Qt::Key_I, Qt::ControlModifier);
        QVERIFY(ui(frm).SelInterval->isChecked());
        QVERIFY(!ui(frm).SelPeriod->isChecked());
        // The lengths worked out in the periods mode carry over as the starting intervals.
        QCOMPARE(ui(frm).Text4[0]->text(), QStringLiteral("04-00-00"));
        QCOMPARE(ui(frm).Text4[1]->text(), QStringLiteral("00-06-00"));
        QCOMPARE(ui(frm).Text8->text(), pref);
        // Hidden, not cleared.
        QCOMPARE(ui(frm).Text1[0]->text(), QStringLiteral("01.01.2000"));
        QCOMPARE(ui(frm).Text5[1]->text(), QStringLiteral("00-06-00"));
        // Right after the switch, the date columns, their labels, the calendar total Text7 and row
        // 4's other columns are hidden. Only the interval boxes and the preferential totals remain
        // visible.
        for (QWidget* w :
             {static_cast<QWidget*>(ui(frm).Label1), static_cast<QWidget*>(ui(frm).Label2),
              static_cast<QWidget*>(ui(frm).Label3), static_cast<QWidget*>(ui(frm).Label9[0]),
              static_cast<QWidget*>(ui(frm).Label9[1]), static_cast<QWidget*>(ui(frm).Text7),
              static_cast<QWidget*>(ui(frm).Text1[4]), static_cast<QWidget*>(ui(frm).Text2[4]),
              static_cast<QWidget*>(ui(frm).Text3[4]), static_cast<QWidget*>(ui(frm).Text5[4]),
              static_cast<QWidget*>(ui(frm).Label5[4])})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        for (QWidget* w :
             {static_cast<QWidget*>(ui(frm).Text8), static_cast<QWidget*>(ui(frm).Text9),
              static_cast<QWidget*>(ui(frm).Label6[0]), static_cast<QWidget*>(ui(frm).Label6[1]),
              static_cast<QWidget*>(ui(frm).Text4[4]), static_cast<QWidget*>(ui(frm).Label8[4]),
              static_cast<QWidget*>(ui(frm).Command3)})
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        // Text4 is unlocked so that intervals can be typed, and the actions that need dates are
        // disabled.
        QVERIFY(!ui(frm).Text4[4]->locked());
        QVERIFY(!ui(frm).Raschet->isEnabled());
        QVERIFY(!ui(frm).SaveFile->isEnabled());
        QVERIFY(!ui(frm).OpenFile->isEnabled());
        QVERIFY(ui(frm).Text4[0]->hasFocus()); // the start date it was in is hidden
    }

    void typedIntervalsReachTheTotal_data() {
        QTest::addColumn<QStringList>("intervals");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("one added to periods") << QStringList{"", "", "", "01-06-00"} << total(6, 0, 0);
        // 8 months plus 7 months 20 days is 15 months 20 days, which carries to 1 year 3 months 20
        // days.
        QTest::newRow("two intervals") << QStringList{"00-08-00", "00-07-20"} << total(1, 3, 20);
        // clang-format on
        // Typed naturally: the three numbers between any separators.
        // clang-format off
        QTest::newRow("single digits with dashes") << QStringList{"5-3-12", "00-00-00"} << total(5, 3, 12);
        QTest::newRow("dots") << QStringList{"5.3.12", "0"} << total(5, 3, 12);
        QTest::newRow("blanks") << QStringList{"5 3 12", "0"} << total(5, 3, 12);
        // 5-3-12 plus 1-2-3 gives 6-5-15. The separator in each box does not matter.
        QTest::newRow("two-digit form with other separators") << QStringList{"05.03.12", "1 02 3"} << total(6, 5, 15);
        QTest::newRow("signed text read as before") << QStringList{"-1-11-25", "02-00-00"} << total(1, 11, 25);
        // clang-format on
    }
    void typedIntervalsReachTheTotal() {
        QFETCH(QStringList, intervals);
        QFETCH(QString, expected);
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillTwoRows(frm);
        ui(frm).SelInterval->trigger();
        for (int r = 0; r < intervals.size(); ++r) {
            // An empty entry leaves the interval carried over from the periods mode in that row.
            if (intervals[r].isEmpty()) continue;
            kv::TextBox* box = ui(frm).Text4[size_t(r)];
            QVERIFY(focusOn(box));
            // Ctrl+A followed by Delete empties the box, so the typed keys do not join its old
            // text.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
            typeKeys(intervals[r]);
            // The box keeps the text exactly as typed, because separators are not rewritten.
            QCOMPARE(box->text(), intervals[r]);
        }
        // Moving the focus away from the last typed box brings the total up to date.
        QVERIFY(focusOn(ui(frm).Text6)); // leaving the last interval
        QCOMPARE(ui(frm).Text8->text(), expected);
        QVERIFY(!ui(frm).Text7->isVisible());
        // Text7 is hidden but still holds the dates' calendar sum: two years plus six months, with
        // dismissal-day counting off.
        QCOMPARE(ui(frm).Text7->text(), total(2, 6, 0)); // the calendar total of the periods
    }

    void intervalsLimitTypingToEight() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        ui(frm).SelInterval->trigger();
        QVERIFY(focusOn(ui(frm).Text4[2]));
        typeKeys(QStringLiteral("01-02-0304"));
        // The ten typed characters are cut to the first eight.
        QCOMPARE(ui(frm).Text4[2]->text(), QStringLiteral("01-02-03"));
    }

    // Totals steps change no visibility in the intervals mode.
    void intervalsShowNoTotalsOfPeriods() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        ui(frm).SelInterval->trigger();
        QVERIFY(ui(frm).Text8->isVisible());
        QVERIFY(focusOn(ui(frm).Text4[0]));
        typeKeys(QStringLiteral("02-00-00"));
        QVERIFY(focusOn(ui(frm).Text4[1]));
        QCOMPARE(ui(frm).Text8->text(), total(2, 0, 0));
        // Typing fills Text9 even though it stays hidden, together with Text7 and Label6[0].
        QCOMPARE(ui(frm).Text9->text(), QStringLiteral("2 лет            0 месяцев  0 дней"));
        QVERIFY(!ui(frm).Text7->isVisible());
        QVERIFY(!ui(frm).Text9->isVisible());
        QVERIFY(!ui(frm).Label6[0]->isVisible());
    }

    void backToPeriodsRecalculates() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillTwoRows(frm);
        ui(frm).SelInterval->trigger();
        // Row 0 has dates and row 5 has none. Ctrl+A selects the box, so the typed interval
        // replaces its text.
        for (int r : {0, 5}) {
            QVERIFY(focusOn(ui(frm).Text4[size_t(r)]));
            QTest::keyClick(ui(frm).Text4[size_t(r)], Qt::Key_A, Qt::ControlModifier);
            typeKeys(QStringLiteral("09-09-09"));
        }
        QTest::keyClick(focused(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(ui(frm).SelPeriod->isChecked());
        QVERIFY(!ui(frm).SelInterval->isChecked());
        // The value typed into row 0 is thrown away and replaced by the value worked out from its
        // dates.
        QCOMPARE(ui(frm).Text4[0]->text(), QStringLiteral("04-00-00")); // from its dates
        QCOMPARE(ui(frm).Text4[5]->text(), QString());                  // no dates, nothing
        QCOMPARE(ui(frm).Text8->text(), total(4, 6, 0));
        // Every interval box is locked again, and every row's date column is shown again.
        for (int r = 0; r < kavelta::kRows; ++r) {
            QVERIFY(ui(frm).Text4[size_t(r)]->locked());
            QVERIFY(ui(frm).Text1[size_t(r)]->isVisible());
            QVERIFY(ui(frm).Label5[size_t(r)]->isVisible());
        }
        QVERIFY(ui(frm).Label1->isVisible());
        QVERIFY(ui(frm).Text7->isVisible());
        QVERIFY(ui(frm).Raschet->isEnabled());
        QVERIFY(ui(frm).SaveFile->isEnabled());
        QVERIFY(ui(frm).OpenFile->isEnabled());
    }

    void periodsChosenAgainEvaluatesAgain() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillTwoRows(frm);
        // The value is planted without change handling, so only a re-evaluation can replace it.
        quietly(ui(frm).Text4[1], QStringLiteral("stale"));
        ui(frm).SelPeriod->trigger();
        QVERIFY(ui(frm).SelPeriod->isChecked());
        // Choosing periods while already in that mode still recalculates, which restores row 1's
        // six months.
        QCOMPARE(ui(frm).Text4[1]->text(), QStringLiteral("00-06-00"));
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
        // Visiting the end date before the switch makes End the last visited kind of date field.
        QVERIFY(focusOn(ui(frm).Text2[3]));
        ui(frm).SelInterval->trigger();
        QVERIFY(focusOn(ui(frm).Text4[4]));
        typeKeys(QStringLiteral("07-00-00"));
        // The current row follows the focus to row 4, while the kind of date field stays End.
        QCOMPARE(frm.currentRow(), 4);
        QCOMPARE(frm.currentDateField(), std::optional(kavelta::DateField::End));
        if (button)
            QTest::mouseClick(ui(frm).Command3, Qt::LeftButton);
        else
            QTest::keyClick(focused(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(ui(frm).Text2[4]->text(), kToday);
        QVERIFY(focused() == ui(frm).Text4[4] || focused() == ui(frm).Command3);
        // Row 4 has an end date but no start date, so recalculating from dates empties the typed
        // 07-00-00.
        QCOMPARE(ui(frm).Text4[4]->text(), QString()); // no start date in that row
        QCOMPARE(ui(frm).Text4[0]->text(), QStringLiteral("04-00-00"));
        // With row 4 emptied, only the lengths from fillTwoRows remain, giving 4-6-0.
        QCOMPARE(ui(frm).Text8->text(), total(4, 6, 0));
        QVERIFY(!ui(frm).Text7->isVisible());
        // Still typing intervals afterwards.
        QVERIFY(focusOn(ui(frm).Text4[6]));
        // The mode is still intervals, so 01-00-00 typed in row 6 adds one year to 4-6-0.
        typeKeys(QStringLiteral("01-00-00"));
        QVERIFY(focusOn(ui(frm).Text4[7]));
        QCOMPARE(ui(frm).Text8->text(), total(5, 6, 0));
    }
};

KV_TEST_MAIN(TestEntryModes)
#include "test_entry_modes.moc"
