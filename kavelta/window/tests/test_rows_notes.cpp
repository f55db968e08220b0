/*
 * Checks how the main window's grid moves rows on insert and delete, how a row's note button is
 * coloured, and how the note dialog looks, where it opens and what it saves. fill() writes fixture
 * rows into the Text1–Text3 boxes and the calculation's notes. An action or button then runs, and
 * grid() reads every row back as "start|end|coefficient|note". That list is compared with
 * expected(), which rowsAfter() builds from a map of which fixture row should now sit in each row.
 * Dialog tests go through withNoteDialog(), which queues its checks before the dialog is opened,
 * because the dialog is modal and opening it does not return until it closes.
 */
#include "common/controls.h"
#include "common/seams.h"
#include "common/testing/accessnames.h"
#include "common/testing/kvtest.h"
#include "common/window.h"
#include "formview.h"
#include "kavelta/window/grid.h"
#include "kavelta/window/notedialog.h"
#include "kavelta/window/servicefrm.h"

#include <QAction>
#include <QHash>
#include <QPushButton>
#include <QTimer>
#include <functional>

using kavelta::NoteDialog;
using kavelta::ServiceFrm;

namespace {

// Row i of the fixture: distinct dates and coefficient; every third row carries a note.
QString fixtureRow(int i) {
    // Only rows with i % 3 == 1 get a two-line note, "цех <i+1>" then "мастер" joined by \r\n; the
    // rest get an empty one. The leading '|' makes split give four parts either way. Example, i =
    // 1: "02.01.1990|02.02.1991|2|цех 2\r\nмастер", since i + 1 is padded to "02" and i % 4 + 1 is
    // 2.
    const QString note =
        i % 3 == 1 ? QStringLiteral("|цех %1\r\nмастер").arg(i + 1) : QStringLiteral("|");
    return QStringLiteral("%1.01.1990|%1.02.1991|%2")
               .arg(i + 1, 2, 10, QChar(u'0'))
               .arg(i % 4 + 1) +
           note;
}

// Fills rows 0 .. filled - 1 from the fixture and empties the rest.
void fill(ServiceFrm& f, int filled) {
    // Every row up to kRows is written, so rows past `filled` are emptied too and nothing from an
    // earlier fill stays behind.
    for (int i = 0; i < kavelta::kRows; ++i) {
        const QStringList p = i < filled ? fixtureRow(i).split(u'|') : QStringList{"", "", "", ""};
        ui(f).Text1[size_t(i)]->setText(p[0]);
        ui(f).Text2[size_t(i)]->setText(p[1]);
        ui(f).Text3[size_t(i)]->setText(p[2]);
        // The note is not held in a text box: it goes into the calculation, which is where grid()
        // later reads it back.
        f.calculation().setNote(int((i)), p[3]);
    }
}

// Joins the same four parts with '|' in the fixture's order, so a moved row compares equal to
// fixtureRow() of its source and a blank row gives "|||".
QString rowOf(const ServiceFrm& f, int i) {
    const size_t r = size_t(i);
    return ui(f).Text1[r]->text() + u'|' + ui(f).Text2[r]->text() + u'|' + ui(f).Text3[r]->text() +
           u'|' + f.calculation().note(int(r));
}

// Covers all kRows rows, not just the filled ones, so a row pushed out or left behind shows up in
// the comparison.
QStringList grid(const ServiceFrm& f) {
    QStringList out;
    for (int i = 0; i < kavelta::kRows; ++i)
        out << rowOf(f, i);
    return out;
}

// A row whose three boxes and note are all empty, in the form rowOf() gives.
const QString kEmpty = QStringLiteral("|||");

// The fixture's rows as they should be: `from[k]` is the fixture row now in row k, -1 empty.
QStringList expected(const QList<int>& from) {
    QStringList out;
    for (int k : from)
        out << (k < 0 ? kEmpty : fixtureRow(k));
    return out;
}

// Turns `sourceOf` into one entry per row, and any source outside [0, filled) becomes -1, an empty
// row. Example with filled 28: row 28 maps to source 27, which is kept; row 29 maps to 28, which
// was never filled, so it becomes -1.
QList<int> rowsAfter(int filled, std::function<int(int)> sourceOf) {
    QList<int> from;
    for (int i = 0; i < kavelta::kRows; ++i) {
        const int s = sourceOf(i);
        from << (s >= 0 && s < filled ? s : -1);
    }
    return from;
}

// Runs `act` on the note dialog once it is shown modally by `open`.
void withNoteDialog(ServiceFrm& f, const std::function<void()>& open,
                    const std::function<void(NoteDialog*)>& act) {
    // The zero-delay timer is queued before open() runs. open() then blocks in the dialog's modal
    // loop, and the timer fires inside that loop, when the dialog already exists. `act` is copied
    // into the lambda, while `f` is captured by reference.
    QTimer::singleShot(0, &f, [&f, act] {
        NoteDialog* dialog = f.findChild<NoteDialog*>();
        if (!dialog) return;
        act(dialog);
        if (dialog->isVisible()) // a failing step must not leave the test waiting
            dialog->reject();
    });
    open();
}

// The colour most of a control's pixels have on a picture of the whole window.
QColor dominantColour(ServiceFrm& f, QWidget* w) {
    // grab() gives an image in device pixels, so the widget's position and size are scaled by the
    // image's pixel ratio. Example: at ratio 2, a widget at (10,20) sized 30x15 is read from
    // (20,40) sized 60x30.
    const QImage shot = f.grab().toImage();
    const QRect r(w->mapTo(&f, QPoint(0, 0)) * shot.devicePixelRatio(),
                  w->size() * shot.devicePixelRatio());
    QHash<QRgb, int> count;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++count[shot.pixel(x, y)];
    // The search starts from colour value 0. If that value was never counted, count.value(0) is 0,
    // so any colour that was counted replaces it.
    QRgb best = 0;
    for (auto it = count.begin(); it != count.end(); ++it)
        if (it.value() > count.value(best)) best = it.key();
    return QColor(best);
}

// Types characters as key presses carrying their text (Cyrillic included).
void typeText(QWidget* w, const QString& text) {
    // Each character is sent with Key_unknown and its text, so letters that have no Qt key code,
    // such as Cyrillic, still arrive as typed text.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// How noteDialog_edits closes the dialog: Enter clicks Command1, CancelButton clicks Command2, and
// Escape presses Esc in the note box.
enum Close { Enter, CancelButton, Escape };

// Checks only the label's background property. colours() separately checks the pixels that
// actually reach the screen.
bool isNoteColour(const ServiceFrm& f, int i) {
    return ui(f).Label5[size_t(i)]->background() == kavelta::Grid::noteColour();
}

} // namespace

class TestRowsNotes : public QObject {
    Q_OBJECT
private slots:
    // Clears the recorded messages before each test, so shown() only counts messages from that
    // test.
    void init() { kv::MessageBox::clear(); }

