// Many records at once: which files a folder gives, the summaries of many files on several
// threads in the files' order, a run cancelled, and the reader a window uses off its thread.
#include "records.h"

#include "kavelta/summary/folderreader.h"
#include "kavelta/summary/summaryrun.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kavelta;
using namespace kavelta::summary;

namespace {

// The paths below `root`, "/"-separated, for comparing.
QStringList relative(const QString& root, const QStringList& paths) {
    QStringList out;
    for (const QString& p : paths)
        out << QDir(root).relativeFilePath(p);
    return out;
}

SummaryOptions options() {
    SummaryOptions o;
    o.asOf = QDate(2020, 1, 1);
    // One 5-year step counted as of 01.01.2020.
    o.steps = {5};
    return o;
}

// `count` records n0000.kav... named "N0", "N1"..., every seventh one not a text.
QStringList manyRecords(const QString& folder, int count) {
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << records::write(folder, QStringLiteral("n%1.kav").arg(i, 4, 10, QLatin1Char('0')),
                                i % 7 == 3 ? records::binary()
                                           : records::fileText(QStringLiteral("N%1").arg(i),
                                                               {"01.01.2000|31.12.2004|1"}));
    return paths;
}

} // namespace

class TestSummaryFolder : public QObject {
    Q_OBJECT
private slots:
    void scan_givesRecordFilesOfTheFoldersNamed() {
        QTemporaryDir dir;
        const QString root = dir.path();
        // The root holds records, one in an upper-case extension, a hidden one, a non-record, and
        // nested subfolders; "empty" holds only a non-record.
        for (const char* name : {"b.kav", "a.KAV", "notes.txt", ".hidden.kav", "sub/c.kav",
                                 "sub/deeper/d.kav", "empty/readme"})
            records::write(QFileInfo(root + u'/' + QLatin1String(name)).path(),
                           QFileInfo(QLatin1String(name)).fileName(), records::good());
        // A flat scan gives only the root's visible ".kav" files, sorted by path, so "a.KAV"
        // precedes "b.kav".
        const FolderScan flat = scanPaths({root}, false);
        QCOMPARE(relative(root, flat.files), (QStringList{"a.KAV", "b.kav"}));
        QVERIFY(flat.problems.isEmpty());

        // The named notes.txt is not a folder, so it comes first even though it is not a ".kav"
        // file; "empty" adds no files.
        const FolderScan deep = scanPaths(
            {root + QStringLiteral("/notes.txt"), root, root + QStringLiteral("/empty")}, true);
        QCOMPARE(relative(root, deep.files),
                 (QStringList{"notes.txt", "a.KAV", "b.kav", "sub/c.kav", "sub/deeper/d.kav"}));
        // Only the empty folder is a problem; the named notes.txt raises none.
        QCOMPARE(deep.problems, (QList<ScanProblem>{{ScanProblem::Kind::NoRecords,
                                                     root + QStringLiteral("/empty")}}));
    }

    void scan_missingFileIsKeptToBeToldWhy() {
        // A missing path is not a folder, so it is kept as a file without any scan problem.
        const FolderScan scan = scanPaths({QStringLiteral("/nonexistent/x.kav")}, false);
        QCOMPARE(scan.files, QStringList{"/nonexistent/x.kav"});
        QVERIFY(scan.problems.isEmpty());
    }

