// How long the largest file a load accepts takes to read, and how long a very long note
// takes to cut for printing.
#include "kavelta/files/kavfile.h"
#include "kavelta/files/report.h"

#include <benchmark/benchmark.h>

using namespace kavelta::files;

namespace {

// A name line and 30 rows whose notes fill the file up to `bytes`.
QByteArray fileOf(qint64 bytes) {
    QByteArray out = "\"\xC8\xE2\xE0\xED\xEE\xE2\"\r\n";
    const qint64 perRow = bytes / kFileRows;
    for (int i = 0; i < kFileRows; ++i) {
        QByteArray row = "\"01.02.1990;01.02.1995;*1;**05-00-00;***05-00-00;-*-*";
        while (row.size() < perRow - 3)
            row += "\xC7\xE0\xE2\xEE\xE4~~";
        out += row + "\"\r\n";
    }
    return out;
}

void readAndParse(benchmark::State& state) {
    const QByteArray bytes = fileOf(state.range(0));
    for (auto _ : state) {
        const FileLinesRead lines = splitLines(bytes);
        int notes = 0;
        for (const QString& l : lines.rows)
            notes += int(parseRowLine(l).note.size());
        benchmark::DoNotOptimize(notes);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(readAndParse)->Arg(1024)->Arg(kMaxFileBytes)->Unit(benchmark::kMillisecond);

void cutNote(benchmark::State& state) {
    const QString note(state.range(0), QChar(u'ж'));
    for (auto _ : state)
        benchmark::DoNotOptimize(notePieces(note).size());
}
BENCHMARK(cutNote)->Arg(120)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
