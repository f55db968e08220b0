/*
 * Drives the main service window through its help features and checks what they show: the modeless
 * help window opened by F1 or the menu, the modal hot-key list, the modal About window with its
 * oval shape, labels and links, and the online help page. A modal window blocks the call that
 * opens it. So each modal test first queues a probe with whenModal, which reads the dialog from
 * inside its event loop into local variables and closes it. The test then compares those values
 * once the trigger returns. Every test starts from a reset store and an empty record of opened
 * links, with the data home in a temporary directory.
 */
#include "common/controls.h"
#include "common/seams.h"
#include "common/testing/kvtest.h"
#include "common/window.h"
#include "formview.h"
#include "kavelta/help/aboutwindow.h"
#include "kavelta/help/helptext.h"
#include "kavelta/help/helpwindow.h"
#include "kavelta/help/hotkeyswindow.h"
#include "kavelta/window/servicefrm.h"
#include "store_support.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTimer>

using kavelta::ServiceFrm;
using kavelta::help::AboutWindow;
using kavelta::help::HelpWindow;
using kavelta::help::HotKeysWindow;

namespace {

using kavelta::test::resetStore;

// Runs `inside` with the modal window once it is up, then makes sure it closes, so that a
// failing check never leaves the test waiting. The main window is the timer's context, so
// a probe that never met its window dies with the test that set it.
template <typename Dialog, typename F> void whenModal(ServiceFrm& frm, F inside) {
    // A zero-delay timer fires only when an event loop runs again, which for a modal dialog is
    // inside its own loop, so the probe must be queued before the trigger that opens the dialog.
    QTimer::singleShot(0, &frm, [inside] {
        // If no modal widget is up or it is of another type, the cast gives null and the probe
        // does nothing, leaving the test's captured values at their defaults so its checks fail.
        auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (d) inside(d);
        // A probe may already have closed the dialog by a click, so reject runs only while it is
        // still visible.
        if (d && d->isVisible()) d->reject();
    });
}

// Counts help windows owned by the main window that are visible; hidden ones that findChildren
// still finds add nothing, since the bool adds 0 or 1.
int visibleHelpWindows(ServiceFrm& frm) {
    int n = 0;
    for (HelpWindow* h : frm.findChildren<HelpWindow*>())
        n += h->isVisible();
    return n;
}

} // namespace

class TestLangHelp : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;