    void summarizeFiles_keepsTheFilesOrderOnAnyNumberOfThreads_data() {
        QTest::addColumn<int>("threads");
        // clang-format off
        QTest::newRow("one thread")   << 1;
        QTest::newRow("four threads") << 4;
        // clang-format on
    }
    void summarizeFiles_keepsTheFilesOrderOnAnyNumberOfThreads() {
        QFETCH(int, threads);
        QTemporaryDir dir;
        const QStringList paths = manyRecords(dir.path(), 200);
        const std::vector<RecordSummary> out = summarizeFiles(paths, options(), threads);
        QCOMPARE(out.size(), size_t(200));
        // 198 % 7 is 2, so record 198 is readable; record 3 is one of the binary ones.
        QCOMPARE(out[0].name, QStringLiteral("N0"));
        QCOMPARE(out[198].name, QStringLiteral("N198"));
        QCOMPARE(out[3].file, paths[3]);
        QVERIFY(!out[3].readable());
        QVERIFY(out[3].name.isEmpty());
        // Record 151 (151 % 7 is 4) reaches five calendar years on the last day of its period.
        QCOMPARE(out[151].steps.front().calendar, QDate(2004, 12, 31));
    }

    void summarizeFiles_cancelledBeforeStarting_readsNothing() {
        QTemporaryDir dir;
        // Already set before any work starts, so each worker stops before claiming an index and
        // compaction leaves nothing.
        const std::atomic<bool> cancelled{true};
        QVERIFY(summarizeFiles(manyRecords(dir.path(), 10), options(), 2, &cancelled).empty());
    }

    void reader_sendsEveryRecordInBatchesThenFinishes() {
        QTemporaryDir dir;
        manyRecords(dir.path(), 150);
        FolderReader reader;
        QSignalSpy scanned(&reader, &FolderReader::scanned);
        QSignalSpy batches(&reader, &FolderReader::recordsRead);
        QSignalSpy progress(&reader, &FolderReader::progress);
        QSignalSpy finished(&reader, &FolderReader::finished);
        reader.start({dir.path()}, false, options());
        QVERIFY(reader.isRunning());
        QVERIFY(finished.wait(20000));
        QVERIFY(!reader.isRunning());
        // false means the run was not cancelled; the cancel test below expects true.
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(scanned.first().first().toInt(), 150);
        QStringList names;
        for (const QList<QVariant>& batch : batches)
            for (const RecordSummary& r : batch.first().value<QList<RecordSummary>>())
                names << (r.readable() ? r.name : QStringLiteral("unread"));
        QCOMPARE(names.size(), 150);
        // 21 is the number of indexes i below 150 with i % 7 == 3.
        QCOMPARE(names.count(QStringLiteral("unread")), 21);
        QVERIFY(names.contains(QStringLiteral("N149")));
        // The last progress signal reports 150 of 150.
        QCOMPARE(progress.last(), (QList<QVariant>{150, 150}));
    }

    // A second start drops what is left of the first: only the second folder's records come.
    void reader_restarted_sendsOnlyTheNewRead() {
        QTemporaryDir first, second;
        manyRecords(first.path(), 300);
        records::write(second.path(), QStringLiteral("only.kav"), records::good());
        FolderReader reader;
        QSignalSpy batches(&reader, &FolderReader::recordsRead);
        QSignalSpy finished(&reader, &FolderReader::finished);
        reader.start({first.path()}, false, options());
        // The second start comes at once, while the first folder of 300 records may still be being
        // read.
        reader.start({second.path()}, false, options());
        QVERIFY(finished.wait(20000));
        // The short wait lets any late signals from the first run arrive before the counts are
        // checked.
        QTest::qWait(50);
        QCOMPARE(finished.size(), 1);
        // A single batch holding the second folder's one record, and nothing from the first
        // folder.
        QCOMPARE(batches.size(), 1);
        const auto got = batches.first().first().value<QList<RecordSummary>>();
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.first().name, QStringLiteral("Иванов Иван"));
    }

    void reader_cancelled_saysSo() {
        QTemporaryDir dir;
        manyRecords(dir.path(), 300);
        FolderReader reader;
        QSignalSpy finished(&reader, &FolderReader::finished);
        reader.start({dir.path()}, false, options());
        // The cancel comes right after the start of a 300-record read.
        reader.cancel();
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), true);
    }
};

QTEST_GUILESS_MAIN(TestSummaryFolder)
#include "test_summary_folder.moc"
