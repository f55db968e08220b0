/*
 * Supplies one shared QTest data table of span cases, so the arithmetic and the window are checked
 * on the same rows. addSpanRows declares the four columns through addSpanColumns, then adds rows
 * with shows or stops. shows fills the outputs and leaves stop empty; stops leaves the outputs
 * empty and names the message. A test reads an empty stop as a shown result, and fieldsOf splits a
 * moment into the six field texts a test types or passes on.
 */
#pragma once
// The span cases both the arithmetic and the window are checked against: two moments as
// "dd.mm.yyyy hh:mm:ss" and either the four output texts or the message that stops the
// calculation ("overflow", "invalid date").
#include <QStringList>
#include <QTest>

namespace sektest {

inline void addSpanColumns() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QString>("stop");
}

// The outputs go in the order seconds, minutes:seconds, hours:minutes:seconds,
// days:hours:minutes:seconds, and the empty stop marks the row as calculated.
inline void shows(const char* tag, const char* from, const char* to, const char* s, const char* ms,
                  const char* hms, const char* dhms) {
    // clang-format off
    QTest::newRow(tag) << QString::fromUtf8(from) << QString::fromUtf8(to) << QStringList{QString::fromUtf8(s), QString::fromUtf8(ms), QString::fromUtf8(hms), QString::fromUtf8(dhms)} << QString();
    // clang-format on
}

inline void stops(const char* tag, const char* from, const char* to, const char* why) {
    // clang-format off
    QTest::newRow(tag) << QString::fromUtf8(from) << QString::fromUtf8(to) << QStringList() << QString::fromUtf8(why);
    // clang-format on
}

inline void addSpanRows() {
    addSpanColumns();
    shows("same moment", "01.01.2004 00:00:00", "01.01.2004 00:00:00", "0", "0:00", "0:00:00",
          "0:00:00:00");
    shows("one day", "01.01.2004 00:00:00", "02.01.2004 00:00:00", "86400", "1440:00", "24:00:00",
          "1:00:00:00");
    shows("two days one hour", "01.01.2004 00:00:00", "03.01.2004 01:00:00", "176400", "2940:00",
          "49:00:00", "2:01:00:00");
    shows("over leap February", "01.01.2004 00:00:00", "01.03.2004 00:00:00", "5184000", "86400:00",
          "1440:00:00", "60:00:00:00");
    shows("1900 has no 29 February", "01.01.1900 00:00:00", "01.03.1900 00:00:00", "5097600",
          "84960:00", "1416:00:00", "59:00:00:00");
    // Negative spans take the whole part downward and keep the rest positive: -1 second is -1
    // minute plus 59 seconds, and -3601 is -61:59, or -2 hours plus 59:59.
    shows("one second back", "01.01.2004 00:00:01", "01.01.2004 00:00:00", "-1", "-1:59",
          "-1:59:59", "-1:23:59:59");
    shows("an hour and a second back", "01.01.2004 01:00:01", "01.01.2004 00:00:00", "-3601",
          "-61:59", "-2:59:59", "-1:22:59:59");
    shows("one day back", "02.01.2004 00:00:00", "01.01.2004 00:00:00", "-86400", "-1440:00",
          "-24:00:00", "-1:00:00:00");
    shows("start-up moment to 2004", "07.08.1966 12:10:00", "27.07.2004 13:10:15", "1198285215",
          "19971420:15", "332857:00:15", "13869:01:00:15");
    // -2147482800 is exactly 596523 hours back. One second further floors to -596524 hours, whose
    // -2147486400 seconds lie below the smallest 32-bit value, -2147483648.
    shows("longest span back", "19.01.2068 03:00:00", "01.01.2000 00:00:00", "-2147482800",
          "-35791380:00", "-596523:00:00", "-24856:21:00:00");
    shows("longest span forward", "01.01.2000 00:00:00", "19.01.2068 03:14:07", "2147483647",
          "35791394:07", "596523:14:07", "24855:03:14:07");
    shows("29 February 2004 exists", "29.02.2004 00:00:00", "01.03.2004 00:00:00", "86400",
          "1440:00", "24:00:00", "1:00:00:00");
    shows("29 February 2000 exists", "28.02.2000 00:00:00", "29.02.2000 00:00:00", "86400",
          "1440:00", "24:00:00", "1:00:00:00");
    // Year 5 is not a leap year, so the two New Years are 365 days apart.
    shows("a year below 100 is read as written", "01.01.0005 00:00:00", "01.01.0006 00:00:00",
          "31536000", "525600:00", "8760:00:00", "365:00:00:00");

    stops("one second past the forward limit", "01.01.2000 00:00:00", "19.01.2068 03:14:08",
          "overflow");
    // 25567 days are 2208988800 seconds, past 2147483647. The next row narrows the span by 86399
    // seconds and it still overflows.
    stops("25567 days apart", "01.01.1900 00:00:00", "01.01.1970 00:00:00", "overflow");
    stops("25567 days apart, times narrowing", "01.01.1900 23:59:59", "01.01.1970 00:00:00",
          "overflow");
    stops("one second past the backward limit", "19.01.2068 03:00:01", "01.01.2000 00:00:00",
          "overflow");
    // This span is -2147483648 seconds, the smallest 32-bit value, so the seconds fit but the
    // hours do not.
    stops("fits the seconds but not the hours", "19.01.2068 03:14:08", "01.01.2000 00:00:00",
          "overflow");
    // An impossible date stops with its own message whichever moment holds it; 1900 has no 29
    // February, while 2000 and 2004 do.
    stops("31 April first", "31.04.2004 00:00:00", "01.01.2004 00:00:00", "invalid date");
    stops("31 April second", "01.01.2004 00:00:00", "31.04.2004 00:00:00", "invalid date");
    stops("29 February 2003 first", "29.02.2003 00:00:00", "01.01.2004 00:00:00", "invalid date");
    stops("29 February 2003 second", "01.01.2004 00:00:00", "29.02.2003 00:00:00", "invalid date");
    stops("29 February 1900 first", "29.02.1900 00:00:00", "01.01.1900 00:00:00", "invalid date");
    stops("29 February 1900 second", "01.01.1900 00:00:00", "29.02.1900 00:00:00", "invalid date");
}

// The six field texts of a moment written "dd.mm.yyyy hh:mm:ss".
inline QStringList fieldsOf(const QString& moment) {
    // Positions follow the fixed layout: the day at 0, the month at 3 and the four-character year
    // at 6, then the hour, minute and second at 11, 14 and 17.
    const QString m = moment;
    return {m.mid(0, 2), m.mid(3, 2), m.mid(6, 4), m.mid(11, 2), m.mid(14, 2), m.mid(17, 2)};
}

} // namespace sektest
