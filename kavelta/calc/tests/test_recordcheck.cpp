// The record check: what it finds in typed rows and the exact dates and day counts it
// names.
#include "kavelta/calc/recordcheck.h"
#include "kavelta/calc/wording.h"
#include "recordrows.h"

#include <QTest>

#include <vector>

using namespace kavelta;
using kaveltatest::record;

namespace {

// Maps each finding kind to the short tag used in the expected strings. A value outside the cases
// yields an empty string.
QString kindName(FindingKind kind) {
    switch (kind) {
    case FindingKind::Overlap:
        return QStringLiteral("overlap");
    case FindingKind::Gap:
        return QStringLiteral("gap");
    case FindingKind::OutOfOrder:
        return QStringLiteral("order");
    case FindingKind::IncompleteDate:
        return QStringLiteral("incomplete");
    case FindingKind::TwoDigitYear:
        return QStringLiteral("short-year");
    case FindingKind::UnreadableDate:
        return QStringLiteral("unreadable");
    case FindingKind::NonexistentDate:
        return QStringLiteral("nonexistent");
    case FindingKind::ReversedPeriod:
        return QStringLiteral("reversed");
    case FindingKind::OpenPeriod:
        return QStringLiteral("open");
    case FindingKind::CoefficientNotNumber:
        return QStringLiteral("not-number");
    case FindingKind::CoefficientOutOfRange:
        return QStringLiteral("out-of-range");
    case FindingKind::CoefficientInfinite:
        return QStringLiteral("infinite");
    }
    return {};
}

// "E overlap 1 2 01.12.2000 31.12.2000 30 cal30": severity, kind, rows as shown, then the numbers
// the kind carries.
QString describe(const Finding& f) {
    // Severity shows as E for errors and N for everything else. Row indices are stored from zero
    // and shown from one.
    QStringList p{f.severity == Severity::Error ? QStringLiteral("E") : QStringLiteral("N"),
                  kindName(f.kind), QString::number(f.rows[0] + 1)};
    // A second row is shown only when its index is not negative, so single-row findings print one
    // number.
    if (f.rows[1] >= 0) p << QString::number(f.rows[1] + 1);
    const QString field =
        f.field == DateField::Start ? QStringLiteral("start") : QStringLiteral("end");
    switch (f.kind) {
    case FindingKind::Overlap:
    case FindingKind::Gap:
        // These are the day count of the shared or missing range, then its calendar day count
        // prefixed with "cal".
        p << wording::dateText(f.from) << wording::dateText(f.to) << QString::number(f.days)
          << QStringLiteral("cal") + QString::number(f.calendarDays);
        break;
    case FindingKind::OutOfOrder:
    case FindingKind::ReversedPeriod:
        p << wording::dateText(f.from) << wording::dateText(f.to);
        break;
    case FindingKind::IncompleteDate:
    case FindingKind::TwoDigitYear:
    case FindingKind::NonexistentDate:
    case FindingKind::OpenPeriod:
        p << field;
        break;
    case FindingKind::UnreadableDate:
        // The day, month and year parts as read follow the field name. A date after "meant" is
        // added only when the finding carries a valid date.
        p << field << f.readAs.day.text() << f.readAs.month.text() << f.readAs.year.text();
        if (f.from.isValid()) p << QStringLiteral("meant") << wording::dateText(f.from);
        break;
    case FindingKind::CoefficientNotNumber:
    case FindingKind::CoefficientOutOfRange:
        // The value shown is the number the coefficient text was read as.
        p << f.value.text();
        break;
    case FindingKind::CoefficientInfinite:
        break;
    }
    return p.join(u' ');
}

QStringList described(const std::vector<Finding>& findings) {
    QStringList out;
    for (const Finding& f : findings)
        out << describe(f);
    return out;
}

} // namespace

class TestRecordCheck : public QObject {
    Q_OBJECT
private slots:
    void findings_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("dayout");
        QTest::addColumn<QStringList>("expected");
        // Wraps QTest::newRow so each case is one call: tag, "start|end|coefficient" rows,
        // dismissal-day flag, expected descriptions.
        const auto row = [](const char* tag, QStringList rows, bool dayout, QStringList expected) {
            QTest::newRow(tag) << rows << dayout << expected;
        };
        // Nothing to say.
        row("empty record", {}, false, {});
        // Rows with all three parts empty produce no findings.
        row("thirty empty rows", QStringList(30, QStringLiteral("||")), false, {});
        // A coefficient in a row without dates is not checked.
        row("coefficient alone counts for nothing", {"||abc"}, false, {});
        row("clean record", {"01.01.2000|31.12.2000|1", "01.01.2001|31.03.2001|1.5"}, false, {});
        row("adjacent across a year, dismissal day counted",
            {"01.01.2000|31.12.2000|", "01.01.2001|31.03.2001|"}, true, {});
        row("empty rows between periods",
            {"01.01.2000|31.12.2000|1", "||", "01.01.2001|31.03.2001|1"}, false, {});
        // Any separator between day, month and year is accepted.
        row("other separators", {"01/01/2000|31-12-2000|1", "01 01 2001|31+03,2001|2"}, false, {});
        row("leap day", {"29.02.2000|31.12.2000|1"}, false, {});
        row("one-day period", {"15.03.2000|15.03.2000|1"}, false, {});

