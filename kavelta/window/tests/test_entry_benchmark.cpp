// Speed of what the clerk waits for: the full recalculation of a filled grid, the bulk
// commands on 29 filled rows and the slowest keystrokes, through the real window
// (offscreen). A command is timed with the event-loop turn after it, where the window
// paints and works out the record check: that is when the clerk sees its result. Of that
// turn, the counters name the time Qt spends painting the window and the time the settings
// file takes to be written, so that the program's own share can be told apart, and the time
// from the command until its result is painted.
#include "test_entry_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

using kavelta::ServiceFrm;

namespace {

ServiceFrm* g_frm = nullptr;

using entrytest::quietly;

// Time spent in whole events of two kinds while a command's turn is timed.
struct TurnParts {
    bool timing = false;
    int depth = 0;
    double paintMs = 0, settingsWriteMs = 0, shownMs = 0;
    QElapsedTimer sinceCommand;
    qint64 paintedAt = -1; // nanoseconds after the command
};
TurnParts g_parts;

class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        if (!g_parts.timing || g_parts.depth > 0) return QApplication::notify(receiver, event);
        // The settings store writes from a call queued on the application.
        const bool paint = event->type() == QEvent::UpdateRequest && receiver->isWidgetType();
        const bool write = event->type() == QEvent::MetaCall && receiver == this;
        QElapsedTimer t;
        t.start();
        ++g_parts.depth;
        const bool done = QApplication::notify(receiver, event);
        --g_parts.depth;
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (paint) {
            g_parts.paintMs += ms;
            g_parts.paintedAt = g_parts.sinceCommand.nsecsElapsed();
        }
        if (write) g_parts.settingsWriteMs += ms;
        return done;
    }
};

void startParts() {
    g_parts.paintMs = g_parts.settingsWriteMs = g_parts.shownMs = 0;
}

void startTurn() {
    g_parts.timing = true;
    g_parts.paintedAt = -1;
    g_parts.sinceCommand.start();
}

void endTurn() {
    g_parts.timing = false;
    const qint64 shown =
        g_parts.paintedAt >= 0 ? g_parts.paintedAt : g_parts.sinceCommand.nsecsElapsed();
    g_parts.shownMs += double(shown) / 1e6;
}

void reportParts(benchmark::State& state) {
    const double n = double(state.iterations());
    state.counters["paint_ms"] = g_parts.paintMs / n;
    state.counters["settings_write_ms"] = g_parts.settingsWriteMs / n;
    state.counters["shown_ms"] = g_parts.shownMs / n;
}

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

// The controls are found before the timing: finding them by name costs more than most
// commands.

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
    QAction* recalculate = ui(frm).Raschet;
    for (auto _ : state)
        recalculate->trigger();
    state.counters["total box rewrites"] = rewrites.count;
}
BENCHMARK(BM_FullRecalculation)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void settle() {
    QCoreApplication::processEvents();
}

// 29 filled rows and an empty last one, worked out and painted.
void fillRows(ServiceFrm& frm) {
    fillGrid(frm);
    const size_t last = kavelta::kRows - 1;
    for (kv::TextBox* b : {ui(frm).Text1[last], ui(frm).Text2[last], ui(frm).Text3[last],
                           ui(frm).Text4[last], ui(frm).Text5[last]})
        quietly(b, QString());
    ui(frm).Raschet->trigger();
    frm.calculation().markSaved();
    settle();
}

void BM_FullRecalculationShown(benchmark::State& state) {
    ServiceFrm& frm = *g_frm;
    fillRows(frm);
    QAction* recalculate = ui(frm).Raschet;
    startParts();
    for (auto _ : state) {
        startTurn();
        recalculate->trigger();
        settle();
        endTurn();
    }
    reportParts(state);
}
BENCHMARK(BM_FullRecalculationShown)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// Times `command` with the event-loop turn that shows it; `before` and `after` run untimed
// around it, to put the grid where the next round starts.
void timeCommand(benchmark::State& state, const std::function<void()>& before,
                 const std::function<void()>& command, const std::function<void()>& after) {
    startParts();
    for (auto _ : state) {
        state.PauseTiming();
        before();
        settle();
        state.ResumeTiming();
        startTurn();
        command();
        settle();
        endTurn();
        state.PauseTiming();
        after();
        settle();
        state.ResumeTiming();
    }
    reportParts(state);
}

