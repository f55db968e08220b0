/*
 * Checks how one row of a calculation is evaluated and how rows add up. It covers which kind a
 * coefficient is, the calendar and preferential lengths of a row, the cap for a coefficient of
 * 0.5, the carried sum of row lengths, and the net difference between preferential and calendar
 * lengths. The row table starts from the shared worked examples and adds edge cases. Its columns
 * are start, end, coefficient, two flags and the expected texts. As the expected numbers show,
 * lengths are written years-months-days and reckoned with 30-day months and 360-day years.
 */
#include "kavelta/calc/evaluation.h"
#include "workedexamples.h"

#include <QTest>

#include <cmath>

using namespace kavelta;

// Registers the enum with Qt's meta-type system so a QTest data column can hold it.
Q_DECLARE_METATYPE(kavelta::CoefficientKind)

class TestEvaluation : public QObject {
    Q_OBJECT
private slots:
    void kinds_data() {
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<CoefficientKind>("kind");
        // The kind follows the value, not the text: 1.0 is whole, 0.50 is one-place, and abc reads
        // as 0, so it is whole too.
        for (const char* k : {"0", "1", "2", "3", "10", "1.0", "abc"})
            QTest::newRow(k) << QString::fromLatin1(k) << CoefficientKind::Whole;
        for (const char* k : {"0.5", "1.5", "2.5", "9.9", "9.5", ".5", "0.50"})
            QTest::newRow(k) << QString::fromLatin1(k) << CoefficientKind::OnePlace;
        // Two decimal places make the coefficient general, and so does a negative fraction, even
        // one with a single place.
        for (const char* k : {"1.25", "1.33", "0.25", "12.5", "10.5", ".125", "-1.5", "-.5"})
            QTest::newRow(k) << QString::fromLatin1(k) << CoefficientKind::General;
    }
    void kinds() {
        QFETCH(QString, coefficient);
        QFETCH(CoefficientKind, kind);
        QCOMPARE(coefficientKind(Decimal::read(coefficient)), kind);
    }

