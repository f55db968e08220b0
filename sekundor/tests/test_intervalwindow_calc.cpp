#include "common/testing/shown.h"
#include "spancases.h"
#include "windowdriver.h"

#include "common/testing/kvtest.h"
#include "common/window.h"

#include <QAction>
#include <QClipboard>

using sektest::WindowDriver;

namespace {

using kvtest::prompts;

const QString kInvalidDate = QStringLiteral("   Введённая дата некорректна     ");
const QString kTooLarge = QStringLiteral("   Слишком большая разница в датах     ");
// Start-up: 07.08.1966 12:10:00 to the fixed clock, 27.07.2004 13:10:15.
const QStringList kStartUpOutputs = {"1198285215", "19971420:15", "332857:00:15", "13869:01:00:15"};
// The same results as copied: caption, tab, output, one line each.
const QString kStartUpCopied = QStringLiteral("секунд\t1198285215\n"
                                              "мин : сек\t19971420:15\n"
                                              "часов : мин : сек\t332857:00:15\n"
                                              "дней : час : мин : сек\t13869:01:00:15");
// The messages carry the program's own short name.
const QString kMessageTitle = QStringLiteral("Секундор");

QString clipboardText() {
    return QGuiApplication::clipboard()->text();
}

void pressCopy() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
}

} // namespace

