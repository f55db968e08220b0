#include "common/window.h"
#include "kavelta/window/module01.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kv::prepareApplication(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kavelta"));
    kavelta::Module01::Main();
    return QApplication::exec();
}