private slots:
    void initTestCase() {
        QVERIFY(m_data.isValid());
        // Pointing the data home at the temporary directory keeps files the program writes, such
        // as the local online help page, inside the test's own directory; it is set once before
        // any test runs.
        qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
    }
    void init() {
        // A fresh store and an empty link record for each test keep stored settings and counts of
        // opened links from earlier tests out of the checks.
        resetStore();
        kv::Links::clear();
    }

    // F1 in the first grid field and the menu item must both reuse one help window: after the
    // second F1 and the menu trigger there is still one visible window, the same object, and the
    // field still takes typed text.
    void f1KeepsOneHelpWindow() {
        ServiceFrm frm;
        frm.restoreSettings();
        frm.show();
        QVERIFY(QTest::qWaitForWindowActive(&frm));
        QTest::keyClick(ui(frm).Text1[0], Qt::Key_F1);
        QCOMPARE(visibleHelpWindows(frm), 1);
        auto* help = frm.findChild<HelpWindow*>();
        QCOMPARE(help->windowTitle(), QStringLiteral("Помощь"));
        auto* text = help->findChild<kv::MultiLineBox*>(QStringLiteral("Text1"));
        QVERIFY(text);
        QCOMPARE(text->text(), kavelta::help::helpText());
        QVERIFY(text->isReadOnly());
        QVERIFY(!QApplication::activeModalWidget()); // modeless: the main window stays usable
        // The help window took focus, so the main window is activated again before the second F1
        // goes to the field.
        frm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frm));
        QTest::keyClick(ui(frm).Text1[0], Qt::Key_F1);
        ui(frm).MyContestHelp->trigger();
        QCOMPARE(visibleHelpWindows(frm), 1);
        // The same pointer as before shows the window was reused, not replaced.
        QCOMPARE(frm.findChild<HelpWindow*>(), help);
        QTest::keyClicks(ui(frm).Text1[0], QStringLiteral("01"));
        QCOMPARE(ui(frm).Text1[0]->text(), QStringLiteral("01"));
    }

    // Two ways of closing the help window: a double click in its text, and a single click on the
    // window's own area below the text.
    void helpWindowCloses_data() {
        QTest::addColumn<bool>("doubleClickText");
        QTest::newRow("double click in the text") << true;
        QTest::newRow("click on the window") << false;
    }
    void helpWindowCloses() {
        QFETCH(bool, doubleClickText);
        ServiceFrm frm;
        frm.restoreSettings();
        frm.show();
        ui(frm).MyContestHelp->trigger();
        QPointer<HelpWindow> help = frm.findChild<HelpWindow*>();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        // The single click lands 10 pixels in and one pixel above the bottom edge, so it hits the
        // window rather than the text box.
        if (doubleClickText)
            QTest::mouseDClick(
                help->findChild<kv::MultiLineBox*>(QStringLiteral("Text1"))->viewport(),
                Qt::LeftButton);
        else // the strip below the text belongs to the window itself
            QTest::mouseClick(help, Qt::LeftButton, {}, QPoint(10, help->height() - 1));
        // Right after the click the window may already be destroyed, which the QPointer reports as
        // null, or only hidden; either passes.
        QVERIFY(!help || !help->isVisible());
        // QTRY_VERIFY keeps running the event loop until deferred deletion clears the QPointer, so
        // the window must really be destroyed, not just hidden.
        QTRY_VERIFY(!help); // unloaded
        ui(frm).MyContestHelp->trigger();
        // Opening again after the destruction must give exactly one visible window.
        QCOMPARE(visibleHelpWindows(frm), 1);
    }

    // The hot-key list is modal and its text is reset on each opening; its values are read inside
    // the probe because the dialog is gone once the trigger returns.
    void hotKeyList() {
        ServiceFrm frm;
        frm.restoreSettings();
        frm.show();
        const QString expected = QStringLiteral(
            "\"Пробел\" - вставка в поле \"Начало периода\" даты, соответствующей окончанию \r\n"
            "предыдущего периода\r\n"
            "\"D\", 'Ctrl\" + \"D\" - вставка текущей даты\r\n"
            "\"Ctrl\" + \"N\" \"Alt\" + \"Н\" - новый расчет\r\n"
            "\"Ctrl\" + \"S\" \"Alt\" + \"С\" - сохранить данные\r\n"
            "\"Ctrl\" + \"O\" \"Alt\" + \"З\" - загрузить данные\r\n"
            "\"Ctrl\" + \"I\" - ввод интервалов\r\n"
            "F1 - помощь\r\n"
            "\"Ctrl\" + \"H\" - О программе\r\n"
            "\"Alt\" + \"П\" - печать\r\n"
            "\"Alt\" + \"В\" - выход\r\n");
        QString title, label, text, edited;
        bool modal = false;
        // Besides reading the texts, the probe types into the box to show that it is editable
        // while open.
        whenModal<HotKeysWindow>(frm, [&](HotKeysWindow* d) {
            modal = d->isModal();
            title = d->windowTitle();
            label = d->findChild<QLabel*>(QStringLiteral("Label1"))->text();
            auto* box = d->findChild<kv::MultiLineBox*>(QStringLiteral("Text1"));
            text = box->text();
            QTest::keyClicks(box, QStringLiteral("abc"));
            edited = box->text();
        });
        ui(frm).mnuFastKey->trigger();
        QVERIFY(modal);
        QCOMPARE(title, QStringLiteral("Список горячих клавиш"));
        QCOMPARE(label, QStringLiteral("Список горячих клавиш"));
        QCOMPARE(text, expected);
        // Eleven line breaks, one per line of the expected text, each ending in CR LF, the last
        // one included.
        QCOMPARE(text.count(QStringLiteral("\r\n")), 11);
        // Latin letters after Ctrl, Cyrillic after Alt.
        QVERIFY(text.contains(QStringLiteral("\"Ctrl\" + \"N\" \"Alt\" + \"\u041d\"")));
        QVERIFY(edited != expected); // typing changes the box ...
        // A second opening reads the text again; had the box kept the typed letters, it would
        // differ from expected.
        whenModal<HotKeysWindow>(frm, [&](HotKeysWindow* d) {
            text = d->findChild<kv::MultiLineBox*>(QStringLiteral("Text1"))->text();
        });
        ui(frm).mnuFastKey->trigger();
        QCOMPARE(text, expected); // ... and is gone at the next opening
        // No hot-key window is left as a child after closing, so each opening builds a new dialog.
        QVERIFY(frm.findChildren<HotKeysWindow*>().isEmpty());
    }

    // The product label follows only the stored enterprise type in TipPredpr, not the language:
    // type 1 shows one name and type 0 another, in both languages.
    void aboutProductLabel_data() {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("product");
        // clang-format off
        QTest::newRow("civil, Russian") << "1" << "0" << "Тевиола";
        QTest::newRow("civil, Ukrainian") << "1" << "1" << "Тевиола";
        QTest::newRow("power, Russian") << "0" << "0" << "Кавелта";
        QTest::newRow("power, Ukrainian") << "0" << "1" << "Кавелта";
        // clang-format on
    }
    void aboutProductLabel() {
        QFETCH(QString, tip);
        QFETCH(QString, lang);
        QFETCH(QString, product);
        // The store is seeded before the window is built, so restoreSettings reads these values.
        resetStore({{"TipPredpr", tip}, {"Lang", lang}});
        ServiceFrm frm;
        frm.restoreSettings();
        frm.show();
        QVERIFY(QTest::qWaitForWindowActive(&frm));
        QString shownProduct, version;
        whenModal<AboutWindow>(frm, [&](AboutWindow* d) {
            shownProduct = d->findChild<QLabel*>(QStringLiteral("lblProductName"))->text();
            version = d->findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
        });
        // Ctrl+H on the main window opens About, as the hot-key list says.
        QTest::keyClick(&frm, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(shownProduct, product);
        QCOMPARE(version, QStringLiteral("Version 2.4.4"));
        QCOMPARE(version, QStringLiteral("Version " KV_VERSION));
    }

    // Checks the About window's look: it is frameless, sized from fixed twip dimensions, clipped
    // to an ellipse, clears the busy cursor while it shows, and gives its labels fixed texts.
    void aboutWindowShapeAndTexts() {
        ServiceFrm frm;
        frm.restoreSettings();
        frm.show();
        // A wait cursor is set before opening so the probe can see whether the About window
        // removes it.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bool pointerReset = false, frameless = false;
        QSize size;
        QRegion mask;
        QMap<QString, QString> texts;
        Qt::CursorShape linkShape = Qt::ArrowCursor;
        whenModal<AboutWindow>(frm, [&](AboutWindow* d) {
            // True only if no override cursor remains while the dialog is up.
            pointerReset = !QApplication::overrideCursor();
            frameless = d->windowFlags().testFlag(Qt::FramelessWindowHint);
            size = d->size();
            mask = d->mask();
            for (auto* l : d->findChildren<kv::ClickLabel*>())
                texts[l->objectName()] = l->text();
            linkShape = d->findChild<QWidget*>(QStringLiteral("Label5(0)"))->cursor().shape();
        });
        ui(frm).MyAbout->trigger();
        QVERIFY(pointerReset);
        QVERIFY(frameless);
        // Twips per pixel depend on the screen, so the expected size is derived rather than fixed.
        const int tpp = kv::twipsPerPixelX();
        // Rounds to the nearest pixel by adding half the divisor: at 15 twips per pixel, (6975 +
        // 7) / 15 = 465 and (6330 + 7) / 15 = 422, which the next line pins.
        const QSize expected((6975 + tpp / 2) / tpp, (6330 + tpp / 2) / tpp);
        if (tpp == 15) QCOMPARE(expected, QSize(465, 422));
        QCOMPARE(size, expected);
        QCOMPARE(mask, QRegion(0, 0, expected.width(), expected.height(), QRegion::Ellipse));
        // A point near the top-left corner lies outside the ellipse, while the point at the middle
        // of the top edge, two pixels down, lies inside.
        QVERIFY(!mask.contains(QPoint(2, 2)));
        QVERIFY(mask.contains(QPoint(expected.width() / 2, 2)));
        // The web link label must show a custom bitmap cursor rather than a standard shape.
        QCOMPARE(linkShape, Qt::BitmapCursor);
        QCOMPARE(texts["Label1(0)"], QStringLiteral("Автор программы"));
        QCOMPARE(texts["Label1(1)"], QStringLiteral("Перевод на украинский язык"));
        QVERIFY(!texts["lblAuthor"].isEmpty());
        QVERIFY(texts["Label5(0)"].endsWith(QStringLiteral("example.org")));
        QVERIFY(texts["label6"].endsWith(QStringLiteral("@example.org")));
        QCOMPARE(texts["Label2"], QStringLiteral("for Windows 95/98/NT/ME/Y2K/XP"));
        QCOMPARE(texts["Label3(0)"], QStringLiteral("28.07.2005 г."));
        QVERIFY(texts["Label4"].startsWith(QStringLiteral("Программа предназначена")));
        QVERIFY(texts["Label4"].endsWith(QStringLiteral("приравненных к ним категорий.")));
    }

    // Each row first clicks a link, which must open exactly its target and keep About up. It then
    // clicks a closer, which must close About without opening anything more. An empty closer means
    // a click on the window background.
    void aboutClicks_data() {
        QTest::addColumn<QString>("link"); // clicked first: opens, About stays
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("closer"); // clicked next: closes
        // clang-format off
        QTest::newRow("web page label, version") << "Label5(0)" << "https://kavelta.example.org/" << "lblVersion";
        QTest::newRow("picture, product") << "Image1" << "https://kavelta.example.org/" << "lblProductName";
        QTest::newRow("second site, description") << "Label5(1)" << "https://www.example.org/" << "Label4";
        QTest::newRow("mail, author") << "label6" << "mailto:kavelta@example.org" << "lblAuthor";
        QTest::newRow("mail, background") << "label6" << "mailto:kavelta@example.org" << "";
        // clang-format on
    }
    void aboutClicks() {
        QFETCH(QString, link);
        QFETCH(QString, url);
        QFETCH(QString, closer);
        ServiceFrm frm;
        frm.restoreSettings();
        frm.show();
        bool openAfterLink = false, openAfterCloser = true;
        QList<QUrl> opened;
        // All clicks happen inside the probe because About is modal; the link record is copied
        // after the first click, before the closing click.
        whenModal<AboutWindow>(frm, [&](AboutWindow* d) {
            QTest::mouseClick(d->findChild<QWidget*>(link), Qt::LeftButton);
            openAfterLink = d->isVisible();
            opened = kv::Links::opened();
            // At mid height the ellipse reaches almost to the left edge, so x = 20 there lies
            // inside it.
            if (closer.isEmpty()) // the window's own background, inside the oval
                QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(20, d->height() / 2));
            else
                QTest::mouseClick(d->findChild<QWidget*>(closer), Qt::LeftButton);
            openAfterCloser = d->isVisible();
        });
        ui(frm).MyAbout->trigger();
        QVERIFY(openAfterLink);
        QCOMPARE(opened, QList<QUrl>{QUrl(url)});
        QVERIFY(!openAfterCloser);
        QCOMPARE(kv::Links::opened().size(), 1); // the closing click opened nothing
    }

    // The online help item writes a page under the data home and opens it as a local file. The
    // test reads the file back and looks for one known section heading. The window is never shown
    // here.
    void helpOnlineOpensLocalPage() {
        ServiceFrm frm;
        frm.restoreSettings();
        ui(frm).HelpOnline->trigger();
        QCOMPARE(kv::Links::opened().size(), 1);
        const QUrl url = kv::Links::opened().first();
        QVERIFY(url.isLocalFile());
        QVERIFY(url.toLocalFile().startsWith(m_data.path()));
        QFile page(url.toLocalFile());
        QVERIFY(page.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(page.readAll())
                    .contains(QStringLiteral("<h2>5. Ввод периодов</h2>")));
    }
};

KV_TEST_MAIN(TestLangHelp)
#include "test_lang_help.moc"
