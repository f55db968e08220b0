#pragma once
// The order of a summary's lines and the lines the month's bonus order needs. Records that
// could not be read stay in every selection (nothing says they are not due) and go last in
// every order but the files'.
#include "recordsummary.h"

#include <vector>

namespace kavelta::summary {

enum class SortKey {
    File, // by path, as a folder lists them
    Name, // by the employee's name, alphabetically (Cyrillic as a Russian reader sorts it)
    Next, // by the date of the next step: the nearest first, then the steps that never come,
          // then the records that reached every step
};

// Equal keys keep the files' order.
void sortRecords(std::vector<RecordSummary>& records, SortKey key, const QDate& asOf, StepTotal by);

// Keeps the records with a step dated from `from` to `to` (both included) by the `by` total,
// and those that could not be read.
void keepDue(std::vector<RecordSummary>& records, const QDate& from, const QDate& to, StepTotal by);

} // namespace kavelta::summary
