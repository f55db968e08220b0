// Service as of a date and the dates of the steps, by either count method: open periods end
// on the date, periods ending after it end on it, periods starting after it are left out; a
// step's date is the first on which the total is N whole years.
#include "kavelta/calc/servicedates.h"
#include "kavelta/calc/servicetotals.h"
#include "recordrows.h"

#include <QTest>

using namespace kavelta;

// Registers the enum so it can be a QTest column type.
Q_DECLARE_METATYPE(kavelta::CountMethod)

namespace {

// "dayout kof05 power": the options switched on.
RowOptions options(const QString& on) {
    // Each option is on when its word appears anywhere in the string, so an empty string turns all
    // three off.
    return {on.contains(u"dayout"), on.contains(u"kof05"), on.contains(u"power")};
}

// Three periods, the last still open: whole, one-place and whole coefficients.
const QStringList kOpenRecord{"01.09.1990|31.08.1995|1", "01.09.1995|15.03.2001|1.5",
                              "16.03.2001||1"};
// Five years less a day before an open period that starts the day after.
const QStringList kLastDayShort{"03.01.2000|31.12.2004|1", "01.01.2005||1"};

// Formats a found date as dd.MM.yyyy, or returns "none" when no date was found.
QString dateOrNone(const std::optional<QDate>& date) {
    return date ? date->toString(u"dd.MM.yyyy") : QStringLiteral("none");
}

} // namespace

