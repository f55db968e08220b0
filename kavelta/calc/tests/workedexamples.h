#pragma once
// The worked examples of row evaluation: one period each, with the two options, and the
// calendar and preferential texts the row must show. The evaluation functions, the working
// text and the grid of the main window are all checked against this one table.
#include <QString>
#include <QTest>

namespace kaveltatest {

struct WorkedExample {
    const char* tag;
    const char* start;
    const char* end;
    const char* coefficient;
    bool dayout; // the day of dismissal counts
    bool kof05;  // full-time study capped at two and a half years
    const char* calendar;
    const char* preferential;
};

inline constexpr WorkedExample kWorkedExamples[] = {
    {"whole 1", "01.09.1990", "01.09.1995", "1", false, false, "05-00-00", "05-00-00"},
    {"whole 2", "15.03.1990", "10.07.1995", "2", false, false, "05-03-25", "10-07-20"},
    {"one-place 1.5", "01.01.2000", "01.04.2001", "1.5", false, false, "01-03-00", "01-10-15"},
    {"one-place 2.5", "01.01.2000", "21.01.2000", "2.5", false, false, "00-00-20", "00-01-20"},
    {"general 1.25", "01.01.2000", "15.01.2000", "1.25", false, false, "00-00-14", "00-00-18"},
    {"general 1.33", "01.01.1990", "01.01.2000", "1.33", false, false, "10-00-00", "13-03-18"},
    {"study capped", "01.09.1990", "01.07.1996", "0.5", false, true, "05-10-00", "02-06-00"},
    {"study not capped", "01.09.1990", "01.07.1996", "0.5", false, false, "05-10-00", "02-11-00"},
    {"dismissal day", "01.01.2000", "31.12.2000", "1", true, false, "01-00-01", "01-00-01"},
};

// The example with this tag; a tag not in the table fails the test that asks for it.
inline const WorkedExample& workedExample(const char* tag) {
    for (const WorkedExample& e : kWorkedExamples)
        if (qstrcmp(e.tag, tag) == 0) return e;
    qFatal("no worked example \"%s\"", tag);
}

// The columns of a row: start, end, coefficient, dayout, kof05, calendar, preferential.
inline void addRowColumns() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<bool>("dayout");
    QTest::addColumn<bool>("kof05");
    QTest::addColumn<QString>("calendar");
    QTest::addColumn<QString>("preferential");
}

// One data row for the example, under its own tag or under `tag`; a test streams the values
// of its further columns onto the row it returns.
inline QTestData& newRow(const WorkedExample& e, const char* tag = nullptr) {
    return QTest::newRow(tag ? tag : e.tag)
           << QString::fromLatin1(e.start) << QString::fromLatin1(e.end)
           << QString::fromLatin1(e.coefficient) << e.dayout << e.kof05
           << QString::fromLatin1(e.calendar) << QString::fromLatin1(e.preferential);
}

} // namespace kaveltatest
