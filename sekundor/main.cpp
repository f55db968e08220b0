#include "intervalwindow.h"

#include "common/commandline.h"
#include "common/startup.h"
#include "common/window.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Read before the application exists: --help and --version need no display.
    kv::CommandLine commandLine(
        QStringLiteral("sekundor"), QStringLiteral(KV_VERSION),
        QStringLiteral("Секундор: промежуток между двумя моментами в секундах, минутах, часах "
                       "и днях."));
    if (const auto status = commandLine.process(argc, argv)) return *status;

    kv::FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    fonts.wait();
    kv::prepareApplication(app);
    // Lets the desktop match the window with the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.sekundor"));
    sek::IntervalWindow window;
    window.show();
    return app.exec();
}