class TestServiceDates : public QObject {
    Q_OBJECT
private slots:
    void asOf_data() {
        QTest::addColumn<CountMethod>("method");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QStringList>("rows"); // start|end|coefficient
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<QString>("preferential");
        // Every case names one of the two count methods, and most come in a 360 and a calendar
        // version.
        const CountMethod cal = CountMethod::Calendar, d360 = CountMethod::Days360;
        // clang-format off
        QTest::newRow("360: open period ends on the date") << d360 << "" << kOpenRecord << QDate(2010, 1, 1) << "19-03-29" << "22-01-06";
        QTest::newRow("360: open period, dismissal day on") << d360 << "dayout" << kOpenRecord << QDate(2010, 1, 1) << "19-04-02" << "22-01-09";
        QTest::newRow("calendar: open period ends on the date") << cal << "" << kOpenRecord << QDate(2010, 1, 1) << "19-04-00" << "22-01-07";
        QTest::newRow("calendar: open period, dismissal day on") << cal << "dayout" << kOpenRecord << QDate(2010, 1, 1) << "19-04-01" << "22-01-10";
        QTest::newRow("360: a period crossing the date") << d360 << "" << kOpenRecord << QDate(1998, 1, 1) << "07-04-00" << "08-06-00";
        QTest::newRow("calendar: a period crossing the date") << cal << "" << kOpenRecord << QDate(1998, 1, 1) << "07-04-00" << "08-06-00";
        // On 31.08.1995 only the first period has started. It gives exactly 5 years at coefficient
        // 1, and the later rows add nothing.
        QTest::newRow("360: periods after the date left out") << d360 << "" << kOpenRecord << QDate(1995, 8, 31) << "05-00-00" << "05-00-00";
        QTest::newRow("calendar: periods after the date left out") << cal << "dayout" << kOpenRecord << QDate(1995, 8, 31) << "05-00-00" << "05-00-00";
        QTest::newRow("360: before every period") << d360 << "" << kOpenRecord << QDate(1980, 1, 1) << "00-00-00" << "00-00-00";
        // Cut at 15.03.1993, the row gives 3 years, and × 2 gives 6.
        QTest::newRow("360: whole 2, cut") << d360 << "" << QStringList{"15.03.1990|10.07.1995|2"} << QDate(1993, 3, 15) << "03-00-00" << "06-00-00";
        // 05-03-25 is 1800 + 90 + 25 = 1915 days. × 2 = 3830, which is 3600 + 210 + 20, giving
        // 10-07-20.
        QTest::newRow("360: whole 2, ending on the date") << d360 << "" << QStringList{"15.03.1990|10.07.1995|2"} << QDate(1995, 7, 10) << "05-03-25" << "10-07-20";
        // With the end day off, 1 to 14 January is 14 days, and × 1.25 = 17.5 rounds to 18.
        QTest::newRow("360: general 1.25, cut") << d360 << "" << QStringList{"01.01.2000|31.12.2010|1.25"} << QDate(2000, 1, 15) << "00-00-14" << "00-00-18";
        QTest::newRow("calendar: general 1.25, cut") << cal << "" << QStringList{"01.01.2000|31.12.2010|1.25"} << QDate(2000, 1, 15) << "00-00-14" << "00-00-18";
        QTest::newRow("360: a year, dismissal day off") << d360 << "" << QStringList{"01.01.2000||1"} << QDate(2000, 12, 31) << "01-00-00" << "01-00-00";
        QTest::newRow("360: a year, dismissal day on") << d360 << "dayout" << QStringList{"01.01.2000||1"} << QDate(2000, 12, 31) << "01-00-01" << "01-00-01";
        QTest::newRow("calendar: a year, dismissal day on") << cal << "dayout" << QStringList{"01.01.2000||1"} << QDate(2000, 12, 31) << "01-00-00" << "01-00-00";
        // With the end day off, the period ends on 29 December: 11 whole months and 29 days.
        QTest::newRow("calendar: 30 December, dismissal day off") << cal << "" << QStringList{"01.01.2000||1"} << QDate(2000, 12, 30) << "00-11-29" << "00-11-29";
        // A period starting on the date is zero with the end day off and one day with it on.
        QTest::newRow("calendar: starting on the date, dismissal day off") << cal << "" << QStringList{"01.01.2000||1"} << QDate(2000, 1, 1) << "00-00-00" << "00-00-00";
        QTest::newRow("calendar: starting on the date, dismissal day on") << cal << "dayout" << QStringList{"01.01.2000||1"} << QDate(2000, 1, 1) << "00-00-01" << "00-00-01";
        // Two years of study × 0.5 give one year. With power on, the calendar total shows the same
        // year.
        QTest::newRow("360: study, civil") << d360 << "kof05" << QStringList{"01.09.1990|01.07.1996|0.5"} << QDate(1992, 9, 1) << "02-00-00" << "01-00-00";
        QTest::newRow("360: study, power structures") << d360 << "kof05 power" << QStringList{"01.09.1990|01.07.1996|0.5"} << QDate(1992, 9, 1) << "01-00-00" << "01-00-00";
        QTest::newRow("calendar: study, power structures") << cal << "kof05 power" << QStringList{"01.09.1990|01.07.1996|0.5"} << QDate(1992, 9, 1) << "01-00-00" << "01-00-00";
        // Trace of kLastDayShort: 3 to 31 January 2000 is 29 days, then 59 whole months, which is
        // 04-11-29. Counting 01.01.2005 of the open row adds the 30th day, which carries into a
        // month, giving 05-00-00.
        QTest::newRow("360: step reached on the date") << d360 << "dayout" << kLastDayShort << QDate(2005, 1, 1) << "05-00-00" << "05-00-00";
        QTest::newRow("360: the day before it") << d360 << "dayout" << kLastDayShort << QDate(2004, 12, 31) << "04-11-29" << "04-11-29";
        QTest::newRow("calendar: step reached on the date") << cal << "dayout" << kLastDayShort << QDate(2005, 1, 1) << "05-00-00" << "05-00-00";
        QTest::newRow("calendar: the day before it") << cal << "dayout" << kLastDayShort << QDate(2004, 12, 31) << "04-11-29" << "04-11-29";
        // Only 01.01.2000 onward counts: the reversed, nonexistent and nonexistent-start rows add
        // nothing.
        QTest::newRow("360: rows in error count nothing") << d360 << "" << QStringList{"10.05.2000|05.05.2000|1", "01.01.2004|31.02.2004|2", "31.04.2001||1", "01.01.2000||1"} << QDate(2001, 1, 1) << "01-00-00" << "01-00-00";
        QTest::newRow("calendar: rows in error count nothing") << cal << "" << QStringList{"10.05.2000|05.05.2000|1", "01.01.2004|31.02.2004|2", "31.04.2001||1", "01.01.2000||1"} << QDate(2001, 1, 1) << "01-00-00" << "01-00-00";
        // An empty record gives zero totals.
        QTest::newRow("360: empty record") << d360 << "" << QStringList{} << QDate(2001, 1, 1) << "00-00-00" << "00-00-00";
        QTest::newRow("calendar: empty record") << cal << "" << QStringList{} << QDate(2001, 1, 1) << "00-00-00" << "00-00-00";
        // clang-format on
    }
    void asOf() {
        QFETCH(CountMethod, method);
        QFETCH(QString, on);
        QFETCH(QStringList, rows);
        QFETCH(QDate, date);
        QFETCH(QString, calendar);
        QFETCH(QString, preferential);
        const ServiceTotals t = serviceAsOf(kaveltatest::record(rows), method, options(on), date);
        QCOMPARE(RowSpanText(t.calendar), calendar);
        QCOMPARE(RowSpanText(t.preferential), preferential);
        // Every case also checks that the net total is what netSpan derives from the two totals.
        QCOMPARE(t.net, netSpan(t.calendar, t.preferential));
    }

