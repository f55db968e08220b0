// Speed of what the clerk waits for: the full recalculation of a filled grid and the
// slowest keystrokes, through the real window (offscreen).
#include "test_entry_support.h"

#include <benchmark/benchmark.h>

using kavelta::ServiceFrm;

namespace {

ServiceFrm* g_frm = nullptr;

using entrytest::quietly;

void fillGrid(ServiceFrm& frm) {
    static const char* const coefficients[] = {"1", "2", "1.5", "1.25", "0.5", "3"};
    for (int r = 0; r < kavelta::kRows; ++r) {
        quietly(ui(frm).Text1[size_t(r)],
                QStringLiteral("%1.03.%2").arg(10 + r % 15).arg(1950 + r));
        quietly(ui(frm).Text2[size_t(r)],
                QStringLiteral("05.%1.%2").arg(1 + r % 12, 2, 10, QChar(u'0')).arg(1951 + r));
        quietly(ui(frm).Text3[size_t(r)], QString::fromLatin1(coefficients[r % 6]));
    }
    ui(frm).Raschet->trigger();
}

// Rewrites of the three total boxes per iteration: 0 when nothing changed.
struct RewriteCounter {
    int count = 0;
    QList<QMetaObject::Connection> links;
    explicit RewriteCounter(ServiceFrm& frm) {
        for (kv::MultiLineBox* box : {ui(frm).Text7, ui(frm).Text8, ui(frm).Text9})
            links << QObject::connect(box, &kv::MultiLineBox::change, box, [this] { ++count; });
    }
    ~RewriteCounter() {
        for (const auto& c : links)
            QObject::disconnect(c);
    }
};

void BM_FullRecalculation(benchmark::State& state) {
    ServiceFrm& frm = *g_frm;
    fillGrid(frm);
    RewriteCounter rewrites(frm);
    for (auto _ : state)
        ui(frm).Raschet->trigger();
    state.counters["total box rewrites"] = rewrites.count;
}
BENCHMARK(BM_FullRecalculation)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// "d" in an empty end date: today's date goes in, the focus moves on (evaluating the row)
// and every row is recalculated.
void BM_KeystrokeDateLetter(benchmark::State& state) {
    ServiceFrm& frm = *g_frm;
    fillGrid(frm);
    kv::TextBox* box = ui(frm).Text2[5];
    for (auto _ : state) {
        state.PauseTiming();
        quietly(box, QString());
        box->setFocus(Qt::OtherFocusReason);
        state.ResumeTiming();
        QTest::keyClick(box, 'd');
    }
}
BENCHMARK(BM_KeystrokeDateLetter)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The tenth character of an end date: the focus moves on and the row is evaluated.
void BM_KeystrokeEndOfDate(benchmark::State& state) {
    ServiceFrm& frm = *g_frm;
    fillGrid(frm);
    kv::TextBox* box = ui(frm).Text2[5];
    for (auto _ : state) {
        state.PauseTiming();
        quietly(box, QStringLiteral("05.06.195"));
        box->setFocus(Qt::OtherFocusReason);
        box->end(false);
        state.ResumeTiming();
        QTest::keyClick(box, '6');
    }
}
BENCHMARK(BM_KeystrokeEndOfDate)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// A comma typed last into a coefficient: two evaluations of the row.
void BM_KeystrokeComma(benchmark::State& state) {
    ServiceFrm& frm = *g_frm;
    fillGrid(frm);
    kv::TextBox* box = ui(frm).Text3[7];
    for (auto _ : state) {
        state.PauseTiming();
        quietly(box, QStringLiteral("1"));
        box->setFocus(Qt::OtherFocusReason);
        box->end(false);
        state.ResumeTiming();
        QTest::keyClick(box, ',');
    }
}
BENCHMARK(BM_KeystrokeComma)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    kv::prepareTestEnvironment(dir);
    QApplication app(argc, argv);
    kv::prepareTestApplication(app);
    kv::Clock::setFixed(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    ServiceFrm frm;
    frm.restoreSettings();
    frm.show();
    if (!QTest::qWaitForWindowActive(&frm)) return 1;
    g_frm = &frm;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
