// The help, hot-key and About windows on the screen they get: ctest runs this on screens of
// 1024x600, 1024x768 and 1366x768 pixels. Each opens wholly inside the available area, and
// its text wraps within its box and scrolls where the box cannot show all of it.
#include "common/controls.h"
#include "common/testing/kvtest.h"
#include "kavelta/help/aboutwindow.h"
#include "kavelta/help/helptext.h"
#include "kavelta/help/helpwindow.h"
#include "kavelta/help/hotkeyswindow.h"

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <memory>

using namespace kavelta::help;

namespace {

QRect availableArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

std::unique_ptr<QWidget> openWindow(const QString& which) {
    std::unique_ptr<QWidget> w;
    if (which == u"help") {
        w = std::make_unique<HelpWindow>();
        w->setAttribute(Qt::WA_DeleteOnClose, false); // the test owns it
    } else if (which == u"hot keys") {
        w = std::make_unique<HotKeysWindow>();
    } else {
        auto about = std::make_unique<AboutWindow>();
        about->prepareFor(false);
        w = std::move(about);
    }
    w->show();
    return w;
}

// Whether the text's last line (the empty one after its last line break aside) shows: in the
// box as it opens, or once its scroll bar has been pulled down to the end.
bool lastLineReachable(kv::MultiLineBox* box) {
    QTextBlock last = box->document()->lastBlock();
    while (last.isValid() && last.text().isEmpty())
        last = last.previous();
    QTextCursor end(last);
    end.movePosition(QTextCursor::EndOfBlock);
    const auto shown = [&] {
        const QRect line = box->cursorRect(end);
        return line.top() >= 0 && line.bottom() < box->viewport()->height();
    };
    QScrollBar* bar = box->verticalScrollBar();
    bar->setValue(0);
    if (shown()) return true;
    if (!bar->isVisible()) return false;
    bar->setValue(bar->maximum());
    return shown();
}

} // namespace

class TestHelpWindowsOnScreen : public QObject {
    Q_OBJECT

private slots:
    void opensInsideTheScreen_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("help") << "help";
        QTest::newRow("hot keys") << "hot keys";
        QTest::newRow("About") << "About";
    }
    void opensInsideTheScreen() {
        QFETCH(QString, which);
        const std::unique_ptr<QWidget> w = openWindow(which);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY2(availableArea().contains(w->frameGeometry()),
                 qPrintable(describe(w->frameGeometry()) + QStringLiteral(" on ") +
                            describe(availableArea())));
        // Every control lies within the window.
        for (const QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                QVERIFY2(w->rect().contains(child->geometry()), qPrintable(child->objectName()));
        }
    }

    // The help text keeps its lines within the box's width and scrolls to its end.
    void helpTextWrapsAndScrolls() {
        const std::unique_ptr<QWidget> w = openWindow(QStringLiteral("help"));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto* box = w->findChild<kv::MultiLineBox*>(QStringLiteral("Text1"));
        QVERIFY(box);
        QCOMPARE(box->text(), helpText());
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(!box->horizontalScrollBar()->isVisible());
        QVERIFY(box->verticalScrollBar()->isVisible());
        QVERIFY(lastLineReachable(box));
        // The strip below the text, where a click closes the window, is still there.
        QVERIFY(box->geometry().bottom() < w->height() - 1);
    }

    void hotKeyListShowsWhole() {
        const std::unique_ptr<QWidget> w = openWindow(QStringLiteral("hot keys"));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto* box = w->findChild<kv::MultiLineBox*>(QStringLiteral("Text1"));
        QVERIFY(box);
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(lastLineReachable(box));
    }

    // The About window's texts stay on it: its labels keep within the oval's rectangle.
    void aboutTextsWrapWithinTheWindow() {
        const std::unique_ptr<QWidget> w = openWindow(QStringLiteral("About"));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto* description = w->findChild<QLabel*>(QStringLiteral("Label4"));
        QVERIFY(description->wordWrap());
        QVERIFY(description->heightForWidth(description->width()) <= description->height());
    }
};

KV_TEST_MAIN(TestHelpWindowsOnScreen)
#include "test_help_windows_on_screen.moc"
