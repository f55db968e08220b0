#pragma once
// Reading many records at once: the files are shared out among a few threads, each with a
// calculation of its own that it loads record after record, so that what is kept of each
// record is its summary line alone.
#include "recordsummary.h"

#include <QStringList>
#include <atomic>
#include <functional>
#include <vector>

namespace kavelta::summary {

// As many threads as the machine has cores, but none idle for want of files.
int threadsFor(int files);

// Runs `work(index, thread, scratch)` for every index from 0 to `count` - 1 on `threads`
// threads (the calling one among them, number 0), each index once, with the number and the
// calculation of the thread doing it.
// Returns when every index is done, or as soon as each thread has finished its record after
// `cancelled` is set.
void runOnThreads(int count, int threads, const std::atomic<bool>* cancelled,
                  const std::function<void(int index, int thread, Calculation& scratch)>& work);

// The summaries of `files`, in their order (threads 0: threadsFor). A cancelled run gives
// only the records read by then, still in their order.
std::vector<RecordSummary> summarizeFiles(const QStringList& files, const SummaryOptions& options,
                                          int threads = 0,
                                          const std::atomic<bool>* cancelled = nullptr);

} // namespace kavelta::summary