    void insert_data() {
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("curRow");
        QTest::addColumn<QList<int>>("from");
        // clang-format off
        QTest::newRow("row 5 of 28: rows 5-28 move down, none lost") << 28 << 4 << rowsAfter(28, [](int i) { return i < 4    ? i : i == 4 ? -1 : i - 1; });
        // With 29 rows filled the last row is still empty, so inserting at the first row is
        // allowed and shifts every row down by one.
        QTest::newRow("row 1 moves all rows down") << 29 << 0 << rowsAfter(29, [](int i) { return i == 0 ? -1 : i - 1; });
        QTest::newRow("row 26 moves the rows below it, past row 21") << 27 << 25 << rowsAfter(27, [](int i) { return i < 25    ? i : i == 25 ? -1 : i - 1; });
        // The identity map means inserting at the empty last row leaves the grid exactly as it
        // was.
        QTest::newRow("row 30 with the last row empty") << 29 << 29 << rowsAfter(29, [](int i) { return i; });
        // clang-format on
    }
    void insert() {
        QFETCH(int, filled);
        QFETCH(int, curRow);
        QFETCH(QList<int>, from);
        ServiceFrm f;
        fill(f, filled);
        f.selectRow(curRow);
        ui(f).AddStr->trigger();
        // Every accepted insert must also leave no message and keep each row's note colour in step
        // with whether that row now has a note.
        QCOMPARE(grid(f), expected(from));
        QVERIFY(kv::MessageBox::shown().isEmpty());
        for (int i = 0; i < kavelta::kRows; ++i)
            QCOMPARE(isNoteColour(f, i), !f.calculation().note(int((i))).isEmpty());
    }

