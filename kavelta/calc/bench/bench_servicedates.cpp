// How long the dates of ten steps take for a full record of 30 rows (both totals), by either
// count method: a folder of 10,000 records is summarized with them. Also the service as of one
// date, which the dates window works out at every edit.
#include "kavelta/calc/servicedates.h"
#include "kavelta/calc/servicetotals.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace kavelta;

namespace {

// A working life of 30 periods from 1970, the last still open: coefficients of every kind,
// an overlap, a gap and a row the totals leave out among them.
std::vector<RowTexts> fullRecord() {
    const char* const coefficients[] = {"1", "1.5", "2", "1", "1.25", "1"};
    std::vector<RowTexts> rows;
    for (int i = 0; i < 30; ++i) {
        const int year = 1970 + i;
        rows.push_back({.start = QStringLiteral("01.03.%1").arg(year),
                        .end = QStringLiteral("28.02.%1").arg(year + 1),
                        .coefficient = QString::fromLatin1(coefficients[i % 6])});
    }
    rows[4].end = QStringLiteral("30.06.1976");   // overlaps the next row
    rows[9].start = QStringLiteral("01.09.1979"); // leaves a gap
    rows[20].end = QStringLiteral("31.04.1991");  // not in the calendar
    rows[29].end.clear();                         // still employed
    return rows;
}

const int kSteps[] = {1, 3, 5, 10, 15, 20, 25, 30, 40, 50};

void stepDates(benchmark::State& state, CountMethod method, RowOptions options) {
    const std::vector<RowTexts> rows = fullRecord();
    for (auto _ : state) {
        const ServiceDates dates(rows, method, options);
        benchmark::DoNotOptimize(dates.stepDates(kSteps));
    }
}
BENCHMARK_CAPTURE(stepDates, days360, CountMethod::Days360, RowOptions{})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stepDates, days360_dayout_power, CountMethod::Days360,
                  RowOptions{true, true, true})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stepDates, calendar, CountMethod::Calendar, RowOptions{})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stepDates, calendar_dayout_power, CountMethod::Calendar,
                  RowOptions{true, true, true})
    ->Unit(benchmark::kMicrosecond);

void asOfOneDate(benchmark::State& state, CountMethod method) {
    const std::vector<RowTexts> rows = fullRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(serviceAsOf(rows, method, {}, QDate(2010, 6, 15)).calendar);
}
BENCHMARK_CAPTURE(asOfOneDate, days360, CountMethod::Days360)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(asOfOneDate, calendar, CountMethod::Calendar)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
