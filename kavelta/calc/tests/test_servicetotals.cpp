// The totals of a record by either count method: rows the check names as errors count
// nothing; the calendar method counts shared days once, with the highest coefficient, and
// says which periods it joined.
#include "kavelta/calc/servicetotals.h"
#include "recordrows.h"

#include <QTest>

using namespace kavelta;

// Registers CountMethod so it can travel as a column of the data table.
Q_DECLARE_METATYPE(kavelta::CountMethod)

namespace {

// "dayout kof05 power": the options switched on.
RowOptions options(const QString& on) {
    // Each flag is on when its word appears anywhere in the string; the three are braced in the
    // order dayout, kof05, power.
    return {on.contains(u"dayout"), on.contains(u"kof05"), on.contains(u"power")};
}

} // namespace

class TestServiceTotals : public QObject {
    Q_OBJECT
private slots:
    void totals_data() {
        QTest::addColumn<CountMethod>("method");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QStringList>("rows"); // start|end|coefficient
        // Totals compare as RowSpanText prints them, years-months-days; net is preferential minus
        // calendar, and a negative net prints as days alone, as in 00-00--1260.
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<QString>("preferential");
        QTest::addColumn<QString>("net");
        const CountMethod cal = CountMethod::Calendar, d360 = CountMethod::Days360;
        // clang-format off
        QTest::newRow("calendar: overlapping periods counted once") << cal << "dayout" << QStringList{"01.01.2000|30.06.2000|1", "01.04.2000|31.12.2000|1"} << "01-00-00" << "01-00-00" << "00-00-00";
        QTest::newRow("360: overlapping periods counted twice") << d360 << "dayout" << QStringList{"01.01.2000|30.06.2000|1", "01.04.2000|31.12.2000|1"} << "01-03-01" << "01-03-01" << "00-00-00";
        QTest::newRow("calendar: back to back, a whole year") << cal << "dayout" << QStringList{"01.01.2000|30.06.2000|1", "01.07.2000|31.12.2000|1"} << "01-00-00" << "01-00-00" << "00-00-00";
        QTest::newRow("360: back to back, a year and a day") << d360 << "dayout" << QStringList{"01.01.2000|30.06.2000|1", "01.07.2000|31.12.2000|1"} << "01-00-01" << "01-00-01" << "00-00-00";
        // Without dayout the rows share 01.07.2000 as end and start, and the test expects exactly
        // one year.
        QTest::newRow("calendar: back to back, dismissal day off") << cal << "" << QStringList{"01.01.2000|01.07.2000|1", "01.07.2000|01.01.2001|1"} << "01-00-00" << "01-00-00" << "00-00-00";
        QTest::newRow("calendar: two halves of February") << cal << "dayout" << QStringList{"01.02.2019|14.02.2019|1", "15.02.2019|28.02.2019|1"} << "00-01-00" << "00-01-00" << "00-00-00";
        // Shared days 01.07–31.12 take coefficient 2: six months at 1 plus six at 2 gives
        // 01-06-00, net 00-06-00.
        QTest::newRow("calendar: the higher coefficient on shared days") << cal << "dayout" << QStringList{"01.01.2000|31.12.2000|1", "01.07.2000|31.12.2000|2"} << "01-00-00" << "01-06-00" << "00-06-00";
        // The inner 1.5 stretch adds nothing because the whole year already runs at 2, giving
        // 02-00-00.
        QTest::newRow("calendar: a lower coefficient inside a higher one") << cal << "dayout" << QStringList{"01.01.2000|31.12.2000|2", "01.03.2000|31.05.2000|1.5"} << "01-00-00" << "02-00-00" << "01-00-00";
        // Two 14-day stretches at 1.25 give 17.5 days each; the expected 36 days, 00-01-06, means
        // each is rounded before adding, where adding first would give 35.
        QTest::newRow("calendar: each stretch weighted and rounded") << cal << "dayout" << QStringList{"01.03.2000|14.03.2000|1.25", "01.04.2000|14.04.2000|1.25"} << "00-00-28" << "00-01-06" << "00-00-08";
        QTest::newRow("calendar: a reversed row counts nothing") << cal << "dayout" << QStringList{"01.01.2000|31.12.2000|1", "10.05.2000|05.05.2000|2"} << "01-00-00" << "01-00-00" << "00-00-00";
        QTest::newRow("calendar: an impossible date counts nothing") << cal << "dayout" << QStringList{"01.01.2000|31.12.2000|1", "01.01.2004|31.02.2004|2"} << "01-00-00" << "01-00-00" << "00-00-00";
        QTest::newRow("360: a reversed row counts nothing") << d360 << "" << QStringList{"01.01.2000|01.01.2001|1", "10.05.2000|05.05.2000|2"} << "01-00-00" << "01-00-00" << "00-00-00";
        QTest::newRow("360: an impossible date counts nothing") << d360 << "" << QStringList{"01.01.2000|01.01.2001|1", "01.01.2004|31.02.2004|2"} << "01-00-00" << "01-00-00" << "00-00-00";
        // Rows with no end or with a two-digit year count nothing, like reversed ones.
        QTest::newRow("360: open and incomplete rows count nothing") << d360 << "" << QStringList{"01.01.2000|01.01.2001|1", "01.01.2001||2", "01.01.2002|01.01.03|2"} << "01-00-00" << "01-00-00" << "00-00-00";
        QTest::newRow("calendar: open rows count nothing") << cal << "" << QStringList{"01.01.2000|01.01.2001|1", "01.01.2001||2"} << "01-00-00" << "01-00-00" << "00-00-00";
        // A comma decimal adds nothing above the calendar total, so preferential stays 01-00-00.
        QTest::newRow("360: an odd coefficient counts as read") << d360 << "" << QStringList{"01.01.2000|01.01.2001|1,5"} << "01-00-00" << "01-00-00" << "00-00-00";
        // Six study years at 0.5 would give three years, but with kof05 the test expects 02-06-00;
        // net is 900 minus 2160 days on a 360-day year, hence -1260.
        QTest::newRow("calendar: study, civil") << cal << "dayout kof05" << QStringList{"01.09.1990|31.08.1996|0.5"} << "06-00-00" << "02-06-00" << "00-00--1260";
        // With power the calendar total itself drops to 02-06-00, equal to the preferential one,
        // so net is zero.
        QTest::newRow("calendar: study, power structures") << cal << "dayout kof05 power" << QStringList{"01.09.1990|31.08.1996|0.5"} << "02-06-00" << "02-06-00" << "00-00-00";
        // Two back-to-back study rows join, and the 02-06-00 limit applies once to the joined
        // stretch.
        QTest::newRow("calendar: study joined, capped once") << cal << "dayout kof05" << QStringList{"01.09.1990|31.08.1993|0.5", "01.09.1993|31.08.1996|0.5"} << "06-00-00" << "02-06-00" << "00-00--1260";
        // Without kof05 nothing limits the study: six years at 0.5 give 03-00-00, net 1080 minus
        // 2160, -1080.
        QTest::newRow("calendar: study joined, cap off") << cal << "dayout" << QStringList{"01.09.1990|31.08.1993|0.5", "01.09.1993|31.08.1996|0.5"} << "06-00-00" << "03-00-00" << "00-00--1080";
        // Under 360 each three-year row gives 01-06-00, below the 02-06-00 limit, so the pair
        // still reaches 03-00-00.
        QTest::newRow("360: study rows capped one by one") << d360 << "kof05" << QStringList{"01.09.1990|01.09.1993|0.5", "01.09.1993|01.09.1996|0.5"} << "06-00-00" << "03-00-00" << "00-00--1080";
        // The inner work year takes its higher coefficient 1: four study years at 0.5 plus one
        // year give 03-00-00 against a calendar 05-00-00, net 1080 minus 1800, -720.
        QTest::newRow("calendar: work inside study, civil") << cal << "dayout kof05" << QStringList{"01.09.1990|31.08.1995|0.5", "01.09.1992|31.08.1993|1"} << "05-00-00" << "03-00-00" << "00-00--720";
        QTest::newRow("calendar: work inside study, power structures") << cal << "dayout kof05 power" << QStringList{"01.09.1990|31.08.1995|0.5", "01.09.1992|31.08.1993|1"} << "03-00-00" << "03-00-00" << "00-00-00";
        // Typed as 0.50 under power, the results match the civil study case, not the power one.
        QTest::newRow("calendar: power structures read 0.50 as typed") << cal << "dayout kof05 power" << QStringList{"01.09.1990|31.08.1996|0.50"} << "06-00-00" << "02-06-00" << "00-00--1260";
        // Six study years count 02-06-00 in both totals; the next year at 2 adds one year to
        // calendar and two to preferential, giving 03-06-00 and 04-06-00.
        QTest::newRow("360: study, power structures") << d360 << "kof05 power" << QStringList{"01.09.1990|01.09.1996|0.5", "01.09.1996|01.09.1997|2"} << "03-06-00" << "04-06-00" << "01-00-00";
        QTest::newRow("calendar: empty record") << cal << "" << QStringList{} << "00-00-00" << "00-00-00" << "00-00-00";
        // clang-format on
    }
    void totals() {
        QFETCH(CountMethod, method);
        QFETCH(QString, on);
        QFETCH(QStringList, rows);
        QFETCH(QString, calendar);
        QFETCH(QString, preferential);
        QFETCH(QString, net);
        // kaveltatest::record turns the typed start|end|coefficient strings into rows.
        const ServiceTotals t = serviceTotals(kaveltatest::record(rows), method, options(on));
        QCOMPARE(RowSpanText(t.calendar), calendar);
        QCOMPARE(RowSpanText(t.preferential), preferential);
        QCOMPARE(RowSpanText(t.net), net);
    }

