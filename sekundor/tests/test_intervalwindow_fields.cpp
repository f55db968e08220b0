/*
 * Drives the real window through WindowDriver to check what the fields do before any calculation.
 * It covers the texts and focus at start-up, the tab order, the names a screen reader speaks, and
 * how each key, click and paste changes a field's text, its pink or white colour and where the
 * focus goes. Each test builds its own driver and checks d.ok first. The driver types key strings
 * such as "{Del}" or "{Tab}", names the focused control, and reads field texts and values by field
 * number 1 to 12.
 */
#include "windowdriver.h"

#include "common/testing/accessnames.h"
#include "common/testing/kvtest.h"
#include "common/window.h"

#include <QClipboard>

using sektest::WindowDriver;

class TestIntervalWindowFields : public QObject {
    Q_OBJECT
private slots:
    void startUp() {
        // The clock is set to 5 March 2024 09:04:30, which fills the second moment, while the
        // first moment starts at 7 August 1966 12:10:00. The day and hour show without a leading
        // zero; the month, minute and second show in two digits.
        WindowDriver d(QDateTime(QDate(2024, 3, 5), QTime(9, 4, 30)));
        QVERIFY(d.ok);
        QCOMPARE(d.form->windowTitle(), QStringLiteral("Вычислитель v.2.0"));
        QCOMPARE(d.texts(1, 6), QStringList({"7", "08", "1966", "12", "10", "00"}));
        QCOMPARE(d.texts(7, 12), QStringList({"5", "03", "2024", "9", "04", "30"}));
        const QList<std::int32_t> values = {7, 8, 1966, 12, 10, 0, 5, 3, 2024, 9, 4, 30};
        for (int i = 1; i <= 12; ++i)
            QCOMPARE(d.valueOfField(i), values[i - 1]);
        QCOMPARE(d.pinkFields(), QList<int>());
        QCOMPARE(WindowDriver::focusName(), QStringLiteral("Text1(1)"));
        QCOMPARE(d.currentFieldNumber(), 1);
        QCOMPARE(d.outputs(), QStringList({"", "", "", ""}));
    }

    void tabOrder() {
        WindowDriver d;
        QVERIFY(d.ok);
        QStringList walk;
        // Fourteen Tabs visit the twelve fields and both buttons once and bring the focus back to
        // field 1.
        for (int i = 0; i < 14; ++i) {
            walk << WindowDriver::focusName();
            WindowDriver::type(QStringLiteral("{Tab}"));
        }
        QStringList expected;
        for (int i = 1; i <= 12; ++i)
            expected << QStringLiteral("Text1(%1)").arg(i);
        expected << "Command1"
                 << "Command2";
        QCOMPARE(walk, expected);
        QCOMPARE(WindowDriver::focusName(), QStringLiteral("Text1(1)"));
    }

    // A clerk with a screen reader hears which moment and which part of it each field holds,
    // and what each button and the clickable face do.
    void screenReaderNames() {
        WindowDriver d;
        QVERIFY(d.ok);
        const QMap<QString, QString> names = kv::testing::spokenControlNames(d.form.get());
        const QStringList parts = {"день", "месяц", "год", "час", "минута", "секунда"};
        for (int i = 1; i <= 12; ++i) {
            // Fields 1-6 belong to the moment "От" and fields 7-12 to "До", and (i - 1) % 6 picks
            // the part, so field 9 is "До: год".
            const QString expected =
                QStringLiteral("%1: %2").arg(i <= 6 ? u"От" : u"До", parts[(i - 1) % 6]);
            QCOMPARE(names.value(QStringLiteral("Text1(%1)").arg(i)), expected);
        }
        QCOMPARE(names.value("Command1"), QStringLiteral("Вычислить"));
        QCOMPARE(names.value("Command2"), QStringLiteral("Помощь"));
        // Eleven face pictures, Image1(0) to Image1(10), all carry the same name.
        for (int i = 0; i < 11; ++i)
            QCOMPARE(names.value(QStringLiteral("Image1(%1)").arg(i)),
                     QStringLiteral("О программе"));
        // No named control may have an empty name; a failure prints its object name.
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
    }

    // Each row: the focus is put into field `start` by code, the keys are typed, then field
    // `checked` is looked at along with where the focus is.
    void keys_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("checked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pink");
        QTest::addColumn<QString>("focus");

