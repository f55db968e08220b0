// The main window on the screen it gets: ctest runs this on screens of 1024x600, 1366x768
// and 1920x1080 pixels, each at scale 1, 1.25 and 2. A window that fits keeps its designed
// size and shows no scroll bars; one that does not fit the screen's available area is made
// to fit, and every control stays reachable through the scroll bars, the wheel and Tab.
#include "common/testing/kvtest.h"
#include "common/window.h"
#include "formview.h"
#include "kavelta/window/servicefrm.h"
#include "kavelta/window/startup.h"
#include "store_support.h"

#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QWheelEvent>

using kavelta::ServiceFrm;

namespace {

struct Started {
    QPointer<ServiceFrm> frm;
    QScrollArea* area = nullptr;
    QWidget* client = nullptr;
    ~Started() {
        if (frm) frm->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The window as the program starts it, with `stored` in the settings.
void start(Started& s, const QMap<QString, QString>& stored = {}) {
    kavelta::test::resetStore(stored);
    s.frm = kavelta::startKavelta();
    QVERIFY(QTest::qWaitForWindowExposed(s.frm));
    s.area = s.frm->findChild<QScrollArea*>(QStringLiteral("clientArea"));
    s.client = s.frm->findChild<QWidget*>(QStringLiteral("client"));
    QVERIFY(s.area && s.client);
}

QRect availableArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window's outer size as designed: the client area under the menu bar and over the method
// line, in the frame.
QSize designedOuter(const ServiceFrm& frm, const QWidget* client) {
    return QSize(client->width(),
                 client->height() + frm.menuBar()->height() + frm.statusBar()->height()) +
           (frm.frameGeometry().size() - frm.size());
}

// Whether `w` lies wholly inside the part of the client area the window shows.
bool inView(const QScrollArea* area, const QWidget* w) {
    const QRect shown = area->viewport()->rect();
    return shown.contains(QRect(w->mapTo(area->viewport(), QPoint(0, 0)), w->size()));
}

// One notch of the wheel over the middle of `w`, delivered as the mouse delivers it: to the
// innermost widget there, then up its parents while it is ignored (Qt itself propagates only
// events that came from the window system).
void wheel(QWidget* w, int delta) {
    const QPoint spot = w->mapToGlobal(w->rect().center());
    QWidget* target = w->window()->childAt(w->window()->mapFromGlobal(spot));
    for (; target; target = target->parentWidget()) {
        const QPointF at(target->mapFromGlobal(spot));
        QWheelEvent event(at, QPointF(spot), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
        if (event.isAccepted() || target->isWindow()) return;
    }
}

QString describe(const QWidget* w) {
    return w ? w->objectName() : QStringLiteral("(nothing)");
}

} // namespace

class TestServiceFrmFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        qInfo("screen %dx%d, available %dx%d, scale %g", screen->size().width(),
              screen->size().height(), availableArea().width(), availableArea().height(),
              screen->devicePixelRatio());
    }

    // Wholly on the screen; as designed when the design fits, scrolling when it does not.
    void windowFitsTheScreen_data() {
        QTest::addColumn<QString>("top"); // stored "XPol"
        // clang-format off
        QTest::newRow("first start") << QString();
        QTest::newRow("stored near the bottom") << QString::number(kv::pixelsToTwipsY(availableArea().bottom() - 40));
        // clang-format on
    }
    void windowFitsTheScreen() {
        QFETCH(QString, top);
        Started s;
        start(s, top.isEmpty() ? QMap<QString, QString>{}
                               : QMap<QString, QString>{{QStringLiteral("XPol"), top}});
        const QRect avail = availableArea();
        const QRect outer = s.frm->frameGeometry();
        QVERIFY2(avail.contains(outer), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                       .arg(outer.x())
                                                       .arg(outer.y())
                                                       .arg(outer.width())
                                                       .arg(outer.height())));
        const QSize designed = designedOuter(*s.frm, s.client);
        const bool narrow = avail.width() < 801; // the window is made short there anyway
        if (!narrow && designed.width() <= avail.width() && designed.height() <= avail.height()) {
            QCOMPARE(s.frm->frameGeometry().size(), designed);
            QCOMPARE(s.area->viewport()->size(), s.client->size());
            QVERIFY(!s.area->verticalScrollBar()->isVisible());
            QVERIFY(!s.area->horizontalScrollBar()->isVisible());
        } else {
            QVERIFY(s.area->verticalScrollBar()->isVisible() ||
                    s.area->horizontalScrollBar()->isVisible());
        }
        // The scroll bars reach the last row and the buttons.
        s.area->verticalScrollBar()->setValue(s.area->verticalScrollBar()->maximum());
        s.area->horizontalScrollBar()->setValue(s.area->horizontalScrollBar()->maximum());
        for (QWidget* w : {static_cast<QWidget*>(ui(*s.frm).Text4[29]),
                           static_cast<QWidget*>(ui(*s.frm).Label5[29]),
                           static_cast<QWidget*>(ui(*s.frm).Command4)})
            QVERIFY2(inView(s.area, w), qPrintable(describe(w)));
    }

