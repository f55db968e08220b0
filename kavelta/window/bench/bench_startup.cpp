// Start-up of the main window against an empty window of the same size: both are built,
// shown and painted once; the ratio of the two is the budget (at most 1.3).
#include "common/window.h"
#include "kavelta/window/servicefrm.h"

#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void showAndPaint(QWidget& w) {
    w.show();
    w.repaint();
    QCoreApplication::processEvents();
}

void BM_EmptyWindow(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow w;
        w.resize(kv::twipsToPixelsX(9735), kv::twipsToPixelsY(10140) + 20);
        showAndPaint(w);
    }
}

void BM_ServiceFrm(benchmark::State& state) {
    for (auto _ : state) {
        kavelta::ServiceFrm frm;
        frm.restoreSettings();
        showAndPaint(frm);
    }
}

BENCHMARK(BM_EmptyWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ServiceFrm)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    kv::prepareApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