    // Insert would push the last row out of the grid: it changes nothing and says so.
    void insert_refusedWhenLastRowHoldsData_data() {
        QTest::addColumn<int>("field"); // 0 start, 1 end, 2 coefficient, 3 note
        QTest::addColumn<int>("curRow");
        QTest::newRow("start date") << 0 << 4;
        QTest::newRow("end date") << 1 << 4;
        QTest::newRow("coefficient") << 2 << 0;
        QTest::newRow("note only") << 3 << 20;
        // The only case where the insert is asked for in row 29 itself, the row that holds the
        // data.
        QTest::newRow("command given in the last row") << 0 << 29;
    }
    void insert_refusedWhenLastRowHoldsData() {
        QFETCH(int, field);
        QFETCH(int, curRow);
        ServiceFrm f;
        // Ten rows are filled, and then one field of the last row is set. A note of a single blank
        // counts as data here, as it does for the colour.
        fill(f, 10);
        kv::TextBox* boxes[] = {ui(f).Text1[29], ui(f).Text2[29], ui(f).Text3[29]};
        if (field < 3)
            boxes[field]->setText(QStringLiteral("1"));
        else
            f.calculation().setNote(int(29), QStringLiteral(" "));
        const QStringList before = grid(f);
        f.selectRow(curRow);
        // Command1 is the insert button, so it has to refuse exactly as the menu action does.
        ui(f).Command1->click();
        QCOMPARE(grid(f), before);
        QCOMPARE(kv::MessageBox::shown().size(), 1);
        QCOMPARE(kv::MessageBox::shown().first().title, QStringLiteral("Вставить строку"));
        // The message names the row by its one-based number, so zero-based row 29 shows as 30.
        QVERIFY(kv::MessageBox::shown().first().prompt.contains(QStringLiteral("30")));
    }

    void remove_data() {
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("curRow");
        QTest::addColumn<QList<int>>("from");
        // clang-format off
        QTest::newRow("row 5: rows 6-30 move up") << 30 << 4 << rowsAfter(30, [](int i) { return i < 4 ? i : i == 29 ? -1 : i + 1;
            // clang-format on
        });
        // clang-format off
        QTest::newRow("row 21: rows 22-30 move up too") << 30 << 20 << rowsAfter(30, [](int i) { return i < 20 ? i : i == 29 ? -1 : i + 1;
            // clang-format on
        });
        // clang-format off
        QTest::newRow("row 1 of 12") << 12 << 0 << rowsAfter(12, [](int i) { return i + 1; });
        // The last row has nothing below it, so deleting it only empties that row.
        QTest::newRow("row 30 only empties itself") << 30 << 29 << rowsAfter(30, [](int i) { return i == 29 ? -1 : i; });
        // clang-format on
    }
    void remove() {
        QFETCH(int, filled);
        QFETCH(int, curRow);
        QFETCH(QList<int>, from);
        ServiceFrm f;
        fill(f, filled);
        f.selectRow(curRow);
        ui(f).DelStr->trigger();
        QCOMPARE(grid(f), expected(from));
        for (int i = 0; i < kavelta::kRows; ++i)
            QCOMPARE(isNoteColour(f, i), !f.calculation().note(int((i))).isEmpty());
    }

    // The row is the one whose field last had the focus; the buttons work like the menu.
    void insertAndDelete_followTheFocusedRow() {
        ServiceFrm f;
        // The window is shown and must become active because focus, which decides the current row,
        // only moves in an active window.
        f.restoreSettings();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        fill(f, 8);
        ui(f).Text2[3]->setFocus();
        // QTRY_ waits because currentRow follows the focus, which changes through events rather
        // than at once.
        QTRY_COMPARE(f.currentRow(), 3);
        QTest::mouseClick(ui(f).Command1, Qt::LeftButton);
        // The insert at row 3 empties that row, and what it held moves to row 4.
        QCOMPARE(rowOf(f, 3), kEmpty);
        QCOMPARE(rowOf(f, 4), fixtureRow(3));
        // Rewriting the rows moves the focus as typing would; come back to row 4.
        ui(f).Text1[3]->setFocus();
        QTRY_COMPARE(f.currentRow(), 3);
        // Command2 deletes at row 3. That undoes the insert, so the grid is back to the original 8
        // fixture rows (the identity map).
        QTest::mouseClick(ui(f).Command2, Qt::LeftButton);
        QCOMPARE(grid(f), expected(rowsAfter(8, [](int i) { return i; })));
    }

