// The calculator's windows on the screen they get: ctest runs this on screens of 1024x600,
// 1024x768 and 1366x768 pixels. Each opens wholly inside the available area, in its middle,
// and every control of it lies within it.
#include "windowdriver.h"

#include "sekundor/aboutwindow.h"

#include "common/testing/kvtest.h"

#include <QScreen>

using sektest::WindowDriver;

namespace {

void checkPlace(const QWidget* w) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1: %2,%3 %4x%5")
                                                  .arg(w->objectName())
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())));
    // In the middle: as far from the left edge as from the right one.
    const int left = frame.left() - area.left();
    const int right = area.right() - frame.right();
    QVERIFY2(qAbs(left - right) <= 2, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
    for (const QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisibleTo(w))
            QVERIFY2(w->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
}

} // namespace

class TestSekundorOnScreen : public QObject {
    Q_OBJECT
private slots:
    void mainWindowInTheMiddle() {
        WindowDriver d;
        QVERIFY(d.ok);
        checkPlace(d.form.get());
    }

    void aboutWindowInTheMiddle() {
        sek::AboutWindow about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        checkPlace(&about);
    }
};

KV_TEST_MAIN(TestSekundorOnScreen)
#include "test_sekundor_on_screen.moc"
