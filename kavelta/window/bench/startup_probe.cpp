// A whole process from start to the first painted main window, for side-by-side timing
// against an empty window of the same size, bare or with one line of text (which makes
// Qt load the desktop's font database, as any window with text must):
//   startup_probe kavelta | startup_probe empty | startup_probe text
#include "common/startup.h"
#include "common/window.h"
#include "kavelta/window/module01.h"
#include "kavelta/window/servicefrm.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <cstdlib>
#include <optional>

int main(int argc, char** argv) {
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("kavelta");
    // The empty windows are plain Qt programs, with nothing of the program's own start.
    std::optional<kv::FontConfigWarmUp> fonts;
    if (mode == "kavelta") fonts.emplace();
    QApplication app(argc, argv);
    QPointer<QWidget> shown;
    if (mode != "kavelta") {
        auto* w = new QMainWindow;
        w->setAttribute(Qt::WA_DeleteOnClose);
        if (mode == "text") w->setCentralWidget(new QLabel(QStringLiteral("Кавелта")));
        w->resize(kv::twipsToPixelsX(9735), kv::twipsToPixelsY(10140) + 20);
        w->show();
        shown = w;
    } else {
        fonts->wait();
        kv::prepareApplication(app);
        shown = kavelta::Module01::Main();
    }
    shown->repaint();
    QGuiApplication::sync(); // the painted window has reached the display
    // The clock stops once the window is up; what the program does after that (writing its
    // settings, tearing down) is no part of its start.
    std::_Exit(0);
}
