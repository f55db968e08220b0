// The folder summary of a personnel office: 10,000 records of 30 filled rows each, with the
// 7 steps of the settings' default list, read from files, evaluated and summed up; on every
// core (as kavelta-cli runs it) and on one.
//
// `bench_summary --write=DIR` only writes those 10,000 files into DIR, so that the program
// itself can be timed over them beside `cat`.
#include "kavelta/files/cp1251.h"
#include "kavelta/summary/folderscan.h"
#include "kavelta/summary/summaryrun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>

using namespace kavelta;
using namespace kavelta::summary;

namespace {

constexpr int kRecords = 10000;

// Record `n`: 30 periods of a year each, back to back from a year that differs between
// records, every third one at coefficient 1.5, each with a note; in Windows-1251, as kavelta
// saves a record.
QByteArray recordText(int n) {
    QString out = QStringLiteral("\"Сотрудник %1 Иванович\"\r\n").arg(n);
    const int first = 1970 + n % 20;
    for (int i = 0; i < 30; ++i)
        out += QStringLiteral("\"01.01.%1;31.12.%1;*%2;**;***;-*-*Завод №%3\"\r\n")
                   .arg(first + i)
                   .arg(i % 3 == 2 ? QStringLiteral("1.5") : QStringLiteral("1"))
                   .arg(i + 1);
    return files::toCp1251(out);
}

QStringList writeRecords(const QString& folder) {
    QDir().mkpath(folder);
    QStringList paths;
    for (int n = 0; n < kRecords; ++n) {
        const QString path =
            QDir(folder).filePath(QStringLiteral("r%1.kav").arg(n, 5, 10, QLatin1Char('0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(recordText(n));
        paths << path;
    }
    return paths;
}

struct Folder {
    QTemporaryDir dir;
    QStringList paths = writeRecords(dir.path());
};

const Folder& folder() {
    static const auto f = std::make_unique<Folder>();
    return *f;
}

SummaryOptions options() {
    SummaryOptions o;
    o.asOf = QDate(2025, 1, 1);
    o.steps = {1, 3, 5, 10, 15, 20, 25};
    return o;
}

// state.range(0) threads, 0 for as many as kavelta-cli starts.
void summarizeFolder(benchmark::State& state) {
    const QStringList& paths = folder().paths;
    const SummaryOptions o = options();
    for (auto _ : state) {
        const std::vector<RecordSummary> out = summarizeFiles(paths, o, int(state.range(0)));
        benchmark::DoNotOptimize(out.data());
        if (out.size() != size_t(kRecords) || !out.back().readable())
            state.SkipWithError("not read");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(summarizeFolder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole scan, as `kavelta-cli summary DIR` starts it.
void scanFolder(benchmark::State& state) {
    const QString dir = folder().dir.path();
    for (auto _ : state)
        benchmark::DoNotOptimize(scanPaths({dir}, false).files.size());
}
BENCHMARK(scanFolder)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strncmp(argv[1], "--write=", 8) == 0)
        return writeRecords(QString::fromLocal8Bit(argv[1] + 8)).size() == kRecords ? 0 : 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
