// The pictures of the folder summary window in docs/: the real window, drawn offscreen, over a
// folder of a few dozen records (one of them not a record at all), in Russian and in Ukrainian.
//   summary_screenshot OUT-RU.png OUT-UK.png [TABLE.pdf]
// With a third name it also saves the Ukrainian table as a PDF, as «Зберегти як…» does.
#include "common/seams.h"
#include "common/window.h"
#include "kavelta/window/bench/summaryfolder.h"
#include "kavelta/window/servicefrm.h"
#include "kavelta/window/startup.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>

namespace {

void settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!clock.hasExpired(ms))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: summary_screenshot OUT-RU.png OUT-UK.png [TABLE.pdf]\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    kv::prepareApplication(app);
    kv::setTestMode(true);
    kv::Clock::setFixed(QDateTime(QDate(2026, 1, 15), QTime(10, 0)));
    QTemporaryDir dir;
    if (!summaryfolder::write(dir.path(), 36, 6)) return 1;
    QFile odd(dir.filePath(QStringLiteral("приказ.kav")));
    if (!odd.open(QIODevice::WriteOnly) || odd.write(QByteArray("\x00\x01PK", 4)) != 4) return 1;
    odd.close();

    QPointer<kavelta::ServiceFrm> frm = kavelta::startKavelta(QString(), dir.path());
    auto* summary = frm->findChild<QWidget*>(QStringLiteral("SummaryFrm"));
    auto* progress = summary->findChild<QProgressBar*>(QStringLiteral("SummaryProgress"));
    QElapsedTimer clock;
    clock.start();
    while (!summary->windowHandle() || !summary->windowHandle()->isExposed() ||
           progress->isVisible()) {
        if (clock.hasExpired(30000)) {
            std::fputs("summary_screenshot: the summary was never read\n", stderr);
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    summary->resize(1340, 730);
    settle(300);
    if (!summary->grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) return 1;
    frm->findChild<QAction*>(QStringLiteral("Ukraine"))->trigger();
    settle(300);
    if (!summary->grab().save(QString::fromLocal8Bit(argv[2]), "PNG")) return 1;
    if (argc == 4) {
        kv::FileDialog::queueAnswer(QString::fromLocal8Bit(argv[3]));
        summary->findChild<QPushButton*>(QStringLiteral("SummaryExport"))->click();
    }
    return 0;
}
