/*
 * Checks the help text and what is built from it: its line endings, size and line width, the order
 * of its numbered sections, phrases it must contain, its conversion to an HTML page and where that
 * page is written, the half-to-even pixel rounding, the drawn icons and cursor, and the contact
 * addresses. Most text tests start from helpText() and split or flatten it on CRLF.
 * helpPageIsWrittenLocally depends on initTestCase having pointed XDG_DATA_HOME at the temporary
 * folder, which QtTest does by running initTestCase before every other test slot.
 */
#include "common/contacts.h"
#include "common/testing/kvtest.h"
#include "kavelta/help/helptext.h"
#include "kavelta/help/pictures.h"
#include "kavelta/help/placement.h"

#include <QFile>
#include <QRegularExpression>

using namespace kavelta::help;

// m_data lives as long as the test object, so the folder set in initTestCase stays in place for
// every test and is removed with the object.
class TestLangHelpText : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;

private slots:
    void initTestCase() {
        // The help page goes to the user's data folder: keep it inside the test's own.
        QVERIFY(m_data.isValid());
        // Set before any test calls writeHelpPage, so the data location resolves under the
        // temporary folder; helpPageIsWrittenLocally then expects the page at kavelta/help.html
        // inside it.
        qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
    }

    void textHasItsShape() {
        const QString text = helpText();
        // The text must use CRLF line breaks throughout: it must end with one, and the expression
        // matches an LF preceded by anything but CR, so "a\nb" fails while "a\r\nb" passes.
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("[^\\r]\\n"))));
        // About 7,800 characters as first written; each window added since has its line in
        // the menu section, so the text may grow by that much and no more.
        QVERIFY2(text.size() > 7400 && text.size() < 9500,
                 qPrintable(QString::number(text.size())));
        // Because the text ends with CRLF, the last entry of the split is empty, and it passes the
        // 85-character limit.
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        for (const QString& line : lines)
            QVERIFY2(line.size() <= 85, qPrintable(line));
    }

    void sectionsInOrder() {
        const QStringList lines = helpText().split(QStringLiteral("\r\n"));
        const QStringList expected = {
            QStringLiteral("1. Назначение программы"), QStringLiteral("2. Как ведется счет"),
            QStringLiteral("3. Системные требования"), QStringLiteral("4. Правила работы"),
            QStringLiteral("5. Ввод периодов"),        QStringLiteral("6. Ввод интервалов"),
            QStringLiteral("7. Пункты меню")};
        // at starts at -1 so the first heading may sit at index 0; indexOf gives -1 for a missing
        // heading, which never exceeds at, so a missing heading fails as surely as one out of
        // order.
        qsizetype at = -1;
        for (const QString& heading : expected) {
            const qsizetype found = lines.indexOf(heading);
            QVERIFY2(found > at, qPrintable(heading));
            // A heading stands between empty lines.
            QVERIFY(lines.value(found - 1).isEmpty() && lines.value(found + 1).isEmpty());
            at = found;
        }
    }

    // The text describes this program's own behaviour where it differs from older habits.
    void describesTheProgramsOwnBehaviour_data() {
        // Each row is a phrase that must appear in the text once its wrapped lines are joined;
        // several rows quote a menu item together with its shortcut keys.
        QTest::addColumn<QString>("phrase");
        QTest::newRow("insert over all rows") << QStringLiteral("действует на все 30 строк");
        QTest::newRow("insert refuses") << QStringLiteral("строка не вставляется");
        QTest::newRow("safe save") << QStringLiteral("только когда запись закончена");
        QTest::newRow("line breaks") << QStringLiteral("\"~~\"");
        QTest::newRow("code page") << QStringLiteral("Windows-1251");
        QTest::newRow("three-digit years") << QStringLiteral("входит в итоги целиком");
        QTest::newRow("net total") << QStringLiteral("при любом числе лет");
        QTest::newRow("30-day months") << QStringLiteral("360 дней");
        // clang-format off
        QTest::newRow("undo") << QStringLiteral("\"Отменить\" (\"Ctrl\" + \"Z\")");
        QTest::newRow("redo") << QStringLiteral("(\"Ctrl\" + \"Y\", \"Ctrl\" + \"Shift\" + \"Z\")");
        QTest::newRow("record check") << QStringLiteral("\"Проверить записи\" (\"Ctrl\" + \"R\")");
        QTest::newRow("copy") << QStringLiteral("\"Копировать расчет\" (\"Ctrl\" + \"Shift\" + \"C\")");
        QTest::newRow("service dates") << QStringLiteral("\"Стаж на дату\" (\"Ctrl\" + \"Shift\" + \"D\")");
        QTest::newRow("paste periods") << QStringLiteral("\"Вставить периоды\" (\"Ctrl\" + \"Shift\" + \"V\")");
        QTest::newRow("tables and picture") << QStringLiteral("\"Сохранить как таблицу...\" пишет расчет в .csv или .xlsx, \"Сохранить рисунок...\"");
        QTest::newRow("preview") << QStringLiteral("\"Предварительный просмотр\"");
        QTest::newRow("PDF") << QStringLiteral("\"Сохранить отчет в PDF\"");
        QTest::newRow("Esc closes help") << QStringLiteral("Esc или двойной щелчок по тексту закрывает окно");
        QTest::newRow("totals kept by a language switch") << QStringLiteral("итоги при этом не меняются");
        // clang-format on
    }
    void describesTheProgramsOwnBehaviour() {
        QFETCH(QString, phrase);
        QString flat = helpText();
        // Continuation lines begin with CRLF and two spaces, so that sequence is replaced first by
        // a single space; replacing bare CRLF first would leave three spaces and miss phrases that
        // wrap there. For example "на все\r\n  30 строк" becomes "на все 30 строк".
        flat.replace(QStringLiteral("\r\n  "), QStringLiteral(" "));
        flat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        QVERIFY2(flat.contains(phrase), qPrintable(phrase));
    }

    // The totals keep their figures through a language switch; the text no longer says
    // otherwise.
    void noZeroTotalsAfterLanguageSwitch() {
        QVERIFY(!helpText().contains(QStringLiteral("00-00-00")));
    }

    void htmlPage() {
        // The sample covers each rule the converter is checked for: the first line becomes the
        // title, a numbered line between empty lines becomes an h2, consecutive lines join into
        // one paragraph with < and > escaped, and lines starting with "- " become list items, with
        // a two-space continuation line joined onto its item.
        const QString html =
            helpHtml(QStringLiteral("Заголовок\r\n\r\n1. Раздел\r\n\r\nПервая строка\r\n"
                                    "вторая <строка>\r\n\r\nСписок:\r\n- один\r\n"
                                    "  дальше\r\n- два\r\n"));
        QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        QVERIFY(html.contains(QStringLiteral("<title>Заголовок</title>")));
        QVERIFY(html.contains(QStringLiteral("<h2>1. Раздел</h2>")));
        QVERIFY(html.contains(QStringLiteral("<p>Первая строка вторая &lt;строка&gt;</p>")));
        QVERIFY(html.contains(
            QStringLiteral("<p>Список:</p>\n<ul>\n<li>один дальше</li>\n<li>два</li>")));
    }

    void helpPageIsWrittenLocally() {
        // writeHelpPage returns the path it wrote; with XDG_DATA_HOME set in initTestCase, that
        // path must be kavelta/help.html under the temporary folder.
        const QString path = writeHelpPage();
        QCOMPARE(path, m_data.filePath(QStringLiteral("kavelta/help.html")));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file is read as UTF-8 and checked for the last section heading and a phrase from the
        // body, so the page must carry the real help text through to its last section.
        const QString page = QString::fromUtf8(f.readAll());
        QVERIFY(page.contains(QStringLiteral("<h2>7. Пункты меню</h2>")));
        QVERIFY(page.contains(QStringLiteral("Windows-1251")));
    }

    void roundingHalvesToEven_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("perPixel");
        QTest::addColumn<int>("pixels");
        // 6975 / 15 and 6330 / 15 divide exactly to 465 and 422; the last two rows, 52 / 6 ≈ 8.67
        // and 7 / 15 ≈ 0.47, lie off the half and round to the nearest whole number.
        QTest::newRow("About width") << 6975 << 15 << 465;
        QTest::newRow("About height") << 6330 << 15 << 422;
        QTest::newRow("half down to even") << 45 << 6 << 8;  // 7.5 -> 8
        QTest::newRow("half to even below") << 51 << 6 << 8; // 8.5 -> 8
        QTest::newRow("above half") << 52 << 6 << 9;
        QTest::newRow("below half") << 7 << 15 << 0;
    }
    void roundingHalvesToEven() {
        QFETCH(int, twips);
        QFETCH(int, perPixel);
        QFETCH(int, pixels);
        QCOMPARE(twipsToPixelsEven(twips, perPixel), pixels);
    }

    // The pictures are drawn by the program: each has ink on it, not only a blank canvas.
    void picturesAreDrawn() {
        // inked scans the pixels and succeeds on the first one with non-zero alpha, so an image of
        // nothing but fully transparent pixels fails.
        auto inked = [](const QImage& img) {
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qAlpha(img.pixel(x, y)) > 0) return true;
            return false;
        };
        for (const QIcon& icon : {helpIcon(), hotKeysIcon(), aboutIcon()}) {
            QVERIFY(!icon.isNull());
            // Each icon is rendered at 32x32 pixels, and that rendering must carry ink.
            QVERIFY(inked(icon.pixmap(32, 32).toImage()));
        }
        QCOMPARE(banner().size(), QSize(116, 40));
        QVERIFY(inked(banner().toImage()));
        // The link cursor must be a bitmap cursor whose hot spot is at (12, 2); its image is then
        // sampled at (12, 4), two rows below the hot spot, which must have some alpha, and at (1,
        // 1), which must have none.
        const QCursor hand = linkCursor();
        QCOMPARE(hand.shape(), Qt::BitmapCursor);
        QCOMPARE(hand.hotSpot(), QPoint(12, 2));
        const QImage img = hand.pixmap().toImage();
        QVERIFY(qAlpha(img.pixel(12, 4)) > 0); // the fingertip lies under the hot spot
        QCOMPARE(qAlpha(img.pixel(1, 1)), 0);
    }

    void contactsUseReservedDomain() {
        const kv::Contacts& c = kv::kaveltaContacts();
        // The web page host, the makers' site host and the mail address must all lie under the
        // reserved example domain, and shownAddress must reduce a URL with a scheme and a trailing
        // slash to its host alone.
        QVERIFY(c.webPage.host().endsWith(QStringLiteral("example.org")));
        QVERIFY(c.makersSite.host().endsWith(QStringLiteral("example.org")));
        QVERIFY(c.mail.endsWith(QStringLiteral("@example.org")));
        QCOMPARE(kv::shownAddress(QUrl(QStringLiteral("https://kavelta.example.org/"))),
                 QStringLiteral("kavelta.example.org"));
    }
};

KV_TEST_MAIN(TestLangHelpText)
#include "test_lang_helptext.moc"
