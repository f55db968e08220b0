// How the folder summary window keeps up with a large folder: the time from the folder being
// chosen to the first rows on screen and to the last, and the longest the event loop is kept
// busy by any one event meanwhile (the clerk's keys and clicks wait at most that long), both
// as time passed and as the window's thread's own processor time: on a machine shared with
// other work the first also counts the time the thread waited for a processor.
//   bench_summaryfrm [RECORDS...]   (default 2000 10000; 30 filled rows each; offscreen)
#include "common/seams.h"
#include "kavelta/window/bench/summaryfolder.h"
#include "kavelta/window/servicefrm.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <ctime>

namespace {

qint64 threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Times every event the loop hands out (not the events sent from inside another one).
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (m_depth > 0) return QApplication::notify(receiver, event);
        ++m_depth;
        QElapsedTimer clock;
        clock.start();
        const qint64 cpuStart = threadCpuNs();
        const bool done = QApplication::notify(receiver, event);
        const qint64 ns = clock.nsecsElapsed();
        longestCpu = std::max(longestCpu, threadCpuNs() - cpuStart);
        --m_depth;
        if (ns > longest) {
            longest = ns;
            longestWhat = QStringLiteral("%1 to %2, its cpu %3 ms")
                              .arg(int(event->type()))
                              .arg(QString::fromLatin1(receiver->metaObject()->className()))
                              .arg(double(threadCpuNs() - cpuStart) / 1e6, 0, 'f', 1);
        }
        if (ns > 16'000'000) ++over16ms;
        return done;
    }

    qint64 longest = 0;
    qint64 longestCpu = 0;
    QString longestWhat; // the event's type and receiver
    int over16ms = 0;

private:
    int m_depth = 0;
};

struct Run {
    double openMs = 0;      // the menu command itself: the window made and the read started
    double firstRowsMs = 0; // from the folder chosen to the first rows in the table
    double allRowsMs = 0;   // to the last
    double longestEventMs = 0;
    double longestEventCpuMs = 0;
    int eventsOver16ms = 0;
    int rows = 0;
    QString longestWhat;
};

Run measure(TimedApplication& app, const QString& folder) {
    kavelta::ServiceFrm frm;
    frm.show();
    if (!QTest::qWaitForWindowExposed(&frm)) std::fputs("window never shown\n", stderr);
    Run run;
    QElapsedTimer clock;
    clock.start();
    frm.openFolderSummary(folder);
    run.openMs = double(clock.nsecsElapsed()) / 1e6;
    auto* summary = frm.findChild<QWidget*>(QStringLiteral("SummaryFrm"));
    auto* table = summary->findChild<QTableView*>(QStringLiteral("SummaryTable"));
    auto* progress = summary->findChild<QProgressBar*>(QStringLiteral("SummaryProgress"));
    QObject::connect(table->model(), &QAbstractItemModel::rowsInserted, &frm, [&] {
        if (run.firstRowsMs == 0) run.firstRowsMs = double(clock.nsecsElapsed()) / 1e6;
    });
    app.longest = 0;
    app.longestCpu = 0;
    app.over16ms = 0;
    while (progress->isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    run.allRowsMs = double(clock.nsecsElapsed()) / 1e6;
    // What is painted once the last rows are in.
    QCoreApplication::processEvents();
    run.longestEventMs = double(app.longest) / 1e6;
    run.longestEventCpuMs = double(app.longestCpu) / 1e6;
    run.eventsOver16ms = app.over16ms;
    run.longestWhat = app.longestWhat;
    run.rows = table->model()->rowCount();
    return run;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    kv::setTestMode(true);
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts << QString::fromLocal8Bit(argv[i]).toInt();
    if (counts.isEmpty()) counts = {2000, 10000};
    std::printf("%8s %9s %10s %10s %15s %13s %12s\n", "records", "open, ms", "first, ms", "all, ms",
                "longest ev, ms", "its cpu, ms", "events>16ms");
    for (int count : counts) {
        QTemporaryDir dir;
        if (!summaryfolder::write(dir.path(), count, 30)) return 1;
        for (int pass = 0; pass < 3; ++pass) { // the first with the files just written
            const Run r = measure(app, dir.path());
            std::printf("%8d %9.1f %10.1f %10.1f %15.1f %13.1f %12d  (event %s)\n", r.rows,
                        r.openMs, r.firstRowsMs, r.allRowsMs, r.longestEventMs, r.longestEventCpuMs,
                        r.eventsOver16ms, r.longestWhat.toLocal8Bit().constData());
        }
    }
    return 0;
}
