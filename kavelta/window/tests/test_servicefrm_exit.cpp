#include "common/seams.h"
#include "common/testing/kvtest.h"
#include "common/window.h"
#include "formview.h"
#include "kavelta/window/servicefrm.h"
#include "kavelta/window/startup.h"
#include "store_support.h"

#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

using kavelta::ServiceFrm;

// Every way out of the program, taken the way the program is really run: inside the
// application's event loop, which must end with the window.

namespace {

enum class WayOut { ExitItem, CloseBox, AltMnemonic };

// What the settings file on disk holds, read past the program's own store.
QString onDisk(const QString& key) {
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Кавелта"));
    return s.value(QStringLiteral("Registry/") + key).toString();
}

void takeWayOut(ServiceFrm* frm, WayOut way) {
    switch (way) {
    case WayOut::ExitItem:
        ui(*frm).Exit1->trigger();
        break;
    case WayOut::CloseBox:
        frm->close();
        break;
    case WayOut::AltMnemonic:
        // «&Выход» on the menu bar: Alt and the Cyrillic letter, typed in a grid field.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(0x412),
                            QStringLiteral("в"), Qt::AltModifier);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(WayOut)

class TestServiceFrmExit : public QObject {
    Q_OBJECT
private slots:
    void init() {
        kavelta::test::resetStore();
        kv::MessageBox::clear();
    }

    void everyWayOutEndsTheProgram_data() {
        QTest::addColumn<WayOut>("way");
        QTest::newRow("menu item Exit1") << WayOut::ExitItem;
        QTest::newRow("close box") << WayOut::CloseBox;
        QTest::newRow("Alt+В in a grid field") << WayOut::AltMnemonic;
    }
    void everyWayOutEndsTheProgram() {
        QFETCH(WayOut, way);
        QPointer<ServiceFrm> frm = kavelta::startKavelta();
        QVERIFY(QTest::qWaitForWindowActive(frm));
        QTRY_VERIFY(ui(*frm).Text1[0]->hasFocus());
        frm->move(150, 120);
        kv::MessageBox::clear();

        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        QTimer::singleShot(0, frm, [frm, way] { takeWayOut(frm, way); });
        // A way out that leaves the program running would hang here: end the loop then.
        QTimer stuck;
        stuck.setSingleShot(true);
        connect(&stuck, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        stuck.start(10000);
        const int code = QApplication::exec();
        stuck.stop();

        QCOMPARE(code, 0);
        QCOMPARE(lastClosed.count(), 1);
        QTRY_VERIFY(frm.isNull());
        QVERIFY(kv::MessageBox::shown().isEmpty()); // nothing typed, nothing asked
        QCOMPARE(onDisk(QStringLiteral("YPol")), QString::number(kv::pixelsToTwipsX(150)));
        QCOMPARE(onDisk(QStringLiteral("XPol")), QString::number(kv::pixelsToTwipsY(120)));
    }
};

KV_TEST_MAIN(TestServiceFrmExit)
#include "test_servicefrm_exit.moc"
