/*
 * Renders real controls offscreen and compares single pixels with palette roles to hold the
 * classic flat look. This covers a two-pixel sunken border on text boxes, raised buttons that
 * invert when held down, a dotted focus frame only on the focused button, and full painting
 * wherever a box declares itself opaque. Exact RGB comparisons make any rounding, smoothing or
 * colour blend fail. It also checks the toolbar overflow arrows, and that classic font names
 * resolve to their substitutes after the font warm-up.
 */
#include "common/controls.h"
#include "common/startup.h"
#include "common/testing/kvtest.h"
#include "common/window.h"

#include <QFontInfo>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

class TestStyle : public QObject {
    Q_OBJECT
private slots:
    void textBoxesAreSunkenPanels_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QSize>("size");
        // Boxes of one size share one drawing; each size must still get its own.
        QTest::newRow("typed into") << false << QSize(60, 20);
        QTest::newRow("same size again") << false << QSize(60, 20);
        QTest::newRow("wider") << false << QSize(77, 19);
        // A read-only box must draw the same sunken border and Base fill as an editable one.
        QTest::newRow("locked") << true << QSize(41, 19);
    }
    void textBoxesAreSunkenPanels() {
        QFETCH(bool, readOnly);
        QFETCH(QSize, size);
        kv::TextBox box;
        box.setReadOnly(readOnly);
        box.resize(size);
        const QImage img = box.grab().toImage();
        const QPalette& p = box.palette();
        const int w = img.width(), h = img.height();
        // The grab must match the requested size exactly, or the edge coordinates below would miss
        // the border.
        QCOMPARE(img.size(), size);
        // Shadow above and left, light below and right, two pixels deep.
        QCOMPARE(img.pixel(5, 0), p.color(QPalette::Dark).rgb());
        QCOMPARE(img.pixel(0, 5), p.color(QPalette::Dark).rgb());
        QCOMPARE(img.pixel(5, 1), p.color(QPalette::Shadow).rgb());
        QCOMPARE(img.pixel(1, 5), p.color(QPalette::Shadow).rgb());
        QCOMPARE(img.pixel(5, h - 1), p.color(QPalette::Light).rgb());
        QCOMPARE(img.pixel(w - 1, 5), p.color(QPalette::Light).rgb());
        QCOMPARE(img.pixel(5, h - 2), p.color(QPalette::Midlight).rgb());
        QCOMPARE(img.pixel(w - 2, 5), p.color(QPalette::Midlight).rgb());
        // Square corners: nothing rounded off or smoothed.
        QCOMPARE(img.pixel(0, 0), p.color(QPalette::Dark).rgb());
        QCOMPARE(img.pixel(w - 1, h - 1), p.color(QPalette::Light).rgb());
        // The box holds no text, so its centre shows only the Base fill.
        QCOMPARE(img.pixel(w / 2, h / 2), p.color(QPalette::Base).rgb());
    }
    // Rows name the palette roles for the outer and inner lines of the top-left and bottom-right
    // bevels. Holding the button down swaps light and shadow, and its inner bottom-right line then
    // takes the face colour Button.
    void buttonsAreRaisedAndPressIn_data() {
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("outerTopLeft");
        QTest::addColumn<int>("innerTopLeft");
        QTest::addColumn<int>("outerBottomRight");
        QTest::addColumn<int>("innerBottomRight");
        // clang-format off
        QTest::newRow("raised") << false << int(QPalette::Light) << int(QPalette::Midlight) << int(QPalette::Shadow) << int(QPalette::Dark);
        QTest::newRow("held down") << true << int(QPalette::Shadow) << int(QPalette::Dark) << int(QPalette::Light) << int(QPalette::Button);
        // clang-format on
    }
    void buttonsAreRaisedAndPressIn() {
        QFETCH(bool, down);
        QFETCH(int, outerTopLeft);
        QFETCH(int, innerTopLeft);
        QFETCH(int, outerBottomRight);
        QFETCH(int, innerBottomRight);
        QPushButton button(QStringLiteral("Печать"));
        button.resize(113, 21);
        button.setDown(down);
        const QImage img = button.grab().toImage();
        const QPalette& p = button.palette();
        const auto rgb = [&](int role) { return p.color(QPalette::ColorRole(role)).rgb(); };
        const int w = img.width(), h = img.height();
        // Sampling at offset 3 along each edge keeps clear of the corners, where the two bevels
        // meet.
        QCOMPARE(img.pixel(3, 0), rgb(outerTopLeft));
        QCOMPARE(img.pixel(0, 3), rgb(outerTopLeft));
        QCOMPARE(img.pixel(3, 1), rgb(innerTopLeft));
        QCOMPARE(img.pixel(3, h - 1), rgb(outerBottomRight));
        QCOMPARE(img.pixel(w - 1, 3), rgb(outerBottomRight));
        QCOMPARE(img.pixel(3, h - 2), rgb(innerBottomRight));
        // x = 3 lies past the two bevel lines and left of the centred caption, so it shows the
        // plain face.
        QCOMPARE(img.pixel(3, h / 2), p.color(QPalette::Button).rgb());
    }
    // The button with the focus shows a dotted frame inside its bevel; the others none.
    void focusedButtonShowsAFocusFrame() {
        QWidget window;
        window.resize(260, 40);
        auto* focused = new QPushButton(QStringLiteral("Ввести"), &window);
        auto* other = new QPushButton(QStringLiteral("Отмена"), &window);
        focused->setGeometry(5, 5, 113, 25);
        other->setGeometry(130, 5, 113, 25);
        window.show();
        // Focus only lands in an active window, so the test waits for activation rather than just
        // exposure.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        focused->setFocus();
        QTRY_VERIFY(focused->hasFocus());
        const QRgb caption = focused->palette().color(QPalette::ButtonText).rgb();
        // Caption-coloured pixels on the frame's line, four pixels inside each edge.
        const auto frameDots = [caption](QPushButton* b) {
            const QImage img = b->grab().toImage();
            int dots = 0;
            // Top and bottom lines run from x = 4 to width − 5. The side lines start at y = 5 and
            // stop before height − 5, so no corner pixel is counted twice.
            for (int x = 4; x < img.width() - 4; ++x)
                dots += (img.pixel(x, 4) == caption) + (img.pixel(x, img.height() - 5) == caption);
            for (int y = 5; y < img.height() - 5; ++y)
                dots += (img.pixel(4, y) == caption) + (img.pixel(img.width() - 5, y) == caption);
            return dots;
        };
        // On this 113 by 25 button the frame line is 2 × 105 + 2 × 15 = 240 pixels long, so more
        // than 100 caption pixels means a dotted frame is drawn. On failure the message shows the
        // count.
        QVERIFY2(frameDots(focused) > 100, qPrintable(QString::number(frameDots(focused))));
        QCOMPARE(frameDots(other), 0);
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        // Moving the focus must also clear the frame from the button that lost it, not only draw
        // it on the new one.
        QCOMPARE(frameDots(focused), 0);
        QVERIFY(frameDots(other) > 100);
    }
    // Without a frame no bevel is drawn, so the corners, the pixel beside one and the centre all
    // show Base.
    void frameLessBoxIsAllBase() {
        kv::TextBox box;
        box.setFrame(false);
        box.resize(60, 20);
        const QImage img = box.grab().toImage();
        for (const QPoint at : {QPoint(0, 0), QPoint(1, 1), QPoint(59, 19), QPoint(30, 10)})
            QCOMPARE(img.pixel(at), box.palette().color(QPalette::Base).rgb());
    }
    // A box that says it paints every pixel is repainted without the form beneath it: each
    // pixel must then really come from the box, or the screen keeps whatever was there.
    void opaqueBoxesCoverEveryPixel_data() {
        QTest::addColumn<QString>("styleName");
        QTest::addColumn<QColor>("face");
        QTest::addColumn<bool>("frame");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("opaque");
        const QColor white(Qt::white);
        // clang-format off
        QTest::newRow("classic") << QString() << white << true << QSize(60, 20) << true;
        QTest::newRow("classic, no frame") << QString() << white << false << QSize(60, 20) << true;
        QTest::newRow("too small for the panel") << QString() << white << true << QSize(4, 20) << false;
        QTest::newRow("see-through face") << QString() << QColor(255, 255, 255, 128) << true << QSize(60, 20) << false;
        QTest::newRow("rounded style") << QStringLiteral("Fusion") << white << true << QSize(60, 20) << false;
        // clang-format on
    }
    void opaqueBoxesCoverEveryPixel() {
        QFETCH(QString, styleName);
        QFETCH(QColor, face);
        QFETCH(bool, frame);
        QFETCH(QSize, size);
        QFETCH(bool, opaque);
        // Declared before the box, the created style outlives it, so it is deleted only after the
        // box stops using it.
        std::unique_ptr<QStyle> other(styleName.isEmpty() ? nullptr
                                                          : QStyleFactory::create(styleName));
        kv::TextBox box;
        if (other) box.setStyle(other.get());
        QPalette p = box.palette();
        p.setColor(QPalette::Base, face);
        box.setPalette(p);
        box.setFrame(frame);
        box.setText(QStringLiteral("01.02.1995"));
        box.resize(size);
        // The magenta fill marks every pixel the box leaves untouched.
        const QRgb marker = qRgb(255, 0, 255);
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(marker);
        // Without the background a window would paint first.
        box.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(box.testAttribute(Qt::WA_OpaquePaintEvent), opaque);
        // A box not claimed opaque may leave pixels to its background, so only its flag is
        // checked.
        if (!opaque) return;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                QVERIFY2(img.pixel(x, y) != marker,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
    void menuOverflowButtonHasAnArrow_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton);
    }
    void menuOverflowButtonHasAnArrow() {
        QFETCH(int, which);
        const QIcon icon = QApplication::style()->standardIcon(QStyle::StandardPixmap(which));
        QVERIFY(!icon.isNull());
        const QImage img = icon.pixmap(16, 16).toImage();
        int inked = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                inked += qAlpha(img.pixel(x, y)) > 128 ? 1 : 0;
        // At least seven solid pixels means an arrow is drawn. Fewer than half of the 16 by 16
        // pixels rules out a filled square.
        QVERIFY2(inked > 6, qPrintable(QString::number(inked)));
        QVERIFY(inked < 16 * 16 / 2);
    }
    void fontsResolveAfterTheWarmUp() {
        {
            kv::FontConfigWarmUp warm;
            warm.wait();
            warm.wait(); // a second wait and the destructor's are harmless
        }
        kv::FontConfigWarmUp unwaited; // the destructor waits
        // With the warm-up finished, a classic family name resolves to its substitute, and the
        // bold flag survives the mapping.
        const QFontInfo sans(kv::classicFont(QStringLiteral("MS Sans Serif"), 8.25));
        QCOMPARE(sans.family(), QStringLiteral("Liberation Sans"));
        const QFontInfo mono(kv::classicFont(QStringLiteral("Courier New"), 9.75, true));
        QCOMPARE(mono.family(), QStringLiteral("Liberation Mono"));
        QVERIFY(mono.bold());
    }
};

KV_TEST_MAIN(TestStyle)
#include "test_style.moc"
