/*
 * Tests the interval window's animated picture, its help button and the About window it opens.
 * Most tests build the window through WindowDriver, which stops the animation timer, so each frame
 * change happens only when a test emits the timer's timeout itself. The picture is eleven labels
 * named "Image1(0)" to "Image1(10)", of which one is visible at a time. The About window is
 * reached through the form's aboutWindow(), which reads null once the window has been closed and
 * deleted.
 */
#include "windowdriver.h"

#include "sekundor/aboutwindow.h"

#include "common/contacts.h"
#include "common/testing/accessnames.h"
#include "common/testing/kvtest.h"
#include "common/window.h"

using sektest::WindowDriver;

namespace {

// Collects the indices of the frame labels that are visible now. An index whose label cannot be
// found is left out rather than failing.
QList<int> visibleFrames(const sek::IntervalWindow& form) {
    QList<int> out;
    for (int i = 0; i < 11; ++i) {
        auto* frame = form.findChild<QLabel*>(QStringLiteral("Image1(%1)").arg(i));
        if (frame && frame->isVisible()) out << i;
    }
    return out;
}

// Converts the frame's pixmap to an image so that frames can be compared pixel by pixel.
QImage frameImage(const sek::IntervalWindow& form, int i) {
    return form.findChild<QLabel*>(QStringLiteral("Image1(%1)").arg(i))->pixmap().toImage();
}

// What the timer does when its interval has passed.
void tick(QTimer* timer) {
    // Emitting the signal directly runs the connected slots at once, even though the driver
    // stopped the timer. The check fails if the timer has no such signal.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

// A bool adds as 0 or 1, so n counts the visible top-level widgets named "about".
int aboutWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->objectName() == QStringLiteral("about") && w->isVisible();
    return n;
}

// QTRY_VERIFY polls while running the event loop, so a deletion scheduled by close() can take
// place before the pointer is checked.
void closeAbout(sek::IntervalWindow& form) {
    if (sek::AboutWindow* about = form.aboutWindow()) about->close();
    QTRY_VERIFY(!form.aboutWindow()); // deleted when closed
}

} // namespace

