// The record laid out in time: bars, shared days, gaps and the rows that cannot be placed,
// from typed rows and the record check's findings.
#include "kavelta/calc/timeline.h"
#include "kavelta/calc/wording.h"
#include "recordrows.h"

#include <QTest>

using namespace kavelta;
using kaveltatest::record;
using wording::dateText;

namespace {

// Both ends printed with wording::dateText, joined by a hyphen.
QString spanText(const DaySpan& s) {
    return dateText(s.from) + u'-' + dateText(s.to);
}

// "2 01.12.2000-31.03.2001 <1 x01.12.2000-31.12.2000": the row as shown, the bar ("-"
// before an open end is "->"), the coefficient kind and each shared span.
QStringList bands(const TimelineLayout& layout) {
    // Rows print one-based, as the user sees them, from the zero-based b.row.
    QStringList out;
    for (const TimelineBand& b : layout.bands) {
        QString s = QString::number(b.row + 1) + u' ' + dateText(b.start) +
                    (b.openEnd ? QStringLiteral("->") : QStringLiteral("-")) + dateText(b.end);
        // The last branch catches every kind other than One and Above, so anything not exactly one
        // or above shows as <1.
        s += b.rate == RateKind::One     ? QStringLiteral(" =1")
             : b.rate == RateKind::Above ? QStringLiteral(" >1")
                                         : QStringLiteral(" <1");
        for (const DaySpan& o : b.overlaps)
            s += QStringLiteral(" x") + spanText(o);
        out << s;
    }
    return out;
}

// "1/2 01.01.2001-31.03.2001 90".
QStringList gaps(const TimelineLayout& layout) {
    QStringList out;
    for (const TimelineGap& g : layout.gaps)
        out << QStringLiteral("%1/%2 %3 %4")
                   .arg(g.before + 1)
                   .arg(g.after + 1)
                   .arg(spanText(g.span))
                   .arg(g.days);
    return out;
}

// "3: reversed": the row as shown and the check's reasons.
QStringList undrawn(const TimelineLayout& layout) {
    QStringList out;
    for (const UndrawnRow& u : layout.undrawn) {
        QStringList kinds;
        for (const Finding& f : u.findings)
            kinds << (f.kind == FindingKind::IncompleteDate    ? QStringLiteral("incomplete")
                      : f.kind == FindingKind::TwoDigitYear    ? QStringLiteral("short-year")
                      : f.kind == FindingKind::UnreadableDate  ? QStringLiteral("unreadable")
                      : f.kind == FindingKind::NonexistentDate ? QStringLiteral("nonexistent")
                      : f.kind == FindingKind::ReversedPeriod  ? QStringLiteral("reversed")
                      : f.kind == FindingKind::OpenPeriod      ? QStringLiteral("open")
                                                               : QStringLiteral("other"));
        out << QString::number(u.row + 1) + QStringLiteral(": ") + kinds.join(u' ');
    }
    return out;
}

// Axis year ticks joined by spaces; an empty list gives an empty string.
QString years(const TimelineLayout& layout) {
    QStringList out;
    for (int y : layout.years)
        out << QString::number(y);
    return out.join(u' ');
}

TimelineLayout layOut(const QStringList& typed, const QDate& asOf) {
    const std::vector<RowTexts> rows = record(typed);
    // The findings are checkRecord's for the same rows, with {} as its second argument.
    return layOutTimeline(rows, checkRecord(rows, {}), asOf);
}

} // namespace

