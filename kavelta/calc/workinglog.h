#pragma once
// The working of a row length: every arithmetic step the day-count and preferential rules
// take, with its numbers, recorded by the very functions that compute the length. The
// explanation shown to the clerk is therefore the computation itself and cannot disagree
// with the number in the grid. Recording is optional: the functions take a null log when
// nobody asks, at the cost of one pointer test per step.
#include "decimal.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace kavelta {

// The operands of each step, in the order they are stored.
enum class WorkingStep {
    StartNotUsable,      // start text length: not 10 characters, the row stays blank
    EndNotUsable,        // end text length
    DatesRead,           // d1, m1, y1, d2, m2, y2
    CoefficientEmpty,    // (none): an empty coefficient counts 1
    CoefficientWhole,    // K
    CoefficientOnePlace, // K
    CoefficientGeneral,  // K
    DayDifference,       // d2, d1, d2 - d1
    DayBorrow,           // days before, days after adding 30 (one month borrowed)
    ExtraDay,            // before, after adding the day of dismissal
    DaysWeighted,        // K, days, K x days
    DaysWeightedWhole,   // K, days, K x days, its whole part
    DayCarry,            // days before, months carried, days left
    MonthDifference,     // m2, m1, month borrow, month carry added, result
    MonthBorrow,         // months before, months after adding 12 (one year borrowed)
    MonthsWeighted,      // K, months, month carry added, carry + K x months
    MonthTenthsToDays,   // months before, tenths digit, whole months, days added, days after
    MonthCarryAdded,     // month carry, months after
    DaysOverflow,        // days before, days after, months after (tested once)
    MonthCarry,          // months before, years carried, months left
    YearDifference,      // y2, y1, year borrow, year carry, result
    YearsWeighted,       // K, y2, y1, year borrow, year carry, result
    YearTenthsToMonths,  // years before, tenths digit, whole years, months added, months after
    MonthsOverflow,      // months before, months after, years after (tested once)
    GeneralDayCount,     // y2 - y1, m2 - m1, d2 - d1, day count
    GeneralWeighted,     // K, day count, product
    GeneralRounded,      // product, tenths digit, whole days
    SplitDays,           // day count, years, months, days
    StudyCapApplied,     // day count above 900: 2 years 6 months instead
    StudyCapNotReached,  // day count of at most 900
    StudyCapOff,         // (none): K is 0.5 but the cap is not switched on
    StudyRowCalendar,    // (none): power structures show the preferential length as calendar
    // The calendar method.
    CalendarDays,           // d1, m1, y1, d2, m2, y2: the days counted, both ends included
    DismissalDayNotCounted, // d, m, y of the end typed: the period ends the day before
    NoDaysCounted,          // (none): without the day of dismissal no day is left
    PartialMonth,           // month, year, first day, last day, days
    WholeMonths,            // first month, its year, last month, its year, how many
    MonthRuleSum,           // months, days before carrying
    CoefficientCalendar,    // K: the length in days is weighted and rounded
    RowNotCounted,          // the LeftOutReason: the check names an error in the dates
    NegativeYears,          // years: the period error message is shown
    Result,                 // years, months, days
};

struct WorkingEntry {
    WorkingStep step;
    std::array<Decimal, 6> values{};
};

class WorkingLog {
public:
    void add(WorkingStep step, std::initializer_list<Decimal> values = {}) {
        WorkingEntry e{step, {}};
        std::size_t i = 0;
        for (const Decimal& v : values)
            if (i < e.values.size()) e.values[i++] = v;
        m_entries.push_back(e);
    }
    const std::vector<WorkingEntry>& entries() const { return m_entries; }
    bool empty() const { return m_entries.empty(); }

private:
    std::vector<WorkingEntry> m_entries;
};

} // namespace kavelta
