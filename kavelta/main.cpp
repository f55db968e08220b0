#include "common/startup.h"
#include "common/window.h"
#include "kavelta/window/module01.h"

#include <QApplication>

int main(int argc, char** argv) {
    kv::FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    fonts.wait();
    kv::prepareApplication(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kavelta"));
    // One optional argument: a saved calculation to open. Nothing else is read.
    const QStringList args = QCoreApplication::arguments();
    kavelta::Module01::Main(args.size() > 1 ? args.at(1) : QString());
    return QApplication::exec();
}
