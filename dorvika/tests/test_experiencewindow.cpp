/*
 * Drives the experience counter window through its controls as a user would. It checks captions,
 * size, tab order and screen-reader names, when the count button is usable and what each count
 * adds to the total. It also covers Enter, Clear, New count and the total's upper limit. init
 * opens a window before every test function and data row and cleanup drops it, so each case starts
 * from a zero total and an empty span list. Totals are given as "d m y" strings or three numbers
 * and compared with the caption label.
 */
#include "counterkeys.h"

#include "common/controls.h"
#include "common/seams.h"
#include "common/testing/accessnames.h"
#include "common/testing/kvtest.h"
#include "dorvika/experiencewindow.h"

#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <memory>

using dorvikatest::pressUndo;
using dorvikatest::totalCaption;

class TestExperienceWindow : public dorvikatest::CounterTest {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { w.reset(); }

    void opensReady() {
        QCOMPARE(w->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(w->windowTitle(), QStringLiteral(" Дорвика"));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        // 4680 x 3195 twips at 96 dpi as designed, and a strip below for the list of spans.
        QCOMPARE(w->size(), QSize(312, 310));
        QCOMPARE(spanList->count(), 0);
        QCOMPARE(control<QLabel>("Label1")->text(), QStringLiteral("Принят:"));
        QCOMPARE(control<QLabel>("Label2")->text(), QStringLiteral("Уволен:"));
        QCOMPARE(lbl->text(), totalCaption(0, 0, 0));
        QCOMPARE(cmdScore->text(), QStringLiteral("Считать"));
        QCOMPARE(cmdClear->text(), QStringLiteral("Очистить"));
        QCOMPARE(cmdNew->text(), QStringLiteral("Новый подсчёт"));
        // Empty boxes are not countable, so counting starts out disabled.
        QVERIFY(!cmdScore->isEnabled());
        QVERIFY(!cmdScore->isDefault());
        QVERIFY(txt1->text().isEmpty() && txt2->text().isEmpty());
        QCOMPARE(control<QLabel>("lblWarning")->text(),
                 QStringLiteral("    Программа служит для подсчёта трудового стажа.\r\n\r\n"
                                "    Автор:\r\nКоманда «Кавелта»\r\n\r\n"
                                "    E-mail\r\nkavelta-team@example.org"));
        const QList<QSize> sizes = w->windowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)));
    }

    void tabOrder() {
        // Six stops for five controls: the last Tab from cmdNew must wrap back to txt1.
        QWidget* expected[] = {txt1, txt2, cmdScore, cmdClear, cmdNew, txt1};
        txt1->setText(QStringLiteral("15.03.2005"));
        txt2->setText(QStringLiteral("16.03.2005")); // so that cmdScore takes the focus
        txt1->setFocus();
        // Focus arrives through events, so it is waited for rather than read at once.
        QTRY_VERIFY(txt1->hasFocus());
        for (QWidget* next : expected) {
            QCOMPARE(QApplication::focusWidget(), next);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

    // A clerk with a screen reader hears what each box is for and what each button does.
    void screenReaderNames() {
        const QMap<QString, QString> expected = {
            {"txt1", "Дата приёма"},  {"txt2", "Дата увольнения"}, {"cmdScore", "Считать"},
            {"cmdClear", "Очистить"}, {"cmdNew", "Новый подсчёт"},
        };
        // The names are compared as whole maps, so a control gaining or losing a spoken name also
        // fails.
        QCOMPARE(kv::testing::spokenControlNames(w.get()), expected);
    }

    void textsFitTheirPlaces() {
        auto* warning = control<QLabel>("lblWarning");
        // heightForWidth gives the height the wrapped warning needs at the label's own width, and
        // that must not exceed the height the label has.
        QVERIFY(warning->heightForWidth(warning->width()) <= warning->height());
        QVERIFY(warning->geometry().bottom() < w->height());
        for (const char* name : {"cmdScore", "cmdClear", "cmdNew"}) {
            auto* b = control<QPushButton>(name);
            // Eight pixels are left for the button's frame and margins.
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) < b->width() - 8, name);
        }
        // A 90-year pair gives the widest caption a single count makes, 91 years, which must still
        // end inside the window and above the warning.
        typeDates(QStringLiteral("01.01.1900"), QStringLiteral("31.12.1990"));
        click(cmdScore);
        QCOMPARE(lbl->text(), totalCaption(0, 0, 91));
        QVERIFY(lbl->geometry().right() < w->width());
        QVERIFY(lbl->geometry().bottom() < control<QLabel>("lblWarning")->y());

        // The list sits below everything else, inside the window, and a line with two
        // digits in every number shows in full beside the scroll bar that many lines bring.
        QVERIFY(spanList->y() > warning->geometry().bottom());
        QVERIFY(spanList->y() > cmdNew->geometry().bottom());
        QVERIFY(spanList->geometry().right() < w->width());
        QVERIFY(spanList->geometry().bottom() < w->height());
        // Five more counts of a span whose line has two digits in every number. Clear between them
        // empties the boxes but keeps the total and the list, which ends with six lines, item 1
        // being the first of these five.
        for (int i = 0; i < 5; ++i) {
            click(cmdClear);
            typeDates(QStringLiteral("01.01.1900"), QStringLiteral("29.12.1989"));
            click(cmdScore);
        }
        const QString longest = spanList->item(1)->text();
        QCOMPARE(longest, QStringLiteral("01.01.1900 – 29.12.1989 = 29 дней, 11 месяцев, 89 лет"));
        // Six lines are more than the list shows, so the vertical scroll bar appears and narrows
        // the viewport the line must fit in.
        QVERIFY(spanList->verticalScrollBar()->isVisible());
        QVERIFY2(spanList->fontMetrics().horizontalAdvance(longest) <
                     spanList->viewport()->width() - 4,
                 qPrintable(QString::number(spanList->fontMetrics().horizontalAdvance(longest))));
        QVERIFY(!spanList->horizontalScrollBar()->isVisible());
        // Four lines at least are in view.
        QVERIFY(spanList->viewport()->height() >= 4 * spanList->sizeHintForRow(0));
    }

    // Counted days include both ends. 01.01 to 30.01 gives 30 and 01.01 to 31.01 gives 31, each
    // one month with no day over, while 01.02 gives 32, a month and a day. The whole of 2001 is
    // 365 days and one year; leap 2000 gives a year and a day.
    void singleSpan_data() {
        QTest::addColumn<QString>("hire");
        QTest::addColumn<QString>("dismiss");
        QTest::addColumn<QString>("total");
        auto row = [](const char* hire, const char* dismiss, const char* total) {
            // Row tags are built from the two dates, as in 01.01.2000-02.01.2000.
            QTest::addRow("%s-%s", hire, dismiss)
                << QString::fromLatin1(hire) << QString::fromLatin1(dismiss)
                << QString::fromLatin1(total);
        };
        row("01.01.2000", "02.01.2000", "2 0 0");
        row("01.01.2000", "03.01.2000", "3 0 0");
        row("01.01.2000", "29.01.2000", "29 0 0");
        row("01.01.2000", "30.01.2000", "0 1 0");
        row("01.01.2000", "31.01.2000", "0 1 0");
        row("01.01.2000", "01.02.2000", "1 1 0");
        row("01.02.2001", "28.02.2001", "28 0 0");
        row("01.01.2001", "31.12.2001", "0 0 1");
        row("01.01.2000", "31.12.2000", "1 0 1");
        row("31.12.2000", "01.01.2001", "2 0 0");
        row("01.01.1900", "31.12.1990", "0 0 91");
    }
    void singleSpan() {
        QFETCH(QString, hire);
        QFETCH(QString, dismiss);
        QFETCH(QString, total);
        typeDates(hire, dismiss);
        QVERIFY(scoreUsable());
        click(cmdScore);
        QCOMPARE(lbl->text(), totalCaption(total));
        // After the first count the button shows its adding caption, which stays until New count
        // starts over.
        QCOMPARE(cmdScore->text(), QStringLiteral("Плюсануть"));
        QVERIFY(!cmdScore->isEnabled()); // until a date changes
        QVERIFY(kv::MessageBox::shown().isEmpty());
    }

    // Spans are added one after another. 20 + 15 = 35 counted days lose 31 to a month, leaving 4.
    // In the second row 29 + 33 = 62 gives 31 days and a month, one carry per addition, and a
    // further 33 gives 33 days and two months. Six months and nine months make a year and three.
    void addingUp_data() {
        QTest::addColumn<QStringList>("spans");  // "hire dismissal"
        QTest::addColumn<QStringList>("totals"); // "d m y" after each span
        // clang-format off
        QTest::newRow("days carry into a month") << QStringList{"01.01.2000 20.01.2000", "01.01.2001 15.01.2001"} << QStringList{"20 0 0", "4 1 0"};
        QTest::newRow("days stay above 29 after their carry") << QStringList{"01.01.2000 29.01.2000", "01.01.2001 02.02.2001", "01.01.2001 02.02.2001"} << QStringList{"29 0 0", "31 1 0", "33 2 0"};
        QTest::newRow("months carry into a year") << QStringList{"01.01.2000 30.06.2000", "01.01.2001 30.09.2001"} << QStringList{"0 6 0", "0 3 1"};
        // clang-format on
    }
    void addingUp() {
        QFETCH(QStringList, spans);
        QFETCH(QStringList, totals);
        for (int i = 0; i < spans.size(); ++i) {
            // keyClicks appends to what a box holds, so the boxes are emptied before each later
            // pair, and Clear keeps the total.
            if (i > 0) click(cmdClear);
            const QStringList dates = spans[i].split(u' ');
            QTest::keyClicks(txt1, dates[0]);
            QTest::keyClicks(txt2, dates[1]);
            click(cmdScore);
            QCOMPARE(lbl->text(), totalCaption(totals[i]));
        }
        QCOMPARE(cmdScore->text(), QStringLiteral("Плюсануть"));
    }

    void scoreButton_data() {
        QTest::addColumn<QString>("hire");
        QTest::addColumn<QString>("dismiss");
        QTest::addColumn<bool>("usable");
        auto row = [](const char* tag, const char* a, const char* b, bool usable) {
            QTest::newRow(tag) << QString::fromUtf8(a) << QString::fromUtf8(b) << usable;
        };
        row("equal dates", "15.03.2005", "15.03.2005", false);
        row("reversed dates", "15.03.2005", "14.03.2005", false);
        row("next day", "15.03.2005", "16.03.2005", true);
        row("91 years apart", "01.01.1900", "02.01.1991", false);
        row("90 years apart", "01.01.1900", "31.12.1990", true);
        row("hire of 9 characters", "5.03.2005", "16.03.2005", false);
        row("dismissal of 11 characters", "15.03.2005", "16.03.20050", false);
        row("hire year later", "15.03.2006", "16.03.2005", false);
        row("only the hire typed", "15.03.2005", "", false);
        row("no 31 February", "01.02.2005", "31.02.2005", false);
        row("letters for day and month", "dd.mm.2005", "16.03.2005", false);
        row("other separators", "15/03/2005", "16-03-2005", true);
    }
    void scoreButton() {
        QFETCH(QString, hire);
        QFETCH(QString, dismiss);
        QFETCH(bool, usable);
        // Set whole: typing stops at a date's length, and the check must still refuse a
        // longer text wherever it comes from.
        txt1->setText(hire);
        txt2->setText(dismiss);
        QCOMPARE(scoreUsable(), usable);
        QCOMPARE(cmdScore->isEnabled(), usable);
        // The click is made whatever the row: a refused pair must leave the total at zero, and an
        // accepted one must change it.
        click(cmdScore);
        QCOMPARE(lbl->text() != totalCaption(0, 0, 0), usable);
    }

    // A date box takes what a date needs from the keyboard and the clipboard; a pasted
    // megabyte keeps only its first date and the window goes on counting.
    void dateBoxesTakeADate_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("hire") << "txt1";
        QTest::newRow("dismissal") << "txt2";
    }
    void dateBoxesTakeADate() {
        QFETCH(QString, box);
        // The data row names the box by its object name.
        auto* b = control<kv::TextBox>(box.toLatin1().constData());
        b->setFocus();
        QTRY_VERIFY(b->hasFocus());
        // Eleven characters typed, and the box keeps the first ten.
        QTest::keyClicks(b, QStringLiteral("16.03.20050"));
        QCOMPARE(b->text(), QStringLiteral("16.03.2005"));

        // A date followed by a megabyte of digits; pasted over the selection, only the first ten
        // characters stay.
        QApplication::clipboard()->setText(QStringLiteral("15.03.2005") +
                                           QString(1024 * 1024, u'7'));
        b->selectAll();
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(b->text(), QStringLiteral("15.03.2005"));
        // The box still edits normally after the paste.
        QTest::keyClick(b, Qt::Key_Backspace);
        QCOMPARE(b->text(), QStringLiteral("15.03.200"));

        typeDates(QStringLiteral("15.03.2005"), QStringLiteral("16.03.2005"));
        QVERIFY(scoreUsable());
        click(cmdScore);
        // One day apart counts as two days, so counting still works after the oversized paste.
        QCOMPARE(lbl->text(), totalCaption(2, 0, 0));
    }

    void overtypedYearDisables() {
        typeDates(QStringLiteral("15.03.2005"), QStringLiteral("16.03.2006"));
        QVERIFY(scoreUsable());
        // Selecting the year's last digit and typing over it changes the year in one edit, making
        // the hire year 2007 later than the dismissal's 2006.
        txt1->setSelection(9, 1);
        QTest::keyClicks(txt1, "7"); // 2005 becomes 2007 in one step
        QCOMPARE(txt1->text(), QStringLiteral("15.03.2007"));
        QVERIFY(!cmdScore->isEnabled());
        QVERIFY(!cmdScore->isDefault());
        txt1->setFocus();
        // Enter in a box that holds a refused pair adds nothing.
        QTest::keyClick(txt1, Qt::Key_Return);
        QCOMPARE(lbl->text(), totalCaption(0, 0, 0));
    }

    void enterCountsInEitherBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("total");
        QTest::newRow("Enter in txt1") << "txt1" << int(Qt::Key_Return) << "2 0 0";
        QTest::newRow("Enter in txt2") << "txt2" << int(Qt::Key_Return) << "2 0 0";
        QTest::newRow("keypad Enter in txt2") << "txt2" << int(Qt::Key_Enter) << "2 0 0";
    }
    void enterCountsInEitherBox() {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(QString, total);
        auto* b = control<kv::TextBox>(box.toLatin1().constData());
        typeDates(QStringLiteral("15.03.2005"), QStringLiteral("16.03.2005"));
        b->setFocus();
        QTRY_VERIFY(b->hasFocus());
        // Keypad Enter is sent with the keypad modifier, as a real keypad delivers it.
        QTest::keyClick(b, Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(lbl->text(), totalCaption(total));
        QCOMPARE(cmdScore->text(), QStringLiteral("Плюсануть"));
        // Counting disabled the button: a second Enter adds nothing.
        QTest::keyClick(b, Qt::Key(key));
        QCOMPARE(lbl->text(), totalCaption(total));
    }

    // Enter on the focused Clear button runs Clear rather than a count: the boxes empty and the
    // total stays at zero.
    void enterOnAFocusedButtonPressesThatButton() {
        typeDates(QStringLiteral("15.03.2005"), QStringLiteral("16.03.2005"));
        cmdClear->setFocus();
        QTRY_VERIFY(cmdClear->hasFocus());
        QTest::keyClick(cmdClear, Qt::Key_Return);
        QVERIFY(txt1->text().isEmpty() && txt2->text().isEmpty());
        QCOMPARE(lbl->text(), totalCaption(0, 0, 0));
        QCOMPARE(cmdScore->text(), QStringLiteral("Считать"));
    }

    void editingADateAfterCountingAddsAnotherSpan() {
        typeDates(QStringLiteral("01.01.2000"), QStringLiteral("20.01.2000"));
        click(cmdScore);
        QCOMPARE(lbl->text(), totalCaption(20, 0, 0));
        QTest::keyClick(txt2, Qt::Key_End);
        QTest::keyClick(txt2, Qt::Key_Backspace); // 20.01.200: not a date
        QVERIFY(!cmdScore->isEnabled());
        // Typing the digit back restores the very date already counted, yet the edit is a change,
        // so counting is usable again.
        QTest::keyClicks(txt2, "0");
        QVERIFY(scoreUsable());
        click(cmdScore);
        QCOMPARE(lbl->text(), totalCaption(9, 1, 0)); // 20 + 20 = 40, 31 taken off
    }

    // Clear empties the boxes, which leaves nothing countable, but keeps the total and the adding
    // caption.
    void clearKeepsTheTotal() {
        typeDates(QStringLiteral("01.01.2000"), QStringLiteral("20.01.2000"));
        click(cmdScore);
        click(cmdClear);
        QVERIFY(txt1->text().isEmpty() && txt2->text().isEmpty());
        QCOMPARE(lbl->text(), totalCaption(20, 0, 0));
        QCOMPARE(cmdScore->text(), QStringLiteral("Плюсануть"));
        QVERIFY(!cmdScore->isEnabled());
        QVERIFY(!cmdScore->isDefault());
    }

    // Runs with dates still in the boxes and with boxes already cleared, so New count is checked
    // in both states.
    void newCountStartsOver_data() {
        QTest::addColumn<bool>("boxesEmpty");
        QTest::newRow("dates in the boxes") << false;
        QTest::newRow("boxes already empty") << true;
    }
    void newCountStartsOver() {
        QFETCH(bool, boxesEmpty);
        typeDates(QStringLiteral("01.01.2000"), QStringLiteral("30.06.2000"));
        click(cmdScore);
        if (boxesEmpty) click(cmdClear);
        click(cmdNew);
        QCOMPARE(cmdScore->text(), QStringLiteral("Считать"));
        QVERIFY(txt1->text().isEmpty() && txt2->text().isEmpty());
        QCOMPARE(lbl->text(), totalCaption(0, 0, 0));
        QCOMPARE(listedSpans(), QStringList());
        QVERIFY(!cmdScore->isEnabled());
        QVERIFY(!cmdScore->isDefault());
        // Nothing is left to take back.
        pressUndo();
        QCOMPARE(lbl->text(), totalCaption(0, 0, 0));
        // The next span starts from zero.
        typeDates(QStringLiteral("01.01.2000"), QStringLiteral("02.01.2000"));
        click(cmdScore);
        QCOMPARE(lbl->text(), totalCaption(2, 0, 0));
        QCOMPARE(listedSpans(),
                 QStringList({"01.01.2000 – 02.01.2000 = 2 дней, 0 месяцев, 0 лет"}));
    }

    void totalNeverWrapsAround() {
        // Each span adds 91 years: 360 of them give 32760, the next would pass 32767.
        for (int i = 1; i <= 361; ++i) {
            // The boxes were cleared at the end of the previous round, so setting the same dates
            // is a change and makes the button usable again.
            txt1->setText(QStringLiteral("01.01.1900"));
            txt2->setText(QStringLiteral("31.12.1990"));
            QVERIFY(cmdScore->isEnabled());
            click(cmdScore);
            click(cmdClear);
            // After 360 rounds: 360 × 91 = 32760 years and no message yet.
            if (i == 360) {
                QCOMPARE(lbl->text(), totalCaption(0, 0, 32760));
                QVERIFY(kv::MessageBox::shown().isEmpty());
            }
        }
        // The 361st count was refused: the total is unchanged and exactly one message was shown,
        // titled like the window.
        QCOMPARE(lbl->text(), totalCaption(0, 0, 32760));
        const QList<kv::ShownMessage> shown = kv::MessageBox::shown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, QStringLiteral(" Дорвика"));
        QVERIFY(shown[0].prompt.contains(QStringLiteral("не добавлен")));
        QCOMPARE(spanList->count(), 360); // the refused span is not listed
        // A shorter span still fits.
        typeDates(QStringLiteral("01.01.2000"), QStringLiteral("02.01.2000"));
        click(cmdScore);
        // Two days still fit beside years near their limit, so the refusal left the total usable.
        QCOMPARE(lbl->text(), totalCaption(2, 0, 32760));
    }
};

KV_TEST_MAIN(TestExperienceWindow)
#include "test_experiencewindow.moc"