    void steps_data() {
        QTest::addColumn<CountMethod>("method");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("years");
        QTest::addColumn<QString>("calendar"); // dd.mm.yyyy or "none"
        QTest::addColumn<QString>("preferential");
        const CountMethod cal = CountMethod::Calendar, d360 = CountMethod::Days360;
        // This record has no open period, so its total stops growing on 01.01.2005.
        const QStringList noOpen{"01.01.2000|01.01.2005|1"};
        const QStringList study{"01.09.1990|01.07.1996|0.5", "01.07.1996||1"};
        // clang-format off
        QTest::newRow("360: within a closed period, on a 31st") << d360 << "" << kOpenRecord << 10 << "31.08.2000" << "31.12.1998";
        QTest::newRow("360: within the open period") << d360 << "" << kOpenRecord << 20 << "02.09.2010" << "25.11.2007";
        // The calendar 210-year step falls beyond the last date searched and gives none. The
        // preferential total, already ahead, reaches it earlier.
        QTest::newRow("360: only after 2199, or just before") << d360 << "" << kOpenRecord << 210 << "none" << "25.11.2197";
        QTest::newRow("calendar: within a closed period") << cal << "" << kOpenRecord << 10 << "31.08.2000" << "31.12.1998";
        // Counting the dismissal day reaches each step one day earlier.
        QTest::newRow("calendar: dismissal day on") << cal << "dayout" << kOpenRecord << 10 << "30.08.2000" << "30.12.1998";
        QTest::newRow("calendar: within the open period") << cal << "dayout" << kOpenRecord << 20 << "30.08.2010" << "21.11.2007";
        QTest::newRow("calendar: separate stretches") << cal << "" << kOpenRecord << 20 << "31.08.2010" << "24.11.2007";
        QTest::newRow("360: on the first day of an open period") << d360 << "dayout" << kLastDayShort << 5 << "01.01.2005" << "01.01.2005";
        QTest::newRow("calendar: on the first day of an open period") << cal << "dayout" << kLastDayShort << 5 << "01.01.2005" << "01.01.2005";
        // The total reaches 5 years on 31.12.2004 and never grows further, so 6 years gives none.
        QTest::newRow("360: no open period, reached on a 31st") << d360 << "" << noOpen << 5 << "31.12.2004" << "31.12.2004";
        QTest::newRow("360: no open period, never reached") << d360 << "" << noOpen << 6 << "none" << "none";
        QTest::newRow("calendar: no open period, 30 days of December") << cal << "" << noOpen << 5 << "31.12.2004" << "31.12.2004";
        QTest::newRow("calendar: no open period, never reached") << cal << "" << noOpen << 6 << "none" << "none";
        // A zero coefficient keeps the preferential total at zero, while the calendar total
        // reaches a year.
        QTest::newRow("360: coefficient 0 never adds") << d360 << "" << QStringList{"01.01.2000||0"} << 1 << "31.12.2000" << "none";
        QTest::newRow("calendar: coefficient 0 never adds") << cal << "dayout" << QStringList{"01.01.2000||0"} << 1 << "30.12.2000" << "none";
        // The study row's preferential 0.5 stops at 2 years 6 months. The remaining 2 years 6
        // months from 01.07.1996 end on 31.12.1998.
        QTest::newRow("360: study, civil") << d360 << "kof05" << study << 5 << "31.08.1995" << "31.12.1998";
        // With power on, the calendar step follows the preferential total, so both dates match.
        QTest::newRow("360: study, power structures") << d360 << "kof05 power" << study << 5 << "31.12.1998" << "31.12.1998";
        QTest::newRow("calendar: study, power structures") << cal << "dayout kof05 power" << study << 5 << "30.12.1998" << "30.12.1998";
        // Only the valid open row counts, so one year is reached on 31.12.2000.
        QTest::newRow("360: rows in error count nothing") << d360 << "" << QStringList{"10.05.1990|05.05.1980|1", "01.01.1990|31.02.1990|2", "01.01.2000||1"} << 1 << "31.12.2000" << "31.12.2000";
        QTest::newRow("360: empty record") << d360 << "" << QStringList{} << 1 << "none" << "none";
        QTest::newRow("calendar: empty record") << cal << "" << QStringList{} << 1 << "none" << "none";
        // A step of 0 years has no date.
        QTest::newRow("360: no step of 0 years") << d360 << "" << kOpenRecord << 0 << "none" << "none";
        // clang-format on
    }
    void steps() {
        QFETCH(CountMethod, method);
        QFETCH(QString, on);
        QFETCH(QStringList, rows);
        QFETCH(int, years);
        QFETCH(QString, calendar);
        QFETCH(QString, preferential);
        // One ServiceDates per record, method and options answers step queries for either total.
        const ServiceDates dates(kaveltatest::record(rows), method, options(on));
        QCOMPARE(dateOrNone(dates.stepDate(years, StepTotal::Calendar)), calendar);
        QCOMPARE(dateOrNone(dates.stepDate(years, StepTotal::Preferential)), preferential);
    }