void nothing() {}

void BM_InsertRowAtTop(benchmark::State& state) {
    ServiceFrm& frm = *g_frm;
    fillRows(frm);
    frm.selectRow(0);
    QAction* insert = ui(frm).AddStr;
    QAction* remove = ui(frm).DelStr;
    timeCommand(
        state, nothing, [insert] { insert->trigger(); }, [remove] { remove->trigger(); });
}
BENCHMARK(BM_InsertRowAtTop)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_DeleteTopRow(benchmark::State& state) {
    ServiceFrm& frm = *g_frm;
    fillRows(frm);
    frm.selectRow(0);
    QAction* insert = ui(frm).AddStr;
    QAction* remove = ui(frm).DelStr;
    timeCommand(
        state, [insert] { insert->trigger(); }, [remove] { remove->trigger(); }, nothing);
}
BENCHMARK(BM_DeleteTopRow)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

// The insertion taken back.
void BM_UndoInsertRow(benchmark::State& state) {
    ServiceFrm& frm = *g_frm;
    fillRows(frm);
    frm.selectRow(0);
    QAction* undo = ui(frm).action("UndoEdit");
    QAction* insert = ui(frm).AddStr;
    timeCommand(
        state, [insert] { insert->trigger(); }, [undo] { undo->trigger(); }, nothing);
}
BENCHMARK(BM_UndoInsertRow)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

// Russian and Ukrainian in turn.
void BM_LanguageSwitch(benchmark::State& state) {
    ServiceFrm& frm = *g_frm;
    fillRows(frm);
    QAction* russian = ui(frm).Russian;
    QAction* ukrainian = ui(frm).Ukraine;
    bool toUkrainian = false;
    startParts();
    for (auto _ : state) {
        toUkrainian = !toUkrainian;
        startTurn();
        (toUkrainian ? ukrainian : russian)->trigger();
        settle();
        // The settings file is written in the turn after the one that shows the switch.
        settle();
        endTurn();
    }
    reportParts(state);
    ui(frm).Russian->trigger();
    settle();
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

// 29 filled rows saved, so that loading them and a new calculation can follow in turn.
QString savedRows(ServiceFrm& frm, const QTemporaryDir& dir) {
    fillRows(frm);
    const QString file = dir.filePath(QStringLiteral("filled.kav"));
    kv::FileDialog::queueAnswer(file);
    ui(frm).SaveFile->trigger();
    settle();
    return file;
}

// A file of the name and 30 rows (29 filled) loaded into an empty grid.
void BM_LoadFile(benchmark::State& state) {
    ServiceFrm& frm = *g_frm;
    const QTemporaryDir dir;
    const QString file = savedRows(frm, dir);
    QAction* newCalculation = ui(frm).NewSchet;
    timeCommand(
        state, [newCalculation] { newCalculation->trigger(); },
        [&frm, &file] { frm.loadCalculation(file); }, nothing);
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

// A new calculation over 29 filled rows.
void BM_NewCalculation(benchmark::State& state) {
    ServiceFrm& frm = *g_frm;
    const QTemporaryDir dir;
    const QString file = savedRows(frm, dir);
    QAction* newCalculation = ui(frm).NewSchet;
    timeCommand(
        state, [&frm, &file] { frm.loadCalculation(file); },
        [newCalculation] { newCalculation->trigger(); }, nothing);
}
BENCHMARK(BM_NewCalculation)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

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
    TimingApplication app(argc, argv);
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