    void colours_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("yellow");
        QTest::newRow("note") << QStringLiteral("Завод") << true;
        // A note of only blanks still paints the label yellow, so the colour depends on the note
        // being non-empty, not on it holding visible text.
        QTest::newRow("blanks only count as a note") << QStringLiteral("   ") << true;
        QTest::newRow("no note") << QString() << false;
    }
    void colours() {
        QFETCH(QString, note);
        QFETCH(bool, yellow);
        ServiceFrm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.calculation().setNote(int(6), note);
        // What is painted on the window, not only the label's palette.
        const QColor painted = dominantColour(f, ui(f).Label5[6]);
        // RGB 255,255,192 is the yellow checked for here. With no note, the label must show the
        // window's Button colour instead.
        QCOMPARE(painted == QColor(255, 255, 192), yellow);
        if (!yellow) QCOMPARE(painted, f.palette().color(QPalette::Button));
    }

    void noteDialog_layoutAndTexts_data() {
        QTest::addColumn<bool>("ukrainian");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("cancelText");
        QTest::addColumn<QString>("spokenNote");
        // clang-format off
        QTest::newRow("Russian") << false << QStringLiteral("Примечание к строке 3") << QStringLiteral("Отмена") << QStringLiteral("Примечание, строка 3");
        QTest::newRow("Ukrainian") << true << QStringLiteral("Примітка до рядка 3") << QStringLiteral("Скасування") << QStringLiteral("Примітка, рядок 3");
        // clang-format on
    }
    void noteDialog_layoutAndTexts() {
        QFETCH(bool, ukrainian);
        QFETCH(QString, title);
        QFETCH(QString, cancelText);
        QFETCH(QString, spokenNote);
        ServiceFrm f;
        f.calculation().setLanguage((ukrainian) ? kavelta::Language::Ukrainian
                                                : kavelta::Language::Russian);
        // The stored note has a \r\n line break, and the dialog must show it unchanged.
        f.calculation().setNote(int(2), QStringLiteral("Завод\r\nмастер"));
        QString shownNote, caption, enter, cancel;
        QSize size;
        QMap<QString, QString> spoken;
        bool titled = false, modal = false;
        // The dialog opens from a click on the row's note label. Index 2 is the third row, which
        // is why the expected title says 3.
        withNoteDialog(
            f, [&] { QTest::mouseClick(ui(f).Label5[2], Qt::LeftButton); },
            [&](NoteDialog* d) {
                shownNote =
                    formview::named<kv::MultiLineBox>(*d, QStringLiteral("PRIMtext"))->text();
                caption = d->windowTitle();
                enter = formview::named<QPushButton>(*d, QStringLiteral("Command1"))->text();
                cancel = formview::named<QPushButton>(*d, QStringLiteral("Command2"))->text();
                size = d->size();
                // The dialog counts as titled only if it is not frameless and also has a title
                // hint.
                titled = !d->windowFlags().testFlag(Qt::FramelessWindowHint) &&
                         d->windowFlags().testFlag(Qt::WindowTitleHint);
                // Both the modal flag and being the active modal widget are required, so a dialog
                // that is merely flagged modal but not running modally fails.
                modal = d->isModal() && QApplication::activeModalWidget() == d;
                spoken = kv::testing::spokenControlNames(d);
                // Cancel closes the dialog, so open() can return and the comparisons below can
                // run.
                formview::named<QPushButton>(*d, QStringLiteral("Command2"))->click();
            });
        QCOMPARE(shownNote, QStringLiteral("Завод\r\nмастер"));
        QCOMPARE(caption, title);
        QCOMPARE(enter, QStringLiteral("Ввести"));
        QCOMPARE(cancel, cancelText);
        QVERIFY(titled);
        QVERIFY(modal);
        // The size is given in twips and converted separately along each axis: 4710 wide by 3195
        // high.
        QCOMPARE(size, QSize(kv::twipsToPixelsX(4710), kv::twipsToPixelsY(3195)));
        // No NoteDialog is left under the window after it closes.
        QVERIFY(!f.findChild<NoteDialog*>()); // created anew for every note
        QCOMPARE(spoken,
                 (QMap<QString, QString>{
                     {"PRIMtext", spokenNote}, {"Command1", "Ввести"}, {"Command2", cancelText}}));
    }

