// Which rows count: a row whose own dates the record check names as an error counts nothing,
// an open period counts only up to a date asked for, and coefficients never leave a row out.
#include "kavelta/calc/countedrows.h"
#include "recordrows.h"

#include <QTest>

using namespace kavelta;

// These declarations let the enum values be stored in test data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(kavelta::RowUse)
Q_DECLARE_METATYPE(kavelta::LeftOutReason)

class TestCountedRows : public QObject {
    Q_OBJECT
private slots:
    // Each case gives one row's texts with the use, reason and dates `countRow` must report; every
    // row that is not counted or open carries invalid dates.
    void rows_data() {
        QTest::addColumn<QString>("row"); // start|end|coefficient
        QTest::addColumn<RowUse>("use");
        QTest::addColumn<LeftOutReason>("reason");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        const QDate none;
        using U = RowUse;
        using R = LeftOutReason;
        // clang-format off
        QTest::newRow("blank") << "||" << U::Blank << R::None << none << none;
        // A coefficient with both dates empty still makes the row blank, not left out.
        QTest::newRow("coefficient alone") << "||2" << U::Blank << R::None << none << none;
        QTest::newRow("period") << "15.03.1990|10.07.1995|2" << U::Counted << R::None << QDate(1990, 3, 15) << QDate(1995, 7, 10);
        QTest::newRow("one day") << "10.05.2000|10.05.2000|1" << U::Counted << R::None << QDate(2000, 5, 10) << QDate(2000, 5, 10);
        QTest::newRow("other separators") << "01/02/2003|01-03-2003|1" << U::Counted << R::None << QDate(2003, 2, 1) << QDate(2003, 3, 1);
        // A bad coefficient, whether unreadable or negative, never changes whether the row counts.
        QTest::newRow("coefficient not a number") << "01.01.2000|01.01.2001|1,5" << U::Counted << R::None << QDate(2000, 1, 1) << QDate(2001, 1, 1);
        QTest::newRow("coefficient out of range") << "01.01.2000|01.01.2001|-2" << U::Counted << R::None << QDate(2000, 1, 1) << QDate(2001, 1, 1);
        // An open row is kept as Open, yet its reason is NoEndDate; that reason is what
        // `leftOutOfTotals` reports when no date is asked for.
        QTest::newRow("open") << "16.03.2001||1" << U::Open << R::NoEndDate << QDate(2001, 3, 16) << none;
        QTest::newRow("end alone") << "|16.03.2001|1" << U::LeftOut << R::NoStartDate << none << none;
        QTest::newRow("incomplete end") << "01.01.2000|01.01.20|1" << U::LeftOut << R::IncompleteDate << none << none;
        // A two-digit year makes the date incomplete, not unreadable.
        QTest::newRow("two-digit year") << "01.01.99|01.01.2000|1" << U::LeftOut << R::IncompleteDate << none << none;
        // Year-first order cannot be read as day.month.year, so the row is left out as unreadable.
        QTest::newRow("unreadable") << "2003-02-01|01.03.2003|1" << U::LeftOut << R::UnreadableDate << none << none;
        QTest::newRow("not in the calendar") << "01.01.2004|31.02.2004|1" << U::LeftOut << R::NonexistentDate << none << none;
        // 2001 is a common year, so 29 February does not exist and the row is left out.
        QTest::newRow("29 February of a common year") << "29.02.2001|01.03.2001|1" << U::LeftOut << R::NonexistentDate << none << none;
        QTest::newRow("reversed") << "10.05.2000|05.05.2000|1" << U::LeftOut << R::ReversedPeriod << none << none;
        // A date that does not exist outranks a missing end or start, as this row and the next
        // show.
        QTest::newRow("open from no such date") << "31.04.2001||1" << U::LeftOut << R::NonexistentDate << none << none;
        QTest::newRow("end alone, no such date") << "|31.04.2001|1" << U::LeftOut << R::NonexistentDate << none << none;
        // clang-format on
    }
    void rows() {
        QFETCH(QString, row);
        QFETCH(RowUse, use);
        QFETCH(LeftOutReason, reason);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        // `record` splits the single text on '|' into start, end and coefficient.
        const RowCount c = countRow(kaveltatest::record({row}).front());
        QCOMPARE(c.use, use);
        QCOMPARE(c.reason, reason);
        QCOMPARE(c.start, start);
        QCOMPARE(c.end, end);
    }

    void leftOutOfTotals_byReason() {
        // The seven rows give, in order: counted, reversed, nonexistent, blank (an empty text),
        // incomplete, reversed, open.
        const auto record = kaveltatest::record(
            {"01.01.1990|31.12.1990|1", "10.05.2000|05.05.2000|1", "01.01.2004|31.02.2004|1", "",
             "01.01.20|01.01.2021|1", "15.03.2021|10.03.2021|1", "01.01.2022||1"});
        const std::vector<RowCount> counts = countRows(record);
        // The empty text still yields an entry, so there is one count for each row given.
        QCOMPARE(counts.size(), size_t(7));
        const LeftOutRows out = leftOutOfTotals(counts);
        QCOMPARE(out.count(LeftOutReason::ReversedPeriod), 2);
        QCOMPARE(out.count(LeftOutReason::NonexistentDate), 1);
        QCOMPARE(out.count(LeftOutReason::IncompleteDate), 1);
        QCOMPARE(out.count(LeftOutReason::NoEndDate), 1);
        QCOMPARE(out.count(LeftOutReason::None), 0);
        // The total, 5, is 2 + 1 + 1 + 1 over the four reasons; the counted and blank rows add
        // nothing to it.
        QCOMPARE(out.total(), 5);
    }
};

QTEST_APPLESS_MAIN(TestCountedRows)
#include "test_countedrows.moc"
