#pragma once
// How lengths of service are counted. The program's own convention makes every month 30 days
// and every year 360; the calendar method follows the rules for insurance service: whole
// calendar months count as months, the days of partial ones as days, and time that periods
// share counts once.
namespace kavelta {

enum class CountMethod {
    Days360,  // 30 days in a month, as the program always counted (the default)
    Calendar, // calendar months, periods joined where they overlap or touch
};

} // namespace kavelta
