#pragma once
// The options that decide how a saved record counts, as the window has them from the user's
// settings: the count method, the day of dismissal, the study rule and the enterprise type. A
// record is counted the same way in the window, the folder summary and the command line.
#include "kavelta/calc/countmethod.h"
#include "kavelta/calc/enterprise.h"
#include "kavelta/calc/working.h"

namespace kavelta {
class Calculation;
class Settings;
} // namespace kavelta

namespace kavelta::summary {

struct CountOptions {
    CountMethod method = CountMethod::Days360;
    bool dismissalDayCounts = false;
    bool studyCap = true;
    Enterprise enterprise = Enterprise::Civil;

    RowOptions rowOptions() const {
        return {dismissalDayCounts, studyCap, enterprise == Enterprise::Power};
    }
    bool operator==(const CountOptions&) const = default;
};

// The options the window starts with.
CountOptions countOptionsFrom(const Settings& settings);
// Sets a calculation's options before a record is loaded into it.
void applyCountOptions(const CountOptions& options, Calculation& calculation);

} // namespace kavelta::summary
