#pragma once
// The dates on which a record's service reaches its steps (5, 10, 15 years...): the first date
// on which the total as of that date (servicetotals.h) is N whole years or more, a year being
// 360 days in the count of either method. The totals never fall as the date moves on (for
// coefficients not below 0), so each date is found by narrowing a bracket around it, never by
// trying day after day; a record with a negative coefficient gets a date on which its total
// turns N years, not necessarily the first.
#include "countmethod.h"
#include "rowtexts.h"
#include "working.h"

#include <QDate>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace kavelta {

class ServiceCurve;

enum class StepTotal { Calendar, Preferential };

// The last date a step can have: a step reached only after it has no date.
QDate lastStepDate();

struct StepDates {
    int years = 0;
    std::optional<QDate> calendar, preferential; // none: not reached by lastStepDate()
    bool operator==(const StepDates&) const = default;
};

class ServiceDates {
public:
    ServiceDates(std::span<const RowTexts> rows, CountMethod method, const RowOptions& options);
    ~ServiceDates();
    ServiceDates(const ServiceDates&) = delete;
    ServiceDates& operator=(const ServiceDates&) = delete;

    // None for a step below 1 year, for a record that never reaches it (no open period, or
    // only after lastStepDate()) and for a record with no row that counts.
    std::optional<QDate> stepDate(int years, StepTotal total) const;
    // Both dates of every step, in the order given.
    std::vector<StepDates> stepDates(std::span<const int> years) const;

private:
    struct Probe {
        qint64 day;
        double calendar, preferential; // day counts, whole in practice
    };
    const Probe& probe(qint64 day) const;

    std::unique_ptr<ServiceCurve> m_curve;
    // Every date asked so far: the steps of one record share their brackets.
    mutable std::vector<Probe> m_probes;
};

} // namespace kavelta
