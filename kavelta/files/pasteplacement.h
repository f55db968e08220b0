#pragma once
// Which grid rows pasted periods go into. Rows that hold data are not overwritten unless the
// clerk chooses to replace: the periods take the first empty rows from the focused one on,
// skipping the filled ones; replacing, they take the rows from the focused one on, one after
// another. Periods that do not all fit in the rows left go in not at all.
#include "kavelta/calc/rowtexts.h"

#include <QList>
#include <array>

namespace kavelta::files {

struct Placement {
    bool fits = true;
    QList<int> rows;        // the rows (0-29) the periods go into, in order; empty unless fits
    int rowsLeft = 0;       // rows the periods may take from the focused one on
    QList<int> overwritten; // replacing: the rows among `rows` that hold data
    bool operator==(const Placement&) const = default;
};

// `holdsData`: each row's dates, coefficient or note hold something (rowHoldsData).
// `focusedRow`: the row of the focused field, 0-29, or -1 for none (row 1 then).
Placement placePeriods(const std::array<bool, kRows>& holdsData, int focusedRow, int count,
                       bool replace);

// Whether a row from the focused one on holds data: only then does replacing differ.
bool dataFromRow(const std::array<bool, kRows>& holdsData, int focusedRow);

} // namespace kavelta::files