    // The dialog opens beside its row wherever the main window stands, and always wholly on
    // the screen (the test screen is 800 x 800 pixels; the window about 650 x 700).
    void noteDialog_opensBesideItsRow_data() {
        QTest::addColumn<QPoint>("windowAt");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("side");
        // A window at x = -250 leaves room right of the note button. At x = 150 there is no such
        // room, so the dialog goes below the button, or above it for the last row, where below is
        // also full.
        QTest::newRow("room on the right") << QPoint(-250, 20) << 2 << "right";
        QTest::newRow("room on the right, last row") << QPoint(-250, 20) << 29 << "right";
        QTest::newRow("window at the right edge") << QPoint(150, 20) << 2 << "below";
        QTest::newRow("window at the right edge, last row") << QPoint(150, 20) << 29 << "above";
        QTest::newRow("window low on the screen") << QPoint(-250, 500) << 4 << "right";
    }
    void noteDialog_opensBesideItsRow() {
        QFETCH(QPoint, windowAt);
        QFETCH(int, row);
        QFETCH(QString, side);
        ServiceFrm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.move(windowAt);
        QWidget* noteButton = ui(f).Label5[size_t(row)];
        // The window shows the row (on a small screen it may have to scroll to it).
        QVERIFY(f.visibleRegion().isEmpty() ||
                noteButton->visibleRegion().boundingRect() == noteButton->rect());
        // The button's rectangle is taken in global coordinates, the same system as the dialog's
        // frameGeometry.
        const QRect button(noteButton->mapToGlobal(QPoint(0, 0)), noteButton->size());
        QRect dialog;
        withNoteDialog(
            f, [&] { QTest::mouseClick(noteButton, Qt::LeftButton); },
            [&](NoteDialog* d) {
                // frameGeometry includes the window frame, so the whole dialog must fit on the
                // screen and miss the button.
                dialog = d->frameGeometry();
                d->reject();
            });
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        // Beside means within about a row: before the dialog is shown its title bar's height
        // is only guessed, and the offscreen platform draws none.
        const int kNear = 40;
        const auto shown = [&] {
            return QStringLiteral("dialog %1,%2 %3x%4, button %5,%6 %7x%8")
                .arg(dialog.x())
                .arg(dialog.y())
                .arg(dialog.width())
                .arg(dialog.height())
                .arg(button.x())
                .arg(button.y())
                .arg(button.width())
                .arg(button.height());
        };
        // The dialog must lie wholly inside the screen's available area and must never cover the
        // note button it belongs to.
        QVERIFY2(avail.contains(dialog), qPrintable(shown()));
        QVERIFY2(!dialog.intersects(button), qPrintable(shown()));
        // Right: the dialog starts right of the button within kNear pixels, and its vertical span
        // overlaps the button's.
        if (side == u"right") {
            QVERIFY2(dialog.left() > button.right() && dialog.left() - button.right() < kNear,
                     qPrintable(shown()));
            QVERIFY2(dialog.top() <= button.bottom() && dialog.bottom() >= button.top(),
                     qPrintable(shown()));
        } else {
            // Right-aligned with the button (the frame is only guessed before it is shown).
            QVERIFY2(qAbs(dialog.right() - button.right()) <= 4, qPrintable(shown()));
            // Below or above: the gap to the button must be less than kNear, and on the named side
            // only.
            if (side == u"below")
                QVERIFY2(dialog.top() > button.bottom() && dialog.top() - button.bottom() < kNear,
                         qPrintable(shown()));
            else
                QVERIFY2(dialog.bottom() < button.top() && button.top() - dialog.bottom() < kNear,
                         qPrintable(shown()));
        }
    }

