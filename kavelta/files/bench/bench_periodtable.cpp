// How long periods take to read from the largest table a file may be (16 MiB): a plain
// table of many lines, and texts made to be slow (quotes never closed, "&" without an
// entity) that must still be read in time proportional to their length.
#include "kavelta/files/kavfile.h"
#include "kavelta/files/periodtable.h"

#include <benchmark/benchmark.h>

using namespace kavelta;
using namespace kavelta::files;

namespace {

const QDate kToday(2025, 6, 15);

QByteArray repeated(const QByteArray& piece, qint64 bytes) {
    QByteArray out;
    out.reserve(bytes);
    while (out.size() + piece.size() <= bytes)
        out += piece;
    return out;
}

void clerksTable(benchmark::State& state) {
    QByteArray text = "Начало;Конец;Коэфф.;Примечание\r\n";
    for (int i = 0; i < kRows; ++i)
        text += "01.02.1990;31.08.1995;1,5;\"Завод \"\"Прогресс\"\", цех 3\"\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(readPeriodBytes(text, kToday, Language::Russian));
}
BENCHMARK(clerksTable)->Unit(benchmark::kMicrosecond);

void largestTable(benchmark::State& state) {
    const QByteArray bytes =
        repeated("01.02.1990\t31.08.1995\t1.5\tЗавод, цех 3\r\n", kMaxFileBytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(readPeriodBytes(bytes, kToday, Language::Russian));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(largestTable)->Unit(benchmark::kMillisecond);

void unclosedQuotes(benchmark::State& state) {
    const QByteArray bytes = repeated("\"01.02.1990;\"a\n", state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(readPeriodBytes(bytes, kToday, Language::Russian));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(unclosedQuotes)->Arg(1 << 20)->Arg(kMaxFileBytes)->Unit(benchmark::kMillisecond);

void ampersandsInHtml(benchmark::State& state) {
    const QString html = QStringLiteral("<table><tr><td>") +
                         QString::fromLatin1(repeated("&amp &", state.range(0))) +
                         QStringLiteral("</td></tr></table>");
    for (auto _ : state)
        benchmark::DoNotOptimize(readPeriodClipboard(QString(), html, kToday, Language::Russian));
    state.SetBytesProcessed(state.iterations() * html.size() * 2);
}
BENCHMARK(ampersandsInHtml)->Arg(1 << 20)->Arg(kMaxFileBytes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
