/*
 * Takes the four count options from the user's settings and copies them onto a calculation, one
 * setter per field.
 */
#include "countoptions.h"

#include "kavelta/calc/calculation.h"
#include "kavelta/settings/settings.h"

namespace kavelta::summary {

CountOptions countOptionsFrom(const Settings& settings) {
    // Aggregate initialisation fills the fields in declaration order, so this list must follow the
    // order of the CountOptions fields.
    return {settings.method(), settings.dismissalDayCounts(), settings.studyCap(),
            settings.enterprise()};
}

void applyCountOptions(const CountOptions& options, Calculation& calculation) {
    calculation.setMethod(options.method);
    calculation.setDismissalDayCounts(options.dismissalDayCounts);
    calculation.setStudyCap(options.studyCap);
    calculation.setEnterprise(options.enterprise);
}

} // namespace kavelta::summary
