// A saved record as one line of the folder summary: what is read of it, its totals as of a
// date, the dates of its steps, the step ahead and the check's counts.
#include "records.h"

#include "kavelta/calc/calculation.h"
#include "kavelta/summary/recordsummary.h"
#include "kavelta/summary/summarytexts.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kavelta;
using namespace kavelta::summary;

namespace {

// Every test uses these options. The dismissal day is left uncounted, so the expected totals below
// assume it unless a test turns it on.
SummaryOptions options(const QDate& asOf, const QList<int>& steps) {
    SummaryOptions o;
    o.count.dismissalDayCounts = false;
    o.asOf = asOf;
    o.steps = steps;
    return o;
}

// An absent date comes out as "none", so a step that one total never reaches still compares as
// plain text.
QString dateOr(const std::optional<QDate>& date) {
    return date ? date->toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("none");
}

// "5: 31.08.2005 / 31.08.2005" for each step, calendar date first.
QStringList stepsOf(const RecordSummary& r) {
    QStringList out;
    for (const StepDates& s : r.steps)
        out << QStringLiteral("%1: %2 / %3")
                   .arg(s.years)
                   .arg(dateOr(s.calendar), dateOr(s.preferential));
    return out;
}

} // namespace

// Each test writes its record into a fresh QTemporaryDir, so the files go away when the test ends.
// Each test also passes its own scratch Calculation to summarizeRecord.
class TestSummaryRecord : public QObject {
    Q_OBJECT
private slots:
    // As of 31.12.2014, the good record totals 20 years calendar and 25 years preferential. The
    // net is the difference: 25-00-00 minus 20-00-00 gives 05-00-00. The as-of totals count only
    // up to the date. Steps 5 and 10 fall on the same day in both totals. Step 25 never comes by
    // the calendar total, which is only 20 years, but the preferential total reaches it on
    // 31.08.2020.
    void goodRecord_givesTotalsAsOfAndSteps() {
        QTemporaryDir dir;
        const QString path = records::write(dir.path(), QStringLiteral("a.kav"), records::good());
        Calculation scratch;
        const RecordSummary r =
            summarizeRecord(path, options(QDate(2014, 12, 31), {5, 10, 25}), scratch);
        QVERIFY(r.readable());
        QCOMPARE(r.file, path);
        QCOMPARE(r.name, QStringLiteral("Иванов Иван"));
        QCOMPARE(lengthText(r.calendar), QStringLiteral("20-00-00"));
        QCOMPARE(lengthText(r.preferential), QStringLiteral("25-00-00"));
        QCOMPARE(lengthText(r.net), QStringLiteral("05-00-00"));
        QCOMPARE(lengthText(r.asOfCalendar), QStringLiteral("14-04-00"));
        QCOMPARE(lengthText(r.asOfPreferential), QStringLiteral("16-06-00"));
        QCOMPARE(stepsOf(r), (QStringList{"5: 31.08.2005 / 31.08.2005",
                                          "10: 31.08.2010 / 31.08.2010", "25: none / 31.08.2020"}));
        // A clean record has no errors and no notices.
        QCOMPARE(r.errors, 0);
        QCOMPARE(r.notices, 0);
    }

    // The overlapping record gives one error for the overlap and one notice for the gap. Step 5 is
    // still dated, on 31.12.2004, by both totals.
    void overlap_isCountedAsAnErrorAndTheGapAsANotice() {
        QTemporaryDir dir;
        const QString path =
            records::write(dir.path(), QStringLiteral("b.kav"), records::overlapping());
        Calculation scratch;
        const RecordSummary r = summarizeRecord(path, options(QDate(2020, 1, 1), {5}), scratch);
        QCOMPARE(r.errors, 1);
        QCOMPARE(r.notices, 1);
        QCOMPARE(stepsOf(r), QStringList{"5: 31.12.2004 / 31.12.2004"});
    }

    // A comma, a quote and a CR LF in the name survive the write and the read unchanged.
    void nameWithCommaQuoteAndBreak_comesBackWhole() {
        QTemporaryDir dir;
        const QString path =
            records::write(dir.path(), QStringLiteral("c.kav"), records::oddName());
        Calculation scratch;
        const RecordSummary r = summarizeRecord(path, options(QDate(2020, 1, 1), {1}), scratch);
        QCOMPARE(r.name, QStringLiteral("Коваль, \"Олег\"\r\nмладший"));
        QCOMPARE(lengthText(r.calendar), QStringLiteral("03-00-00"));
    }

