/*
 * Chooses the grid rows for pasted periods from the focused row on, or from the first row when the
 * focus lies outside 0 to kRows-1, and tells whether any row from there on holds data.
 */
#include "pasteplacement.h"

#include <QtGlobal>

namespace kavelta::files {

namespace {

int firstRow(int focusedRow) {
    return focusedRow >= 0 && focusedRow < kRows ? focusedRow : 0;
}

} // namespace

Placement placePeriods(const std::array<bool, kRows>& holdsData, int focusedRow, int count,
                       bool replace) {
    Placement p;
    QList<int> candidates;
    for (int row = firstRow(focusedRow); row < kRows; ++row)
        if (replace || !holdsData[size_t(row)]) candidates.append(row);
    p.rowsLeft = int(candidates.size());
    p.fits = count <= p.rowsLeft;
    if (!p.fits) return p;
    // count is at most rowsLeft here, so first() stays in range; qMax turns a negative count into
    // no rows.
    p.rows = candidates.first(qMax(count, 0));
    for (int row : std::as_const(p.rows))
        if (holdsData[size_t(row)]) p.overwritten.append(row);
    return p;
}

bool dataFromRow(const std::array<bool, kRows>& holdsData, int focusedRow) {
    for (int row = firstRow(focusedRow); row < kRows; ++row)
        if (holdsData[size_t(row)]) return true;
    return false;
}

} // namespace kavelta::files
