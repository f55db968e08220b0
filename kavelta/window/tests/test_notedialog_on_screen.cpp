// The note dialog on the screen it gets: ctest runs this on screens of 1024x600, 1024x768 and
// 1366x768 pixels. Wherever the window that opens it stands, even with the row's note button
// in a corner of the screen, the dialog opens wholly inside the available area and leaves
// the button in view; a long note wraps and scrolls in its box.
#include "common/controls.h"
#include "common/testing/kvtest.h"
#include "kavelta/window/notedialog.h"

#include <QLabel>
#include <QScreen>
#include <QScrollBar>

using kavelta::NoteDialog;

namespace {

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestNoteDialogOnScreen : public QObject {
    Q_OBJECT
private slots:
    void opensInsideTheScreen_data() {
        // Where the note button stands, as a fraction of the available area.
        QTest::addColumn<double>("across");
        QTest::addColumn<double>("down");
        // clang-format off
        QTest::newRow("top left") << 0.0 << 0.0;
        QTest::newRow("top right") << 1.0 << 0.0;
        QTest::newRow("bottom left") << 0.0 << 1.0;
        QTest::newRow("bottom right") << 1.0 << 1.0;
        QTest::newRow("middle") << 0.5 << 0.5;
        // clang-format on
    }
    void opensInsideTheScreen() {
        QFETCH(double, across);
        QFETCH(double, down);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // A window with the note button of row 0 in it, standing where the row says.
        QWidget owner;
        owner.resize(120, 60);
        auto* button = new QLabel(QStringLiteral("Прим."), &owner);
        button->setObjectName(QStringLiteral("Label5(0)"));
        button->setGeometry(40, 20, 40, 20);
        const QSize outer = owner.size() + QSize(4, 30);
        owner.move(area.left() + qRound((area.width() - outer.width()) * across),
                   area.top() + qRound((area.height() - outer.height()) * down));
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));

        NoteDialog dialog(&owner, QString(500, u'ж') + QStringLiteral("\r\nконец"), 0,
                          kavelta::Language::Russian);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect frame = dialog.frameGeometry();
        const QRect buttonOnScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(area.contains(frame),
                 qPrintable(describe(frame) + QStringLiteral(" on ") + describe(area)));
        QVERIFY2(!frame.intersects(buttonOnScreen),
                 qPrintable(describe(frame) + QStringLiteral(" over ") + describe(buttonOnScreen)));

        auto* note = dialog.findChild<kv::MultiLineBox*>(QStringLiteral("PRIMtext"));
        QVERIFY(dialog.rect().contains(note->geometry()));
        QCOMPARE(note->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(!note->horizontalScrollBar()->isVisible());
        QVERIFY(note->verticalScrollBar()->isVisible());
    }
};

KV_TEST_MAIN(TestNoteDialogOnScreen)
#include "test_notedialog_on_screen.moc"
