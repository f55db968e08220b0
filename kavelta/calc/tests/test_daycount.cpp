/*
 * Checks the day-count primitives: reading the parts of a date text, the calendar span between two
 * dates under a 30-day month, turning a day count into a span and back, and carrying in spans. It
 * also checks the texts written for row cells and for totals in both languages, and reading row
 * texts back. Every value is built as a Span of three Decimals from short literals. The `toString`
 * specialization lets a failing QCOMPARE print the Span's three parts.
 */
#include "kavelta/calc/daycount.h"

#include <QTest>

using namespace kavelta;

Q_DECLARE_METATYPE(kavelta::Span)
Q_DECLARE_METATYPE(kavelta::Language)

namespace {

// Reads a Latin-1 literal as a Decimal, e.g. "3.6e20" or ".5".
Decimal d(const char* text) {
    return Decimal::read(QString::fromLatin1(text));
}
// Builds a span in years, months, days order.
Span span(const char* y, const char* m, const char* dd) {
    return {d(y), d(m), d(dd)};
}

} // namespace

namespace QTest {
// QTest releases the returned text with delete[], which is why it is copied with qstrdup.
template <> char* toString(const kavelta::Span& s) {
    return qstrdup(QStringLiteral("(%1, %2, %3)")
                       .arg(s.years.text(), s.months.text(), s.days.text())
                       .toUtf8()
                       .constData());
}
} // namespace QTest

