#include "common/window.h"
#include "kavelta/window/module01.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kv::prepareApplication(app);
    kavelta::Module01::Main();
    return QApplication::exec();
}
