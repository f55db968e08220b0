// The calculation model on its own: no window, no application object. What the grid shows
// is checked through the window's tests; here the rules and what they report.
#include "kavelta/calc/calculation.h"
#include "kavelta/calc/editor.h"
#include "kavelta/calc/evaluation.h"

#include <QSignalSpy>
#include <QTest>

using namespace kavelta;

namespace {

void fill(Calculation& c, int row, const QString& start, const QString& end,
          const QString& coefficient, const QString& note = QString()) {
    c.setText(row, Field::Start, start);
    c.setText(row, Field::End, end);
    c.setText(row, Field::Coefficient, coefficient);
    c.setNote(row, note);
}

QString rowText(const Calculation& c, int row) {
    const RowTexts r = c.row(row);
    return QStringList{r.start, r.end, r.coefficient, r.preferential, r.calendar, r.note}.join(
        u'|');
}

} // namespace

class TestCalculation : public QObject {
    Q_OBJECT

private slots:
    // One evaluation writes both lengths and all three totals.
    void evaluateRow_lengthsAndTotals_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<bool>("power");
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<QString>("preferential");
        QTest::addColumn<QString>("calendarTotal");
        QTest::addColumn<QString>("net");
        // clang-format off
        QTest::newRow("whole coefficient") << "01.02.1990" << "01.02.1995" << "2" << false << "05-00-00" << "10-00-00" << "05 лет           00 месяцев  00 дней" << "5 лет            0 месяцев  0 дней";
        QTest::newRow("empty coefficient counts 1") << "01.02.1990" << "01.08.1990" << "" << false << "00-06-00" << "00-06-00" << "00 лет           06 месяцев  00 дней" << "0 лет            0 месяцев  0 дней";
        QTest::newRow("study capped, civil") << "01.01.2000" << "01.01.2007" << "0.5" << false << "07-00-00" << "02-06-00" << "07 лет           00 месяцев  00 дней" << "0 лет            0 месяцев  -1620 дней";
        // Under power structures the study row counts its capped length in both columns,
        // and the calendar total is the sum of the calendar column.
        QTest::newRow("study capped, power") << "01.01.2000" << "01.01.2007" << "0.5" << true << "02-06-00" << "02-06-00" << "02 лет           06 месяцев  00 дней" << "0 лет            0 месяцев  0 дней";
        QTest::newRow("incomplete date: blank row") << "01.01.2000" << "1.1.2001" << "2" << false << "" << "" << "00 лет           00 месяцев  00 дней" << "0 лет            0 месяцев  0 дней";
        // clang-format on
    }
    void evaluateRow_lengthsAndTotals() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, coefficient);
        QFETCH(bool, power);
        QFETCH(QString, calendar);
        QFETCH(QString, preferential);
        QFETCH(QString, calendarTotal);
        QFETCH(QString, net);
        Calculation c;
        c.setDismissalDayCounts(false);
        c.setEnterprise(power ? Enterprise::Power : Enterprise::Civil);
        fill(c, 3, start, end, coefficient);
        c.setText(1, Field::Calendar, QStringLiteral("00-00-00"));
        c.evaluateRow(3);
        QCOMPARE(c.text(3, Field::Calendar), calendar);
        QCOMPARE(c.text(3, Field::Preferential), preferential);
        QCOMPARE(c.totalText(Total::Calendar), calendarTotal);
        QCOMPARE(c.totalText(Total::Net), net);
        QCOMPARE(c.coefficientWrittenByEvaluation(3), coefficient.isEmpty() && !calendar.isEmpty());
    }

    // A reversed period is reported with its row and still counted; the window decides how
    // often the clerk hears of it.
    void reversedPeriodReported() {
        Calculation c;
        QSignalSpy changes(&c, &Calculation::changed);
        fill(c, 2, QStringLiteral("10.05.2000"), QStringLiteral("05.05.2000"), QStringLiteral("1"));
        c.evaluateRow(2);
        QCOMPARE(changes.last().at(0).value<Changes>().reversedRow, 2);
        QVERIFY(c.text(2, Field::Calendar).startsWith(u'-'));
    }

    // Whatever one call changed is told once, when it is over.
    void changesToldOncePerCall() {
        Calculation c;
        fill(c, 0, QStringLiteral("01.01.1990"), QStringLiteral("01.01.1991"), QStringLiteral("1"));
        QSignalSpy changes(&c, &Calculation::changed);
        c.recalculateAll();
        QCOMPARE(changes.count(), 1);
        const auto what = changes.at(0).at(0).value<Changes>();
        QVERIFY(what.field(0, Field::Calendar));
        QVERIFY(what.field(0, Field::Preferential));
        QVERIFY(!what.field(1, Field::Calendar));
        QVERIFY(what.totals.all());
        QVERIFY(what.totalsShown && what.netShown);
        {
            const Calculation::Batch batch(c);
            c.setName(QStringLiteral("Иванов"));
            c.setNote(4, QStringLiteral("цех"));
            QCOMPARE(changes.count(), 1);
        }
        QCOMPARE(changes.count(), 2);
        QVERIFY(changes.at(1).at(0).value<Changes>().name);
        QVERIFY(changes.at(1).at(0).value<Changes>().notes.test(4));
    }

    void typedRules_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        // clang-format off
        QTest::newRow("blank repeats the end above") << int(Field::Start) << "01.0 " << "31.12.1999";
        QTest::newRow("comma typed last becomes a point") << int(Field::Coefficient) << "1," << "1.";
        QTest::newRow("comma inside stays") << int(Field::Coefficient) << "1,5" << "1,5";
        // clang-format on
    }
    void typedRules() {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        Calculation c;
        Editor editor(c, [] { return QDate(2026, 12, 13); });
        fill(c, 0, QStringLiteral("01.01.1999"), QStringLiteral("31.12.1999"), QStringLiteral("1"));
        editor.type(1, Field(field), typed);
        QCOMPARE(c.text(1, Field(field)), after);
    }

    // Rows move whole and are evaluated in their new places: the lengths follow the rows.
    void insertAndDeleteMoveWholeRows() {
        Calculation c;
        c.setDismissalDayCounts(false);
        fill(c, 0, QStringLiteral("01.01.1990"), QStringLiteral("01.01.1991"), QStringLiteral("1"),
             QStringLiteral("первая"));
        fill(c, 1, QStringLiteral("01.01.1991"), QStringLiteral("01.01.1993"), QStringLiteral("2"));
        c.recalculateAll();
        QSignalSpy changes(&c, &Calculation::changed);
        QVERIFY(c.insertRow(0));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(rowText(c, 0), QStringLiteral("|||||"));
        QCOMPARE(rowText(c, 1), QStringLiteral("01.01.1990|01.01.1991|1|01-00-00|01-00-00|первая"));
        QCOMPARE(rowText(c, 2), QStringLiteral("01.01.1991|01.01.1993|2|04-00-00|02-00-00|"));
        c.deleteRow(1);
        QCOMPARE(rowText(c, 0), QStringLiteral("|||||"));
        QCOMPARE(rowText(c, 1), QStringLiteral("01.01.1991|01.01.1993|2|04-00-00|02-00-00|"));
        QCOMPARE(RowSpanText(c.calendarTotal()), QStringLiteral("02-00-00"));
        for (const auto& told : changes)
            QCOMPARE(told.at(0).value<Changes>().reversedRow, -1);
    }

    void insertRefusedWhenTheLastRowHoldsData_data() {
        QTest::addColumn<int>("field"); // -1: the note
        QTest::newRow("start") << int(Field::Start);
        QTest::newRow("coefficient") << int(Field::Coefficient);
        QTest::newRow("note") << -1;
    }
    void insertRefusedWhenTheLastRowHoldsData() {
        QFETCH(int, field);
        Calculation c;
        fill(c, 0, QStringLiteral("01.01.1990"), QStringLiteral("01.01.1991"), QStringLiteral("1"));
        if (field < 0)
            c.setNote(kRows - 1, QStringLiteral(" "));
        else
            c.setText(kRows - 1, Field(field), QStringLiteral("1"));
        const CalculationState before = c.state();
        QVERIFY(!c.insertRow(0));
        QVERIFY(c.state() == before);
    }

    // Intervals typed by the clerk are read as written; the grid's own form as always.
    void intervalsReadAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("total");
        // clang-format off
        QTest::newRow("dashes") << "5-3-12" << "05-03-12";
        QTest::newRow("dots") << "5.3.12" << "05-03-12";
        QTest::newRow("blanks") << "5 3 12" << "05-03-12";
        QTest::newRow("years only") << "7" << "07-00-00";
        QTest::newRow("grid form") << "05-03-12" << "05-03-12";
        QTest::newRow("long years") << "120-01-02" << "120-01-02";
        // clang-format on
    }
    void intervalsReadAsTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, total);
        Calculation c;
        c.setMode(EntryMode::Intervals);
        c.setText(4, Field::Preferential, typed);
        c.preferentialTotals(4);
        QCOMPARE(RowSpanText(c.preferentialTotal()), total);
    }

    // What a save keeps is compared, so a change taken back is no change.
    void modifiedSinceSaved() {
        Calculation c;
        QVERIFY(!c.isModified());
        c.setName(QStringLiteral("Иванов"));
        QVERIFY(c.isModified());
        c.markSaved();
        QVERIFY(!c.isModified());
        c.setNote(5, QStringLiteral("x"));
        QVERIFY(c.isModified());
        c.setNote(5, QString());
        QVERIFY(!c.isModified());
    }

    // A state put back is the calculation as it was, totals in the current language, and
    // nothing is evaluated on the way.
    void stateRestoredExactly() {
        Calculation c;
        fill(c, 0, QStringLiteral("01.01.1990"), QStringLiteral("01.07.1995"), QString(),
             QStringLiteral("цех"));
        c.setName(QStringLiteral("Петров"));
        c.recalculateAll();
        const CalculationState saved = c.state();
        const QString calendarTotal = c.totalText(Total::Calendar);
        c.clear();
        c.setDismissalDayCounts(!saved.dismissalDayCounts);
        c.setLanguage(Language::Ukrainian);
        QSignalSpy changes(&c, &Calculation::changed);
        c.restore(saved);
        QVERIFY(c.state() == saved);
        QCOMPARE(changes.count(), 1);
        const auto what = changes.at(0).at(0).value<Changes>();
        QVERIFY(what.restored);
        QCOMPARE(what.reversedRow, -1); // nothing evaluated
        QVERIFY(c.coefficientWrittenByEvaluation(0));
        // The Ukrainian words keep their historic letters: a Latin i, and a Cyrillic one in "днів".
        QCOMPARE(c.totalText(Total::Calendar),
                 QString::fromUtf16(u"05 рокiв         06 мiсяцiв  00 дн\u0456в"));
        c.setLanguage(Language::Russian);
        QCOMPARE(c.totalText(Total::Calendar), calendarTotal);
        QCOMPARE(calendarTotal, QStringLiteral("05 лет           06 месяцев  00 дней"));
    }

    // The record check follows the rows and the option it depends on.
    void findingsFollowTheRows() {
        Calculation c;
        QVERIFY(c.findings().empty());
        fill(c, 0, QStringLiteral("01.01.2000"), QStringLiteral("31.12.2000"), QStringLiteral("1"));
        fill(c, 1, QStringLiteral("01.12.2000"), QStringLiteral("31.03.2001"), QStringLiteral("1"));
        QCOMPARE(c.findings().size(), size_t(1));
        QCOMPARE(c.findings().front().kind, FindingKind::Overlap);
        c.setText(1, Field::Start, QStringLiteral("01.01.2001"));
        QVERIFY(c.findings().empty());
    }
};

QTEST_APPLESS_MAIN(TestCalculation)
#include "test_calculation.moc"
