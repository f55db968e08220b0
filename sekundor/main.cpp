#include "intervalwindow.h"

#include "common/startup.h"
#include "common/window.h"

#include <QApplication>

int main(int argc, char** argv) {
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