    // Calendar and preferential lengths of one row as the grid shows them.
    void rows_data() {
        kaveltatest::addRowColumns();
        QTest::addColumn<int>("messages"); // negative year counts the clerk is told about
        // Every shared worked example is expected to raise no negative-year message.
        for (const kaveltatest::WorkedExample& e : kaveltatest::kWorkedExamples)
            kaveltatest::newRow(e) << 0;
        // Edge cases.
        // clang-format off
        QTest::newRow("K 0") << "01.01.2000" << "15.06.2003" << "0" << false << false << "03-05-14" << "00-00-00" << 0;
        QTest::newRow("not a number reads as 0") << "01.01.2000" << "15.06.2003" << "abc" << false << false << "03-05-14" << "00-00-00" << 0;
        QTest::newRow("pasted comma reads as 1") << "01.01.2000" << "15.06.2003" << "1,5" << false << false << "03-05-14" << "03-05-14" << 0;
        // 5 calendar years at 0.5 is 2 years 6 months, 900 days at 360 a year. That is just at the
        // cap, so it stays.
        QTest::newRow("exactly 900 days stays") << "01.01.2000" << "01.01.2005" << "0.5" << false << true << "05-00-00" << "02-06-00" << 0;
        // 5 years 10 months halved is 35 months, 02-11-00, which the flag cuts back to 02-06-00.
        QTest::newRow("0.50 capped too") << "01.09.1990" << "01.07.1996" << "0.50" << false << true << "05-10-00" << "02-06-00" << 0;
        QTest::newRow(".5 capped too") << "01.09.1990" << "01.07.1996" << ".5" << false << true << "05-10-00" << "02-06-00" << 0;
        QTest::newRow("cap not for 1.5") << "01.01.1990" << "01.01.2000" << "1.5" << false << true << "10-00-00" << "15-00-00" << 0;
        // 9.5 x 1 month is nine and a half months, shown as 15 days of a 30-day month. 10.5 gives
        // the same half but counts as a general coefficient.
        QTest::newRow("9.5 one-place") << "01.01.2000" << "01.02.2000" << "9.5" << false << false << "00-01-00" << "00-09-15" << 0;
        QTest::newRow("10.5 general") << "01.01.2000" << "01.02.2000" << "10.5" << false << false << "00-01-00" << "00-10-15" << 0;
        // An end before the start gives a negative length, shown as -1 year plus 11 months 25
        // days. Such a row adds one to p.negative.
        QTest::newRow("end before start, K 1") << "10.05.2000" << "05.05.2000" << "1" << false << false << "-1-11-25" << "-1-11-25" << 1;
        QTest::newRow("end before start, one-place") << "10.05.2000" << "05.05.2000" << "1.5" << false << false << "-1-11-25" << "-1-11-22" << 1;
        QTest::newRow("end before start, general") << "10.05.2000" << "05.05.2000" << "1.25" << false << false << "-1-11-25" << "00-00--7" << 0;
        QTest::newRow("120 years") << "01.01.1960" << "01.01.2000" << "3" << false << false << "40-00-00" << "120-00-00" << 0;
        // 1.1 x 360 days is 396 days: 1 year, 1 month and 6 days.
        QTest::newRow("tenth of a year") << "01.01.2000" << "01.01.2001" << "1.1" << false << false << "01-00-00" << "01-01-06" << 0;
        // clang-format on
        // Exact products. With doubles 0.7 x 3 years is 2.0999... (tenths digit 0), giving
        // 02-00-00, and 1.14 x 25 days is 28.4999..., giving 00-00-28.
        // clang-format off
        QTest::newRow("2.3 x 10 months") << "01.01.2000" << "01.11.2000" << "2.3" << false << false << "00-10-00" << "01-11-00" << 0;
        // 1.14 x 25 days is exactly 28.5, and the half day is rounded up to 29.
        QTest::newRow("1.14 x 25 days") << "01.01.2000" << "26.01.2000" << "1.14" << false << false << "00-00-25" << "00-00-29" << 0;
        QTest::newRow("1.15 x 10 days") << "01.01.2000" << "11.01.2000" << "1.15" << false << false << "00-00-10" << "00-00-12" << 0;
        // 0.7 x 3 years is exactly 2.1 years, which is 2 years plus 1.2 months, so 02-01-06.
        QTest::newRow("0.7 x 3 years") << "01.01.2000" << "01.01.2003" << "0.7" << false << false << "03-00-00" << "02-01-06" << 0;
        // clang-format on
    }
    void rows() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, coefficient);
        QFETCH(bool, dayout);
        QFETCH(bool, kof05);
        QFETCH(QString, calendar);
        QFETCH(QString, preferential);
        QFETCH(int, messages);
        // The calendar length depends only on the dates and the dayout flag; the coefficient
        // affects only the preferential length.
        QCOMPARE(RowSpanText(CalendarSpan(start, end, dayout).span), calendar);
        const Decimal k = Decimal::read(coefficient);
        const PreferentialResult p = PreferentialSpan(start, end, k, dayout);
        // The cap is applied after the product, so the table's preferential text is the capped
        // one.
        QCOMPARE(RowSpanText(studyCap(p.span, k, kof05)), preferential);
        QCOMPARE(int(p.negative), messages);
    }

    void studyCapAppliesToHalfOnly() {
        const Span five{5, 0, 0};
        // Only a coefficient of 0.5 with the flag set is cut back to 2 years 6 months. A
        // coefficient of 0.6, or the flag off, leaves five years unchanged.
        QCOMPARE(studyCap(five, Decimal::read(u"0.5"), true), (Span{2, 6, 0}));
        QCOMPARE(studyCap(five, Decimal::read(u"0.5"), false), five);
        QCOMPARE(studyCap(five, Decimal::read(u"0.6"), true), five);
        const Span exact{2, 6, 0};
        QCOMPARE(studyCap(exact, Decimal::read(u"0.5"), true), exact);
    }

    void sums_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("total");
        // clang-format off
        QTest::newRow("empty grid") << QStringList{} << "00 лет           00 месяцев  00 дней";
        // Fields add separately and then carry: 11 months 20 days plus 15 days is 11 months 35
        // days, that is 1 year 0 months 5 days.
        QTest::newRow("carried") << QStringList{"00-11-20", "00-00-15"} << "01 лет           00 месяцев  05 дней";
        QTest::newRow("intervals") << QStringList{"00-08-00", "00-07-20"} << "01 лет           03 месяцев  20 дней";
        QTest::newRow("empty rows add nothing") << QStringList{"", "01-06-00", ""} << "01 лет           06 месяцев  00 дней";
        QTest::newRow("120 years counts whole") << QStringList{"120-00-00", "01-00-00"} << "121 лет           00 месяцев  00 дней";
        // Odd fields still count: 1x adds 1 day, and 1.5 years keeps its fraction, giving 7.5
        // years.
        QTest::newRow("odd characters") << QStringList{"05-03-1x", "01-01-01", "1.5-00-00"} << "7.5 лет           04 месяцев  02 дней";
        // Each field adds with its own sign: 5 + -1 years, 0 + 11 months and 0 + 25 days.
        QTest::newRow("negative row") << QStringList{"05-00-00", "-1-11-25"} << "04 лет           11 месяцев  25 дней";
        // clang-format on
    }
    void sums() {
        QFETCH(QStringList, rows);
        QFETCH(QString, total);
        SpanSum s;
        for (const QString& r : rows)
            s.add(r);
        QCOMPARE(TotalSpanText(s.carried(), Language::Russian), total);
    }

    void net_data() {
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<QString>("preferential");
        QTest::addColumn<QString>("net");
        // clang-format off
        QTest::newRow("empty") << "00-00-00" << "00-00-00" << "0 лет            0 месяцев  0 дней";
        // Net is preferential minus calendar, here 900 days minus 1800 days. The negative result
        // is shown in days alone.
        QTest::newRow("study halves") << "05-00-00" << "02-06-00" << "0 лет            0 месяцев  -900 дней";
        // 10-07-20 is 3830 days and 05-03-25 is 1915, leaving 1915 days: 5 years 3 months 25 days.
        QTest::newRow("doubled") << "05-03-25" << "10-07-20" << "5 лет            3 месяцев  25 дней";
        // clang-format on
        // Far beyond 91 calendar years, which a 16-bit product could not hold.
        // clang-format off
        QTest::newRow("long calendar") << "120-00-00" << "240-00-00" << "120 лет            0 месяцев  0 дней";
        // 299 minus 300 years is -360 days.
        QTest::newRow("300 calendar years") << "300-00-00" << "299-00-00" << "0 лет            0 месяцев  -360 дней";
        // clang-format on
    }
    void net() {
        QFETCH(QString, calendar);
        QFETCH(QString, preferential);
        QFETCH(QString, net);
        QCOMPARE(NetSpanText(netSpan(ReadRowSpan(calendar), ReadRowSpan(preferential)),
                             Language::Russian),
                 net);
    }

    void hugeValuesFinish() {
        // Absurd coefficients and years end in some result instead of looping for ages.
        const PreferentialResult p =
            PreferentialSpan(u"01.01.0000", u"29.12.9999", Decimal::read(u"9e99"), true);
        QVERIFY(!RowSpanText(p.span).isEmpty());
        const PreferentialResult g =
            PreferentialSpan(u"01.01.0000", u"29.12.9999", Decimal::read(u"9.9e9"), false);
        QVERIFY(!RowSpanText(g.span).isEmpty());
        // Even with a coefficient of 9.9e9, the days field must come out below 360.
        QVERIFY(g.span.days < 360);
    }
};

QTEST_APPLESS_MAIN(TestEvaluation)
#include "test_evaluation.moc"
