/*
 * Drives the row evaluation of the entry window through its own fields and checks what lands in
 * the boxes. Each test builds a ServiceFrm, opens it and writes dates and a coefficient into a row
 * with fillQuietly or quietly. It then calls evaluateRow, evaluateCalendar or the Raschet action
 * and reads back the calendar length (Text5), the preferential length (Text4) and the calendar,
 * preferential and net totals (Text7, Text8, Text9). The data-driven tests feed their _data rows
 * through QFETCH in the order the columns were added. messagesShown counts the messages put before
 * the clerk.
 */
#include "kavelta/calc/tests/workedexamples.h"
#include "test_entry_support.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace entrytest;

class TestEntryEvaluate : public QObject {
    Q_OBJECT
private slots:
    // Qt runs this before every test function and every data row, so a test that stores TipPredpr
    // or changes options does not leave that state for the next.
    void init() { resetWorld(); }

    // The worked examples through the fields of the window.
    void evaluatesRow_data() {
        // The rows added below must give seven values in the order evaluatesRow fetches them:
        // start, end, coefficient, dayout, kof05, calendar, preferential.
        kaveltatest::addRowColumns();
        for (const kaveltatest::WorkedExample& e : kaveltatest::kWorkedExamples)
            kaveltatest::newRow(e);
        // clang-format off
        QTest::newRow("K 0") << "01.01.2000" << "01.01.2003" << "0" << false << false << "03-00-00" << "00-00-00";
        // A two-digit year leaves the start date unfinished, so both lengths are expected to come
        // out empty rather than evaluated.
        QTest::newRow("8-character dates") << "01.01.99" << "01.01.2000" << "1" << false << false << "" << "";
        // 0.7 × 36 months = 25.2 months, i.e. 2 years 1 month and 0.2 of a month, shown as 6 days:
        // 02-01-06.
        QTest::newRow("exact 0.7 x 3 years") << "01.01.2000" << "01.01.2003" << "0.7" << false << false << "03-00-00" << "02-01-06";
        // clang-format on
    }
    // Row 4 is used so that a row other than the current one is evaluated. Both options are set
    // explicitly, so the expected texts do not depend on the menu defaults.
    void evaluatesRow() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, coefficient);
        QFETCH(bool, dayout);
        QFETCH(bool, kof05);
        QFETCH(QString, calendar);
        QFETCH(QString, preferential);
        ServiceFrm frm;
        QVERIFY(open(frm));
        frm.calculation().setDismissalDayCounts(dayout);
        frm.calculation().setStudyCap(kof05);
        fillQuietly(frm, 4, start, end, coefficient);
        // A stale preferential text proves that evaluateRow overwrites the box in every case,
        // including the clearing in the unfinished-date row.
        quietly(ui(frm).Text4[4], QStringLiteral("stale"));
        frm.calculation().evaluateRow(4);
        QCOMPARE(ui(frm).Text5[4]->text(), calendar);
        QCOMPARE(ui(frm).Text4[4]->text(), preferential);
        QCOMPARE(messagesShown(), 0);
    }

    // An empty coefficient is written back as "1" before the row is worked out. 01.01.2000 to
    // 01.07.2001 without the dismissal day is 1 year 6 months, and that is the preferential length
    // and total.
    void emptyCoefficientBecomesOne() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        frm.calculation().setDismissalDayCounts(false);
        fillQuietly(frm, 0, "01.01.2000", "01.07.2001", "");
        frm.calculation().evaluateRow(0);
        QCOMPARE(ui(frm).Text3[0]->text(), QStringLiteral("1"));
        QCOMPARE(ui(frm).Text4[0]->text(), QStringLiteral("01-06-00"));
        QCOMPARE(ui(frm).Text8->text(), total(1, 6, 0));
    }

    // A period that ends before it starts: however often one action evaluates the row, the
    // clerk is told once, when the action is over.
    void periodMessages_data() {
        // Every row uses a start date after its end date. The calendar length is the same negative
        // text for all of them, and only the preferential text changes with the coefficient.
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<QString>("preferential");
        // clang-format off
        QTest::newRow("whole") << "1" << "-1-11-25";
        QTest::newRow("one-place") << "1.5" << "-1-11-22";
        QTest::newRow("general") << "1.25" << "00-00--7";
        // clang-format on
        // The coefficient set to "1" evaluates the row once through before the evaluation
        // that set it goes on: still one message.
        // clang-format off
        QTest::newRow("empty coefficient") << "" << "-1-11-25";
        // clang-format on
    }
    void periodMessages() {
        QFETCH(QString, coefficient);
        QFETCH(QString, preferential);
        ServiceFrm frm;
        QVERIFY(open(frm));
        frm.calculation().setDismissalDayCounts(false);
        fillQuietly(frm, 2, "10.05.2000", "05.05.2000", coefficient);
        frm.calculation().evaluateRow(2);
        QCOMPARE(messagesShown(), 0); // the evaluation never waits for the clerk
        // The error message is queued and shown only when the event loop turns, after the
        // evaluation has written its results.
        QCoreApplication::processEvents();
        QCOMPARE(messagesShown(), 1);
        QCOMPARE(ui(frm).Text5[2]->text(), QStringLiteral("-1-11-25"));
        QCOMPARE(ui(frm).Text4[2]->text(), preferential);
        const kv::ShownMessage m = kv::MessageBox::shown().first();
        QCOMPARE(m.prompt, QStringLiteral("Ошибка. Неверно введен период (строка 3)."));
        QCOMPARE(m.title, QStringLiteral("Ошибка!"));
        QCOMPARE(m.buttons, kv::Buttons::Ok); // it informs: the evaluation goes on
        kv::MessageBox::clear();
        // A full recalculation evaluates the bad row again, and it still raises exactly one
        // message for the whole action.
        ui(frm).Raschet->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(messagesShown(), 1);
        QCOMPARE(ui(frm).Text4[2]->text(), preferential);
    }

    // Cutting the end date back to eight characters makes the row unfinished. Its two lengths are
    // emptied and the totals fall back to zero, with no message.
    void unfinishedRowClearsSilently() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillQuietly(frm, 1, "01.01.2000", "01.01.2001", "1");
        frm.calculation().evaluateRow(1);
        QVERIFY(!ui(frm).Text4[1]->text().isEmpty());
        quietly(ui(frm).Text2[1], QStringLiteral("01.01.20"));
        frm.calculation().evaluateRow(1);
        QCOMPARE(ui(frm).Text4[1]->text(), QString());
        QCOMPARE(ui(frm).Text5[1]->text(), QString());
        QCOMPARE(ui(frm).Text7->text(), kTotalZero);
        QCOMPARE(ui(frm).Text8->text(), kTotalZero);
        QCOMPARE(messagesShown(), 0);
    }

    // Before any calculation the totals and their labels are hidden. One Raschet on an empty grid
    // shows them all with the zero texts.
    void emptyGridTotals() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        for (QWidget* w :
             {static_cast<QWidget*>(ui(frm).Text7), static_cast<QWidget*>(ui(frm).Text8),
              static_cast<QWidget*>(ui(frm).Text9), static_cast<QWidget*>(ui(frm).Label6[0]),
              static_cast<QWidget*>(ui(frm).Label9[1])})
            QVERIFY(!w->isVisible());
        ui(frm).Raschet->trigger();
        QCOMPARE(ui(frm).Text7->text(), kTotalZero);
        QCOMPARE(ui(frm).Text8->text(), kTotalZero);
        QCOMPARE(ui(frm).Text9->text(), kNetZero);
        for (QWidget* w :
             {static_cast<QWidget*>(ui(frm).Text7), static_cast<QWidget*>(ui(frm).Text8),
              static_cast<QWidget*>(ui(frm).Text9), static_cast<QWidget*>(ui(frm).Label6[0]),
              static_cast<QWidget*>(ui(frm).Label6[1]), static_cast<QWidget*>(ui(frm).Label9[0]),
              static_cast<QWidget*>(ui(frm).Label9[1])})
            QVERIFY(w->isVisible());
    }

    // 11 months 20 days plus 15 days is 11 months 35 days. That carries to 12 months 5 days and
    // then to 1 year 0 months 5 days, both in the box and in the stored total.
    void prefTotalsCarry() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        quietly(ui(frm).Text4[0], QStringLiteral("00-11-20"));
        quietly(ui(frm).Text4[7], QStringLiteral("00-00-15"));
        frm.calculation().preferentialTotals(0);
        QCOMPARE(ui(frm).Text8->text(), total(1, 0, 5));
        QCOMPARE(frm.calculation().preferentialTotal().years, kavelta::Decimal(1, 0));
        QCOMPARE(frm.calculation().preferentialTotal().days, kavelta::Decimal(5, 0));
        QVERIFY(ui(frm).Text8->isVisible());
        QVERIFY(!ui(frm).Text9->isVisible()); // the net box comes with the first calendar total
    }

    // Under the civil enterprise type, the 0.5 study coefficient halves only the preferential
    // length (5 years to 2-06-00). The calendar column keeps 05-00-00, so the net comes out 30
    // months short, shown as -900 days.
    void studyUnderCivilEnterprise() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        frm.calculation().setDismissalDayCounts(false);
        fillQuietly(frm, 0, "01.01.2000", "01.01.2005", "0.5");
        frm.calculation().evaluateRow(0);
        QCOMPARE(ui(frm).Text5[0]->text(), QStringLiteral("05-00-00"));
        QCOMPARE(ui(frm).Text7->text(), total(5, 0, 0));
        QCOMPARE(ui(frm).Text8->text(), total(2, 6, 0));
        QCOMPARE(ui(frm).Text9->text(), QStringLiteral("0 лет            0 месяцев  -900 дней"));
    }

    void studyUnderPowerStructures_data() {
        // Both ways of choosing power structures must give the same result: the stored TipPredpr
        // value "0" and the Sila menu action.
        QTest::addColumn<bool>("fromStore");
        QTest::newRow("stored setting") << true;
        QTest::newRow("menu") << false;
    }
    void studyUnderPowerStructures() {
        QFETCH(bool, fromStore);
        if (fromStore)
            kavelta::SettingsStore().setValue(QStringLiteral("TipPredpr"), QStringLiteral("0"));
        ServiceFrm frm;
        QVERIFY(open(frm));
        if (!fromStore) ui(frm).Sila->trigger();
        QCOMPARE(frm.calculation().enterprise(), kavelta::Enterprise::Power);
        frm.calculation().setDismissalDayCounts(false);
        fillQuietly(frm, 0, "01.01.2000", "01.01.2005", "0.5");
        frm.calculation().evaluateRow(0);
        // Under power structures the study row's calendar length is the capped 2-06-00 too, so the
        // calendar and preferential totals match.
        QCOMPARE(ui(frm).Text5[0]->text(), QStringLiteral("02-06-00"));
        QCOMPARE(ui(frm).Text4[0]->text(), QStringLiteral("02-06-00"));
        QCOMPARE(ui(frm).Text7->text(), ui(frm).Text8->text());
        QCOMPARE(ui(frm).Text7->text(), total(2, 6, 0));
    }

    void powerStudyAndSecondRow() {
        // Calendar total 2y6m + 1y = 3y6m; preferential 2y6m + 2y = 4y6m. Evaluating the rows one
        // at a time afterwards must keep those sums and not recount the study row at full length.
        kavelta::SettingsStore().setValue(QStringLiteral("TipPredpr"), QStringLiteral("0"));
        ServiceFrm frm;
        QVERIFY(open(frm));
        frm.calculation().setDismissalDayCounts(false);
        fillQuietly(frm, 0, "01.01.2000", "01.01.2005", "0.5");
        fillQuietly(frm, 1, "01.01.2005", "01.01.2006", "2");
        ui(frm).Raschet->trigger();
        // Visiting the study row leaves the calendar total the sum of the calendar column.
        frm.calculation().evaluateRow(0);
        QCOMPARE(ui(frm).Text7->text(), total(3, 6, 0));
        frm.calculation().evaluateRow(1);
        QCOMPARE(ui(frm).Text7->text(), total(3, 6, 0));
        QCOMPARE(ui(frm).Text8->text(), total(4, 6, 0));
    }

    // The study rule of the calendar total covers every row, not only the first.
    void studyRuleCoversEveryRow() {
        // Rows 0, 3 and 6 are spread out on purpose, so the second study row (row 6, 2 years × 0.5
        // = 1 year) is not the first filled row.
        kavelta::SettingsStore().setValue(QStringLiteral("TipPredpr"), QStringLiteral("0"));
        ServiceFrm frm;
        QVERIFY(open(frm));
        frm.calculation().setDismissalDayCounts(false);
        fillQuietly(frm, 0, "01.01.1999", "01.01.2000", "2");
        fillQuietly(frm, 3, "01.01.2000", "01.01.2005", "0.5");
        fillQuietly(frm, 6, "01.01.2010", "01.01.2012", "0.5");
        ui(frm).Raschet->trigger();
        QCOMPARE(ui(frm).Text7->text(), total(4, 6, 0)); // 1 + 2.5 + 1
        frm.calculation().evaluateCalendar(3); // writes the calendar length 05-00-00 first
        QCOMPARE(ui(frm).Text5[3]->text(), QStringLiteral("02-06-00"));
        QCOMPARE(ui(frm).Text5[6]->text(), QStringLiteral("01-00-00"));
        QCOMPARE(ui(frm).Text7->text(), total(4, 6, 0));
    }

    void dateButtonRightAfterStart() {
        // On opening, row 0's start field is current, so the date button writes today there and
        // then recalculates every row.
        ServiceFrm frm;
        QVERIFY(open(frm));
        QCOMPARE(frm.currentRow(), 0);
        QCOMPARE(frm.currentDateField(), std::optional(kavelta::DateField::Start));
        fillQuietly(frm, 0, "", "01.01.2030", "2");
        fillQuietly(frm, 5, "01.01.2000", "01.01.2001", "1");
        QTest::mouseClick(ui(frm).Command3, Qt::LeftButton);
        QCOMPARE(ui(frm).Text1[0]->text(), kToday);
        // Every row recalculated, the untouched ones included.
        QCOMPARE(ui(frm).Text4[0]->text(), QStringLiteral("06-01-08"));
        QCOMPARE(ui(frm).Text5[5]->text(), QStringLiteral("01-00-01"));
        QCOMPARE(ui(frm).Text8->text(), total(7, 1, 9));
    }

    // An option the clerk chooses applies to every row at once.
    void optionsRecalculateEveryRow() {
        // The defaults are dayout on and kof05 off. Turning dayout off drops the counted dismissal
        // day (05-10-01 to 05-10-00). kof05 cuts the study row's 2y11m preferential length to
        // 2y6m. gragd brings back the full 5y10m calendar total.
        ServiceFrm frm;
        QVERIFY(open(frm));
        QVERIFY(ui(frm).dayout->isChecked());
        QVERIFY(!ui(frm).kof05->isChecked());
        fillQuietly(frm, 0, "01.09.1990", "01.07.1996", "0.5");
        frm.calculation().evaluateRow(0);
        QCOMPARE(ui(frm).Text5[0]->text(), QStringLiteral("05-10-01"));
        QCOMPARE(ui(frm).Text4[0]->text(), QStringLiteral("02-11-00"));
        ui(frm).dayout->trigger();
        QCOMPARE(ui(frm).Text5[0]->text(), QStringLiteral("05-10-00"));
        QCOMPARE(ui(frm).Text4[0]->text(), QStringLiteral("02-11-00"));
        ui(frm).kof05->trigger();
        QCOMPARE(ui(frm).Text5[0]->text(), QStringLiteral("05-10-00"));
        QCOMPARE(ui(frm).Text4[0]->text(), QStringLiteral("02-06-00"));
        QCOMPARE(ui(frm).Text8->text(), total(2, 6, 0));
        ui(frm).Sila->trigger();
        // Under power structures the study row counts its capped length in both columns.
        QCOMPARE(ui(frm).Text5[0]->text(), QStringLiteral("02-06-00"));
        QCOMPARE(ui(frm).Text7->text(), total(2, 6, 0));
        ui(frm).gragd->trigger();
        QCOMPARE(ui(frm).Text7->text(), total(5, 10, 0));
    }

    // Long calendar totals: the net is computed and shown over any number of years, and the
    // year count is kept whatever its size.
    void longTotalsStayCurrent() {
        // Five rows of 60 years give 300 calendar years and, at ×2, 600 preferential, so the net
        // is 300. Setting row 0 to coefficient 1 takes 60 years off the preferential total,
        // leaving 240.
        ServiceFrm frm;
        QVERIFY(open(frm));
        frm.calculation().setDismissalDayCounts(false);
        for (int r = 0; r < 5; ++r)
            fillQuietly(frm, r, "01.01.1700", "01.01.1760", "2");
        ui(frm).Raschet->trigger();
        QCOMPARE(ui(frm).Text7->text(), total(300, 0, 0));
        QCOMPARE(frm.calculation().calendarTotal().years, kavelta::Decimal(300, 0));
        QCOMPARE(ui(frm).Text8->text(), total(600, 0, 0));
        QCOMPARE(ui(frm).Text9->text(), QStringLiteral("300 лет            0 месяцев  0 дней"));
        quietly(ui(frm).Text3[0], QStringLiteral("1"));
        frm.calculation().evaluateRow(0);
        QCOMPARE(ui(frm).Text9->text(), QStringLiteral("240 лет            0 месяцев  0 дней"));
    }

    // A coefficient of 3 over 40 years shows 120 years and counts them all in the totals.
    void threeDigitYearsCountWhole() {
        // 40 years × 3 = 120 years, which needs a three-digit year field. The net is 120 − 40 =
        // 80.
        ServiceFrm frm;
        QVERIFY(open(frm));
        frm.calculation().setDismissalDayCounts(false);
        fillQuietly(frm, 0, "01.01.1960", "01.01.2000", "3");
        frm.calculation().evaluateRow(0);
        QCOMPARE(ui(frm).Text4[0]->text(), QStringLiteral("120-00-00"));
        QCOMPARE(ui(frm).Text8->text(), total(120, 0, 0));
        QCOMPARE(ui(frm).Text9->text(), QStringLiteral("80 лет            0 месяцев  0 дней"));
    }

    void ukrainianTotals() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        frm.calculation().setLanguage((true) ? kavelta::Language::Ukrainian
                                             : kavelta::Language::Russian);
        frm.calculation().setDismissalDayCounts(false);
        fillQuietly(frm, 0, "01.01.2000", "01.01.2001", "2");
        frm.calculation().evaluateRow(0);
        // The totals pad each count to two digits, while the net below shows the counts unpadded.
        QCOMPARE(ui(frm).Text7->text(), QStringLiteral("01 рокiв         00 мiсяцiв  00 днів"));
        QCOMPARE(ui(frm).Text8->text(), QStringLiteral("02 рокiв         00 мiсяцiв  00 днів"));
        QCOMPARE(ui(frm).Text9->text(), QStringLiteral("1 рокiв            0 мiсяцiв  0 днів"));
    }

    // The padded total texts show years, months and days on lines of their own.
    void totalsShowThreeLines_data() {
        // In the "empty" row below, the end date "01.01" is unfinished, so the totals show their
        // zero texts.
        QTest::addColumn<bool>("ukrainian");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<int>("boxWidth"); // 0: as designed
        // clang-format off
        QTest::newRow("russian") << false << "20.07.2012" << "2" << 0;
        QTest::newRow("ukrainian") << true << "20.07.2012" << "2" << 0;
        QTest::newRow("zero net") << false << "20.07.2012" << "1" << 0;
        QTest::newRow("negative net") << false << "01.01.2005" << "0.5" << 0;
        QTest::newRow("empty") << false << "01.01" << "1" << 0;
        QTest::newRow("long") << false << "01.01.2100" << "3" << 0;
        // clang-format on
        // Boxes wide enough to hold two groups on a line still show one a line.
        // clang-format off
        QTest::newRow("wide boxes") << false << "20.07.2012" << "1" << 400;
        QTest::newRow("wide boxes, ukrainian") << true << "20.07.2012" << "2" << 400;
        // clang-format on
    }
    void totalsShowThreeLines() {
        QFETCH(bool, ukrainian);
        QFETCH(QString, end);
        QFETCH(QString, coefficient);
        QFETCH(int, boxWidth);
        ServiceFrm frm;
        QVERIFY(open(frm));
        frm.calculation().setLanguage((ukrainian) ? kavelta::Language::Ukrainian
                                                  : kavelta::Language::Russian);
        if (boxWidth > 0) {
            for (kv::MultiLineBox* box : {ui(frm).Text7, ui(frm).Text8, ui(frm).Text9})
                box->resize(boxWidth, box->height());
        }
        fillQuietly(frm, 0, QStringLiteral("01.01.2000"), end, coefficient);
        frm.calculation().evaluateRow(0);
        // The totals are laid out and fitted once the event loop turns.
        QCoreApplication::processEvents();
        for (kv::MultiLineBox* box : {ui(frm).Text7, ui(frm).Text8, ui(frm).Text9}) {
            QVERIFY(box->isVisible());
            const QTextBlock block = box->document()->firstBlock();
            // Asking for the block's rectangle makes the document lay the block out, so its
            // QTextLayout has lines to count.
            box->document()->documentLayout()->blockBoundingRect(block);
            QVERIFY2(block.layout()->lineCount() == 3,
                     qPrintable(box->objectName() + u' ' + box->text()));
        }
    }

    // Recalculating an unchanged grid writes no total box again.
    void unchangedTotalsAreNotRewritten() {
        // The spies are attached only after the first Raschet, so they count just the rewrites
        // made by the second one. consistent() then reports in why anything in the grid that does
        // not agree.
        ServiceFrm frm;
        QVERIFY(open(frm));
        for (int r = 0; r < kavelta::kRows; ++r)
            fillQuietly(frm, r, QStringLiteral("01.01.%1").arg(1950 + r),
                        QStringLiteral("15.06.%1").arg(1951 + r),
                        QString::fromLatin1(r % 3 ? "1.5" : "2"));
        ui(frm).Raschet->trigger();
        QSignalSpy t7(ui(frm).Text7, &kv::MultiLineBox::change);
        QSignalSpy t8(ui(frm).Text8, &kv::MultiLineBox::change);
        QSignalSpy t9(ui(frm).Text9, &kv::MultiLineBox::change);
        ui(frm).Raschet->trigger();
        QCOMPARE(t7.count() + t8.count() + t9.count(), 0);
        QString why;
        QVERIFY2(consistent(frm, &why), qPrintable(why));
    }
};

KV_TEST_MAIN(TestEntryEvaluate)
#include "test_entry_evaluate.moc"
