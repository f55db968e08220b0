// A whole process from start to the first painted main window, for side-by-side timing
// against an empty window of the same size, bare or with one line of text (which makes
// Qt load the desktop's font database, as any window with text must), the latter also
// with the font configuration read while the display connects, as the programs do:
//   startup_probe kavelta | startup_probe empty | startup_probe text | startup_probe text-warm
#include "common/startup.h"
#include "common/window.h"
#include "kavelta/window/servicefrm.h"
#include "kavelta/window/startup.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QWindow>
#include <cstdlib>
#include <optional>

int main(int argc, char** argv) {
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("kavelta");
    // The empty windows are plain Qt programs, with nothing of the program's own start.
    std::optional<kv::FontConfigWarmUp> fonts;
    if (mode == "kavelta" || mode == "text-warm") fonts.emplace();
    QApplication app(argc, argv);
    if (fonts) fonts->wait();
    QPointer<QWidget> shown;
    if (mode != "kavelta") {
        auto* w = new QMainWindow;
        w->setAttribute(Qt::WA_DeleteOnClose);
        if (mode.startsWith("text")) w->setCentralWidget(new QLabel(QStringLiteral("Кавелта")));
        w->resize(kv::twipsToPixelsX(9735), kv::twipsToPixelsY(10140) + 20);
        w->show();
        shown = w;
    } else {
        kv::prepareApplication(app);
        shown = kavelta::startKavelta();
    }
    // Painted as the display reports the window shown: with a window manager that is a
    // while after show() returns.
    while (!shown->windowHandle() || !shown->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QGuiApplication::sync(); // the painted window has reached the display
    // The clock stops once the window is up; what the program does after that (writing its
    // settings, tearing down) is no part of its start.
    std::_Exit(0);
}
