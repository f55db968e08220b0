// The list of counted spans under the total and Ctrl+Z, which takes the last of them back
// out of the running total.
#include "counterkeys.h"

#include "common/controls.h"
#include "common/seams.h"
#include "common/testing/kvtest.h"
#include "dorvika/experiencewindow.h"

#include <QLabel>
#include <QPushButton>
#include <memory>

using dorvikatest::pressUndo;
using dorvikatest::totalCaption;

class TestSpanList : public dorvikatest::CounterTest {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { w.reset(); }

    // Three spans are listed as they are counted; Ctrl+Z then takes them back one by one,
    // and each time the total is exactly what it was before that span was added, also
    // where the addition carried days into a month or months into a year.
    void undoRestoresTheTotalBeforeEachSpan_data() {
        QTest::addColumn<QStringList>("spans");  // "hire dismissal"
        QTest::addColumn<QStringList>("lines");  // the list after the last span
        QTest::addColumn<QStringList>("totals"); // "d m y" after each span
        // clang-format off
        QTest::newRow("days carry into a month") << QStringList{"01.01.2000 20.01.2000", "01.01.2001 15.01.2001", "01.01.2000 29.01.2000"} << QStringList{"01.01.2000 – 20.01.2000 = 20 дней, 0 месяцев, 0 лет", "01.01.2001 – 15.01.2001 = 15 дней, 0 месяцев, 0 лет", "01.01.2000 – 29.01.2000 = 29 дней, 0 месяцев, 0 лет"} << QStringList{"20 0 0", "4 1 0", "2 2 0"};
        QTest::newRow("days stay above 29 after their carry") << QStringList{"01.01.2000 29.01.2000", "01.01.2001 02.02.2001", "01.01.2001 02.02.2001"} << QStringList{"01.01.2000 – 29.01.2000 = 29 дней, 0 месяцев, 0 лет", "01.01.2001 – 02.02.2001 = 2 дней, 1 месяцев, 0 лет", "01.01.2001 – 02.02.2001 = 2 дней, 1 месяцев, 0 лет"} << QStringList{"29 0 0", "31 1 0", "33 2 0"};
        QTest::newRow("months carry into a year") << QStringList{"01.01.2000 30.06.2000", "01.01.2001 30.09.2001", "01.01.2000 31.12.2000"} << QStringList{"01.01.2000 – 30.06.2000 = 0 дней, 6 месяцев, 0 лет", "01.01.2001 – 30.09.2001 = 0 дней, 9 месяцев, 0 лет", "01.01.2000 – 31.12.2000 = 1 дней, 0 месяцев, 1 лет"} << QStringList{"0 6 0", "0 3 1", "1 3 2"};
        // clang-format on
        // Its day carries a month, the month a year, and its year takes that year back.
        // clang-format off
        QTest::newRow("a one-day span carries into a year and back") << QStringList{"01.01.2000 30.11.2000", "31.12.2000 01.01.2001"} << QStringList{"01.01.2000 – 30.11.2000 = 0 дней, 11 месяцев, 0 лет", "31.12.2000 – 01.01.2001 = 2 дней, 0 месяцев, 0 лет"} << QStringList{"0 11 0", "2 11 0"};
        // clang-format on
    }
    void undoRestoresTheTotalBeforeEachSpan() {
        QFETCH(QStringList, spans);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, totals);
        for (int i = 0; i < spans.size(); ++i) {
            if (i > 0) click(cmdClear);
            const QStringList dates = spans[i].split(u' ');
            QTest::mouseClick(txt1, Qt::LeftButton);
            QTest::keyClicks(txt1, dates[0]);
            QTest::mouseClick(txt2, Qt::LeftButton);
            QTest::keyClicks(txt2, dates[1]);
            QTest::keyClick(txt2, Qt::Key_Return);
            QCOMPARE(lbl->text(), totalCaption(totals[i]));
            QCOMPARE(listedSpans(), lines.mid(0, i + 1));
        }
        // The focus is still in the dismissal box, as after counting by Enter.
        QCOMPARE(QApplication::focusWidget(), txt2);
        for (int i = spans.size() - 1; i >= 0; --i) {
            pressUndo();
            QCOMPARE(lbl->text(), i > 0 ? totalCaption(totals[i - 1]) : totalCaption(0, 0, 0));
            QCOMPARE(listedSpans(), lines.mid(0, i));
            QCOMPARE(txt2->text(), spans.last().split(u' ')[1]); // the box keeps its text
        }
        QCOMPARE(cmdScore->text(), QStringLiteral("Считать"));
        // Nothing left to take back: nothing happens.
        pressUndo();
        QCOMPARE(lbl->text(), totalCaption(0, 0, 0));
        QCOMPARE(listedSpans(), QStringList());
        QVERIFY(kv::MessageBox::shown().isEmpty());
    }

    // A date corrected after counting shows as a second span; taking the wrong one back
    // before correcting leaves only the right one in the total.
    void aWrongSpanIsTakenBackAndCountedAgain() {
        typeDates(QStringLiteral("01.01.2000"), QStringLiteral("20.01.2000"));
        click(cmdScore);
        cmdClear->setFocus(); // Ctrl+Z wherever the focus is
        QTRY_VERIFY(cmdClear->hasFocus());
        pressUndo();
        QCOMPARE(lbl->text(), totalCaption(0, 0, 0));
        QCOMPARE(listedSpans(), QStringList());
        // The dates may be counted again at once: the button follows the boxes again.
        QVERIFY(scoreUsable());
        txt2->setSelection(3, 2);
        QTest::keyClicks(txt2, "02"); // 20.02.2000
        click(cmdScore);
        QCOMPARE(lbl->text(), totalCaption(20, 1, 0));
        QCOMPARE(listedSpans(),
                 QStringList({"01.01.2000 – 20.02.2000 = 20 дней, 1 месяцев, 0 лет"}));
        QCOMPARE(cmdScore->text(), QStringLiteral("Плюсануть"));
    }

    // Ctrl+Z belongs to the count, also in a date box that holds typing of its own.
    void undoInABoxLeavesItsText() {
        QTest::keyClicks(txt1, QStringLiteral("01.01.2000"));
        pressUndo();
        QCOMPARE(txt1->text(), QStringLiteral("01.01.2000"));
        QCOMPARE(lbl->text(), totalCaption(0, 0, 0));
    }
};

KV_TEST_MAIN(TestSpanList)
#include "test_spanlist.moc"
