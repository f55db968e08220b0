// The order of the summary's lines and the records the month's bonus order keeps.
#include "kavelta/summary/summaryorder.h"

#include <QTest>

using namespace kavelta;
using namespace kavelta::summary;

namespace {

const QDate kAsOf(2024, 1, 1);

// A record with one step of 10 years by both totals on `date` (none: never), or unread.
RecordSummary record(const QString& file, const QString& name, std::optional<QDate> date,
                     bool readable = true) {
    RecordSummary r;
    r.file = file;
    r.name = name;
    if (!readable) {
        r.failure = files::ReadFailure{};
        return r;
    }
    r.steps = {StepDates{10, date, date}};
    return r;
}

// Files, in a folder's order: a.kav to f.kav.
std::vector<RecordSummary> fixture() {
    return {record("/r/a.kav", "яков", QDate(2024, 3, 1)),
            record("/r/b.kav", "Борисов", std::nullopt),
            record("/r/c.kav", "", {}, false),
            record("/r/d.kav", "абрамов", QDate(2020, 5, 5)), // every step reached
            record("/r/e.kav", "Ёлкин", QDate(2024, 2, 1)),
            record("/r/f.kav", "Елисеев", QDate(2024, 2, 29))};
}

QStringList filesOf(const std::vector<RecordSummary>& records) {
    QStringList out;
    for (const RecordSummary& r : records)
        out << r.file.mid(3, 1);
    return out;
}

} // namespace

class TestSummaryOrder : public QObject {
    Q_OBJECT
private slots:
    void sortRecords_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("order");
        // clang-format off
        QTest::newRow("file") << int(SortKey::File) << QStringList{"a", "b", "c", "d", "e", "f"};
        // Ё read as Е (Елисеев before Ёлкин), letter case aside; the unread last.
        QTest::newRow("name") << int(SortKey::Name) << QStringList{"d", "b", "f", "e", "a", "c"};
        // The nearest date, then the step that never comes, then all reached, then unread.
        QTest::newRow("next") << int(SortKey::Next) << QStringList{"e", "f", "a", "b", "d", "c"};
        // clang-format on
    }
    void sortRecords() {
        QFETCH(int, key);
        QFETCH(QStringList, order);
        std::vector<RecordSummary> records = fixture();
        std::reverse(records.begin(), records.end());
        summary::sortRecords(records, SortKey(key), kAsOf, StepTotal::Calendar);
        QCOMPARE(filesOf(records), order);
    }

    void equalNames_keepTheFilesOrder() {
        std::vector<RecordSummary> records = {record("/r/c.kav", "Ким", {}),
                                              record("/r/a.kav", "ким", {}),
                                              record("/r/b.kav", "Ким", {})};
        summary::sortRecords(records, SortKey::Name, kAsOf, StepTotal::Calendar);
        QCOMPARE(filesOf(records), (QStringList{"a", "b", "c"}));
    }

    void keepDue_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("kept");
        // clang-format off
        QTest::newRow("February 2024")   << QDate(2024, 2, 1)  << QDate(2024, 2, 29) << QStringList{"c", "e", "f"};
        QTest::newRow("one day")         << QDate(2024, 3, 1)  << QDate(2024, 3, 1)  << QStringList{"a", "c"};
        QTest::newRow("the day between") << QDate(2024, 2, 2)  << QDate(2024, 2, 28) << QStringList{"c"};
        QTest::newRow("a past step")     << QDate(2020, 1, 1)  << QDate(2020, 12, 31) << QStringList{"c", "d"};
        // clang-format on
    }
    void keepDue() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, kept);
        std::vector<RecordSummary> records = fixture();
        summary::keepDue(records, from, to, StepTotal::Calendar);
        QCOMPARE(filesOf(records), kept);
    }
};

QTEST_APPLESS_MAIN(TestSummaryOrder)
#include "test_summary_order.moc"