    // The box texts are pinned with their padding, so any spacing change fails here;
    // 15.03.1966–23.05.1967 counts 430 days on a 360-day year, and the extra half at 1.5 gives the
    // net 215 days, 7 months 5 days.
    void totals_shownAsTheTotalBoxes() {
        const auto record = kaveltatest::record({"15.03.1966|23.05.1967|1.5"});
        const ServiceTotals t = serviceTotals(record, CountMethod::Calendar, options("dayout"));
        QCOMPARE(TotalSpanText(t.calendar, Language::Russian),
                 "01 лет           02 месяцев  10 дней");
        QCOMPARE(NetSpanText(t.net, Language::Ukrainian), "0 рокiв            7 мiсяцiв  5 днів");
    }

    void joined_namesRowsThatOverlapOrTouch() {
        const auto record = kaveltatest::record({
            "01.01.2000|30.06.2000|1", // joined with the next by overlap
            "01.04.2000|30.09.2000|1",
            "01.01.2003|10.05.2003|1", // alone
            "01.03.2005|31.03.2005|1", // touches the row below
            "01.04.2005|30.04.2005|2",
            "01.02.2005|28.02.2005|1", // touches the row two above: the rows join in date order
        });
        const ServiceTotals t = serviceTotals(record, CountMethod::Calendar, options("dayout"));
        // Each entry holds the joined stretch's first and last day, its row indexes in date order,
        // and a flag that is true for the pair joined by overlap and false for the rows that only
        // touch; the lone 2003 row forms no entry.
        const std::vector<JoinedPeriods> expected{
            {QDate(2000, 1, 1), QDate(2000, 9, 30), {0, 1}, true},
            {QDate(2005, 2, 1), QDate(2005, 4, 30), {5, 3, 4}, false},
        };
        QCOMPARE(t.joined, expected);
        // The 360 method reports no joined periods at all.
        QVERIFY(serviceTotals(record, CountMethod::Days360, options("dayout")).joined.empty());
    }

