/*
 * Checks the form's fixed layout: each test builds its own ServiceFrm, finds child widgets by
 * object name through findChild or the ui() view, and compares their geometry, fonts, texts,
 * visibility, menu actions and focus order with expected values. Expected rectangles are given in
 * twips and turned into pixels by kv::twipsToPixelsX/Y through the local twips helper, so they
 * follow whatever scale those functions apply. Each _data slot fills a table whose rows the slot
 * of the same name fetches one at a time. No state is shared between tests.
 */
#include "common/controls.h"
#include "common/testing/kvtest.h"
#include "common/window.h"
#include "formview.h"
#include "kavelta/window/servicefrm.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using kavelta::ServiceFrm;

namespace {
// Each of the four values is converted on its own, so width and height are rounded separately from
// left and top. For example, twips(360, 210, 1150, 285) gives QRect(twipsToPixelsX(360),
// twipsToPixelsY(210), twipsToPixelsX(1150), twipsToPixelsY(285)).
QRect twips(int l, int t, int w, int h) {
    return QRect(kv::twipsToPixelsX(l), kv::twipsToPixelsY(t), kv::twipsToPixelsX(w),
                 kv::twipsToPixelsY(h));
}
} // namespace

class TestServiceFrmLayout : public QObject {
    Q_OBJECT
private slots:
    // Rows sample boxes from the top, middle and bottom of the grid. The number in parentheses is
    // part of the object name that findChild matches. In these rows the Text4 and Text5 boxes are
    // the locked ones, and Text5(1) expects a limit of 0.
    void gridControlsAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("locked");
        QTest::newRow("Text1(0)") << "Text1(0)" << twips(360, 210, 1150, 285) << 10 << false;
        QTest::newRow("Text2(5)") << "Text2(5)" << twips(1800, 1860, 1150, 285) << 10 << false;
        QTest::newRow("Text3(29)") << "Text3(29)" << twips(3300, 9780, 615, 285) << 4 << false;
        QTest::newRow("Text5(1)") << "Text5(1)" << twips(4200, 540, 975, 285) << 0 << true;
        QTest::newRow("Text4(29)") << "Text4(29)" << twips(5280, 9780, 975, 285) << 8 << true;
    }
    void gridControlsAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(int, limit);
        QFETCH(bool, locked);
        ServiceFrm frm;
        // findChild searches the whole tree, so the box need not be a direct child of the form. A
        // null result stops the row at the QVERIFY, before any dereference.
        auto* box = frm.findChild<kv::TextBox*>(name);
        QVERIFY(box);
        QCOMPARE(box->geometry(), rect);
        QCOMPARE(box->limit(), limit);
        QCOMPARE(box->locked(), locked);
        // Every grid box sampled here must carry the bold font.
        QVERIFY(box->font().bold());
    }

    // Each row's number stands left of its start date and its note button right of its
    // lengths, both level with the row; rows follow one another down the grid.
    void rowNumbersAndNoteButtonsBesideTheirRows() {
        ServiceFrm frm;
        const auto view = ui(frm);
        // Walks each row up to kavelta::kRows, using the parallel ui() arrays for start date,
        // number label, note label and lengths.
        for (size_t i = 0; i < size_t(kavelta::kRows); ++i) {
            const QRect start = view.Text1[i]->geometry(), number = view.Label8[i]->geometry(),
                        note = view.Label5[i]->geometry(), lengths = view.Text4[i]->geometry();
            // The label shows the index plus one, so row 0 reads "1".
            QCOMPARE(view.Label8[i]->text(), QString::number(i + 1));
            QCOMPARE(view.Label5[i]->text(), QStringLiteral("Примечание"));
            QVERIFY2(number.right() < start.left(), qPrintable(QString::number(i)));
            // The number may hang up to two pixels below the start box, but not above it.
            QVERIFY2(number.top() >= start.top() && number.bottom() <= start.bottom() + 2,
                     qPrintable(QString::number(i)));
            QCOMPARE(note.top(), start.top());
            // The note must clear both Text4 and Text5 of the same row, whichever of them reaches
            // further right.
            QVERIFY(note.left() > qMax(lengths.right(), view.Text5[i]->geometry().right()));
            if (i > 0) QVERIFY(start.top() > view.Text1[i - 1]->geometry().bottom());
        }
    }

    // No two controls of the client area overlap, and each lies wholly inside it.
    void controlsApartAndInsideTheClientArea() {
        ServiceFrm frm;
        // The test needs a child widget named "client"; without one, the QVERIFY ends the test.
        const QWidget* client = frm.findChild<QWidget*>(QStringLiteral("client"));
        QVERIFY(client);
        QList<QWidget*> controls;
        // Only direct children are compared, so the inner parts of a compound control are not
        // counted as overlaps. Children that are windows in their own right are skipped.
        for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isWindow()) controls << w;
        // Requiring more than five controls per row proves the grid was built, so the overlap loop
        // cannot pass on an empty list.
        QVERIFY(controls.size() > 5 * kavelta::kRows);
        // Each unordered pair is checked once, since b starts after a. Geometry is in the client's
        // coordinates, which is why client->rect() is the bound.
        for (qsizetype a = 0; a < controls.size(); ++a) {
            const QRect r = controls[a]->geometry();
            QVERIFY2(client->rect().contains(r), qPrintable(controls[a]->objectName()));
            for (qsizetype b = a + 1; b < controls.size(); ++b)
                QVERIFY2(!r.intersects(controls[b]->geometry()),
                         qPrintable(controls[a]->objectName() + u' ' + controls[b]->objectName()));
        }
    }

    void fixedControls() {
        ServiceFrm frm;
        // The text holds \r\n breaks between its parts and ends with one.
        QCOMPARE(ui(frm).Text7->text(), QStringLiteral("00 лет 00 \r\nмесяцев 00 \r\nдней\r\n"));
        QCOMPARE(ui(frm).Text8->text(), QStringLiteral("00-00-00"));
        QCOMPARE(ui(frm).Text9->text(), QStringLiteral("00-00-00"));
        // isVisibleTo(&frm) judges visibility relative to the form, so the check works even though
        // the form is never shown.
        for (QWidget* hidden :
             {static_cast<QWidget*>(ui(frm).Text7), static_cast<QWidget*>(ui(frm).Text8),
              static_cast<QWidget*>(ui(frm).Text9), static_cast<QWidget*>(ui(frm).Label6[0]),
              static_cast<QWidget*>(ui(frm).Label6[1]), static_cast<QWidget*>(ui(frm).Label9[0]),
              static_cast<QWidget*>(ui(frm).Label9[1])})
            QVERIFY(!hidden->isVisibleTo(&frm));
        QCOMPARE(ui(frm).Command1->geometry(), twips(7740, 8220, 1695, 315));
        QCOMPARE(ui(frm).Command4->text(), QStringLiteral("Печать"));
        QVERIFY(!ui(frm).Command1->font().bold()); // buttons keep the plain font, the grid is bold
        QVERIFY(!ui(frm).Label8[0]->font().bold());
        // Unlike the row numbers, the note labels share the grid's bold font.
        QVERIFY(ui(frm).Label5[0]->font().bold());
        QCOMPARE(ui(frm).Text6->geometry(), twips(7680, 600, 1935, 1215));
        QCOMPARE(ui(frm).Label1->x(), kv::twipsToPixelsX(240));
        QCOMPARE(ui(frm).Label7->text(), QStringLiteral("Фамилия, Имя, Отчество"));
    }

    // The grid's boxes draw their texts unshaped, which is quicker; it must not show. Words
    // elsewhere keep their kerning.
    void gridTextsLookTheSameUnshaped_data() {
        // Dates, decimals with point and comma, lengths, an asterisk and a Cyrillic word.
        QTest::addColumn<QString>("text");
        for (const char* t :
             {"10.03.1950", "05.12.1973", "1.25", "0,5", "01-00-23", "99-11-29", "*", "Иванов"})
            QTest::newRow(t) << QString::fromUtf8(t);
    }
    // Renders the same text in a grid box and in a twin box that differs only in style strategy,
    // then compares the pixel images. The twin copies font, alignment and size and gets zero text
    // margins, so the comparison holds only if the grid box lays out its text the same way.
    void gridTextsLookTheSameUnshaped() {
        QFETCH(QString, text);
        ServiceFrm frm;
        kv::TextBox* unshaped = ui(frm).Text4[3];
        QCOMPARE(unshaped->font().styleStrategy(), QFont::PreferNoShaping);
        kv::TextBox shaped;
        QFont f = unshaped->font();
        f.setStyleStrategy(QFont::PreferDefault);
        shaped.setFont(f);
        shaped.setAlignment(unshaped->alignment());
        shaped.setTextMargins(0, 0, 0, 0);
        shaped.resize(unshaped->size());
        unshaped->setText(text);
        shaped.setText(text);
        // grab() paints each widget offscreen, so neither window has to be shown.
        QCOMPARE(unshaped->grab().toImage(), shaped.grab().toImage());
        for (QWidget* words :
             {static_cast<QWidget*>(ui(frm).Label4[0]), static_cast<QWidget*>(ui(frm).Label5[0]),
              static_cast<QWidget*>(ui(frm).Text7), static_cast<QWidget*>(ui(frm).Command1)})
            QCOMPARE(words->font().styleStrategy(), QFont::PreferDefault);
    }

    // A caption passes if its label is at least as wide as its size hint or if it wraps its words.
    void captionsFitTheirLabels() {
        ServiceFrm frm;
        for (QLabel* l :
             {ui(frm).Label1, ui(frm).Label2, ui(frm).Label3, ui(frm).Label4[0], ui(frm).Label7})
            QVERIFY2(l->width() >= l->sizeHint().width() || l->wordWrap(),
                     qPrintable(l->objectName()));
    }

    // An empty shortcut means no key sequence. QKeySequence::toString gives the portable form such
    // as "Ctrl+N". The checked column is the state of a freshly built form, before
    // restoreSettings.
    void menu_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("checked");
        // clang-format off
        QTest::newRow("NewSchet") << "NewSchet" << "&Новый расчет" << "Ctrl+N" << false;
        QTest::newRow("SaveFile") << "SaveFile" << "&Сохранить данные" << "Ctrl+S" << false;
        QTest::newRow("OpenFile") << "OpenFile" << "&Загрузить данные" << "Ctrl+O" << false;
        QTest::newRow("Raschet") << "Raschet" << "Выполнить &расчет" << "" << false;
        QTest::newRow("gragd") << "gragd" << "Гражданское учреждение" << "" << true;
        QTest::newRow("Monit600") << "Monit600" << "Другое" << "" << true;
        QTest::newRow("kof05") << "kof05" << "Считать 0.5 - коэф. учебы" << "" << true;
        QTest::newRow("SelPeriod") << "SelPeriod" << "Вво&д периодов" << "Ctrl+P" << true;
        QTest::newRow("SelInterval") << "SelInterval" << "Ввод &интервалов" << "Ctrl+I" << false;
        QTest::newRow("TekData") << "TekData" << "Текущая дата" << "Ctrl+D" << false;
        QTest::newRow("MyContestHelp") << "MyContestHelp" << "П&омощь" << "F1" << false;
        QTest::newRow("MyAbout") << "MyAbout" << "О про&грамме" << "Ctrl+H" << false;
        QTest::newRow("Exit1") << "Exit1" << "&Выход" << "" << false;
        // clang-format on
    }
    void menu() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, checked);
        ServiceFrm frm;
        // Actions are found by object name anywhere under the form.
        auto* a = frm.findChild<QAction*>(name);
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->shortcut().toString(), shortcut);
        QCOMPARE(a->isChecked(), checked);
    }

    // Top-level order includes Exit1 as a menu-bar action of its own. The Monit submenu is hidden
    // and disabled, yet it still holds its place among Option1's actions.
    void menuOrderAndHiddenMonitor() {
        ServiceFrm frm;
        QStringList top;
        for (QAction* a : frm.menuBar()->actions())
            top << a->objectName();
        QCOMPARE(top, QStringList({"MyFile", "SelectArboiten", "EditStr", "StartPrint", "MyHelp",
                                   "Exit1"}));
        QVERIFY(!ui(frm).Monit->menuAction()->isVisible());
        QVERIFY(!ui(frm).Monit->menuAction()->isEnabled());
        QStringList options;
        for (QAction* a : ui(frm).Option1->actions())
            options << a->objectName();
        QCOMPARE(options, QStringList({"tippredpr", "Monit", "kof05", "dayout", "CountMethod"}));
    }

    // The expected tab order is: the start, end and coefficient boxes for rows 0 to 20, then their
    // Text4 boxes, then Text6, then their Text5 boxes, then the fixed fields and buttons, then
    // rows 21 to 29 each starting with Text5, and finally Command3 and Text9.
    void tabOrder() {
        ServiceFrm frm;
        QList<QWidget*> expected;
        for (size_t i = 0; i < 21; ++i)
            expected << ui(frm).Text1[i] << ui(frm).Text2[i] << ui(frm).Text3[i];
        for (size_t i = 0; i < 21; ++i)
            expected << ui(frm).Text4[i];
        expected << ui(frm).Text6;
        for (size_t i = 0; i < 21; ++i)
            expected << ui(frm).Text5[i];
        expected << ui(frm).Text7 << ui(frm).Text8 << ui(frm).Command1 << ui(frm).Command2
                 << ui(frm).Command4;
        for (size_t i = 21; i < 30; ++i)
            expected << ui(frm).Text5[i] << ui(frm).Text1[i] << ui(frm).Text2[i] << ui(frm).Text3[i]
                     << ui(frm).Text4[i];
        expected << ui(frm).Command3 << ui(frm).Text9;
        // Each adjacent pair of the expected list is checked, from a widget to the next one in the
        // focus chain that can take Tab focus.
        for (qsizetype k = 0; k + 1 < expected.size(); ++k) {
            QWidget* next = expected[k]->nextInFocusChain();
            // Skip a text box's own viewport and the labels, which never take the focus.
            while (expected[k]->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus))
                next = next->nextInFocusChain();
            QCOMPARE(next, expected[k + 1]);
        }
    }
};

KV_TEST_MAIN(TestServiceFrmLayout)
#include "test_servicefrm_layout.moc"
