#include "common/window.h"
#include "dorvika/frmmain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kv::prepareApplication(app);
    dorvika::frmMain window;
    window.show();
    return app.exec();
}