    void joined_notWhereTheDismissalDayLeavesAGap() {
        const auto record =
            kaveltatest::record({"01.01.2000|30.06.2000|1", "01.07.2000|31.12.2000|1"});
        // Without dayout the rows ending 30.06 and starting 01.07 do not touch, so nothing joins
        // and the total is 00-11-29, one day short of a year.
        const ServiceTotals t = serviceTotals(record, CountMethod::Calendar, options(""));
        QVERIFY(t.joined.empty());
        QCOMPARE(RowSpanText(t.calendar), "00-11-29");
    }

    void leftOut_namedWithTheTotals() {
        const auto record =
            kaveltatest::record({"01.01.2000|01.01.2001|1", "10.05.2000|05.05.2000|1",
                                 "01.01.2004|31.02.2004|1", "01.01.2005||1"});
        for (CountMethod method : {CountMethod::Days360, CountMethod::Calendar}) {
            const ServiceTotals t = serviceTotals(record, method, options(""));
            // Three rows are left out: the reversed one, the one ending 31.02 and the open one.
            QCOMPARE(t.leftOut.total(), 3);
            QCOMPARE(t.leftOut.count(LeftOutReason::NoEndDate), 1);
            // With an as-of date the open row runs up to it and counts, so only two rows stay left
            // out and none for a missing end.
            const ServiceTotals asOf = serviceAsOf(record, method, options(""), QDate(2006, 1, 1));
            QCOMPARE(asOf.leftOut.total(), 2);
            QCOMPARE(asOf.leftOut.count(LeftOutReason::NoEndDate), 0);
        }
    }
};

QTEST_APPLESS_MAIN(TestServiceTotals)
#include "test_servicetotals.moc"