        // clang-format off
        QTest::newRow("first digit replaces the day") << 1 << "2" << 1 << "2" << false << "Text1(1)";
        // A field entered fresh is replaced by the first digit. Once it reaches its full length
        // with a valid value, the focus passes to the next field.
        QTest::newRow("second digit moves on") << 1 << "27" << 1 << "27" << false << "Text1(2)";
        QTest::newRow("a full day of 05 moves on") << 1 << "05" << 1 << "05" << false << "Text1(2)";
        // A full field that is out of range turns pink and keeps the focus.
        QTest::newRow("day 32 is pink and stays") << 1 << "32" << 1 << "32" << true << "Text1(1)";
        QTest::newRow("month 1 stays") << 2 << "1" << 2 << "1" << false << "Text1(2)";
        QTest::newRow("month 13 is pink and stays") << 2 << "13" << 2 << "13" << true << "Text1(2)";
        QTest::newRow("month 12 moves on") << 2 << "12" << 2 << "12" << false << "Text1(3)";
        // The year's full length is four, so three digits never move on; year 0 is in range.
        QTest::newRow("year of three digits stays") << 3 << "200" << 3 << "200" << false << "Text1(3)";
        QTest::newRow("year moves on at four digits") << 3 << "2004" << 3 << "2004" << false << "Text1(4)";
        QTest::newRow("year 0 is valid") << 3 << "0" << 3 << "0" << false << "Text1(3)";
        QTest::newRow("hour 24 is pink") << 4 << "24" << 4 << "24" << true << "Text1(4)";
        // Only the leading number counts: "1a" reads 1, is full and valid, and moves on.
        QTest::newRow("minute 1a reads 1 and moves on") << 5 << "1a" << 5 << "1a" << false << "Text1(6)";
        // A third character does not fit in a day, so "99" stays, pink.
        QTest::newRow("no third character") << 1 << "99x" << 1 << "99" << true << "Text1(1)";
        QTest::newRow("letters in a day read 0") << 1 << "{Del}aa" << 1 << "aa" << true << "Text1(1)";
        // A non-digit is added to the field but leaves it fresh, so the next digit still empties
        // it. In field 1 at start-up, "x" goes after "7", and "7x" reads 7, a full valid day.
        QTest::newRow("a non-digit goes in, the next digit still empties") << 1 << "{Del}x5" << 1 << "5" << false << "Text1(1)";
        QTest::newRow("a letter stays in the field") << 1 << "x" << 1 << "7x" << false << "Text1(2)";
        QTest::newRow("field 6 passes on to field 7") << 6 << "30" << 6 << "30" << false << "Text1(7)";
        QTest::newRow("field 12 passes on to the button") << 12 << "30" << 12 << "30" << false << "Command1";
        // An empty field reads 0, so it is pink for the day and month, whose lowest value is 1,
        // and white for the rest, whose lowest is 0.
        QTest::newRow("Delete empties a day, pink") << 1 << "{Del}" << 1 << "" << true << "Text1(1)";
        QTest::newRow("Backspace empties a month, pink") << 2 << "{Bs}" << 2 << "" << true << "Text1(2)";
        QTest::newRow("Delete empties a year, white") << 3 << "{Del}" << 3 << "" << false << "Text1(3)";
        QTest::newRow("Backspace empties an hour, white") << 4 << "{Bs}" << 4 << "" << false << "Text1(4)";
        QTest::newRow("Delete empties a minute, white") << 11 << "{Del}" << 11 << "" << false << "Text1(11)";
        QTest::newRow("Backspace empties a second, white") << 12 << "{Bs}" << 12 << "" << false << "Text1(12)";
        // Left and Right walk through fields 1 to 12 in a ring. Up and Down jump six fields,
        // between the same part of the two moments.
        QTest::newRow("Right in field 12 goes to 1") << 12 << "{Right}" << 12 << "15" << false << "Text1(1)";
        QTest::newRow("Left in field 1 goes to 12") << 1 << "{Left}" << 1 << "7" << false << "Text1(12)";
        QTest::newRow("Right walks on") << 3 << "{Right}{Right}" << 3 << "1966" << false << "Text1(5)";
        QTest::newRow("Up in field 3 goes to 9") << 3 << "{Up}" << 3 << "1966" << false << "Text1(9)";
        QTest::newRow("Up in field 9 goes to 3") << 9 << "{Up}" << 9 << "2004" << false << "Text1(3)";
        QTest::newRow("Down in field 8 goes to 2") << 8 << "{Down}" << 8 << "07" << false << "Text1(2)";
        QTest::newRow("Down in field 2 goes to 8") << 2 << "{Down}" << 2 << "08" << false << "Text1(8)";
        QTest::newRow("Enter goes to the button") << 5 << "{Enter}" << 5 << "10" << false << "Command1";
        // Entering a field by Tab, by an arrow or by a walk also makes it fresh: "273" fills the
        // day with 27 and moves on, then 3 replaces the month.
        QTest::newRow("first digit after Tab replaces") << 1 << "{Tab}5" << 2 << "5" << false << "Text1(2)";
        QTest::newRow("first digit after an arrow replaces") << 4 << "{Down}7" << 10 << "7" << false << "Text1(10)";
        QTest::newRow("first digit after a walk replaces") << 1 << "273" << 2 << "3" << false << "Text1(2)";
        // clang-format on
    }
    void keys() {
        QFETCH(int, start);
        QFETCH(QString, keys);
        QFETCH(int, checked);
        QFETCH(QString, text);
        QFETCH(bool, pink);
        QFETCH(QString, focus);
        WindowDriver d;
        QVERIFY(d.ok);
        QVERIFY(kv::moveFocus(d.field(start)));
        QCOMPARE(d.currentFieldNumber(), start);
        WindowDriver::type(keys);
        // The white check must be the opposite of pink, so the field shows exactly one of the two
        // colours.
        QCOMPARE(d.field(checked)->text(), text);
        QCOMPARE(d.pink(checked), pink);
        QVERIFY(d.white(checked) != pink);
        QCOMPARE(WindowDriver::focusName(), focus);
        // Keys never calculate.
        QCOMPARE(d.outputs(), QStringList({"", "", "", ""}));
    }

    void clickingAFieldMakesItFresh() {
        WindowDriver d;
        QVERIFY(d.ok);
        // Clicking field 9 makes it fresh. The first 1 replaces the year, and the next digits are
        // added until "1999" reaches four characters and the focus moves to field 10.
        d.click(d.field(9));
        QCOMPARE(d.currentFieldNumber(), 9);
        WindowDriver::type(QStringLiteral("1"));
        QCOMPARE(d.field(9)->text(), QStringLiteral("1"));
        WindowDriver::type(QStringLiteral("999"));
        QCOMPARE(d.field(9)->text(), QStringLiteral("1999"));
        QCOMPARE(WindowDriver::focusName(), QStringLiteral("Text1(10)"));
        QCOMPARE(d.valueOfField(9), 1999);
    }

    void pinkClearsWhenTheValueIsValidAgain() {
        WindowDriver d;
        QVERIFY(d.ok);
        // Start-up puts the focus in field 1, so Delete empties the day there.
        WindowDriver::type(QStringLiteral("{Del}"));
        QVERIFY(d.pink(1));
        WindowDriver::type(QStringLiteral("3"));
        QVERIFY(d.white(1));
        QCOMPARE(d.valueOfField(1), 3);
    }

    // Typing a whole moment pair walks the focus from field 1 to the button.
    void typingWalksToTheButton() {
        WindowDriver d;
        QVERIFY(d.ok);
        QStringList seen;
        // Each part is full and valid, so every one moves the focus on: after "01" it is in field
        // 2, and after the twelfth part it is on the button.
        for (const char* part :
             {"01", "02", "2003", "04", "05", "06", "07", "08", "2009", "10", "11", "12"}) {
            WindowDriver::type(QString::fromLatin1(part));
            seen << WindowDriver::focusName();
        }
        QCOMPARE(seen.last(), QStringLiteral("Command1"));
        QCOMPARE(seen.first(), QStringLiteral("Text1(2)"));
        QCOMPARE(d.texts(), QStringList({"01", "02", "2003", "04", "05", "06", "07", "08", "2009",
                                         "10", "11", "12"}));
        QCOMPARE(d.pinkFields(), QList<int>());
    }

    // A paste stops at the field's full length as typing does, and a full valid field
    // passes the focus on; a pasted megabyte leaves nothing behind.
    void pasteTakesTheFullLength_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("focus");
        // clang-format off
        QTest::newRow("year") << 3 << "2004" << "Text1(4)";
        QTest::newRow("second of the second moment") << 12 << "20" << "Command1";
        // clang-format on
    }
    void pasteTakesTheFullLength() {
        QFETCH(int, field);
        QFETCH(QString, kept);
        QFETCH(QString, focus);
        WindowDriver d;
        QVERIFY(d.ok);
        QVERIFY(kv::moveFocus(d.field(field)));
        // Four digits followed by 1048576 fives: the year keeps "2004" and field 12 keeps "20",
        // both full and valid.
        QApplication::clipboard()->setText(QStringLiteral("2004") + QString(1024 * 1024, u'5'));
        d.field(field)->selectAll();
        QTest::keyClick(d.field(field), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(d.field(field)->text(), kept);
        QCOMPARE(WindowDriver::focusName(), focus);
    }

    // A year only an exponent can make too large for a whole number: out of range at once.
    void yearTooLargeIsPink() {
        WindowDriver d;
        QVERIFY(d.ok);
        QVERIFY(kv::moveFocus(d.field(3)));
        // "1e10" is four characters, the year's full length, but its value does not fit an int, so
        // the field turns pink and the focus stays.
        WindowDriver::type(QStringLiteral("1e10"));
        QCOMPARE(d.field(3)->text(), QStringLiteral("1e10"));
        QVERIFY(d.pink(3));
        QCOMPARE(WindowDriver::focusName(), QStringLiteral("Text1(3)"));
    }
};

KV_TEST_MAIN(TestIntervalWindowFields)
#include "test_intervalwindow_fields.moc"
