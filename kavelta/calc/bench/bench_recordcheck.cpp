// How long the check of a full record takes: 30 filled rows, with an overlap, a gap, a row
// out of order and a few odd texts among them, as a clerk's real record may hold.
#include "kavelta/calc/recordcheck.h"
#include "kavelta/calc/working.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace kavelta;

namespace {

std::vector<RowTexts> fullRecord() {
    std::vector<RowTexts> rows;
    for (int i = 0; i < 30; ++i) {
        const int year = 1970 + i;
        rows.push_back({.start = QStringLiteral("01.03.%1").arg(year),
                        .end = QStringLiteral("28.02.%1").arg(year + 1),
                        .coefficient = i % 3 == 0 ? QStringLiteral("1.5") : QStringLiteral("1")});
    }
    rows[4].end = QStringLiteral("30.06.1976");    // overlaps the next row
    rows[9].start = QStringLiteral("01.09.1979");  // leaves a gap
    rows[14].start = QStringLiteral("01.03.1950"); // out of order, overlaps several
    rows[20].end = QStringLiteral("31.04.1991");   // not in the calendar
    rows[25].coefficient = QStringLiteral("1,5");  // not a number
    return rows;
}

void checkFullRecord(benchmark::State& state) {
    const std::vector<RowTexts> rows = fullRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(checkRecord(rows, {}).size());
}
BENCHMARK(checkFullRecord)->Unit(benchmark::kMicrosecond);

void checkAndWordFullRecord(benchmark::State& state) {
    const std::vector<RowTexts> rows = fullRecord();
    for (auto _ : state) {
        qsizetype length = 0;
        for (const Finding& f : checkRecord(rows, {}))
            length += findingText(f, Language::Russian).size();
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(checkAndWordFullRecord)->Unit(benchmark::kMicrosecond);

// The evaluation's own path with no working asked for, which now passes a null log through.
void evaluateThirtyRows(benchmark::State& state) {
    const std::vector<RowTexts> rows = fullRecord();
    for (auto _ : state) {
        Decimal days;
        for (const RowTexts& r : rows) {
            if (!usableDate(r.start) || !usableDate(r.end)) continue;
            const Decimal k = Decimal::read(r.coefficient);
            days += SpanDays(CalendarSpan(r.start, r.end, false).span);
            days += SpanDays(studyCap(PreferentialSpan(r.start, r.end, k, false).span, k, true));
        }
        benchmark::DoNotOptimize(days);
    }
}
BENCHMARK(evaluateThirtyRows)->Unit(benchmark::kMicrosecond);

void workOneRow(benchmark::State& state) {
    for (auto _ : state) {
        const RowWorking w = workRow(u"15.03.1990", u"10.07.1995", u"1.5", {});
        benchmark::DoNotOptimize(workingLines(w.preferentialLog, Language::Russian).size());
    }
}
BENCHMARK(workOneRow)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
