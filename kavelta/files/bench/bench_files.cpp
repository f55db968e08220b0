// How long the largest file a load accepts takes to read, and how long a very long note
// takes to cut for printing.
#include "kavelta/files/kavfile.h"
#include "kavelta/files/report.h"

#include <benchmark/benchmark.h>

using namespace kavelta;
using namespace kavelta::files;

namespace {

// A name line and 30 rows whose notes fill the file up to `bytes`.
QByteArray fileOf(qint64 bytes) {
    QByteArray out = "\"\xC8\xE2\xE0\xED\xEE\xE2\"\r\n";
    const qint64 perRow = bytes / kRows;
    for (int i = 0; i < kRows; ++i) {
        QByteArray row = "\"01.02.1990;01.02.1995;*1;**05-00-00;***05-00-00;-*-*";
        while (row.size() < perRow - 3)
            row += "\xC7\xE0\xE2\xEE\xE4~~";
        out += row + "\"\r\n";
    }
    return out;
}

// A file of `bytes` whose name (`inName`) or first note is one word without a blank, a
// line break or a "~": nothing in it splits the text into short pieces.
QByteArray fileWithOneWord(qint64 bytes, bool inName) {
    const QByteArray emptyRow = "\";;*;**;***;-*-*\"\r\n";
    const QByteArray rowHead = "\"01.02.1990;;*;**;***;-*-*";
    QByteArray out;
    out.reserve(bytes);
    if (inName) {
        const qint64 word = bytes - 4 - emptyRow.size() * kRows;
        out = "\"" + QByteArray(word, '\xE6') + "\"\r\n";
        for (int i = 0; i < kRows; ++i)
            out += emptyRow;
    } else {
        const qint64 word = bytes - 4 - (rowHead.size() + 3) - emptyRow.size() * (kRows - 1);
        out = "\"\"\r\n" + rowHead + QByteArray(word, '\xE6') + "\"\r\n";
        for (int i = 1; i < kRows; ++i)
            out += emptyRow;
    }
    return out;
}

// Everything a load does with the bytes of a file, up to the rows and the name.
qsizetype readAll(const QByteArray& bytes) {
    if (checkContent(bytes) != ReadProblem::None) return -1;
    const FileLinesRead lines = splitLines(bytes);
    qsizetype chars = nameFromLine(lines.nameLine).size();
    for (const QString& l : lines.rows) {
        const LoadedRow r = parseRowLine(l);
        chars += r.start.size() + r.end.size() + r.coefficient.size() + r.note.size();
    }
    return chars;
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

void readOneWordName(benchmark::State& state) {
    const QByteArray bytes = fileWithOneWord(state.range(0), true);
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(readOneWordName)
    ->Arg(1 << 16)
    ->Arg(1 << 18)
    ->Arg(1 << 20)
    ->Arg(kMaxFileBytes)
    ->Unit(benchmark::kMillisecond);

void readOneWordNote(benchmark::State& state) {
    const QByteArray bytes = fileWithOneWord(state.range(0), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(readOneWordNote)
    ->Arg(1 << 16)
    ->Arg(1 << 18)
    ->Arg(1 << 20)
    ->Arg(kMaxFileBytes)
    ->Unit(benchmark::kMillisecond);

// Saving a calculation whose note (in an open period) is one long word: the check before
// saving, the record lines and the bytes.
void saveOneWordNote(benchmark::State& state) {
    std::array<RowTexts, kRows> rows;
    rows[0] = {QStringLiteral("01.02.1990"), {}, {}, {}, {}, QString(state.range(0), QChar(u'ж'))};
    for (auto _ : state) {
        std::array<QString, kRows> lines;
        for (size_t i = 0; i < size_t(kRows); ++i)
            lines[i] = recordLine(rows[i]);
        const QByteArray bytes = fileBytes(nameLine(QStringLiteral("Иванов")), lines);
        benchmark::DoNotOptimize(findUnsavable(QString(), rows).size() + fitsFileLimit(bytes));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(saveOneWordNote)->Arg(1 << 20)->Arg(kMaxFileBytes)->Unit(benchmark::kMillisecond);

void cutNote(benchmark::State& state) {
    const QString note(state.range(0), QChar(u'ж'));
    for (auto _ : state)
        benchmark::DoNotOptimize(notePieces(note).size());
}
BENCHMARK(cutNote)->Arg(120)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