    // The scratch calculation carries nothing from one record to the next.
    void scratchReused_keepsNothingOfThePreviousRecord() {
        // The good record is summarized first, with a 25-year preferential total that reaches step
        // 5. If any of that carried over, c's preferential total would not read 03-00-00, and its
        // step 5 would not be "none" in both totals.
        QTemporaryDir dir;
        const QString a = records::write(dir.path(), QStringLiteral("a.kav"), records::good());
        const QString c = records::write(dir.path(), QStringLiteral("c.kav"), records::oddName());
        Calculation scratch;
        summarizeRecord(a, options(QDate(2020, 1, 1), {5}), scratch);
        const RecordSummary r = summarizeRecord(c, options(QDate(2020, 1, 1), {5}), scratch);
        QCOMPARE(lengthText(r.preferential), QStringLiteral("03-00-00"));
        QCOMPARE(stepsOf(r), QStringList{"5: none / none"});
    }

    // Each row gives the file's bytes, whether to write the file at all, and the expected reason
    // in both languages. The missing row writes no file.
    void unreadable_givesTheReasonAndNothingElse_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("ukrainian");
        // clang-format off
        QTest::newRow("not a text") << records::binary() << true << "не файл расчёта: в нём не текст" << "не файл розрахунку: у ньому не текст";
        QTest::newRow("missing") << QByteArray() << false << "файл не найден" << "файл не знайдено";
        // clang-format on
    }
    void unreadable_givesTheReasonAndNothingElse() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, create);
        QFETCH(QString, russian);
        QFETCH(QString, ukrainian);
        QTemporaryDir dir;
        // When create is false, the path points into the temporary dir, where no file of that name
        // exists.
        const QString path = create ? records::write(dir.path(), QStringLiteral("x.kav"), bytes)
                                    : dir.filePath(QStringLiteral("x.kav"));
        Calculation scratch;
        const RecordSummary r = summarizeRecord(path, options(QDate(2020, 1, 1), {5}), scratch);
        // An unread record keeps only its path and its failure: the name and the steps stay empty.
        QVERIFY(!r.readable());
        QCOMPARE(r.file, path);
        QCOMPARE(failureText(*r.failure, Language::Russian), russian);
        QCOMPARE(failureText(*r.failure, Language::Ukrainian), ukrainian);
        QVERIFY(r.name.isEmpty());
        QVERIFY(r.steps.empty());
    }

    void calendarMethod_countsTheRecordItsWay() {
        QTemporaryDir dir;
        const QString path =
            records::write(dir.path(), QStringLiteral("d.kav"),
                           records::fileText(QStringLiteral("Д"), {"01.02.2001|28.02.2001|1"}));
        // The day of dismissal counted: February is 28 days of 30-day months, or a month.
        SummaryOptions o = options(QDate(2020, 1, 1), {1});
        // options() leaves the dismissal day out, so this test turns it on. Then 01.02.2001 to
        // 28.02.2001 covers 28 days in the default method and one whole month in the calendar
        // method.
        o.count.dismissalDayCounts = true;
        Calculation scratch;
        QCOMPARE(lengthText(summarizeRecord(path, o, scratch).calendar),
                 QStringLiteral("00-00-28"));
        // The same options and the same scratch are reused here, so only the count method differs
        // between the two results.
        o.count.method = CountMethod::Calendar;
        QCOMPARE(lengthText(summarizeRecord(path, o, scratch).calendar),
                 QStringLiteral("00-01-00"));
    }

    // The "by" column picks the total: 0 for calendar, 1 for preferential. On a step's own date
    // that step counts as reached, so the next one is returned; on the day before, it is still
    // next. A step that never comes by a total is still returned, with no date, while "nothing"
    // means every step has been reached.
    void nextStep_isTheFirstNotReachedByTheDate_data() {
        QTest::addColumn<QDate>("asOf");
        QTest::addColumn<int>("by");
        QTest::addColumn<QString>("next");
        // clang-format off
        QTest::newRow("before every step")        << QDate(2001, 1, 1)   << 0 << "5 31.08.2005";
        QTest::newRow("on a step's date")         << QDate(2005, 8, 31)  << 0 << "10 31.08.2010";
        QTest::newRow("the day before a step")    << QDate(2010, 8, 30)  << 0 << "10 31.08.2010";
        QTest::newRow("calendar: never comes")    << QDate(2015, 1, 1)   << 0 << "25 none";
        QTest::newRow("preferential: 25 years")   << QDate(2015, 1, 1)   << 1 << "25 31.08.2020";
        QTest::newRow("preferential: all reached") << QDate(2020, 8, 31) << 1 << "nothing";
        // clang-format on
    }
    void nextStep_isTheFirstNotReachedByTheDate() {
        QFETCH(QDate, asOf);
        QFETCH(int, by);
        QFETCH(QString, next);
        QTemporaryDir dir;
        const QString path = records::write(dir.path(), QStringLiteral("a.kav"), records::good());
        Calculation scratch;
        // The same date is used as the summary's as-of date and as the date passed to nextStep.
        const RecordSummary r = summarizeRecord(path, options(asOf, {5, 10, 25}), scratch);
        const auto step = r.nextStep(asOf, by ? StepTotal::Preferential : StepTotal::Calendar);
        QCOMPARE(step ? QStringLiteral("%1 %2").arg(step->years).arg(dateOr(step->date))
                      : QStringLiteral("nothing"),
                 next);
    }

    // Both ends of the range are inclusive. Starting on 31.08.2005 catches step 5, but ending on
    // 30.08.2010 misses the 31.08.2010 step. By calendar, step 25 has no date, so no range can
    // catch it.
    void stepFallsIn_includesBothEnds_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("by");
        QTest::addColumn<bool>("falls");
        // clang-format off
        QTest::newRow("the month of a step")    << QDate(2010, 8, 1)  << QDate(2010, 8, 31) << 0 << true;
        QTest::newRow("starting on the date")   << QDate(2005, 8, 31) << QDate(2005, 9, 30) << 0 << true;
        QTest::newRow("ending the day before")  << QDate(2010, 8, 1)  << QDate(2010, 8, 30) << 0 << false;
        QTest::newRow("starting the day after") << QDate(2010, 9, 1)  << QDate(2010, 9, 30) << 0 << false;
        QTest::newRow("calendar: no 2020 step") << QDate(2020, 8, 1)  << QDate(2020, 8, 31) << 0 << false;
        QTest::newRow("preferential: 2020")     << QDate(2020, 8, 1)  << QDate(2020, 8, 31) << 1 << true;
        // clang-format on
    }
    void stepFallsIn_includesBothEnds() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, by);
        QFETCH(bool, falls);
        QTemporaryDir dir;
        const QString path = records::write(dir.path(), QStringLiteral("a.kav"), records::good());
        Calculation scratch;
        const RecordSummary r =
            summarizeRecord(path, options(QDate(2000, 1, 1), {5, 10, 25}), scratch);
        QCOMPARE(r.stepFallsIn(from, to, by ? StepTotal::Preferential : StepTotal::Calendar),
                 falls);
    }

    // Years are sorted ascending, repeats are dropped, and anything outside 1 to 100 is dropped as
    // well: 100 is kept, while 0, -3 and 101 go.
    void orderedSteps_sortsAndDropsRepeatsAndOddYears_data() {
        QTest::addColumn<QList<int>>("given");
        QTest::addColumn<QList<int>>("ordered");
        // clang-format off
        QTest::newRow("in order")        << QList<int>{1, 3, 5}        << QList<int>{1, 3, 5};
        QTest::newRow("shuffled")        << QList<int>{10, 1, 5}       << QList<int>{1, 5, 10};
        QTest::newRow("repeats")         << QList<int>{5, 5, 1, 5}     << QList<int>{1, 5};
        QTest::newRow("out of 1 to 100") << QList<int>{0, -3, 101, 100} << QList<int>{100};
        // clang-format on
    }
    void orderedSteps_sortsAndDropsRepeatsAndOddYears() {
        QFETCH(QList<int>, given);
        QFETCH(QList<int>, ordered);
        QCOMPARE(orderedSteps(given), ordered);
    }
};

// No QApplication object is created; these tests do not need one.
QTEST_APPLESS_MAIN(TestSummaryRecord)
#include "test_summary_record.moc"
