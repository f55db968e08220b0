#include "form1.h"

#include "common/window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kv::prepareApplication(app);
    sek::Form1 form;
    form.show();
    return app.exec();
}
