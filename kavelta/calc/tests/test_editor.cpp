// The clerk's keys and commands on a calculation, without a window: the typing rules, where
// they send the focus, and the steps undo takes back.
#include "kavelta/calc/editor.h"

#include <QSignalSpy>
#include <QTest>

using namespace kavelta;

namespace {

const QDate kToday(2026, 12, 13);

// Types key by key at the end of whichever field has the focus, as a clerk does.
void typeKeys(Editor& editor, const QString& keys) {
    for (QChar key : keys) {
        const FocusPlace at = editor.focus();
        if (!at.isField()) return;
        editor.type(at.row, at.field, editor.calculation().text(at.row, at.field) + QString(key));
    }
}

QString place(const FocusPlace& p) {
    static const char* const names[] = {"Start", "End", "Coefficient", "Preferential", "Calendar"};
    return p.isField() ? QStringLiteral("%1(%2)").arg(QLatin1String(names[int(p.field)])).arg(p.row)
                       : QStringLiteral("-");
}

QString rowText(const Calculation& c, int row) {
    const RowTexts r = c.row(row);
    return QStringList{r.start, r.end, r.coefficient, r.calendar, r.preferential}.join(u'|');
}

} // namespace

class TestEditor : public QObject {
    Q_OBJECT

private slots:
    // Keys typed from the start date of row 2 (row 1 holds 01.01.1999-31.12.1999).
    void typing_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("row2");
        // clang-format off
        QTest::newRow("a full start date moves on") << "01.01.2000" << "End(2)" << "01.01.2000||||";
        QTest::newRow("a full row evaluates it") << "01.01.200031.12.2000" << "Start(3)" << "01.01.2000|31.12.2000|1|01-00-00|01-00-00";
        QTest::newRow("a blank repeats the end above") << " " << "End(2)" << "31.12.1999||||";
        QTest::newRow("the date letter in a start date") << "d" << "End(2)" << "13.12.2026||||";
        QTest::newRow("the Russian date letter in an end date") << " в" << "Start(3)" << "31.12.1999|13.12.2026|1|26-11-12|26-11-12";
        QTest::newRow("a blank in an end date") << "01.01.2020 " << "Start(3)" << "01.01.2020|13.12.2026|1|06-11-12|06-11-12";
        QTest::newRow("a four-character coefficient moves on") << "01.01.200001.07.2000" << "Start(3)" << "01.01.2000|01.07.2000|1|00-06-00|00-06-00";
        // clang-format on
    }
    void typing() {
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        QFETCH(QString, row2);
        Calculation c;
        Editor editor(c, [] { return kToday; });
        c.setText(1, Field::Start, QStringLiteral("01.01.1999"));
        c.setText(1, Field::End, QStringLiteral("31.12.1999"));
        editor.focusMovedTo(FocusPlace::at(2, Field::Start));
        typeKeys(editor, keys);
        QCOMPARE(place(editor.focus()), focus);
        QCOMPARE(rowText(c, 2), row2);
    }

    // The coefficient typed after the dates: four characters evaluate the row and move on,
    // a comma typed last becomes a point.
    void coefficient() {
        Calculation c;
        Editor editor(c, [] { return kToday; });
        editor.focusMovedTo(FocusPlace::at(0, Field::Coefficient));
        c.setText(0, Field::Start, QStringLiteral("01.01.2000"));
        c.setText(0, Field::End, QStringLiteral("01.04.2001"));
        typeKeys(editor, QStringLiteral("1,"));
        QCOMPARE(c.text(0, Field::Coefficient), QStringLiteral("1."));
        typeKeys(editor, QStringLiteral("25"));
        QCOMPARE(place(editor.focus()), QStringLiteral("Start(1)"));
        QCOMPARE(rowText(c, 0), QStringLiteral("01.01.2000|01.04.2001|1.25|01-03-00|01-06-23"));
    }

    // A rule's focus move is announced once the key is handled, after the texts.
    void focusRequestedAfterTheKey() {
        Calculation c;
        Editor editor(c, [] { return kToday; });
        QList<QString> told;
        connect(&c, &Calculation::changed, this, [&] { told << QStringLiteral("texts"); });
        connect(&editor, &Editor::focusRequested, this,
                [&] { told << QStringLiteral("focus ") + place(editor.focus()); });
        editor.focusMovedTo(FocusPlace::at(0, Field::End));
        told.clear();
        editor.type(0, Field::End, QStringLiteral("31.12.2000"));
        QCOMPARE(told, (QList<QString>{QStringLiteral("texts"), QStringLiteral("focus Start(1)")}));
        QCOMPARE(editor.currentRow(), 1);
        QCOMPARE(editor.currentDateField(), DateField::Start);
        // The window following the move reports it; that changes nothing.
        told.clear();
        editor.focusLeft(FocusPlace::at(0, Field::End));
        editor.focusMovedTo(FocusPlace::at(1, Field::Start));
        QVERIFY(told.isEmpty());
    }

    // A visit to a field is one step, however many keys; a command is one step.
    void undoSteps() {
        Calculation c;
        Editor editor(c, [] { return kToday; });
        QVERIFY(!editor.canUndo());
        editor.focusMovedTo(FocusPlace::at(0, Field::Start));
        typeKeys(editor, QStringLiteral("01.01.2000"));
        typeKeys(editor, QStringLiteral("01.01.2001"));
        QCOMPARE(editor.undoName(Language::Russian), QStringLiteral("ввод в строке 1"));
        editor.selectRow(0);
        QVERIFY(editor.insertRow());
        QCOMPARE(editor.undoName(Language::Russian), QStringLiteral("вставка строки 1"));
        QCOMPARE(rowText(c, 1), QStringLiteral("01.01.2000|01.01.2001|1|01-00-00|01-00-00"));
        editor.undo();
        editor.undo();
        editor.undo();
        QCOMPARE(rowText(c, 0), QStringLiteral("||||"));
        QVERIFY(!editor.canUndo());
        QCOMPARE(editor.redoName(Language::Russian), QStringLiteral("ввод в строке 1"));
        editor.redo();
        QCOMPARE(rowText(c, 0), QStringLiteral("01.01.2000||||"));
    }

    // Periods from a table are one step: each row is replaced whole, its note too, the rows
    // are evaluated with the totals after them, and one undo puts everything back.
    void putPeriods() {
        Calculation c;
        Editor editor(c, [] { return kToday; });
        editor.focusMovedTo(FocusPlace::at(0, Field::Start));
        typeKeys(editor, QStringLiteral("01.01.199931.12.1999"));
        editor.setNote(2, QStringLiteral("прежнее"));
        editor.focusMovedTo(FocusPlace::at(4, Field::End));
        editor.type(4, Field::End, QStringLiteral("3")); // a visit under way ends first
        const CalculationState before = c.state();

        editor.putPeriods({{1, {"01.01.2000", "31.12.2000", "1.5", "", "", "Завод"}},
                           {2, {"01.01.2001", "", ""}}});
        QCOMPARE(rowText(c, 1), QStringLiteral("01.01.2000|31.12.2000|1.5|01-00-00|01-06-00"));
        QCOMPARE(c.note(1), QStringLiteral("Завод"));
        QCOMPARE(rowText(c, 2), QStringLiteral("01.01.2001||||"));
        QCOMPARE(c.note(2), QString());
        QCOMPARE(c.totalText(Total::Calendar),
                 QStringLiteral("02 лет           00 месяцев  00 дней"));
        QCOMPARE(c.totalText(Total::Preferential),
                 QStringLiteral("02 лет           06 месяцев  00 дней"));
        QCOMPARE(editor.undoName(Language::Russian), QStringLiteral("вставка периодов"));
        QCOMPARE(editor.undoName(Language::Ukrainian), QStringLiteral("вставлення періодів"));

        editor.undo();
        QCOMPARE(c.text(4, Field::End), QStringLiteral("3"));
        QCOMPARE(c.note(2), QStringLiteral("прежнее"));
        QVERIFY(c.state() == before);
        editor.redo();
        QCOMPARE(rowText(c, 1), QStringLiteral("01.01.2000|31.12.2000|1.5|01-00-00|01-06-00"));
    }

    // Only the interval can take the focus in the intervals mode; no step survives a switch.
    void intervalsMode() {
        Calculation c;
        Editor editor(c, [] { return kToday; });
        editor.focusMovedTo(FocusPlace::at(3, Field::End));
        editor.type(3, Field::End, QStringLiteral("x"));
        editor.setMode(EntryMode::Intervals);
        QCOMPARE(place(editor.focus()), QStringLiteral("Preferential(3)"));
        QVERIFY(!editor.canUndo());
        editor.selectRow(5);
        QCOMPARE(place(editor.focus()), QStringLiteral("Preferential(5)"));
    }
};

QTEST_APPLESS_MAIN(TestEditor)
#include "test_editor.moc"
