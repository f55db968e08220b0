// Painting the record's picture of 30 rows (offscreen): into an image at device pixel ratio 1
// and 2, and the view repainted as the check window repaints it. Rows overlap, leave gaps,
// carry every kind of coefficient and the last is open, so that every part is drawn.
#include "kavelta/calc/recordcheck.h"
#include "kavelta/calc/timeline.h"
#include "kavelta/window/timelinepainter.h"
#include "kavelta/window/timelineview.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <vector>

using namespace kavelta;

namespace {

std::vector<RowTexts> thirtyRows() {
    const QString coefficients[] = {QString(), QStringLiteral("1.5"), QStringLiteral("0.5"),
                                    QStringLiteral("1")};
    std::vector<RowTexts> rows;
    QDate start(1975, 3, 1);
    for (int i = 0; i < kRows; ++i) {
        // 16 months each; every third overlaps the one before, every fifth leaves a gap.
        const QDate end = start.addMonths(16).addDays(-1);
        RowTexts r{start.toString(u"dd.MM.yyyy"), end.toString(u"dd.MM.yyyy"), coefficients[i % 4]};
        // An open last row, laid out against the fixed day given to layOutTimeline.
        if (i == kRows - 1) r.end.clear();
        rows.push_back(r);
        // i % 3 == 1 is tested first, so rows 4 and 19 overlap rather than leave a gap, and the
        // gaps follow rows 9, 14 and 24. Row 0 runs from 01.03.1975 to 30.06.1976.
        start = end.addDays(i % 3 == 1 ? -60 : (i % 5 == 4 ? 200 : 1));
    }
    return rows;
}

const TimelineLayout& layout() {
    // Built once, so the paint benchmark times only painting; the fixed day keeps the open row's
    // extent the same on every run.
    static const TimelineLayout l = [] {
        const std::vector<RowTexts> rows = thirtyRows();
        return layOutTimeline(rows, checkRecord(rows, {}), QDate(2024, 6, 15));
    }();
    return l;
}

void BM_PaintImage(benchmark::State& state) {
    // The ratio in hundredths: 125 gives an image of 1625 × 500 pixels, painted through the 1300 ×
    // 400 logical rectangle.
    const qreal ratio = state.range(0) / 100.0;
    const QSize size(1300, 400);
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    const QFont font = QApplication::font();
    for (auto _ : state) {
        // A new painter each iteration; its end at the close of the loop body is timed too.
        QPainter painter(&image);
        paintTimeline(painter, QRectF(QPointF(0, 0), QSizeF(size)), layout(), Language::Russian,
                      font);
    }
    // Counts of what was drawn, so a change in the timing can be matched to the layout.
    state.counters["bands"] = double(layout().bands.size());
    state.counters["overlapping"] =
        double(std::count_if(layout().bands.begin(), layout().bands.end(),
                             [](const TimelineBand& b) { return !b.overlaps.empty(); }));
    state.counters["gaps"] = double(layout().gaps.size());
}
BENCHMARK(BM_PaintImage)->Arg(100)->Arg(125)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_LayOut(benchmark::State& state) {
    const std::vector<RowTexts> rows = thirtyRows();
    const std::vector<Finding> findings = checkRecord(rows, {});
    for (auto _ : state)
        benchmark::DoNotOptimize(layOutTimeline(rows, findings, QDate(2024, 6, 15)));
}
BENCHMARK(BM_LayOut)->Unit(benchmark::kMicrosecond);

void BM_RepaintView(benchmark::State& state) {
    const std::vector<RowTexts> rows = thirtyRows();
    TimelineView view;
    view.resize(1300, 400);
    view.showRecord(rows, checkRecord(rows, {}), QDate(2024, 6, 15));
    view.show();
    // The first show and paint happen before the loop; repaint() paints at once, so each iteration
    // is one full paint.
    QCoreApplication::processEvents();
    for (auto _ : state)
        view.repaint();
}
BENCHMARK(BM_RepaintView)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen unless the environment names a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
