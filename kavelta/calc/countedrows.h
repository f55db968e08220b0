#pragma once
// Which rows of a record count in its totals. A row whose own dates the record check names as
// an error (a date that is incomplete, unreadable or not in the calendar, an end before the
// start) counts nothing, in either count method and in the service as of a date; the row's
// fields still show what the evaluation makes of it. Overlaps are no such error: they concern
// two rows, and each count method has its own way with them. Odd coefficients do not leave a
// row out either: its dates are real, and it counts with the coefficient its fields show.
#include "rowtexts.h"

#include <QDate>
#include <array>
#include <span>
#include <vector>

namespace kavelta {

enum class RowUse {
    Blank,   // no dates at all: nothing to count and nothing to say
    Counted, // a real period, its end not before its start
    Open,    // a real start and no end (still employed): counts up to a date asked for, and
             // is left out of the totals, which have no such date
    LeftOut, // the check names an error in its dates
};

enum class LeftOutReason {
    None,
    IncompleteDate,  // a date not of 10 characters (two-digit years among them)
    UnreadableDate,  // 10 characters not in the form dd.mm.yyyy
    NonexistentDate, // no such day in the calendar (31.02.2004)
    ReversedPeriod,  // the end lies before the start
    NoStartDate,     // an end date alone
    NoEndDate,       // a start date alone: left out of the totals only
};
inline constexpr int kLeftOutReasons = int(LeftOutReason::NoEndDate) + 1;

struct RowCount {
    RowUse use = RowUse::Blank;
    LeftOutReason reason = LeftOutReason::None;
    QDate start; // valid for counted and open rows
    QDate end;   // valid for counted rows
    bool operator==(const RowCount&) const = default;
};

RowCount countRow(const RowTexts& row);
// One entry per row, in the order given.
std::vector<RowCount> countRows(std::span<const RowTexts> rows);

// How many rows the totals leave out, by reason, for the totals' tooltip. Open rows are among
// them (reason NoEndDate); the service as of a date counts them.
struct LeftOutRows {
    std::array<int, kLeftOutReasons> byReason{};
    int count(LeftOutReason reason) const { return byReason[size_t(reason)]; }
    int total() const;
    bool operator==(const LeftOutRows&) const = default;
};
LeftOutRows leftOutOfTotals(std::span<const RowCount> rows);

} // namespace kavelta
