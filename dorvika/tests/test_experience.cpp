/*
 * Checks the counter's date and total arithmetic without any window. It covers which date pairs
 * pass the loose check and which may be counted, and how a day span is added to a running total of
 * days, months and years, with its carries and its limits. It also checks how totals and listed
 * spans are written out. Each data function feeds rows to the slot of the same name, which fetches
 * them and compares one call's result.
 */
#include "dorvika/experience.h"

#include <QTest>

using dorvika::AddResult;
using dorvika::Total;

// Custom types used in addColumn and QFETCH must be registered with Qt's meta-type system before
// the data columns can hold them.
Q_DECLARE_METATYPE(Total)
Q_DECLARE_METATYPE(AddResult)

class TestExperience : public QObject {
    Q_OBJECT
private slots:
    // Every countable row also passes the check, while the last four rows pass it without being
    // countable. A pair passes only with both texts ten characters long, the hire before the
    // dismissal by year, then month, then day, and at most 90 between their years. The separators
    // are not read.
    void datePairs_data() {
        QTest::addColumn<QString>("hire");
        QTest::addColumn<QString>("dismiss");
        QTest::addColumn<bool>("passesCheck");
        QTest::addColumn<bool>("countable");
        auto row = [](const char* tag, const char* a, const char* b, bool check, bool count) {
            QTest::newRow(tag) << QString::fromUtf8(a) << QString::fromUtf8(b) << check << count;
        };
        row("next day", "15.03.2005", "16.03.2005", true, true);
        row("same day", "15.03.2005", "15.03.2005", false, false);
        row("day before", "15.03.2005", "14.03.2005", false, false);
        row("later month, smaller day", "31.01.2005", "01.02.2005", true, true);
        row("earlier month, larger day", "01.02.2005", "31.01.2005", false, false);
        row("next year, earlier month and day", "31.12.2000", "01.01.2001", true, true);
        row("years 90 apart", "01.01.1900", "31.12.1990", true, true);
        row("years 91 apart", "01.01.1900", "02.01.1991", false, false);
        row("hire year later", "01.01.2006", "31.12.2005", false, false);
        row("hire of 9 characters", "1.03.2005", "16.03.2005", false, false);
        row("dismissal of 11 characters", "15.03.2005", "16.03.20055", false, false);
        row("empty", "", "", false, false);
        row("any separators", "15/03/2005", "16-03 2005", true, true);
        // The check reads numbers loosely; only real dates may be counted.
        row("no 31 February", "01.02.2005", "31.02.2005", true, false);
        row("letters for day and month", "ab.cd.2005", "16.03.2005", true, false);
        row("blank for a day digit", " 5.03.2005", "16.03.2005", true, false);
        row("hexadecimal year", "01.01.&H7D", "01.01.0126", true, false);
    }
    void datePairs() {
        QFETCH(QString, hire);
        QFETCH(QString, dismiss);
        QFETCH(bool, passesCheck);
        QFETCH(bool, countable);
        QCOMPARE(dorvika::checkDates(hire, dismiss), passesCheck);
        QCOMPARE(dorvika::countable(hire, dismiss), countable);
    }

