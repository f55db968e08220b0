#pragma once
// The totals of a record as of any date, as day counts, prepared for asking many dates: what
// does not depend on the date (the rows that end before it, the joined stretches of the
// calendar method) is worked out once, and each date asked evaluates only what it cuts.
// The values are those of serviceAsOf (servicetotals.h), whose tests hold this to them.
#include "countmethod.h"
#include "decimal.h"
#include "rowtexts.h"
#include "working.h"

#include <QDate>
#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace kavelta {

struct DayTotals {
    Decimal calendar, preferential;
};

class ServiceCurve {
public:
    virtual ~ServiceCurve() = default;
    // The totals as of `date` as day counts (360 x years + 30 x months + days), for dates up
    // to `limit` given at the making.
    virtual DayTotals at(qint64 julianDay) const = 0;
    // The first date that can count anything; before it both totals are 0. Null when no row
    // counts.
    QDate first() const { return m_first; }
    // The date after which the totals no longer change, or the limit when they still change
    // there (an open period, an end after the limit).
    QDate settled() const { return m_settled; }
    // Dates where the totals change their pace (the day before a period or a run of one
    // weight starts counting, the day its last day counts), in order, worth asking first.
    const std::vector<qint64>& knots() const { return m_knots; }

protected:
    void sortKnots() {
        std::sort(m_knots.begin(), m_knots.end());
        m_knots.erase(std::unique(m_knots.begin(), m_knots.end()), m_knots.end());
    }

    QDate m_first, m_settled;
    std::vector<qint64> m_knots;
};

std::unique_ptr<ServiceCurve> makeServiceCurve(std::span<const RowTexts> rows, CountMethod method,
                                               const RowOptions& options, const QDate& limit);

} // namespace kavelta
