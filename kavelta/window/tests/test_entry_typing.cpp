/*
 * Tests key-by-key entry into the grid through typeKeys, which sends each key to whatever holds
 * the focus at that moment. Because of this, focus moves made by the window's key handling decide
 * where later keys land. The cases cover several behaviours: a finished date or coefficient moves
 * the focus on, and a blank copies the date above. Date letters and Ctrl+D write the fixed today,
 * and a decimal comma becomes a dot. The period error is shown once, and the current row and kind
 * of date field follow the focus. A final stress case types these keys across a filled grid in
 * both modes, then checks that the grid still answers and agrees with its dates.
 */
#include "test_entry_support.h"

using namespace entrytest;

class TestEntryTyping : public QObject {
    Q_OBJECT
private slots:
    void init() { resetWorld(); }

    void fullStartDateMovesToEndDate() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        QCOMPARE(focused(), ui(frm).Text1[0]);
        typeKeys(QStringLiteral("01.01.200"));
        QCOMPARE(focused(), ui(frm).Text1[0]);
        typeKeys(QStringLiteral("0"));
        // The tenth character completes the date and moves the focus to the same row's end date.
        // Nine characters do not.
        QCOMPARE(focused(), ui(frm).Text2[0]);
        QCOMPARE(frm.currentRow(), 0);
        QCOMPARE(frm.currentDateField(), std::optional(kavelta::DateField::End));
        QCOMPARE(ui(frm).Text1[0]->text(), QStringLiteral("01.01.2000"));
        // The row is evaluated, but with no end date its calendar length stays empty.
        QCOMPARE(ui(frm).Text5[0]->text(), QString()); // evaluated without an end date
    }

    void fullRowByKeys() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        // Twenty characters make a start date and an end date. The focus then skips the
        // coefficient, which is set to 1, and moves to the next row.
        typeKeys(QStringLiteral("01.01.200031.12.2000"));
        QCOMPARE(focused(), ui(frm).Text1[1]);
        QCOMPARE(frm.currentRow(), 1);
        QCOMPARE(frm.currentDateField(), std::optional(kavelta::DateField::Start));
        QCOMPARE(ui(frm).Text3[0]->text(), QStringLiteral("1"));
        // 01.01.2000 to 31.12.2000 is one year less a day. Counting the dismissal day as well
        // gives 01-00-01.
        QCOMPARE(ui(frm).Text5[0]->text(), QStringLiteral("01-00-01")); // dismissal day counted
        QCOMPARE(ui(frm).Text4[0]->text(), QStringLiteral("01-00-01"));
        QCOMPARE(ui(frm).Text8->text(), total(1, 0, 1));
        QVERIFY(ui(frm).Text9->isVisible());
        QCOMPARE(messagesShown(), 0);
    }

    // A blank repeats the end date above; "d" writes today and the row is complete.
    void typingSequenceOfOneRow() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillQuietly(frm, 0, QStringLiteral("01.01.2000"), QStringLiteral("01.01.2020"),
                    QStringLiteral("1"));
        QVERIFY(focusOn(ui(frm).Text1[1]));
        // The blank takes row 0's end date, 01.01.2020, as a full date and moves the focus to the
        // end date.
        typeKeys(QStringLiteral(" "));
        QCOMPARE(ui(frm).Text1[1]->text(), QStringLiteral("01.01.2020"));
        QCOMPARE(focused(), ui(frm).Text2[1]);
        typeKeys(QStringLiteral("d"));
        QCOMPARE(ui(frm).Text2[1]->text(), kToday);
        QCOMPARE(focused(), ui(frm).Text1[2]);
        QCOMPARE(ui(frm).Text3[1]->text(), QStringLiteral("1"));
        // 01.01.2020 to 13.12.2026 is 6 years 11 months 12 days, plus the dismissal day.
        QCOMPARE(ui(frm).Text5[1]->text(), QStringLiteral("06-11-13"));
        QCOMPARE(ui(frm).Text4[1]->text(), QStringLiteral("06-11-13"));
        // Row 0 was filled quietly and never evaluated. Completing row 1 recalculates every row,
        // and this fills row 0 in.
        QCOMPARE(ui(frm).Text5[0]->text(), QStringLiteral("20-00-01")); // the full recalculation
        // 20-00-01 plus 06-11-13 gives 26 years 11 months 14 days.
        QCOMPARE(ui(frm).Text7->text(), total(26, 11, 14));
    }

    // The period error shows once when the end date is finished, and not again while the
    // clerk types on.
    void reversedPeriodTyped() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        QVERIFY(focusOn(ui(frm).Text3[2]));
        // The coefficient is typed first, so a finished end date moves straight on to row 3.
        typeKeys(QStringLiteral("1"));
        QVERIFY(focusOn(ui(frm).Text1[2]));
        typeKeys(QStringLiteral("10.05.2000"));
        QCOMPARE(messagesShown(), 0);
        // Until the last digit the end date is incomplete, so no message appears.
        typeKeys(QStringLiteral("05.05.200"));
        QCOMPARE(messagesShown(), 0);
        typeKeys(QStringLiteral("0"));
        // The message is shown only once queued events run.
        QCoreApplication::processEvents();
        QCOMPARE(messagesShown(), 1);
        QCOMPARE(focused(), ui(frm).Text1[3]);
        // The end date is five days before the start, and coefficient 1 makes both columns equal.
        QCOMPARE(ui(frm).Text5[2]->text(), QStringLiteral("-1-11-26"));
        QCOMPARE(ui(frm).Text4[2]->text(), QStringLiteral("-1-11-26"));
        // Typing on into the next row must not bring the message for row 2 up again.
        typeKeys(QStringLiteral("01.01.2001"));
        QCoreApplication::processEvents();
        QCOMPARE(messagesShown(), 1);
    }

    void blankInFirstRowStays() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        typeKeys(QStringLiteral(" "));
        // Row 0 has no date above it, so the blank stays in the field as plain text and the focus
        // does not move.
        QCOMPARE(ui(frm).Text1[0]->text(), QStringLiteral(" "));
        QCOMPARE(focused(), ui(frm).Text1[0]);
    }

    void blankCopiesWhateverIsAbove() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        quietly(ui(frm).Text2[3], QStringLiteral("01.02"));
        QVERIFY(focusOn(ui(frm).Text1[4]));
        typeKeys(QStringLiteral("1 "));
        // A blank copies even incomplete text from the end date above. Here it replaces the typed
        // "1", and because "01.02" is no full date the focus stays.
        QCOMPARE(ui(frm).Text1[4]->text(), QStringLiteral("01.02"));
        QCOMPARE(focused(), ui(frm).Text1[4]);
    }

    void dateKeys_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("focusAfter"); // field of the next focus: 2 = Text2(3), 1 = Text1(4)
        for (const QString& letter :
             {QStringLiteral("d"), QStringLiteral("D"), QStringLiteral("В"), QStringLiteral("в")}) {
            QTest::addRow("start date, %s", qPrintable(letter)) << 1 << letter << 2;
            QTest::addRow("end date, %s", qPrintable(letter)) << 2 << letter << 1;
            // A letter typed after a partial date still replaces the whole field with today.
            QTest::addRow("start date, inside, %s", qPrintable(letter))
                << 1 << QStringLiteral("01.0") + letter << 2;
        }
        // In the end date a blank writes today too, because row 2 above holds no end date to copy.
        QTest::newRow("end date, blank") << 2 << " " << 1;
        QTest::newRow("end date, blank inside") << 2 << "01 " << 1;
    }
    void dateKeys() {
        QFETCH(int, field);
        QFETCH(QString, keys);
        QFETCH(int, focusAfter);
        ServiceFrm frm;
        QVERIFY(open(frm));
        kv::TextBox* box = field == 1 ? ui(frm).Text1[3] : ui(frm).Text2[3];
        QVERIFY(focusOn(box));
        typeKeys(keys);
        // The whole field becomes today. From a start date the focus goes to the same row's end
        // date, and from an end date to the next row's start.
        QCOMPARE(box->text(), kToday);
        QCOMPARE(focused(), focusAfter == 2 ? ui(frm).Text2[3] : ui(frm).Text1[4]);
    }

    void stopsInLastRow_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::newRow("end date") << 2 << "01.01.2001";
        QTest::newRow("coefficient") << 3 << "1.25";
    }
    void stopsInLastRow() {
        QFETCH(int, field);
        QFETCH(QString, keys);
        ServiceFrm frm;
        QVERIFY(open(frm));
        // Row index 29 is the last row used in these tests. A finished end date or a
        // four-character coefficient there leaves the focus in place and keeps the typed text.
        kv::TextBox* box = field == 2 ? ui(frm).Text2[29] : ui(frm).Text3[29];
        QVERIFY(focusOn(box));
        typeKeys(keys);
        QCOMPARE(focused(), box);
        QCOMPARE(box->text(), keys);
    }

    void fourCharacterCoefficientMovesOn() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        // Dates put in after the focus came, so that leaving the start date did not set the
        // untouched coefficient to 1 already.
        QVERIFY(focusOn(ui(frm).Text3[0]));
        fillQuietly(frm, 0, QStringLiteral("01.01.2000"), QStringLiteral("15.01.2000"), QString());
        // Four characters finish a coefficient and move the focus to the next row's start date.
        typeKeys(QStringLiteral("1.25"));
        QCOMPARE(focused(), ui(frm).Text1[1]);
        QCOMPARE(ui(frm).Text4[0]->text(),
                 QStringLiteral("00-00-19")); // 15 days with the extra day
    }

    void decimalComma() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        frm.calculation().setDismissalDayCounts(false);
        QVERIFY(focusOn(ui(frm).Text3[0]));
        fillQuietly(frm, 0, QStringLiteral("01.01.2000"), QStringLiteral("01.04.2001"), QString());
        // A comma typed at the end of the coefficient is turned into a dot.
        typeKeys(QStringLiteral("1,"));
        QCOMPARE(ui(frm).Text3[0]->text(), QStringLiteral("1."));
        typeKeys(QStringLiteral("5"));
        QCOMPARE(ui(frm).Text3[0]->text(), QStringLiteral("1.5"));
        // 01.01.2000 to 01.04.2001 is 15 months. Times 1.5, that gives 22.5 months, which reads
        // 01-10-15.
        QCOMPARE(ui(frm).Text4[0]->text(), QStringLiteral("01-10-15"));
        // A comma that is not the last character stays, and the number ends there.
        QVERIFY(focusOn(ui(frm).Text3[1]));
        typeKeys(QStringLiteral("15"));
        // Moving Left puts the cursor between the 1 and the 5, so the comma is not the last
        // character.
        QTest::keyClick(focused(), Qt::Key_Left);
        typeKeys(QStringLiteral(","));
        QCOMPARE(ui(frm).Text3[1]->text(), QStringLiteral("1,5"));
    }

    void ctrlDWritesIntoLastVisitedKindOfDate() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        QVERIFY(focusOn(ui(frm).Text1[2]));
        // Row 5's coefficient makes row 5 current, while the last kind of date visited stays Start
        // from row 2.
        QVERIFY(focusOn(ui(frm).Text3[5]));
        QCOMPARE(frm.currentRow(), 5);
        QCOMPARE(frm.currentDateField(), std::optional(kavelta::DateField::Start));
        QTest::keyClick(focused(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(ui(frm).Text1[5]->text(), kToday);
        QCOMPARE(ui(frm).Text1[2]->text(), QString());
        QCOMPARE(ui(frm).Text3[5]->text(), QString()); // no letter typed into the coefficient
        // After the date is written, the focus moves on to the end date as it does after a typed
        // start date.
        QCOMPARE(focused(), ui(frm).Text2[5]);
    }

    void currentRowFollowsFocus() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        QVERIFY(focusOn(ui(frm).Text2[6]));
        // Any column makes its row current, but only a date column changes the kind of date field.
        // Visiting Text2[6] set End, and Text4, Text5 and Text3 keep it.
        QVERIFY(focusOn(ui(frm).Text4[7]));
        QCOMPARE(frm.currentRow(), 7);
        QCOMPARE(frm.currentDateField(), std::optional(kavelta::DateField::End));
        QVERIFY(focusOn(ui(frm).Text5[8]));
        QCOMPARE(frm.currentRow(), 8);
        QVERIFY(focusOn(ui(frm).Text3[9]));
        QCOMPARE(frm.currentRow(), 9);
        QCOMPARE(frm.currentDateField(), std::optional(kavelta::DateField::End));
    }

    // Date letters, blanks and commas typed into every kind of field of a full grid end,
    // and leave the grid agreeing with its dates.
    void noEndlessReentrance() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        // Every row gets a real period, with start years from 1960 onward, and the coefficients
        // alternate between 2 and 1.5.
        for (int r = 0; r < kavelta::kRows; ++r)
            fillQuietly(frm, r, QStringLiteral("01.01.%1").arg(1960 + r),
                        QStringLiteral("15.06.%1").arg(1961 + r),
                        QString::fromLatin1(r % 2 ? "1.5" : "2"));
        ui(frm).Raschet->trigger();
        for (const QString& key :
             {QStringLiteral("d"), QStringLiteral(" "), QStringLiteral(","), QStringLiteral("в")}) {
            // In every third row, each of the five columns loses its last character and then gets
            // the key.
            for (int r = 0; r < kavelta::kRows; r += 3) {
                const auto view = ui(frm);
                for (auto column : {view.Text1, view.Text2, view.Text3, view.Text4, view.Text5}) {
                    kv::TextBox* box = column[size_t(r)];
                    QVERIFY(focusOn(box));
                    QTest::keyClick(box, Qt::Key_End);
                    QTest::keyClick(box, Qt::Key_Backspace);
                    typeKeys(key);
                }
            }
        }
        // Still answering: a key typed now is handled at once.
        QVERIFY(focusOn(ui(frm).Text3[1]));
        QTest::keyClick(ui(frm).Text3[1], Qt::Key_End);
        typeKeys(QStringLiteral(","));
        // A comma typed at the end of a coefficient is not kept there.
        QVERIFY(!ui(frm).Text3[1]->text().endsWith(u','));
        ui(frm).Raschet->trigger();
        QString why;
        // Raschet recalculates after the mixed typing, and consistent then checks every row and
        // total against the dates.
        QVERIFY2(consistent(frm, &why), qPrintable(why));

        // The same keys in the intervals typed in the other mode reach the total as typed.
        ui(frm).SelInterval->trigger();
        for (const QString& key : {QStringLiteral("d"), QStringLiteral(" "), QStringLiteral(",")}) {
            for (int r = 0; r < kavelta::kRows; r += 3) {
                kv::TextBox* box = ui(frm).Text4[size_t(r)];
                QVERIFY(focusOn(box));
                QTest::keyClick(box, Qt::Key_End);
                QTest::keyClick(box, Qt::Key_Backspace);
                typeKeys(key);
            }
        }
        QVERIFY(focusOn(ui(frm).Text4[1]));
        kavelta::SpanSum sum;
        // The expected total is summed from whatever text the boxes hold, so malformed intervals
        // are read the same way the window reads them.
        for (kv::TextBox* box : ui(frm).Text4)
            sum.add(box->text());
        QCOMPARE(ui(frm).Text8->text(),
                 kavelta::TotalSpanText(sum.carried(), kavelta::Language::Russian));
        // In the intervals mode a trailing comma stays as typed.
        QVERIFY(ui(frm).Text4[0]->text().endsWith(u','));
        // Returning to periods recalculates every row from its dates, which brings the grid back
        // into agreement.
        ui(frm).SelPeriod->trigger();
        QVERIFY2(consistent(frm, &why), qPrintable(why));
    }
};

KV_TEST_MAIN(TestEntryTyping)
#include "test_entry_typing.moc"
