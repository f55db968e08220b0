// The pictures of the window «Стаж на дату» in both languages, and a report with its two lines
// as a PDF file: the real windows, drawn offscreen, for a loaded record whose last period is
// still open (scripts/screenshot.sh runs it).
//   kavelta_dates_screenshot RECORD.kav RUSSIAN.png UKRAINIAN.png REPORT.pdf
#include "common/seams.h"
#include "common/window.h"
#include "kavelta/window/servicefrm.h"
#include "kavelta/window/startup.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>
#include <cstdio>

namespace {

void settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!clock.hasExpired(ms))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

bool save(QWidget* window, const QString& path) {
    settle(300);
    if (window->grab().save(path, "PNG")) return true;
    std::fprintf(stderr, "kavelta_dates_screenshot: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: kavelta_dates_screenshot RECORD.kav RUSSIAN.png UKRAINIAN.png "
                   "REPORT.pdf\n",
                   stderr);
        return 2;
    }
    QApplication app(argc, argv);
    kv::prepareApplication(app);
    kv::setTestMode(true);
    kv::Clock::setFixed(QDateTime(QDate(2026, 9, 1), QTime(10, 0)));

    QPointer<kavelta::ServiceFrm> frm = kavelta::startKavelta(QString::fromLocal8Bit(argv[1]));
    QElapsedTimer clock;
    clock.start();
    while (!frm->windowHandle() || !frm->windowHandle()->isExposed()) {
        if (clock.hasExpired(30000)) {
            std::fputs("kavelta_dates_screenshot: the window was never shown\n", stderr);
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // Still employed: the last period has a start and no end.
    const auto action = [&](const char* name) {
        return frm->findChild<QAction*>(QString::fromLatin1(name));
    };
    kavelta::Calculation& calculation = frm->calculation();
    calculation.setText(6, kavelta::Field::Start, QStringLiteral("12.01.2026"));
    calculation.setText(6, kavelta::Field::Coefficient, QStringLiteral("1"));
    action("Raschet")->trigger();
    action("ServiceDates")->trigger();
    auto* dates = frm->findChild<QWidget*>(QStringLiteral("DatesFrm"));
    if (!dates) return 1;
    // A long career: steps beyond it show the nearest one ahead.
    auto* steps = dates->findChild<QLineEdit*>(QStringLiteral("StepsEdit"));
    steps->setText(QStringLiteral("10, 20, 25, 30, 35, 40, 45"));
    emit steps->editingFinished();
    if (!save(dates, QString::fromLocal8Bit(argv[2]))) return 1;

    kv::FileDialog::queueAnswer(QString::fromLocal8Bit(argv[4]));
    action("ExportPdf")->trigger();

    action("Ukraine")->trigger();
    if (!save(dates, QString::fromLocal8Bit(argv[3]))) return 1;
    action("Russian")->trigger();

    const QList<kv::ShownMessage> messages = kv::MessageBox::shown();
    for (const kv::ShownMessage& message : messages)
        std::fprintf(stderr, "kavelta_dates_screenshot: the window said: %s\n",
                     message.prompt.toLocal8Bit().constData());
    return messages.isEmpty() ? 0 : 1;
}
