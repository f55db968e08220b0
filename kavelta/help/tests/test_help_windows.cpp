// The help window and the hot-key list as the clerk meets them.
#include "common/controls.h"
#include "common/testing/kvtest.h"
#include "kavelta/help/helpwindow.h"
#include "kavelta/help/hotkeyswindow.h"

#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

using namespace kavelta::help;

// Opens real windows. The hot-key dialog lives on the stack, and the help window lives on the heap
// because it deletes itself.
class TestHelpWindows : public QObject {
    Q_OBJECT
private slots:
    // Compares the exact text, so any change to kLaterKeys must be matched here.
    void laterKeys_oneLineEach() {
        QCOMPARE(HotKeysWindow::laterKeyList(),
                 QStringLiteral("\"Ctrl\" + \"P\" - ввод периодов\r\n"
                                "\"Ctrl\" + \"Z\" - отменить последнее изменение\r\n"
                                "\"Ctrl\" + \"Y\", \"Ctrl\" + \"Shift\" + \"Z\" - повторить "
                                "отмененное\r\n"
                                "\"Ctrl\" + \"R\" - проверить записи\r\n"
                                "\"Ctrl\" + \"Shift\" + \"C\" - копировать расчет\r\n"
                                "\"Ctrl\" + \"Shift\" + \"D\" - стаж на дату и даты рубежей "
                                "стажа\r\n"
                                "\"Ctrl\" + \"Shift\" + \"V\" - вставить периоды из таблицы\r\n"
                                "\"Alt\" + \"Ф\" - меню \"Файл\": предварительный просмотр, "
                                "отчет в PDF\r\n"
                                "Esc - закрыть помощь или примечание, прервать печать\r\n"));
    }

    // Every line of both lists shows whole, unwrapped and without scrolling, and the window
    // stands on the screen.
    void hotKeyWindow_showsEveryLine() {
        HotKeysWindow keys;
        keys.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keys));
        // The window's client rectangle must lie inside the screen's available area.
        QVERIFY(keys.screen()->availableGeometry().contains(keys.geometry()));
        for (const char* name : {"Text1", "Text2"}) {
            auto* box = keys.findChild<kv::MultiLineBox*>(QString::fromLatin1(name));
            QVERIFY(box);
            QVERIFY(keys.rect().contains(box->geometry()));
            // A maximum of zero means the text fits the box's height without scrolling.
            QCOMPARE(box->verticalScrollBar()->maximum(), 0);
            // Each block must be laid out as at most one line, so no entry wraps at the box's
            // width.
            for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
                QVERIFY2(b.layout()->lineCount() <= 1, qPrintable(b.text()));
        }
        // The second box must hold exactly the later-key list.
        QCOMPARE(keys.findChild<kv::MultiLineBox*>(QStringLiteral("Text2"))->text(),
                 HotKeysWindow::laterKeyList());
    }

    void helpWindow_escCloses() {
        // QPointer becomes null once the self-deleting window is destroyed.
        QPointer<HelpWindow> help = new HelpWindow;
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        auto* text = help->findChild<kv::MultiLineBox*>(QStringLiteral("Text1"));
        QVERIFY(text);
        text->setFocus();
        // The Down key goes to the box as usual, and the window must stay open.
        QTest::keyClick(text, Qt::Key_Down); // the text scrolls as before ...
        QVERIFY(help->isVisible());
        QTest::keyClick(text, Qt::Key_Escape); // ... and Esc closes the window
        // Right after Esc the window is either already gone or hidden. Its deletion is deferred,
        // so QTRY_VERIFY keeps processing events until the pointer becomes null.
        QVERIFY(!help || !help->isVisible());
        QTRY_VERIFY(!help);
    }
};

KV_TEST_MAIN(TestHelpWindows)
#include "test_help_windows.moc"
