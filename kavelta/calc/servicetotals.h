#pragma once
// The three totals of a record by either count method, and the same totals as of a date:
// what the totals would show if every period ended no later than that date (a period with
// no end ends on it, a period ending after it ends on it, a period starting after it is left
// out). Rows whose dates the record check names as errors count nothing (countedrows.h).
#include "calendartotals.h"
#include "countedrows.h"
#include "countmethod.h"
#include "daycount.h"
#include "rowtexts.h"
#include "working.h"

#include <QDate>
#include <span>
#include <vector>

namespace kavelta {

struct ServiceTotals {
    Span calendar, preferential, net;
    // The rows left out and why; open rows are among them only when no date is asked for.
    LeftOutRows leftOut;
    // The calendar method's joined periods (empty in the program's own convention, which adds
    // rows one by one and counts shared days twice).
    std::vector<JoinedPeriods> joined;
};

ServiceTotals serviceTotals(std::span<const RowTexts> rows, CountMethod method,
                            const RowOptions& options);
// `date` must be a valid date.
ServiceTotals serviceAsOf(std::span<const RowTexts> rows, CountMethod method,
                          const RowOptions& options, const QDate& date);

} // namespace kavelta
