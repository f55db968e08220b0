// The picture of kavelta's main window in the README: the real window, drawn offscreen, with
// a record loaded as a clerk would open it (scripts/screenshot.sh runs it).
//   kavelta_screenshot RECORD.kav OUT.png [REPORT.pdf]
// With a third name it also saves the report as a PDF, as «Сохранить отчет в PDF» does.
#include "common/seams.h"
#include "common/window.h"
#include "kavelta/window/servicefrm.h"
#include "kavelta/window/startup.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWindow>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: kavelta_screenshot RECORD.kav OUT.png [REPORT.pdf]\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    kv::prepareApplication(app);
    // A message box would wait for a person: here it is recorded, and fails the picture.
    kv::setTestMode(true);
    // The same picture on any day.
    kv::Clock::setFixed(QDateTime(QDate(2026, 1, 15), QTime(10, 0)));
    const QString record = QString::fromLocal8Bit(argv[1]);
    const QString picture = QString::fromLocal8Bit(argv[2]);

    QPointer<kavelta::ServiceFrm> frm = kavelta::startKavelta(record);
    QElapsedTimer clock;
    clock.start();
    while (!frm->windowHandle() || !frm->windowHandle()->isExposed()) {
        if (clock.hasExpired(30000)) {
            std::fputs("kavelta_screenshot: the window was never shown\n", stderr);
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // What waits for an idle moment (the record check, the rows' working) gets it.
    clock.restart();
    while (!clock.hasExpired(500))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    if (argc == 4) {
        kv::FileDialog::queueAnswer(QString::fromLocal8Bit(argv[3]));
        frm->findChild<QAction*>(QStringLiteral("ExportPdf"))->trigger();
    }

    const QList<kv::ShownMessage> messages = kv::MessageBox::shown();
    for (const kv::ShownMessage& message : messages)
        std::fprintf(stderr, "kavelta_screenshot: the window said: %s\n",
                     message.prompt.toLocal8Bit().constData());
    if (!messages.isEmpty()) return 1;
    if (!frm->grab().save(picture, "PNG")) {
        std::fprintf(stderr, "kavelta_screenshot: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
