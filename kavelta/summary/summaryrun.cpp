/*
 * Summarizes many files in parallel. summarizeFiles makes one output slot per file, and
 * runOnThreads hands out indexes through a shared atomic counter. Each worker fills only the slots
 * it claimed, using its own scratch Calculation, so the results stay in file order whichever
 * thread read them. After a cancelled run, the filled slots are compacted in order.
 */
#include "summaryrun.h"

#include "kavelta/calc/calculation.h"

#include <QThread>
#include <algorithm>
#include <thread>

namespace kavelta::summary {

int threadsFor(int files) {
    // A thread is worth starting for a few dozen records; each costs well under 0.1 ms.
    constexpr int kFilesPerThread = 32;
    // For example, 200 files give 200 / 32 = 6 threads, capped by the core count; 10 files give 0,
    // raised to 1.
    return std::clamp(files / kFilesPerThread, 1, std::max(1, QThread::idealThreadCount()));
}

void runOnThreads(int count, int threads, const std::atomic<bool>* cancelled,
                  const std::function<void(int, int, Calculation&)>& work) {
    std::atomic<int> next{0};
    const auto worker = [&](int thread) {
        Calculation scratch;
        for (;;) {
            // Cancellation is checked before an index is claimed, so a thread finishes its current
            // record and then stops.
            if (cancelled && cancelled->load(std::memory_order_relaxed)) return;
            const int index = next.fetch_add(1, std::memory_order_relaxed);
            if (index >= count) return;
            work(index, thread, scratch);
        }
    };
    std::vector<std::thread> others;
    // A `threads` of 0 or less acts as 1: the calling thread alone, with no others started.
    for (int i = 1; i < std::max(1, threads); ++i)
        others.emplace_back(worker, i);
    // The calling thread works as thread 0 before it waits for the others.
    worker(0);
    for (std::thread& t : others)
        t.join();
}

std::vector<RecordSummary> summarizeFiles(const QStringList& files, const SummaryOptions& options,
                                          int threads, const std::atomic<bool>* cancelled) {
    const int count = int(files.size());
    std::vector<RecordSummary> out(size_t(count), RecordSummary{});
    // The flags are char rather than bool because std::vector<bool> packs bits, and concurrent
    // writes to neighbouring elements would then touch shared bytes.
    std::vector<char> read(size_t(count), 0);
    runOnThreads(count, threads > 0 ? threads : threadsFor(count), cancelled,
                 [&](int i, int, Calculation& scratch) {
                     out[size_t(i)] = summarizeRecord(files[i], options, scratch);
                     read[size_t(i)] = 1;
                 });
    if (cancelled && cancelled->load()) {
        size_t kept = 0;
        for (size_t i = 0; i < out.size(); ++i)
            if (read[i]) out[kept++] = std::move(out[i]);
        out.resize(kept);
    }
    return out;
}

} // namespace kavelta::summary
