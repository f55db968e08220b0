/*
 * Starts the program through kavelta::startKavelta in three ways: with a saved file, with a path
 * that cannot be read, and with no argument. It then checks the main window that results in each
 * case. Each case waits until the window is exposed and checks its title, fields and the messages
 * recorded by kv::MessageBox. It then closes the window and waits, through a QPointer, until the
 * window object is gone.
 */
#include "common/controls.h"
#include "common/seams.h"
#include "common/testing/kvtest.h"
#include "formview.h"
#include "kavelta/window/servicefrm.h"
#include "kavelta/window/startup.h"

#include <QPointer>

using kavelta::ServiceFrm;

// The program started with a saved calculation, as a double-click on a ".kav" file does.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // This runs before every test function, so shown() holds only the messages raised by the
    // current case.
    void init() { kv::MessageBox::clear(); }

    void opensTheFileItIsGiven() {
        const QString path = QFINDTESTDATA("../../../packaging/tests/fixtures/ivanov.kav");
        QVERIFY(!path.isEmpty());
        QPointer<ServiceFrm> frm = kavelta::startKavelta(path);
        QVERIFY(QTest::qWaitForWindowExposed(frm));
        // The title is the program name followed by exactly the path that was passed in.
        QCOMPARE(frm->windowTitle(), QStringLiteral("Кавелта ") + path);
        QCOMPARE(ui(*frm).Text6->text(), QStringLiteral("Иванов Иван Иванович"));
        QCOMPARE(ui(*frm).Text1[0]->text(), QStringLiteral("01.02.1990"));
        QCOMPARE(ui(*frm).Text2[0]->text(), QStringLiteral("01.02.1995"));
        QVERIFY(!ui(*frm).Text5[0]->text().isEmpty()); // worked out anew, not read
        QVERIFY(ui(*frm).Text7->isVisible());
        QVERIFY(kv::MessageBox::shown().isEmpty());
        frm->close();
        // QPointer turns null instead of dangling once the window is deleted, so this check passes
        // only if closing the window leads to its deletion.
        QTRY_VERIFY(frm.isNull());
    }

    void unreadablePathSaysSoAndStartsEmpty() {
        QPointer<ServiceFrm> frm = kavelta::startKavelta(QStringLiteral("/nonexistent/расчет.kav"));
        QVERIFY(QTest::qWaitForWindowExposed(frm));
        QCOMPARE(kv::MessageBox::shown().size(), 1);
        QCOMPARE(kv::MessageBox::shown().first().prompt, QStringLiteral("Файл не найден"));
        QVERIFY(ui(*frm).Text1[0]->text().isEmpty());
        QCOMPARE(frm->windowTitle(), QStringLiteral("Тевиола"));
        frm->close();
        QTRY_VERIFY(frm.isNull());
    }

    void withoutArgumentStartsAsBefore() {
        QPointer<ServiceFrm> frm = kavelta::startKavelta();
        QVERIFY(QTest::qWaitForWindowExposed(frm));
        QCOMPARE(frm->windowTitle(), QStringLiteral("Тевиола"));
        QVERIFY(kv::MessageBox::shown().isEmpty());
        QVERIFY(!ui(*frm).Text7->isVisible());
        frm->close();
        QTRY_VERIFY(frm.isNull());
    }
};

KV_TEST_MAIN(TestStartup)
#include "test_startup.moc"
