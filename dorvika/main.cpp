#include "common/commandline.h"
#include "common/startup.h"
#include "common/window.h"
#include "dorvika/experiencewindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Read before the application exists: --help and --version need no display.
    kv::CommandLine commandLine(
        QStringLiteral("dorvika"), QStringLiteral(KV_VERSION),
        QStringLiteral("Дорвика: стаж работы по датам приёма и увольнения, промежуток за "
                       "промежутком."));
    if (const auto status = commandLine.process(argc, argv)) return *status;

    kv::FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    fonts.wait();
    kv::prepareApplication(app);
    // Lets the desktop match the window with the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.dorvika"));
    dorvika::ExperienceWindow window;
    window.show();
    return app.exec();
}
