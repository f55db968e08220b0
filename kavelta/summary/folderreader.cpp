#include "folderreader.h"

#include "summaryrun.h"

#include <QElapsedTimer>
#include <QMetaObject>

namespace kavelta::summary {

namespace {

// A batch goes out when it is this large or this old: the first rows show at once, and a
// window is never handed more at a time than it can add in a few milliseconds.
constexpr qsizetype kBatchRecords = 64;
constexpr qint64 kBatchMilliseconds = 20;

} // namespace

FolderReader::FolderReader(QObject* parent) : QObject(parent) {}

FolderReader::~FolderReader() {
    stopThread();
}

void FolderReader::stopThread() {
    m_cancelled->store(true);
    if (m_thread.joinable()) m_thread.join();
}

void FolderReader::cancel() {
    m_cancelled->store(true);
}

// Runs `what` on the reader's thread, unless another read has started by then (or the reader
// is gone: the queued call goes with it).
void FolderReader::post(int generation, std::function<void()> what) {
    QMetaObject::invokeMethod(
        this,
        [this, generation, what = std::move(what)] {
            if (generation == m_generation) what();
        },
        Qt::QueuedConnection);
}

void FolderReader::start(const QStringList& paths, bool recursive, const SummaryOptions& options) {
    stopThread();
    m_cancelled = std::make_shared<std::atomic<bool>>(false);
    const int generation = ++m_generation;
    m_total = m_done = 0;
    m_running = true;
    m_thread = std::thread([this, paths, recursive, options, generation, cancelled = m_cancelled] {
        const FolderScan scan = scanPaths(paths, recursive);
        const int total = int(scan.files.size());
        post(generation, [this, total, problems = scan.problems] {
            m_total = total;
            emit scanned(total, problems);
        });
        struct Batch {
            QList<RecordSummary> records;
            QElapsedTimer age;
        };
        const int threads = threadsFor(total);
        std::vector<Batch> batches(size_t(std::max(1, threads))); // one per thread
        for (Batch& batch : batches)
            batch.age.start();
        const auto send = [&](Batch& batch) {
            post(generation, [this, records = std::move(batch.records)] {
                m_done += int(records.size());
                emit recordsRead(records);
                emit progress(m_done, m_total);
            });
            batch.records = {};
            batch.age.restart();
        };
        runOnThreads(total, threads, cancelled.get(), [&](int i, int thread, Calculation& scratch) {
            Batch& mine = batches[size_t(thread)];
            mine.records.append(summarizeRecord(scan.files[i], options, scratch));
            if (mine.records.size() >= kBatchRecords || mine.age.elapsed() >= kBatchMilliseconds)
                send(mine);
        });
        for (Batch& batch : batches)
            if (!batch.records.isEmpty()) send(batch);
        post(generation, [this, wasCancelled = cancelled->load()] {
            m_running = false;
            emit finished(wasCancelled);
        });
    });
}

} // namespace kavelta::summary