    // The span is a day difference and both ends count, so one day apart adds two days. 29 + 1 =
    // 30 counted days make a month with none over, and 31 + 1 = 32 make a month and a day.
    void addSpan_data() {
        QTest::addColumn<Total>("before");
        QTest::addColumn<qint64>("span");
        QTest::addColumn<AddResult>("result");
        QTest::addColumn<Total>("after");
        // clang-format off
        QTest::newRow("one day counts both ends") << Total{} << qint64(1) << AddResult::Added << Total{2, 0, 0};
        QTest::newRow("30 counted days make a month") << Total{} << qint64(29) << AddResult::Added << Total{0, 1, 0};
        QTest::newRow("32 counted days") << Total{} << qint64(31) << AddResult::Added << Total{1, 1, 0};
        // 29 + 33 = 62 counted days give up only one month's worth, leaving 31: one carry per
        // addition.
        QTest::newRow("one carry leaves 31 days") << Total{29, 0, 0} << qint64(32) << AddResult::Added << Total{31, 1, 0};
        // 35 counted days less 31 leave 4, and the twelfth month turns into a year.
        QTest::newRow("months carry into a year") << Total{0, 11, 0} << qint64(34) << AddResult::Added << Total{4, 0, 1};
        QTest::newRow("ninety-one years") << Total{} << qint64(33236) << AddResult::Added << Total{0, 0, 91};
        QTest::newRow("up to the last year that fits") << Total{0, 0, 32676} << qint64(33236) << AddResult::Added << Total{0, 0, 32767};
        // 32676 + 91 = 32767, the largest qint16, is still added; one year more would pass it, so
        // the addition is refused and the total kept.
        QTest::newRow("one year past the range") << Total{0, 0, 32677} << qint64(33236) << AddResult::OutOfRange << Total{0, 0, 32677};
        // 32766 + 2 counted days passes 32767 in the day field alone.
        QTest::newRow("days past the range") << Total{32766, 0, 0} << qint64(1) << AddResult::OutOfRange << Total{32766, 0, 0};
        // Two days are added while months stay at 32767: a field at its limit does not refuse an
        // addition that leaves it alone.
        QTest::newRow("months stay in range through their carry") << Total{0, 32767, 0} << qint64(1) << AddResult::Added << Total{2, 32767, 0};
        QTest::newRow("no days") << Total{5, 5, 5} << qint64(0) << AddResult::NotASpan << Total{5, 5, 5};
        // clang-format on
    }
    void addSpan() {
        QFETCH(Total, before);
        QFETCH(qint64, span);
        QFETCH(AddResult, result);
        QFETCH(Total, after);
        Total t = before;
        QCOMPARE(dorvika::addSpan(t, span), result);
        QCOMPARE(t, after);
    }

    void totalText() {
        // Days, months and years on three lines joined by \r\n, with the same word after any
        // number.
        QCOMPARE(dorvika::totalText(Total{}), QStringLiteral("0 дней\r\n0 месяцев\r\n0 лет"));
        QCOMPARE(dorvika::totalText(Total{33, 2, 32767}),
                 QStringLiteral("33 дней\r\n2 месяцев\r\n32767 лет"));
    }

    // A span in the list: the dates exactly as typed, its own length from a zero total.
    void spanLine_data() {
        QTest::addColumn<QString>("hire");
        QTest::addColumn<QString>("dismiss");
        QTest::addColumn<QString>("line");
        auto row = [](const char* tag, const char* a, const char* b, const char* line) {
            // clang-format off
            QTest::newRow(tag) << QString::fromUtf8(a) << QString::fromUtf8(b) << QString::fromUtf8(line);
            // clang-format on
        };
        row("one day", "01.01.2000", "02.01.2000",
            "01.01.2000 – 02.01.2000 = 2 дней, 0 месяцев, 0 лет");
        row("a month and a day", "01.01.2000", "01.02.2000",
            "01.01.2000 – 01.02.2000 = 1 дней, 1 месяцев, 0 лет");
        row("a leap year", "01.01.2000", "31.12.2000",
            "01.01.2000 – 31.12.2000 = 1 дней, 0 месяцев, 1 лет");
        row("ninety-one years", "01.01.1900", "31.12.1990",
            "01.01.1900 – 31.12.1990 = 0 дней, 0 месяцев, 91 лет");
        row("other separators kept", "15/03/2005", "16-03-2005",
            "15/03/2005 – 16-03-2005 = 2 дней, 0 месяцев, 0 лет");
        // A per cent sign followed by digits, which QString::arg reads as a placeholder, must
        // still come out as typed.
        row("per cent signs kept", "01%01%2000", "02%01%2000",
            "01%01%2000 – 02%01%2000 = 2 дней, 0 месяцев, 0 лет");
    }
    void spanLine() {
        QFETCH(QString, hire);
        QFETCH(QString, dismiss);
        QFETCH(QString, line);
        // Every row holds real dates, so both serials have values; measured from a zero total, one
        // day apart again reads two days.
        const qint64 days = *dorvika::dateSerial(dismiss) - *dorvika::dateSerial(hire);
        QCOMPARE(dorvika::spanLine(hire, dismiss, dorvika::spanLength(days)), line);
    }
};

// No QApplication is created, since these functions need no widgets.
QTEST_APPLESS_MAIN(TestExperience)
#include "test_experience.moc"