        // Overlaps: the days the total counts twice, on the 30-day-month convention.
        row("overlap of December", {"01.01.2000|31.12.2000|1", "01.12.2000|31.03.2001|1"}, false,
            {"E overlap 1 2 01.12.2000 31.12.2000 30 cal30"});
        row("overlap of December, dismissal day counted",
            {"01.01.2000|31.12.2000|1", "01.12.2000|31.03.2001|1"}, true,
            {"E overlap 1 2 01.12.2000 31.12.2000 31 cal31"});
        // With the end day off, the shared 01.09.1995 belongs only to the second period, so there
        // is no overlap. Counting it makes a one-day overlap.
        row("end day shared, end not counted",
            {"01.09.1990|01.09.1995|1", "01.09.1995|01.09.2000|1"}, false, {});
        row("end day shared, dismissal day counted",
            {"01.09.1990|01.09.1995|1", "01.09.1995|01.09.2000|1"}, true,
            {"E overlap 1 2 01.09.1995 01.09.1995 1 cal1"});
        // The calendar count 91 is the 92 days of March to May 2001 less the end day, which the
        // dismissal-day rule leaves out.
        row("period inside another", {"01.01.2000|31.12.2005|1", "01.03.2001|31.05.2001|1"}, false,
            {"E overlap 1 2 01.03.2001 31.05.2001 90 cal91"});
        // Overlaps are reported pair by pair, rows 1–2 and then 2–3.
        row("three periods on one another",
            {"01.01.2000|30.06.2000|1", "01.06.2000|31.07.2000|1", "01.07.2000|31.08.2000|1"},
            false,
            {"E overlap 1 2 01.06.2000 30.06.2000 29 cal29",
             "E overlap 2 3 01.07.2000 31.07.2000 30 cal30"});

        // Gaps: the missing days from the first one to the start of the next period.
        row("gap of two months", {"01.01.2000|31.12.2000|1", "01.03.2001|31.12.2001|1"}, false,
            {"N gap 1 2 01.01.2001 28.02.2001 60 cal59"});
        row("gap of one day", {"01.01.2000|14.03.2000|1", "16.03.2000|31.12.2000|1"}, false,
            {"N gap 1 2 15.03.2000 15.03.2000 1 cal1"});
        // The gap runs from the end of the longest period, row 1 to 2005. Row 2 lies inside row 1
        // and shortens nothing.
        row("gap after the longest period",
            {"01.01.2000|31.12.2005|1", "01.01.2001|30.06.2001|1", "01.03.2006|31.12.2006|1"},
            false,
            {"E overlap 1 2 01.01.2001 30.06.2001 179 cal180",
             "N gap 1 3 01.01.2006 28.02.2006 60 cal59"});
        // The out-of-order notice names rows by position. The gap is found after ordering by
        // start, from row 2 (2000) to row 1 (2002): 365 calendar days, 360 on the 30-day
        // convention.
        row("gap found in rows out of order",
            {"01.01.2002|31.12.2002|1", "01.01.2000|31.12.2000|1"}, false,
            {"N order 1 2 01.01.2002 01.01.2000", "N gap 2 1 01.01.2001 31.12.2001 360 cal365"});

        // Dates.
        row("two-digit year", {"01.01.99|31.12.99|1"}, false,
            {"E short-year 1 start", "E short-year 1 end"});
        // A single-digit day or month makes the date incomplete.
        row("incomplete date", {"1.1.2000|31.12.2000|1"}, false, {"E incomplete 1 start"});
        row("ISO order", {"01.01.2000|2005-01-31|1"}, false,
            {"E unreadable 1 end 20 5 1 meant 31.01.2005"});
        // A letter inside the year leaves no date to propose, so nothing follows the parts.
        row("letters in a date", {"01.01.2000|31.12.20O5|1"}, false,
            {"E unreadable 1 end 31 12 20"});
        row("ten blanks", {"01.01.2000|          |1"}, false, {"E unreadable 1 end 0 0 0"});
        row("day 31 of April", {"31.04.2001|31.12.2001|1"}, false, {"E nonexistent 1 start"});
        row("29 February of a common year", {"01.01.2001|29.02.2001|1"}, false,
            {"E nonexistent 1 end"});
        // 1900 is not a leap year, so it has no 29 February.
        row("29 February 1900", {"01.01.1899|29.02.1900|1"}, false, {"E nonexistent 1 end"});
        row("day 0", {"00.01.2000|31.12.2000|1"}, false, {"E nonexistent 1 start"});
        row("month 0", {"01.00.2000|31.12.2000|1"}, false, {"E nonexistent 1 start"});
        row("month 13", {"01.01.2000|01.13.2000|1"}, false, {"E nonexistent 1 end"});
        row("end before start", {"01.06.2000|01.01.1999|1"}, false,
            {"E reversed 1 01.06.2000 01.01.1999"});
        row("start only", {"01.01.2000||1"}, false, {"E open 1 start"});
        row("end only", {"|31.12.2000|"}, false, {"E open 1 end"});
        // An incomplete start in a row with no end gives both findings.
        row("incomplete start only", {"01.01.2||"}, false,
            {"E incomplete 1 start", "E open 1 start"});