class TestIntervalWindowPicture : public QObject {
    Q_OBJECT
private slots:
    // This test builds the form without the driver, so the timer is still as the constructor left
    // it: running every 250 ms.
    void timerRunsFromStart() {
        sek::IntervalWindow form;
        auto* timer = form.findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 250);
    }

    // Frame 0 shows first, and each tick moves on by one, wrapping after 10. Tick 11 therefore
    // shows 0, tick 22 shows 0 again and tick 23 shows 1. After every tick exactly one frame is
    // visible, and it matches frameIndex().
    void framesFollowInIndexOrder() {
        WindowDriver d;
        QVERIFY(d.ok);
        QCOMPARE(visibleFrames(*d.form), QList<int>({0}));
        QList<int> order;
        for (int t = 1; t <= 23; ++t) {
            tick(d.timer());
            const QList<int> shown = visibleFrames(*d.form);
            QCOMPARE(shown.size(), 1);
            QCOMPARE(d.form->frameIndex(), shown.first());
            order << shown.first();
        }
        QCOMPARE(order, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9,  10, 0, 1,
                                    2, 3, 4, 5, 6, 7, 8, 9, 10, 0,  1}));
    }

    // Three pictures: the mouth opens and shuts for seven ticks and rests for four.
    void framesShowThreePictures() {
        WindowDriver d;
        QVERIFY(d.ok);
        // Each group lists the frames that carry the same image. Each group's picture must be
        // 19x24 with alpha and must differ from the pictures of the groups before it.
        const QList<QList<int>> groups = {{0, 8, 9, 10}, {1, 3, 5, 7}, {2, 4, 6}};
        QList<QImage> looks;
        for (const QList<int>& group : groups) {
            const QImage first = frameImage(*d.form, group.first());
            QCOMPARE(first.size(), QSize(19, 24));
            QVERIFY(first.hasAlphaChannel());
            QCOMPARE(qAlpha(first.pixel(0, first.height() - 1)), 0); // transparent corner
            for (int i : group)
                QCOMPARE(frameImage(*d.form, i), first);
            for (const QImage& other : looks)
                QVERIFY(other != first);
            looks << first;
        }
    }

    // Command2 and the picture both lead to a single About window. While it is open, further
    // clicks hand back the same object instead of a second window.
    void helpButtonAndPictureShowOneAboutWindow() {
        WindowDriver d;
        QVERIFY(d.ok);
        QVERIFY(!d.form->aboutWindow());
        d.click(d.button("Command2"));
        // The QPointer turns null when the window is deleted, which the check after closeAbout
        // relies on.
        QPointer<sek::AboutWindow> about = d.form->aboutWindow();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
        QCOMPARE(aboutWindows(), 1);

        // Two ticks move the picture from frame 0 to frame 2, so the frame clicked below is the
        // visible one.
        tick(d.timer());
        tick(d.timer());
        auto* frame = d.form->findChild<kv::ClickLabel*>(QStringLiteral("Image1(2)"));
        QVERIFY(frame->isVisible());
        d.click(frame);
        QCOMPARE(d.form->aboutWindow(), about.data());
        d.click(d.button("Command2"));
        QCOMPARE(d.form->aboutWindow(), about.data());
        QCOMPARE(aboutWindows(), 1);
        // The main window stays usable beside it.
        d.click(d.button("Command1"));
        QCOMPARE(d.output(0)->text(), QStringLiteral("1198285215"));

        closeAbout(*d.form);
        QVERIFY(!about);
        // The timer is still stopped, so frame 2 is still the visible frame. Clicking it after the
        // close builds a new About window.
        d.click(d.form->findChild<kv::ClickLabel*>(QStringLiteral("Image1(2)")));
        QVERIFY(d.form->aboutWindow());
        QCOMPARE(aboutWindows(), 1);
        closeAbout(*d.form);
    }

    // The picture and the two links of the About window each have a name a screen reader says.
    void aboutLinksHaveSpokenNames() {
        sek::AboutWindow about;
        // Maps each control's object name to the name that the accessibility layer reports for it.
        const QMap<QString, QString> names = kv::testing::spokenControlNames(&about);
        QCOMPARE(names.value("Picture2"), QStringLiteral("Сайт автора"));
        QCOMPARE(names.value("Label6"), kv::shownAddress(kv::sekundorContacts().webPage));
        QCOMPARE(names.value("Label7"), kv::sekundorContacts().mail);
    }

    // Each row's key is handed to WindowDriver::type, which turns a braced name into the Qt key.
    void spaceOrEnterOnHelpAfterTab_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("Space") << "{Space}";
        QTest::newRow("Enter") << "{Enter}";
    }
    void spaceOrEnterOnHelpAfterTab() {
        QFETCH(QString, key);
        WindowDriver d;
        QVERIFY(d.ok);
        // Focus starts on Command1, so a single Tab has to land on Command2 for the key to act on
        // the help button.
        QVERIFY(kv::moveFocus(d.button("Command1")));
        WindowDriver::type(QStringLiteral("{Tab}"));
        QCOMPARE(WindowDriver::focusName(), QStringLiteral("Command2"));
        WindowDriver::type(key);
        QVERIFY(d.form->aboutWindow());
        QCOMPARE(aboutWindows(), 1);
        closeAbout(*d.form);
    }

    void aboutWindowContent() {
        sek::AboutWindow about;
        QCOMPARE(about.windowTitle(), kv::sekundorContacts().author);
        QVERIFY(about.windowFlags() & Qt::Tool); // not in the task bar
        QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
        // Looks up a label by object name. A name with no such label would dereference null.
        auto text = [&](const char* name) {
            return about.findChild<QLabel*>(QString::fromLatin1(name))->text();
        };
        QCOMPARE(text("Label3"), QStringLiteral("При тестировании программ мне необходимо было "
                                                "вычислять количество секунд, минут, часов, "
                                                "дней между двумя датами. "));
        QCOMPARE(text("Label1"), QStringLiteral("Выполнять это вручную если не очень трудно, то "
                                                "довольно долго и трудоёмко. "));
        QCOMPARE(text("Label2"), QStringLiteral("Данная программа снимает эту проблему."));
        QCOMPARE(text("Label5"),
                 QStringLiteral("Отзывы, свои предложения по созданию новых программ, а также "
                                "заказы на пересылку бесплатных программ по электронной почте "
                                "( для пользователей ведомственных серверов ) присылайте на"));
        QCOMPARE(text("Label4"), QStringLiteral("Сайт автора "));
        QCOMPARE(text("Label7"), kv::sekundorContacts().mail);
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Label7"))->toolTip(),
                 QStringLiteral(" Только без мата !!! "));
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Label6"))->toolTip(),
                 QStringLiteral("  Документация для школ, бесплатные компьютерные программы для "
                                "школ и не только ... "));
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Picture2"))->toolTip(),
                 kv::sekundorContacts().messenger);
    }

    // Every click opens one more window of the browser or the mail program.
    void linksOpenEveryTime() {
        // Links::opened() lists the URLs in click order. Clearing it first leaves only this test's
        // clicks. The repeated Label6 shows that a link opens again on every click.
        kv::Links::clear();
        sek::AboutWindow about;
        about.show();
        const QUrl web = kv::sekundorContacts().webPage;
        const QUrl mail(QStringLiteral("mailto:") + kv::sekundorContacts().mail);
        QVERIFY(web.host().endsWith(QStringLiteral("example.org")));
        QVERIFY(mail.path().endsWith(QStringLiteral("@example.org")));
        for (const char* name : {"Label6", "Picture2", "Label7", "Label6"})
            QTest::mouseClick(about.findChild<QWidget*>(QString::fromLatin1(name)), Qt::LeftButton);
        QCOMPARE(kv::Links::opened(), QList<QUrl>({web, web, mail, web}));
    }

    // The desktop's fonts are wider than the ones the windows were laid out for: every text
    // must still show whole.
    void textsShowWhole() {
        WindowDriver d;
        QVERIFY(d.ok);
        // The longest text an output can hold is set before measuring, so the widest case is the
        // one checked.
        d.output(3)->setText(QStringLiteral("-24856:21:00:00")); // the widest output
        sek::AboutWindow about;
        QList<QLabel*> labels = d.form->findChildren<QLabel*>() + about.findChildren<QLabel*>();
        for (QLabel* label : labels) {
            // Labels with no text, such as the picture frames, have nothing to measure.
            if (label->text().isEmpty()) continue;
            const QWidget* window = label->window();
            QVERIFY2(window->rect().contains(label->geometry()), qPrintable(label->objectName()));
            const int room = label->contentsRect().width();
            // A wrapped label must be tall enough for the height its text needs at its current
            // width. A single-line label must be wide enough for the text's advance.
            if (label->wordWrap()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(label->objectName()));
            } else {
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= room,
                         qPrintable(label->objectName()));
            }
        }
    }

    // The About window has no owner: it stays when the main window closes.
    void aboutOutlivesTheMainWindow() {
        // The pointer lives outside the block, so it outlasts the driver. Leaving the block
        // destroys the form while the About window stays open.
        QPointer<sek::AboutWindow> about;
        {
            WindowDriver d;
            QVERIFY(d.ok);
            d.click(d.button("Command2"));
            about = d.form->aboutWindow();
            d.form->close();
        }
        QVERIFY(about);
        QVERIFY(about->isVisible());
        // With WA_QuitOnClose set, this window alone keeps the application from quitting after the
        // main window is gone.
        QVERIFY(about->testAttribute(Qt::WA_QuitOnClose));
        about->close();
        QTRY_VERIFY(!about);
    }
};

KV_TEST_MAIN(TestIntervalWindowPicture)
#include "test_intervalwindow_picture.moc"