class TestIntervalWindowCalc : public QObject {
    Q_OBJECT
private slots:
    // Every case typed key by key from field 1, which walks the focus to the button, and
    // calculated by Enter there. A calculation that stops keeps the outputs of the last one.
    void spans_data() { sektest::addSpanRows(); }
    void spans() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, outputs);
        QFETCH(QString, stop);
        WindowDriver d;
        QVERIFY(d.ok);
        d.click(d.button("Command1"));
        QCOMPARE(d.outputs(), kStartUpOutputs);

        d.click(d.field(1));
        WindowDriver::type((sektest::fieldsOf(from) + sektest::fieldsOf(to)).join(QString()));
        QCOMPARE(WindowDriver::focusName(), QStringLiteral("Command1"));
        WindowDriver::type(QStringLiteral("{Enter}"));

        QCOMPARE(d.pinkFields(), QList<int>());
        if (stop.isEmpty()) {
            QCOMPARE(d.outputs(), outputs);
            QCOMPARE(prompts(), QStringList());
            return;
        }
        QCOMPARE(d.outputs(), kStartUpOutputs);
        QCOMPARE(prompts(), QStringList({stop == "overflow" ? kTooLarge : kInvalidDate}));
        const kv::ShownMessage shown = kv::MessageBox::shown().first();
        QCOMPARE(shown.title, kMessageTitle);
        QCOMPARE(shown.buttons, kv::Buttons::Ok);
        QCOMPARE(shown.icon, kv::Icon::None);
    }

    void spaceAndMouseCalculateToo() {
        WindowDriver d;
        QVERIFY(d.ok);
        QVERIFY(kv::moveFocus(d.button("Command1")));
        WindowDriver::type(QStringLiteral("{Space}"));
        QCOMPARE(d.outputs(), kStartUpOutputs);
        // Month, minute and second already in two-digit form: setting the same text is no
        // change, so nothing passes the focus on from field 1.
        QCOMPARE(WindowDriver::focusName(), QStringLiteral("Command1"));
        QCOMPARE(d.currentFieldNumber(), 1);
        for (int i = 0; i < 4; ++i)
            d.output(i)->clear();
        d.click(d.button("Command1"));
        QCOMPARE(d.outputs(), kStartUpOutputs);
    }

    // Month, minute and second come back in two-digit form; day, year and hour as typed.
    // Each rewrite is a change of its field, so a full valid one passes the focus on.
    void twoDigitRewriteMovesTheFocus() {
        WindowDriver d;
        QVERIFY(d.ok);
        const QList<QPair<int, const char*>> typed = {{2, "7"}, {5, "5"}, {6, "0"}, {4, "5"}};
        for (const auto& [field, text] : typed) {
            d.click(d.field(field));
            WindowDriver::type(QString::fromLatin1(text));
        }
        QCOMPARE(d.texts(1, 6), QStringList({"7", "7", "1966", "5", "5", "0"}));
        QCOMPARE(d.currentFieldNumber(), 4);
        d.click(d.button("Command1"));
        QCOMPARE(d.texts(1, 6), QStringList({"7", "07", "1966", "5", "05", "00"}));
        // From field 4 the rewrites of fields 2, 5 and 6 walk the focus on three times.
        QCOMPARE(WindowDriver::focusName(), QStringLiteral("Text1(7)"));
        QCOMPARE(d.outputs(),
                 QStringList({"1200989115", "20016485:15", "333608:05:15", "13900:08:05:15"}));
    }

    void rewriteFromTheButtonStaysOnIt() {
        WindowDriver d;
        QVERIFY(d.ok);
        d.click(d.field(12));
        WindowDriver::type(QStringLiteral("7{Enter}"));
        QCOMPARE(WindowDriver::focusName(), QStringLiteral("Command1"));
        WindowDriver::type(QStringLiteral("{Enter}"));
        QCOMPARE(d.field(12)->text(), QStringLiteral("07"));
        QCOMPARE(WindowDriver::focusName(), QStringLiteral("Command1"));
        QCOMPARE(d.output(0)->text(), QStringLiteral("1198285207"));
    }

    // An out-of-range field stops the calculation with its pink colour alone.
    void outOfRangeStopsSilently_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("day 32") << 7 << "32";
        QTest::newRow("month 13") << 2 << "13";
        QTest::newRow("hour 24") << 10 << "24";
        QTest::newRow("empty month") << 8 << "{Del}";
        QTest::newRow("minute 60") << 11 << "60";
    }
    void outOfRangeStopsSilently() {
        QFETCH(int, field);
        QFETCH(QString, text);
        WindowDriver d;
        QVERIFY(d.ok);
        d.click(d.button("Command1"));
        d.click(d.field(field));
        WindowDriver::type(text);
        QCOMPARE(d.pinkFields(), QList<int>({field}));
        d.click(d.button("Command1"));
        QCOMPARE(d.pinkFields(), QList<int>({field}));
        QCOMPARE(d.outputs(), kStartUpOutputs);
        QCOMPARE(prompts(), QStringList());
    }

    void pinkFieldHidesAnImpossibleDate() {
        WindowDriver d;
        QVERIFY(d.ok);
        WindowDriver::type(QStringLiteral("31042004"));
        WindowDriver::type(QStringLiteral("24"));
        QCOMPARE(d.texts(1, 4), QStringList({"31", "04", "2004", "24"}));
        d.click(d.button("Command1"));
        QCOMPARE(d.pinkFields(), QList<int>({4}));
        QCOMPARE(prompts(), QStringList());
        QCOMPARE(d.outputs(), QStringList({"", "", "", ""}));
    }

    // The message comes when field 9 is read: fields before it are rewritten already, those
    // after it are not, and the colours stay as they were.
    void yearTooLargeForAWholeNumber() {
        WindowDriver d;
        QVERIFY(d.ok);
        d.click(d.field(8));
        WindowDriver::type(QStringLiteral("3"));
        d.click(d.field(11));
        WindowDriver::type(QStringLiteral("5"));
        d.click(d.field(9));
        WindowDriver::type(QStringLiteral("1e10"));
        QVERIFY(d.pink(9));
        d.click(d.button("Command1"));
        QCOMPARE(prompts(), QStringList({kTooLarge}));
        QCOMPARE(kv::MessageBox::shown().first().title, kMessageTitle);
        QCOMPARE(d.texts(8, 11), QStringList({"03", "1e10", "13", "5"}));
        QCOMPARE(d.pinkFields(), QList<int>({9}));
        QCOMPARE(d.outputs(), QStringList({"", "", "", ""}));
    }

    // With the focus outside the fields, Ctrl+C copies the four results; a right click on an
    // output or its caption offers «Копировать» for the same.
    void copyResults_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Ctrl+C on Вычислить") << "Command1";
        QTest::newRow("Ctrl+C on Помощь") << "Command2";
        QTest::newRow("menu of an output") << "Label8(2)";
        QTest::newRow("menu of a caption") << "Label12";
    }
    void copyResults() {
        QFETCH(QString, how);
        WindowDriver d;
        QVERIFY(d.ok);
        d.click(d.button("Command1"));
        QGuiApplication::clipboard()->setText(QStringLiteral("прежнее"));
        if (how.startsWith(u'C')) {
            QVERIFY(kv::moveFocus(d.button(how.toLatin1().constData())));
            pressCopy();
        } else {
            auto* label = d.form->findChild<QLabel*>(how);
            QCOMPARE(label->contextMenuPolicy(), Qt::ActionsContextMenu);
            QAction* copy = nullptr;
            for (QAction* a : label->actions())
                if (a->text() == QStringLiteral("Копировать")) copy = a;
            QVERIFY(copy && copy->isEnabled());
            copy->trigger();
        }
        QCOMPARE(clipboardText(), kStartUpCopied);
        QCOMPARE(prompts(), QStringList());
    }

    // Inside a field Ctrl+C copies what is selected there, as in any text box.
    void copyInAFieldTakesItsSelection_data() {
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("copied");
        QTest::newRow("the year selected") << true << "1966";
        QTest::newRow("nothing selected") << false << "прежнее";
    }
    void copyInAFieldTakesItsSelection() {
        QFETCH(bool, selectAll);
        QFETCH(QString, copied);
        WindowDriver d;
        QVERIFY(d.ok);
        d.click(d.button("Command1"));
        QGuiApplication::clipboard()->setText(QStringLiteral("прежнее"));
        d.click(d.field(3));
        QCOMPARE(WindowDriver::focusName(), QStringLiteral("Text1(3)"));
        if (selectAll) d.field(3)->selectAll();
        pressCopy();
        QCOMPARE(clipboardText(), copied);
        // The key changed nothing in the field or the focus.
        QCOMPARE(d.field(3)->text(), QStringLiteral("1966"));
        QCOMPARE(WindowDriver::focusName(), QStringLiteral("Text1(3)"));
    }

    // Before the first calculation there are no results: the clipboard keeps what it held.
    void nothingToCopyBeforeACalculation() {
        WindowDriver d;
        QVERIFY(d.ok);
        QGuiApplication::clipboard()->setText(QStringLiteral("прежнее"));
        QVERIFY(kv::moveFocus(d.button("Command1")));
        pressCopy();
        QCOMPARE(clipboardText(), QStringLiteral("прежнее"));
        QCOMPARE(d.outputs(), QStringList({"", "", "", ""}));
    }

    // A calculation that stops keeps the earlier results, and those are what is copied.
    void copyAfterAStoppedCalculation() {
        WindowDriver d;
        QVERIFY(d.ok);
        d.click(d.button("Command1"));
        d.click(d.field(7));
        WindowDriver::type(QStringLiteral("32"));
        d.click(d.button("Command1"));
        QCOMPARE(d.pinkFields(), QList<int>({7}));
        pressCopy();
        QCOMPARE(clipboardText(), kStartUpCopied);
    }
};

KV_TEST_MAIN(TestIntervalWindowCalc)
#include "test_intervalwindow_calc.moc"