class TestTimeline : public QObject {
    Q_OBJECT

private slots:
    void layout_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("bands");
        QTest::addColumn<QStringList>("gaps");
        QTest::addColumn<QStringList>("undrawn");
        QTest::addColumn<QString>("years");
        using L = QStringList;
        // clang-format off
        QTest::newRow("consecutive periods") << L{"01.01.2000|31.12.2000|1", "01.01.2001|30.06.2002|1.5"} << L{"1 01.01.2000-31.12.2000 =1", "2 01.01.2001-30.06.2002 >1"} << L{} << L{} << "2000 2001 2002 2003";
        // An empty coefficient counts as =1; each band lists the days it shares with others.
        QTest::newRow("two rows overlap") << L{"01.01.2000|31.12.2000|", "01.12.2000|31.03.2001|0.5"} << L{"1 01.01.2000-31.12.2000 =1 x01.12.2000-31.12.2000", "2 01.12.2000-31.03.2001 <1 x01.12.2000-31.12.2000"} << L{} << L{} << "2000 2001 2002";
        // Row 2 shares days with both other rows, and its two shared spans merge into one,
        // 01.06.2000–31.01.2001.
        QTest::newRow("three rows share days, spans joined") << L{"01.01.2000|31.12.2000", "01.06.2000|30.06.2001", "01.11.2000|31.01.2001"} << L{"1 01.01.2000-31.12.2000 =1 x01.06.2000-31.12.2000", "2 01.06.2000-30.06.2001 =1 x01.06.2000-31.01.2001", "3 01.11.2000-31.01.2001 =1 x01.11.2000-31.01.2001"} << L{} << L{} << "2000 2001 2002";
        QTest::newRow("gap between rows") << L{"01.01.2000|31.12.2000", "01.04.2001|31.12.2001"} << L{"1 01.01.2000-31.12.2000 =1", "2 01.04.2001-31.12.2001 =1"} << L{"1/2 01.01.2001-31.03.2001 90"} << L{} << "2000 2001 2002";
        // Bands keep row order but gaps follow dates: 2/3 before 3/1; four whole years count 1440
        // days, 360 each, as three months count 90 in the case above.
        QTest::newRow("gaps in date order, rows out of order") << L{"01.01.2010|31.12.2010", "01.01.2000|31.12.2000", "01.01.2005|31.12.2005"} << L{"1 01.01.2010-31.12.2010 =1", "2 01.01.2000-31.12.2000 =1", "3 01.01.2005-31.12.2005 =1"} << L{"2/3 01.01.2001-31.12.2004 1440", "3/1 01.01.2006-31.12.2009 1440"} << L{} << "2000 2001 2002 2003 2004 2005 2006 2007 2008 2009 2010 2011";
        // An open end is drawn up to the as-of date, 15.06.2024, and printed with "->".
        QTest::newRow("open period runs to the as-of date") << L{"01.03.2020||2"} << L{"1 01.03.2020->15.06.2024 >1"} << L{} << L{} << "2020 2021 2022 2023 2024 2025";
        // When an open row starts after the as-of date, the bar is a single day.
        QTest::newRow("open period starting after the as-of date") << L{"01.01.2030||"} << L{"1 01.01.2030->01.01.2030 =1"} << L{} << L{} << "2030 2031";
        // Blank rows are skipped but still counted, so the one drawn row keeps number 3.
        QTest::newRow("empty rows keep the row numbers") << L{"", "|", "01.01.2000|31.12.2000"} << L{"3 01.01.2000-31.12.2000 =1"} << L{} << L{} << "2000 2001";
        // Each refused row lists every reason found: row 5 has both a two-digit year and an
        // unreadable end.
        QTest::newRow("rows that cannot be placed") << L{"31.02.2001|31.12.2001", "01.01.2000|01.01", "01.01.2005|01.01.2004", "|31.12.2001", "01.01.99|2000-01-01", "01.01.1990|31.12.1990"} << L{"6 01.01.1990-31.12.1990 =1"} << L{} << L{"1: nonexistent", "2: incomplete", "3: reversed", "4: open", "5: short-year unreadable"} << "1990 1991";
        // Unreadable, zero, negative and overflowing coefficients all fall in <1; 1.00 counts as
        // exactly one and 1.01 as above.
        QTest::newRow("coefficient kinds") << L{"01.01.2000|31.01.2000|abc", "01.02.2000|29.02.2000|1.00", "01.03.2000|31.03.2000|10", "01.04.2000|30.04.2000|0", "01.05.2000|31.05.2000|-1", "01.06.2000|30.06.2000|1e999", "01.07.2000|31.07.2000|1.01"} << L{"1 01.01.2000-31.01.2000 <1", "2 01.02.2000-29.02.2000 =1", "3 01.03.2000-31.03.2000 >1", "4 01.04.2000-30.04.2000 <1", "5 01.05.2000-31.05.2000 <1", "6 01.06.2000-30.06.2000 <1", "7 01.07.2000-31.07.2000 >1"} << L{} << L{} << "2000 2001";
        QTest::newRow("a period of one day at the year's end") << L{"31.12.1999|31.12.1999"} << L{"1 31.12.1999-31.12.1999 =1"} << L{} << L{} << "1999 2000";
        // With nothing drawn there are no years at all.
        QTest::newRow("empty record") << L{"", ""} << L{} << L{} << L{} << "";
        // clang-format on
    }
    void layout() {
        QFETCH(QStringList, rows);
        // The fixed as-of date 15.06.2024 is where open periods end.
        const TimelineLayout l = layOut(rows, QDate(2024, 6, 15));
        QTEST(bands(l), "bands");
        QTEST(gaps(l), "gaps");
        QTEST(undrawn(l), "undrawn");
        QTEST(years(l), "years");
    }

    void axisBeginsAndEndsOnYearTicks() {
        const TimelineLayout l = layOut({"15.03.1995|10.10.1997"}, QDate(2024, 6, 15));
        // first and last snap to 1 January: 15.03.1995 back to 1995, 10.10.1997 forward to 1998.
        QCOMPARE(l.first, QDate(1995, 1, 1));
        QCOMPARE(l.last, QDate(1998, 1, 1));
        QCOMPARE(l.asOf, QDate(2024, 6, 15));
        // An empty record leaves first as an invalid date.
        QVERIFY(!layOut({}, QDate(2024, 6, 15)).first.isValid());
    }

    // The shared days and gaps are the findings given, never worked out again: the picture
    // shows what the check's list says.
    void sharedDaysAndGapsComeFromTheFindings() {
        const std::vector<RowTexts> rows =
            record({"01.01.2000|31.12.2000", "01.06.2000|30.06.2001", "01.01.2003|31.12.2003"});
        // With no findings, rows 1 and 2 show no shared days even though their dates overlap.
        const TimelineLayout none = layOutTimeline(rows, {}, QDate(2024, 1, 1));
        QCOMPARE(bands(none),
                 (QStringList{"1 01.01.2000-31.12.2000 =1", "2 01.06.2000-30.06.2001 =1",
                              "3 01.01.2003-31.12.2003 =1"}));
        QCOMPARE(gaps(none), QStringList{});

        Finding overlap;
        overlap.kind = FindingKind::Overlap;
        overlap.rows = {0, 1};
        overlap.from = QDate(2000, 7, 1);
        overlap.to = QDate(2000, 7, 31);
        overlap.days = 30;
        Finding gap;
        gap.kind = FindingKind::Gap;
        gap.rows = {1, 2};
        gap.from = QDate(2001, 7, 1);
        gap.to = QDate(2002, 12, 31);
        gap.days = 540;
        // Only the given July span appears, not the whole June–December overlap of the dates, and
        // the gap's 540 days pass through as given.
        const TimelineLayout given = layOutTimeline(rows, {overlap, gap}, QDate(2024, 1, 1));
        QCOMPARE(bands(given), (QStringList{"1 01.01.2000-31.12.2000 =1 x01.07.2000-31.07.2000",
                                            "2 01.06.2000-30.06.2001 =1 x01.07.2000-31.07.2000",
                                            "3 01.01.2003-31.12.2003 =1"}));
        QCOMPARE(gaps(given), QStringList{"2/3 01.07.2001-31.12.2002 540"});
    }

    void yearLabelStep_data() {
        QTest::addColumn<double>("pixelsPerYear");
        QTest::addColumn<double>("labelWidth");
        // The expected steps are the smallest of 1, 2, 5 times a power of ten for which step times
        // pixelsPerYear reaches labelWidth: at 10 px a year, 30 px needs 3 years, rounded up to 5.
        QTest::addColumn<int>("step");
        // clang-format off
        QTest::newRow("room for every year") << 40.0 << 30.0 << 1;
        // An exact fit counts as room.
        QTest::newRow("exactly room for every year") << 30.0 << 30.0 << 1;
        QTest::newRow("just short of room") << 29.9 << 30.0 << 2;
        QTest::newRow("every fifth") << 10.0 << 30.0 << 5;
        QTest::newRow("every tenth") << 3.0 << 30.0 << 10;
        QTest::newRow("every hundredth") << 0.5 << 30.0 << 100;
        // 30 / 0.0001 is 300000 years, rounded up to 500000.
        QTest::newRow("millennia apart") << 0.0001 << 30.0 << 500000;
        // Zero width per year gives the largest int, 2147483647.
        QTest::newRow("no width at all") << 0.0 << 30.0 << 2147483647;
        // clang-format on
    }
    void yearLabelStep() {
        QFETCH(double, pixelsPerYear);
        QFETCH(double, labelWidth);
        // QTEST compares against the "step" column of the current row.
        QTEST(kavelta::yearLabelStep(pixelsPerYear, labelWidth), "step");
    }
};

QTEST_APPLESS_MAIN(TestTimeline)
#include "test_timeline.moc"
