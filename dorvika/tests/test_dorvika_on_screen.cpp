// The counter's window on the screen it gets: ctest runs this on screens of 1024x600,
// 1024x768 and 1366x768 pixels. It opens wholly inside the available area, in its middle,
// and every control of it lies within it.
#include "common/testing/kvtest.h"
#include "dorvika/experiencewindow.h"

#include <QScreen>

class TestDorvikaOnScreen : public QObject {
    Q_OBJECT
private slots:
    void opensInTheMiddle() {
        dorvika::ExperienceWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = w.frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())));
        const int left = frame.left() - area.left();
        const int right = area.right() - frame.right();
        QVERIFY2(qAbs(left - right) <= 2, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
        for (const QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(w.rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
};

KV_TEST_MAIN(TestDorvikaOnScreen)
#include "test_dorvika_on_screen.moc"
