/*
 * Checks the day-serial conversions in both directions against fixed dates. It also checks that
 * impossible dates are refused, the leap-year rule, and the reading and writing of day.month.year
 * text. Serials count days from 30 December 1899 as zero. Each data row is checked both ways, so a
 * drift in either conversion fails it.
 */
#include "common/dayserial.h"

#include <QTest>

using kv::CivilDate;

class TestDaySerial : public QObject {
    Q_OBJECT
private slots:
    void serials_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<qint64>("serial");
        QTest::newRow("epoch") << 1899 << 12 << 30 << qint64(0);
        QTest::newRow("day one") << 1899 << 12 << 31 << qint64(1);
        QTest::newRow("1900 starts at 2") << 1900 << 1 << 1 << qint64(2);
        // January 1900 has 31 days and February 28, so 1 March is 2 + 31 + 28 = 61; a leap 1900
        // would make it 62.
        QTest::newRow("1900 is no leap year") << 1900 << 3 << 1 << qint64(61);
        QTest::newRow("before the epoch") << 1899 << 12 << 29 << qint64(-1);
        QTest::newRow("2000") << 2000 << 1 << 1 << qint64(36526);
        QTest::newRow("leap day 2000") << 2000 << 2 << 29 << qint64(36585);
        // Far from the epoch on both sides, so the arithmetic must hold for large negative serials
        // and for the last day of year 9999.
        QTest::newRow("year 100") << 100 << 1 << 1 << qint64(-657434);
        QTest::newRow("9999") << 9999 << 12 << 31 << qint64(2958465);
    }
    void serials() {
        QFETCH(int, y);
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(qint64, serial);
        QCOMPARE(kv::daySerial(y, m, d).value(), serial);
        // The braces keep CivilDate's comma-separated initialiser from being split into macro
        // arguments.
        QCOMPARE(kv::dateFromSerial(serial), (CivilDate{y, m, d}));
    }
    void refusesDatesThatDoNotExist_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::newRow("29 February 1900") << 1900 << 2 << 29;
        QTest::newRow("29 February 2001") << 2001 << 2 << 29;
        QTest::newRow("31 April") << 2001 << 4 << 31;
        QTest::newRow("month 13") << 2001 << 13 << 1;
        QTest::newRow("month 0") << 2001 << 0 << 1;
        QTest::newRow("day 0") << 2001 << 1 << 0;
    }
    void refusesDatesThatDoNotExist() {
        QFETCH(int, y);
        QFETCH(int, m);
        QFETCH(int, d);
        QVERIFY(!kv::daySerial(y, m, d).has_value());
    }
    void leapYears() {
        QVERIFY(kv::isLeapYear(2000));
        QVERIFY(kv::isLeapYear(2024));
        QVERIFY(!kv::isLeapYear(1900));
        QVERIFY(!kv::isLeapYear(2100));
        QCOMPARE(kv::daySerial(2024, 2, 29).value() + 1, kv::daySerial(2024, 3, 1).value());
    }
    void roundTripOverFourCenturies() {
        const qint64 from = kv::daySerial(1800, 1, 1).value();
        // 146097 days is one full 400-year Gregorian cycle, so every leap case, century rules
        // included, is met once.
        for (qint64 s = from; s < from + 146097; ++s) {
            const CivilDate d = kv::dateFromSerial(s);
            QCOMPARE(kv::daySerial(d.year, d.month, d.day).value(), s);
        }
    }
    void fromText() {
        QCOMPARE(kv::serialFromText(u"01.01.1900").value(), qint64(2));
        QCOMPARE(kv::serialFromText(u"01/01/1900").value(), qint64(2));
        QVERIFY(!kv::serialFromText(u"31.02.2005").has_value());
        // Day and month need two digits each, so single-digit fields are refused even when the
        // date exists.
        QVERIFY(!kv::serialFromText(u"1.1.1900").has_value());
        QVERIFY(!kv::serialFromText(u"aa.01.1900").has_value());
        QCOMPARE(kv::dateText({2005, 3, 7}), QStringLiteral("07.03.2005"));
    }
};

QTEST_APPLESS_MAIN(TestDaySerial)
#include "test_dayserial.moc"
