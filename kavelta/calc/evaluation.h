#pragma once
// The arithmetic of one grid row and of the totals: the preferential (coefficient-weighted)
// length of a period by the kind of its coefficient, the cap on full-time study, and the
// sums shown in the total boxes. The window sequences these with the field texts.
#include "daycount.h"

#include <QStringView>
#include <cstdint>

namespace kavelta {

enum class CoefficientKind {
    Whole,    // 0, 1, 2, 3: days, months and years weighted one by one
    OnePlace, // 0.5, 1.5, 9.9: the same, fractions of a month or year turned into days
    General,  // 1.25, 12.5, -1.5: the whole period weighted as a day count
};

CoefficientKind coefficientKind(const Decimal& k);

struct PreferentialResult {
    Span span;
    bool negative = false; // a negative year count that the clerk is told about
};

// The preferential length of the period from `start` to `end` (both usable) with
// coefficient `k`. A general coefficient never reports a negative year count. Each step goes
// into `log` when one is given.
PreferentialResult PreferentialSpan(QStringView start, QStringView end, const Decimal& k,
                                    bool extraDay, WorkingLog* log = nullptr);
PreferentialResult PreferentialSpan(const DateTriple& start, const DateTriple& end,
                                    const Decimal& k, bool extraDay, WorkingLog* log = nullptr);

// Full-time study (a coefficient of exactly 0.5) counts at most 2 years 6 months.
inline constexpr int kStudyCapDays = 900;
Span studyCap(const Span& preferential, const Decimal& k, bool capOn, WorkingLog* log = nullptr);

// Adds row lengths part by part as the totals do, before carrying.
class SpanSum {
public:
    void add(QStringView rowText);
    // A length typed in the intervals mode (ReadIntervalText).
    void addInterval(QStringView typed);
    Span sum() const;
    Span carried() const { return NormalizeSpan(sum()); }

private:
    // Texts in the grid's own form ("05-03-12") add up as plain integers; the totals read
    // all 30 rows at every step.
    std::int64_t m_years = 0, m_months = 0, m_days = 0;
    Span m_other;
};

// The net preferential service: preferential less calendar, as a day count split up again
// (a negative net stays whole in the days).
Span netSpan(const Span& calendar, const Span& preferential);

} // namespace kavelta
