/*
 * Checks placePeriods and dataFromRow, the rules for where pasted periods land in the grid,
 * against table cases. Each case builds the grid's occupancy with filled and then compares every
 * field of the returned Placement. These fields are whether all periods fit, which zero-based rows
 * they take, how many rows were left for them, and which filled rows a replacing paste writes
 * over.
 */
#include "kavelta/files/pasteplacement.h"
#include <QTest>

using namespace kavelta;
using namespace kavelta::files;

namespace {

// "1-4,7" (rows as the clerk numbers them) as the rows that hold data.
std::array<bool, kRows> filled(const QString& ranges) {
    // Rows are counted from 1 in the text and stored from 0, so "1-4,7" sets indices 0 to 3 and 6.
    // A part with no dash has the same first and last end and marks one row. An empty string marks
    // none.
    std::array<bool, kRows> rows{};
    for (const QString& part : ranges.split(u',', Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(u'-');
        for (int r = ends.first().toInt(); r <= ends.last().toInt(); ++r)
            rows[size_t(r - 1)] = true;
    }
    return rows;
}

} // namespace

class TestPastePlacement : public QObject {
    Q_OBJECT
private slots:
    void place_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("focused"); // 0-29, -1 none
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("rowsLeft");
        QTest::addColumn<QList<int>>("overwritten");
        // clang-format off
        QTest::newRow("empty grid, no focus: from row 1") << "" << -1 << 3 << false << true << QList<int>{0, 1, 2} << 30 << QList<int>{};
        QTest::newRow("rows 1-4 filled, focus in row 5") << "1-4" << 4 << 2 << false << true << QList<int>{4, 5} << 26 << QList<int>{};
        // "1-4,6,8" leaves indices 5 and 7 filled, so from focus 4 the three periods take 4, 6 and
        // 8. rowsLeft is 24: the 26 rows from the focus down, minus those two.
        QTest::newRow("filled rows are skipped") << "1-4,6,8" << 4 << 3 << false << true << QList<int>{4, 6, 8} << 24 << QList<int>{};
        QTest::newRow("focus on a filled row: the next empty ones") << "1-4" << 1 << 2 << false << true << QList<int>{4, 5} << 26 << QList<int>{};
        // When replacing, rows are taken in order from the focus whether filled or not, and
        // rowsLeft counts every row from it: 30 − 2 = 28. Filled rows 2 and 3 are reported as
        // overwritten.
        QTest::newRow("replacing: the rows from the focused one") << "1-4,6" << 2 << 3 << true << true << QList<int>{2, 3, 4} << 28 << QList<int>{2, 3};
        QTest::newRow("exactly the rows left") << "" << 27 << 3 << false << true << QList<int>{27, 28, 29} << 3 << QList<int>{};
        // Row 29 in the text is index 28, which leaves only 26, 27 and 29 empty, so four periods
        // do not fit and no rows are given.
        QTest::newRow("one more than the empty rows left") << "29" << 26 << 4 << false << false << QList<int>{} << 3 << QList<int>{};
        QTest::newRow("replacing fits where keeping does not") << "29" << 26 << 4 << true << true << QList<int>{26, 27, 28, 29} << 4 << QList<int>{28};
        QTest::newRow("31 periods into an empty grid") << "" << -1 << 31 << false << false << QList<int>{} << 30 << QList<int>{};
        QTest::newRow("31 periods, replacing") << "1-30" << 0 << 31 << true << false << QList<int>{} << 30 << QList<int>{};
        QTest::newRow("a full grid") << "1-30" << 0 << 1 << false << false << QList<int>{} << 0 << QList<int>{};
        QTest::newRow("no periods") << "1-4" << 4 << 0 << false << true << QList<int>{} << 26 << QList<int>{};
        // clang-format on
    }
    void place() {
        QFETCH(QString, data);
        QFETCH(int, focused);
        QFETCH(int, count);
        QFETCH(bool, replace);
        QFETCH(bool, fits);
        QFETCH(QList<int>, rows);
        QFETCH(int, rowsLeft);
        QFETCH(QList<int>, overwritten);
        const Placement p = placePeriods(filled(data), focused, count, replace);
        QCOMPARE(p.fits, fits);
        QCOMPARE(p.rows, rows);
        QCOMPARE(p.rowsLeft, rowsLeft);
        QCOMPARE(p.overwritten, overwritten);
    }

    void dataFromRow_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("focused");
        QTest::addColumn<bool>("expected");
        // clang-format off
        QTest::newRow("rows above only") << "1-4" << 4 << false;
        QTest::newRow("the focused row") << "5" << 4 << true;
        QTest::newRow("a row far below") << "30" << 4 << true;
        // Without a focus the check starts at index 0, so a filled first row counts.
        QTest::newRow("no focus reads from row 1") << "1" << -1 << true;
        QTest::newRow("empty grid") << "" << -1 << false;
        // clang-format on
    }
    void dataFromRow() {
        QFETCH(QString, data);
        QFETCH(int, focused);
        QFETCH(bool, expected);
        QCOMPARE(files::dataFromRow(filled(data), focused), expected);
    }
};

QTEST_APPLESS_MAIN(TestPastePlacement)
#include "test_pasteplacement.moc"