class TestDayCount : public QObject {
    Q_OBJECT
private slots:
    void dateParts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        // clang-format off
        QTest::newRow("points") << "01.02.2003" << "1" << "2" << "2003";
        QTest::newRow("slashes") << "01/02/2003" << "1" << "2" << "2003";
        QTest::newRow("dashes") << "01-02-2003" << "1" << "2" << "2003";
        QTest::newRow("blanks") << "01 02 2003" << "1" << "2" << "2003";
        QTest::newRow("any separators") << "01+02,2003" << "1" << "2" << "2003";
        // Parts are taken by position, not by separators, so a year-first text yields day "20",
        // month "3" and year "2".
        QTest::newRow("other order read by position") << "2003-02-01" << "20" << "3" << "2";
        // No range check happens at this stage: day 45 and month 13 pass through.
        QTest::newRow("day not checked") << "45.13.2000" << "45" << "13" << "2000";
        // A fractional day is kept as written, without a leading zero.
        QTest::newRow("fractional day") << ".5.01.2000" << ".5" << "1" << "2000";
        QTest::newRow("negative day") << "-1.01.2000" << "-1" << "1" << "2000";
        // clang-format on
    }
    void dateParts() {
        QFETCH(QString, text);
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        // Every case here must first pass `usableDate`.
        QVERIFY(usableDate(text));
        const DateTriple p = DateParts(text);
        QCOMPARE(p.day.text(), day);
        QCOMPARE(p.month.text(), month);
        QCOMPARE(p.year.text(), year);
    }
    void shortDatesAreNotUsable() {
        // Each of these texts is shorter than the ten-character day.month.year form.
        QVERIFY(!usableDate(u"1.1.2000"));
        QVERIFY(!usableDate(u"01.01.99"));
        QVERIFY(!usableDate(u""));
    }

    void calendarSpan_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("extraDay");
        QTest::addColumn<Span>("expected");
        QTest::addColumn<bool>("negative");
        // clang-format off
        QTest::newRow("end exclusive") << "01.01.2000" << "01.01.2001" << false << span("1", "0", "0") << false;
        QTest::newRow("extra day") << "01.01.2000" << "01.01.2001" << true << span("1", "0", "1") << false;
        // The day difference of 10 − 15 = −5 borrows a 30-day month, giving 5 years, 3 months and
        // 25 days.
        QTest::newRow("borrow") << "15.03.1990" << "10.07.1995" << false << span("5", "3", "25") << false;
        // Day 31 is not cut to 30: 1 − 31 = −30 borrows one month, leaving 1 month and 0 days.
        QTest::newRow("day 31 taken unchanged") << "31.01.2000" << "01.03.2000" << false << span("0", "1", "0") << false;
        QTest::newRow("29 days") << "01.01.2000" << "30.01.2000" << false << span("0", "0", "29") << false;
        QTest::newRow("29 days and the extra day") << "01.01.2000" << "30.01.2000" << true << span("0", "1", "0") << false;
        // February counts as 30 days, so 28.02 to 01.03 is 2 + 1 = 3 days.
        QTest::newRow("february has 30 days") << "28.02.2001" << "01.03.2001" << false << span("0", "0", "3") << false;
        // The end is exclusive, so the span is 11 months and 30 days, which carries up to 1 year.
        QTest::newRow("days and months carry") << "01.01.2000" << "31.12.2000" << false << span("1", "0", "0") << false;
        // Five days back borrows through months and years to (−1, 11, 25), and the negative flag
        // is set.
        QTest::newRow("end before start") << "10.05.2000" << "05.05.2000" << false << span("-1", "11", "25") << true;
        QTest::newRow("same day") << "05.05.2000" << "05.05.2000" << false << span("0", "0", "0") << false;
        // A fractional start day carries its fraction into the day part.
        QTest::newRow("fractional day") << ".5.01.2000" << "01.01.2000" << false << span("0", "0", ".5") << false;
        QTest::newRow("separators ignored") << "01/01/2000" << "01 07 2001" << false << span("1", "6", "0") << false;
        // clang-format on
    }
    void calendarSpan() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(bool, extraDay);
        QFETCH(Span, expected);
        QFETCH(bool, negative);
        const CalendarResult r = CalendarSpan(start, end, extraDay);
        QCOMPARE(r.span, expected);
        QCOMPARE(r.negative, negative);
    }

    void spanFromDays_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<Span>("expected");
        // Spans use 360-day years and 30-day months: 900 = 2·360 + 180 gives 2 years and 6 months.
        QTest::newRow("900") << "900" << span("2", "6", "0");
        QTest::newRow("negative stays in days") << "-15" << span("0", "0", "-15");
        // 400.5 = 360 + 30 + 10.5 gives 1 year, 1 month and 10.5 days.
        QTest::newRow("fraction stays in days") << "400.5" << span("1", "1", "10.5");
        QTest::newRow("zero") << "0" << span("0", "0", "0");
        // 3.6e20 / 360 = 1e18 whole years, with nothing left for months or days.
        QTest::newRow("huge count in one step") << "3.6e20" << span("1e18", "0", "0");
    }
    void spanFromDays() {
        QFETCH(QString, count);
        QFETCH(Span, expected);
        QCOMPARE(SpanFromDays(Decimal::read(count)), expected);
        // The round trip back to days is checked only for counts that are not negative, since
        // those stay in days.
        if (!Decimal::read(count).isNegative()) QCOMPARE(SpanDays(expected), Decimal::read(count));
    }

    void normalizeSpan_data() {
        QTest::addColumn<Span>("in");
        QTest::addColumn<Span>("out");
        // 35 days carry 1 month and leave 5; the months then reach 12 and carry 1 year.
        QTest::newRow("carries") << span("0", "11", "35") << span("1", "0", "5");
        // 95 days give 3 months and 5 days; 28 months give 2 years and 4 months; so 1 + 2 = 3
        // years.
        QTest::newRow("several carries") << span("1", "25", "95") << span("3", "4", "5");
        // Negative parts are left as they are.
        QTest::newRow("negative left") << span("0", "-3", "-5") << span("0", "-3", "-5");
        QTest::newRow("fraction") << span("0", "0", "30.5") << span("0", "1", ".5");
    }
    void normalizeSpan() {
        QFETCH(Span, in);
        QFETCH(Span, out);
        QCOMPARE(NormalizeSpan(in), out);
    }

    void numberTexts_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("padded");
        // clang-format off
        QTest::newRow("5") << "5" << "5" << "05";
        QTest::newRow("0") << "0" << "0" << "00";
        QTest::newRow("12") << "12" << "12" << "12";
        QTest::newRow("100 not cut") << "100" << "100" << "100";
        QTest::newRow("-3") << "-3" << "-3" << "-3";
        QTest::newRow("half") << ".5" << ".5" << ".5";
        QTest::newRow("negative half") << "-.5" << "-.5" << "-.5";
        QTest::newRow("fraction") << "2.25" << "2.25" << "2.25";
        // clang-format on
    }
    void numberTexts() {
        QFETCH(QString, value);
        QFETCH(QString, plain);
        QFETCH(QString, padded);
        QCOMPARE(numberText(Decimal::read(value)), plain);
        QCOMPARE(paddedPart(Decimal::read(value)), padded);
    }

    void rowSpanText_data() {
        QTest::addColumn<Span>("in");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << span("5", "3", "12") << "05-03-12";
        QTest::newRow("zero") << span("0", "0", "0") << "00-00-00";
        QTest::newRow("three-digit years") << span("100", "0", "5") << "100-00-05";
        QTest::newRow("negative years") << span("-1", "4", "0") << "-1-04-00";
        QTest::newRow("negative row") << span("-1", "11", "25") << "-1-11-25";
        QTest::newRow("fractional days") << span("0", "0", "10.5") << "00-00-10.5";
        QTest::newRow("tens") << span("10", "90", "20") << "10-90-20";
        QTest::newRow("99 and 100 days") << span("99", "0", "100") << "99-00-100";
        // Parts are joined with dashes, so a negative day part shows two dashes in a row.
        QTest::newRow("negative days") << span("0", "0", "-15") << "00-00--15";
    }
    void rowSpanText() {
        QFETCH(Span, in);
        QFETCH(QString, text);
        QCOMPARE(RowSpanText(in), text);
    }

    void readRowSpan_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Span>("expected");
        QTest::newRow("empty") << "" << span("0", "0", "0");
        QTest::newRow("plain") << "05-03-12" << span("5", "3", "12");
        QTest::newRow("negative years") << "-1-04-00" << span("-1", "4", "0");
        // Characters past the eighth are ignored.
        QTest::newRow("beyond 8 ignored") << "05-03-12xyz" << span("5", "3", "12");
        QTest::newRow("short") << "05-0" << span("5", "0", "0");
        // Reading goes by the fixed positions of "yy-mm-dd", so an unpadded "5-3-12" yields months
        // −1 and days 0.
        QTest::newRow("not by the positions") << "5-3-12" << span("5", "-1", "0");
        QTest::newRow("other separators") << "01.06.00" << span("1", "6", "0");
        // Without separators the same positions apply: characters 1–2, 4–5 and 7–8 give 12, 45 and
        // 78.
        QTest::newRow("no separators") << "123456789" << span("12", "45", "78");
        // Year counts of three or more digits count whole, not as their first two digits.
        QTest::newRow("three-digit years") << "100-00-05" << span("100", "0", "5");
        QTest::newRow("120 years") << "120-00-00" << span("120", "0", "0");
        QTest::newRow("two-digit negative years") << "-12-04-00" << span("-12", "4", "0");
        QTest::newRow("fractional years") << "2.5-00-00" << span("2.5", "0", "0");
    }
    void readRowSpan() {
        QFETCH(QString, text);
        QFETCH(Span, expected);
        QCOMPARE(ReadRowSpan(text), expected);
    }
    void rowTextsReadBack_data() {
        QTest::addColumn<Span>("in");
        QTest::newRow("plain") << span("5", "3", "12");
        QTest::newRow("120 years") << span("120", "0", "0");
        QTest::newRow("negative") << span("-1", "11", "25");
        QTest::newRow("large") << span("12345", "11", "29");
    }
    void rowTextsReadBack() {
        QFETCH(Span, in);
        // Every row text written by `RowSpanText` must read back to the same span, large and
        // negative ones included.
        QCOMPARE(ReadRowSpan(RowSpanText(in)), in);
    }

    void totalTexts_data() {
        QTest::addColumn<Span>("in");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("net");
        // clang-format off
        QTest::newRow("russian") << span("12", "3", "5") << Language::Russian << QStringLiteral("12 лет           03 месяцев  05 дней") << QStringLiteral("12 лет            3 месяцев  5 дней");
        QTest::newRow("russian net example") << span("2", "0", "7") << Language::Russian << QStringLiteral("02 лет           00 месяцев  07 дней") << QStringLiteral("2 лет            0 месяцев  7 дней");
        QTest::newRow("ukrainian zero") << span("0", "0", "0") << Language::Ukrainian << QStringLiteral("00 рокiв         00 мiсяцiв  00 днів") << QStringLiteral("0 рокiв            0 мiсяцiв  0 днів");
        QTest::newRow("negative net") << span("0", "0", "-900") << Language::Russian << QStringLiteral("00 лет           00 месяцев  -900 дней") << QStringLiteral("0 лет            0 месяцев  -900 дней");
        // clang-format on
    }
    void totalTexts() {
        QFETCH(Span, in);
        QFETCH(Language, language);
        QFETCH(QString, total);
        QFETCH(QString, net);
        QCOMPARE(TotalSpanText(in, language), total);
        QCOMPARE(NetSpanText(in, language), net);
    }
    void ukrainianLettersAreExact() {
        const QString t = TotalSpanText({}, Language::Ukrainian);
        // The total begins "00 ", so the five characters from position 3 are the years word.
        QCOMPARE(t.mid(3, 5), QString::fromUtf16(u"рок\u0069в")); // Latin i
        QVERIFY(t.endsWith(QString::fromUtf16(u"дн\u0456в")));    // Cyrillic і
    }
};

QTEST_APPLESS_MAIN(TestDayCount)
#include "test_daycount.moc"
