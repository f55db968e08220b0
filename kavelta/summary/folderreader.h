#pragma once
// A folder summary read off the caller's thread, for a window that must answer input while
// thousands of records are read: the scan and the reading run on threads of their own, the
// records arrive in small batches as they are read (in no particular order), progress is told
// with each batch, and a read can be cancelled at any time. Every signal is emitted on the
// thread the reader lives on, and only for the read last started: a batch of a cancelled read
// never arrives after a new one has begun.
#include "folderscan.h"
#include "recordsummary.h"

#include <QList>
#include <QObject>
#include <atomic>
#include <memory>
#include <thread>

namespace kavelta::summary {

class FolderReader : public QObject {
    Q_OBJECT
public:
    explicit FolderReader(QObject* parent = nullptr);
    // Cancels a read under way and waits for its threads.
    ~FolderReader() override;

    // Starts reading the files and folders named (a read under way is cancelled first).
    void start(const QStringList& paths, bool recursive, const SummaryOptions& options);
    // Stops reading after the records being read; `finished(true)` follows.
    void cancel();
    bool isRunning() const { return m_running; }

signals:
    // The files found, and the folders the scan has something to say of.
    void scanned(int files, const QList<kavelta::summary::ScanProblem>& problems);
    void recordsRead(const QList<kavelta::summary::RecordSummary>& records);
    void progress(int done, int total);
    void finished(bool cancelled);

private:
    void stopThread();
    void post(int generation, std::function<void()> what);

    std::thread m_thread;
    std::shared_ptr<std::atomic<bool>> m_cancelled = std::make_shared<std::atomic<bool>>(false);
    int m_generation = 0;
    int m_total = 0;
    int m_done = 0;
    bool m_running = false;
};

} // namespace kavelta::summary