    // Tab from the note to a button, then Enter, presses that button; the button with the
    // focus shows it.
    void noteDialog_enterPressesTheFocusedButton_data() {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("after");
        // clang-format off
        QTest::newRow("Ввести takes the note") << 1 << "Command1" << "Склад";
        QTest::newRow("Отмена keeps the note") << 2 << "Command2" << "Завод";
        // clang-format on
    }
    void noteDialog_enterPressesTheFocusedButton() {
        QFETCH(int, tabs);
        QFETCH(QString, button);
        QFETCH(QString, after);
        ServiceFrm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.calculation().setNote(3, QStringLiteral("Завод"));
        QString focused;
        QImage unfocusedLook, focusedLook;
        bool closedByEnter = false;
        withNoteDialog(
            f, [&] { QTest::mouseClick(ui(f).Label5[3], Qt::LeftButton); },
            [&](NoteDialog* d) {
                // A desktop makes a modal dialog the active window; the offscreen platform
                // leaves the window beneath it active.
                QApplication::setActiveWindow(d);
                // If the dialog never becomes active, the checks stop here. withNoteDialog() then
                // rejects it, and the comparison of `focused` fails.
                if (!QTest::qWaitForWindowActive(d)) return;
                auto* note = formview::named<kv::MultiLineBox>(*d, QStringLiteral("PRIMtext"));
                note->selectAll();
                typeText(note, QStringLiteral("Склад"));
                auto* pressed = formview::named<QPushButton>(*d, button);
                // The button is captured before it gets the focus, so the two images show that
                // having the focus changes how it looks.
                unfocusedLook = pressed->grab().toImage();
                for (int i = 0; i < tabs; ++i)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                focused = QApplication::focusWidget()->objectName();
                focusedLook = pressed->grab().toImage();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                // The dialog must be closed by the Return key alone, with no click.
                closedByEnter = !d->isVisible();
            });
        QCOMPARE(focused, button);
        QVERIFY(focusedLook != unfocusedLook);
        QVERIFY(closedByEnter);
        // Ввести stores the typed "Склад"; Отмена leaves "Завод" as it was.
        QCOMPARE(f.calculation().note(3), after);
    }

    void noteDialog_edits_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed"); // replaces the whole text; "\n" is the Enter key
        QTest::addColumn<int>("close");
        QTest::addColumn<QString>("after");
        // clang-format off
        QTest::newRow("Ввести takes the text with its line breaks") << QString() << QStringLiteral("Завод\nмастер") << int(Enter) << QStringLiteral("Завод\r\nмастер");
        // An empty `typed` splits into one empty piece, so nothing is typed, and Ввести then
        // stores no note.
        QTest::newRow("Ввести with an empty text removes the note") << QStringLiteral("Завод") << QString() << int(Enter) << QString();
        QTest::newRow("Отмена keeps the note") << QStringLiteral("Завод") << QStringLiteral("x") << int(CancelButton) << QStringLiteral("Завод");
        QTest::newRow("Esc keeps the note") << QStringLiteral("Завод") << QStringLiteral("x") << int(Escape) << QStringLiteral("Завод");
        // Esc with no earlier note must not create one, even though "x" was typed.
        QTest::newRow("Esc keeps no note") << QString() << QStringLiteral("x") << int(Escape) << QString();
        // clang-format on
    }
    void noteDialog_edits() {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(int, close);
        QFETCH(QString, after);
        ServiceFrm f;
        f.calculation().setNote(int(9), before);
        withNoteDialog(
            f, [&] { QTest::mouseClick(ui(f).Label5[9], Qt::LeftButton); },
            [&](NoteDialog* d) {
                // Select all and Delete clear the old note before typing, so `typed` replaces the
                // text rather than adding to it.
                formview::named<kv::MultiLineBox>(*d, QStringLiteral("PRIMtext"))->selectAll();
                QTest::keyClick(formview::named<kv::MultiLineBox>(*d, QStringLiteral("PRIMtext")),
                                Qt::Key_Delete);
                // Each "\n" splits the text, and a Return key is pressed between pieces. Example:
                // "Завод\nмастер" is typed as "Завод", Return, "мастер".
                const QStringList lines = typed.split(u'\n');
                for (qsizetype k = 0; k < lines.size(); ++k) {
                    if (k > 0)
                        QTest::keyClick(
                            formview::named<kv::MultiLineBox>(*d, QStringLiteral("PRIMtext")),
                            Qt::Key_Return);
                    typeText(formview::named<kv::MultiLineBox>(*d, QStringLiteral("PRIMtext")),
                             lines[k]);
                }
                if (close == Enter)
                    QTest::mouseClick(formview::named<QPushButton>(*d, QStringLiteral("Command1")),
                                      Qt::LeftButton);
                else if (close == CancelButton)
                    QTest::mouseClick(formview::named<QPushButton>(*d, QStringLiteral("Command2")),
                                      Qt::LeftButton);
                else
                    QTest::keyClick(
                        formview::named<kv::MultiLineBox>(*d, QStringLiteral("PRIMtext")),
                        Qt::Key_Escape);
            });
        QCOMPARE(f.calculation().note(int(9)), after);
        // The label's colour must follow the note as saved after the dialog closes.
        QCOMPARE(isNoteColour(f, 9), !after.isEmpty());
    }
};

KV_TEST_MAIN(TestRowsNotes)
#include "test_rows_notes.moc"