    void stepDates_inTheOrderGiven() {
        const ServiceDates dates(kaveltatest::record(kOpenRecord), CountMethod::Days360, {});
        const int years[] = {20, 10, 210};
        const std::vector<StepDates> expected{
            {20, QDate(2010, 9, 2), QDate(2007, 11, 25)},
            {10, QDate(2000, 8, 31), QDate(1998, 12, 31)},
            {210, std::nullopt, QDate(2197, 11, 25)},
        };
        // The result keeps the order of the requested years, with one entry each, not sorted.
        QCOMPARE(dates.stepDates(years), expected);
    }

    // The date found is the first: the total as of it is N years or more, as of the day
    // before it is short, and a step with no date is not reached by the last date either.
    void stepDate_isTheFirstDate_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("on");
        // clang-format off
        QTest::newRow("open record") << kOpenRecord << "";
        QTest::newRow("open record, dismissal day on") << kOpenRecord << "dayout";
        QTest::newRow("overlaps and every kind of coefficient") << QStringList{"15.03.1966|23.05.1971|1.25", "01.01.1970|31.07.1975|2", "29.02.1976|31.01.1980|1.5", "01.03.1979|28.02.1990|1", "01.09.1985|30.06.1988|0.5", "16.05.1992||1.33"} << "dayout kof05";
        QTest::newRow("study, power structures") << QStringList{"01.09.1990|01.07.1996|0.5", "15.07.1996|31.01.2001|3", "01.02.2001|31.10.2014|1.5", "01.11.2014||1"} << "kof05 power";
        QTest::newRow("no open period") << QStringList{"31.01.1990|01.03.1994|1", "31.05.1994|30.09.2010|1.5"} << "";
        // The total falls for a while; the date found is still one on which it turns N years.
        QTest::newRow("a negative coefficient") << QStringList{"01.01.1990|31.12.1999|2", "01.01.2000|31.12.2004|-1", "01.01.2005||1"} << "dayout";
        // clang-format on
    }
    void stepDate_isTheFirstDate() {
        QFETCH(QStringList, rows);
        QFETCH(QString, on);
        const auto record = kaveltatest::record(rows);
        const RowOptions opts = options(on);
        // Every combination of method, step and total is checked against serviceAsOf, so step
        // dates and totals as of a date must agree.
        for (CountMethod method : {CountMethod::Days360, CountMethod::Calendar}) {
            const ServiceDates dates(record, method, opts);
            for (int years : {1, 3, 5, 10, 15, 20, 25, 30, 40, 60}) {
                for (StepTotal total : {StepTotal::Calendar, StepTotal::Preferential}) {
                    const auto daysAsOf = [&](const QDate& d) {
                        const ServiceTotals t = serviceAsOf(record, method, opts, d);
                        return SpanDays(total == StepTotal::Calendar ? t.calendar : t.preferential);
                    };
                    // A step of N years is 360 × N days, compared with the chosen total as a day
                    // count.
                    const Decimal target(360 * years);
                    const std::optional<QDate> date = dates.stepDate(years, total);
                    // Names the method, years and total in the failure message.
                    const QByteArray where = QByteArray::number(int(method)) + " " +
                                             QByteArray::number(years) + " " +
                                             QByteArray::number(int(total));
                    if (!date) {
                        // Without a date, the total must still be short as of the last date
                        // searched.
                        QVERIFY2(daysAsOf(lastStepDate()) < target, where);
                        continue;
                    }
                    QVERIFY2(daysAsOf(*date) >= target, where);
                    // A found date must reach the target while the day before falls short, so the
                    // total turns N years on exactly that date.
                    QVERIFY2(daysAsOf(date->addDays(-1)) < target, where);
                }
            }
        }
    }
};

// The tests need no application object, so the main runs them without creating one.
QTEST_APPLESS_MAIN(TestServiceDates)
#include "test_servicedates.moc"