    // Tab visits every control and each one it reaches is in view.
    void tabBringsEveryControlIntoView() {
        Started s;
        start(s);
        QTRY_VERIFY(ui(*s.frm).Text1[0]->hasFocus());
        QStringList hidden;
        QSet<QString> visited;
        QWidget* first = QApplication::focusWidget();
        for (int presses = 0; presses < 400; ++presses) {
            QWidget* now = QApplication::focusWidget();
            if (!inView(s.area, now)) hidden << describe(now);
            visited << describe(now);
            QTest::keyClick(now, Qt::Key_Tab);
            if (QApplication::focusWidget() == first) break;
        }
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(u' ')));
        QSet<QString> focusable;
        for (QWidget* w : s.client->findChildren<QWidget*>())
            if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) focusable << describe(w);
        QCOMPARE(visited, focusable);
    }

    // A focus moved by the program (a complete date passes it on) is brought into view too.
    void focusMovedByCodeComesIntoView() {
        Started s;
        start(s);
        ui(*s.frm).Text1[29]->setFocus();
        QVERIFY(inView(s.area, ui(*s.frm).Text1[29]));
        ui(*s.frm).Text1[0]->setFocus();
        QVERIFY(inView(s.area, ui(*s.frm).Text1[0]));
    }

    // The wheel over any control scrolls the window: none on the way swallows it.
    void wheelScrolls_data() {
        QTest::addColumn<QString>("over");
        for (const char* name :
             {"Text2(3)", "Text5(3)", "Label5(3)", "Label8(3)", "Text6", "Label7", "Command1"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void wheelScrolls() {
        QFETCH(QString, over);
        Started s;
        start(s);
        QScrollBar* bar = s.area->verticalScrollBar();
        if (bar->maximum() == 0) QSKIP("the whole client area is in view: nothing to scroll");
        QWidget* control = s.client->findChild<QWidget*>(over);
        QVERIFY(control);
        const QRect r(control->mapTo(s.client, QPoint(0, 0)), control->size());
        s.area->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1,
                              r.height() / 2 + 1);
        const int before = bar->value();
        wheel(control, before < bar->maximum() ? -120 : 120);
        QVERIFY2(bar->value() != before, qPrintable(QString::number(before)));
    }

    // A window the clerk makes smaller scrolls over the whole client area.
    void resizedSmallerScrolls() {
        Started s;
        start(s);
        s.frm->resize(s.client->width() / 2, s.client->height() / 2);
        QTRY_VERIFY(s.area->verticalScrollBar()->isVisible());
        QVERIFY(s.area->horizontalScrollBar()->isVisible());
        QCOMPARE(s.area->verticalScrollBar()->maximum(),
                 s.client->height() - s.area->viewport()->height());
        QCOMPARE(s.area->horizontalScrollBar()->maximum(),
                 s.client->width() - s.area->viewport()->width());
    }
};

KV_TEST_MAIN(TestServiceFrmFit)
#include "test_servicefrm_fit.moc"
