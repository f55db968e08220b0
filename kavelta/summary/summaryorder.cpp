/*
 * Orders and filters summary lines. sortRecords always sorts stably by file path first, so every
 * other key breaks ties by file. It then sorts by the next-step key, or by name with a
 * case-insensitive Russian collator, with unreadable records last. keepDue drops the readable
 * records that have no step dated within a range.
 */
#include "summaryorder.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace kavelta::summary {

namespace {

bool byFile(const RecordSummary& a, const RecordSummary& b) {
    return a.file < b.file;
}

// 0 a step ahead with a date, 1 a step that never comes, 2 every step reached, 3 not read.
std::pair<int, QDate> nextKey(const RecordSummary& r, const QDate& asOf, StepTotal by) {
    // The pair compares by group first. Only group 0 carries a date, so records in groups 1 to 3
    // tie and keep the file order.
    if (!r.readable()) return {3, {}};
    const std::optional<NextStep> next = r.nextStep(asOf, by);
    if (!next) return {2, {}};
    if (!next->date) return {1, {}};
    return {0, *next->date};
}

} // namespace

void sortRecords(std::vector<RecordSummary>& records, SortKey key, const QDate& asOf,
                 StepTotal by) {
    // This stable sort by file is what makes equal keys under the later sorts keep the files'
    // order.
    std::stable_sort(records.begin(), records.end(), byFile);
    if (key == SortKey::File) return;
    if (key == SortKey::Next) {
        std::stable_sort(records.begin(), records.end(),
                         [&](const RecordSummary& a, const RecordSummary& b) {
                             return nextKey(a, asOf, by) < nextKey(b, asOf, by);
                         });
        return;
    }
    QCollator collator{QLocale(QLocale::Russian, QLocale::Russia)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The names as one line each, worked out once rather than at every comparison.
    std::vector<std::pair<QString, size_t>> names;
    names.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i)
        names.emplace_back(records[i].name.simplified(), i);
    std::stable_sort(names.begin(), names.end(), [&](const auto& a, const auto& b) {
        const bool readA = records[a.second].readable(), readB = records[b.second].readable();
        // Readable records precede unreadable ones whatever their names.
        if (readA != readB) return readA;
        return collator.compare(a.first, b.first) < 0;
    });
    std::vector<RecordSummary> sorted;
    sorted.reserve(records.size());
    for (const auto& [name, i] : names)
        sorted.push_back(std::move(records[i]));
    records = std::move(sorted);
}

void keepDue(std::vector<RecordSummary>& records, const QDate& from, const QDate& to,
             StepTotal by) {
    std::erase_if(records, [&](const RecordSummary& r) {
        // Unreadable records are always kept.
        return r.readable() && !r.stepFallsIn(from, to, by);
    });
}

} // namespace kavelta::summary