        // Coefficients.
        row("coefficient with a comma", {"01.01.2000|31.12.2000|1,5"}, false, {"E not-number 1 1"});
        row("coefficient of letters", {"01.01.2000|31.12.2000|abc"}, false, {"E not-number 1 0"});
        row("coefficient with a trailing letter above 10", {"01.01.2000|31.12.2000|12a"}, false,
            {"E not-number 1 12", "E out-of-range 1 12"});
        row("negative coefficient", {"01.01.2000|31.12.2000|-1"}, false, {"E out-of-range 1 -1"});
        row("coefficient 15", {"01.01.2000|31.12.2000|15"}, false, {"E out-of-range 1 15"});
        // "&H10" is read as hexadecimal 16, which is above 10.
        row("hexadecimal 16", {"01.01.2000|31.12.2000|&H10"}, false, {"E out-of-range 1 16"});
        // A number too large to read has no value to show.
        row("coefficient too large to read", {"01.01.2000|31.12.2000|1e999"}, false,
            {"E infinite 1"});
        // 0 and 10 both pass, as do ".5", "1." and a leading blank.
        row("usual coefficients",
            {"01.01.2000|31.12.2000|0", "01.01.2001|31.12.2001|10", "01.01.2002|31.12.2002|.5",
             "01.01.2003|31.12.2003|1.", "01.01.2004|31.12.2004| 1.5"},
            false, {});

        // Several at once: errors first, each by the first row it names.
        row("several together",
            {"01.01.2000|31.12.2000|1", "01.12.2000|31.03.2001|x", "01.06.2002|31.12.2002|1",
             "01.01.1998|31.12.1998|1", "31.04.2003|", "01.01.2004|01.01.2003|1"},
            false,
            {"E overlap 1 2 01.12.2000 31.12.2000 30 cal30", "E not-number 2 0",
             "E nonexistent 5 start", "E open 5 start", "E reversed 6 01.01.2004 01.01.2003",
             "N gap 2 3 01.04.2001 31.05.2002 420 cal426", "N order 3 4 01.06.2002 01.01.1998",
             "N gap 4 1 01.01.1999 31.12.1999 360 cal365"});
    }
    void findings() {
        QFETCH(QStringList, rows);
        QFETCH(bool, dayout);
        QFETCH(QStringList, expected);
        // The record is built from the row strings, and the options carry only the dismissal-day
        // flag.
        QCOMPARE(described(checkRecord(record(rows), {dayout})), expected);
    }

    // A date text is reported as incomplete exactly when the evaluation leaves the row blank
    // for it, so the clerk is never told a counted row is not counted, nor the reverse.
    void incompleteExactlyWhenNotEvaluated_data() {
        QTest::addColumn<QString>("text");
        for (const char* t :
             {"1.1.2000", "01.01.99", "2005-01-31", "          ", "01.01.2000", "01/01/2000",
              "abcdefghij", "1", "01.01.20000", "01.01.200", "31.04.2001", "01.01.2000\t"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void incompleteExactlyWhenNotEvaluated() {
        QFETCH(QString, text);
        // Each text is tried as the start and as the end, against a fixed, readable other date.
        for (const bool asStart : {true, false}) {
            const RowTexts row = asStart
                                     ? RowTexts{.start = text, .end = QStringLiteral("31.12.2010")}
                                     : RowTexts{.start = QStringLiteral("01.01.1990"), .end = text};
            // An incomplete date and a two-digit year both count as not usable.
            bool incomplete = false;
            for (const Finding& f : checkRecord(std::vector<RowTexts>{row}, {}))
                incomplete = incomplete || f.kind == FindingKind::IncompleteDate ||
                             f.kind == FindingKind::TwoDigitYear;
            // The check must report exactly the texts that usableDate rejects.
            QCOMPARE(incomplete, !usableDate(text));
        }
    }
};

QTEST_APPLESS_MAIN(TestRecordCheck)
#include "test_recordcheck.moc"
