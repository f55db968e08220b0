// What the settings reads of a start-up cost with a real file, a file just under the size
// the store reads whole, and a file of 100,000 keys, read as far as that size; beside them the same
// reads made as they were before the store kept the file in memory (the file opened for every
// read).
#include "kavelta/settings/settingsstore.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using kavelta::SettingsStore;

namespace {

const QStringList kStartKeys = {"YPol", "XPol", "Dayout", "kof05", "TipPredpr", "Lang", "RazmerXY"};

// A settings file of the program's seven keys and `extra` further ones.
QByteArray fileOf(int extra) {
    QByteArray b = "[Registry]\nDayout=1\nLang=0\nTipPredpr=1\nXPol=1110\nYPol=0\nkof05=0\n";
    for (int i = 0; i < extra; ++i)
        b += "Key" + QByteArray::number(i) + "=value" + QByteArray::number(i) + "\n";
    return b;
}

// Puts the file in place as a new file, so the store takes it as news and reads it again.
void replaceFile(const QByteArray& bytes) {
    QSaveFile f(SettingsStore().filePath());
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.commit();
}

void startupReads(benchmark::State& state) {
    const QByteArray bytes = fileOf(int(state.range(0)));
    SettingsStore store;
    for (auto _ : state) {
        state.PauseTiming();
        replaceFile(bytes);
        state.ResumeTiming();
        int n = 0;
        for (const QString& k : kStartKeys)
            n += int(store.value(k).size());
        benchmark::DoNotOptimize(n);
    }
    state.counters["bytes"] = double(bytes.size());
}
// 7 keys: a real file; 2,800: just under 64 KiB, read whole; 100,000: about 2 MB, of which
// the first 64 KiB are read.
BENCHMARK(startupReads)->Arg(0)->Arg(2800)->Arg(100000)->Unit(benchmark::kMillisecond);

// The reads as they were made before: the file opened and its keys listed for each read.
void startupReadsOpeningTheFileEachTime(benchmark::State& state) {
    replaceFile(fileOf(int(state.range(0))));
    for (auto _ : state) {
        int n = 0;
        for (const QString& key : kStartKeys) {
            QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Кавелта"));
            s.beginGroup(QStringLiteral("Registry"));
            const QStringList keys = s.childKeys();
            for (const QString& k : keys)
                if (k.compare(key, Qt::CaseInsensitive) == 0)
                    n += int(s.value(k).toString().size());
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(startupReadsOpeningTheFileEachTime)
    ->Arg(0)
    ->Arg(2800)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
