#include "common/startup.h"
#include "common/window.h"
#include "dorvika/experiencewindow.h"

#include <QApplication>

int main(int argc, char** argv) {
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
