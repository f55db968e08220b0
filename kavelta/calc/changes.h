#pragma once
// What one operation on a calculation changed. The model collects it while its rules run and
// tells it once, when the operation is over, so a view never sees a calculation halfway
// through a rule.
#include "rowtexts.h"

#include <array>
#include <bitset>
#include <cstddef>

namespace kavelta {

// The texts of a row as the grid shows them.
enum class Field { Start, End, Coefficient, Preferential, Calendar };
inline constexpr std::array kFields = {Field::Start, Field::End, Field::Coefficient,
                                       Field::Preferential, Field::Calendar};

enum class Total { Calendar, Preferential, Net };
inline constexpr std::array kTotals = {Total::Calendar, Total::Preferential, Total::Net};

struct Changes {
    std::bitset<kRows * kFields.size()> fields; // row * 5 + field
    std::bitset<kRows> notes;
    std::bitset<kTotals.size()> totals; // their texts
    bool name = false;
    bool options = false;  // enterprise type, dismissal day, study rule
    bool mode = false;     // periods or intervals
    bool language = false; // the texts that depend on it were written again
    // A totals step ran in the periods mode: the totals are to be seen (with the net total
    // when the calendar step ran). A new calculation hides them again.
    bool totalsShown = false;
    bool netShown = false;
    bool totalsHidden = false;
    // A period ending before its start was evaluated (first such row; -1 none).
    int reversedRow = -1;
    bool restored = false; // a whole state was put back (undo, redo)
    bool loaded = false;   // a file's calculation was put in

    bool field(int row, Field f) const { return fields.test(index(row, f)); }
    bool rowChanged(int row) const {
        for (Field f : kFields)
            if (field(row, f)) return true;
        return notes.test(size_t(row));
    }
    // Rows, notes or the name: what the clerk would lose.
    bool data() const { return fields.any() || notes.any() || name || options; }
    bool any() const {
        return data() || totals.any() || mode || language || totalsShown || totalsHidden ||
               reversedRow >= 0 || restored || loaded;
    }
    static size_t index(int row, Field f) { return size_t(row) * kFields.size() + size_t(f); }
};

} // namespace kavelta
