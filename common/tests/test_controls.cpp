/*
 * Tests of the kv widgets and helpers. They cover the length limit and change signal of TextBox,
 * and how MultiLineBox keeps very long texts whole while its document shows only a bounded part,
 * with deferred layout on top. They also cover focus events, check marks changed only by code,
 * menu shortcuts over text boxes, the message box seam that records prompts and replays queued
 * answers, file-dialog filter conversion, label fitting and keeping windows on screen. Most tests
 * build widgets, drive them with QTest keys or clipboard pastes, and compare text, signal counts
 * and geometry. Each _data slot fills a table that its partner slot fetches one row at a time.
 */
#include "common/controls.h"
#include "common/seams.h"
#include "common/testing/kvtest.h"
#include "common/window.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>

// Registering these enums lets QTest table columns hold them.
Q_DECLARE_METATYPE(kv::LabelFit)
Q_DECLARE_METATYPE(kv::ScreenFit)

namespace {

// A word of `letters` letters: nothing in it lets a line break.
QString oneWord(qsizetype letters) {
    // Repeating a single letter leaves no break opportunity, so a wrapped box must break such a
    // word anywhere.
    return QString(letters, QChar(0x0436));
}

} // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void limitBindsTypingOnly() {
        kv::TextBox box;
        // The limit binds what the clerk types or pastes, not what code sets.
        box.setLimit(4);
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QTest::keyClicks(&box, "123456");
        QCOMPARE(box.text(), QStringLiteral("1234"));
        box.setText(QStringLiteral("01.01.2000")); // by code: never cut
        QCOMPARE(box.text(), QStringLiteral("01.01.2000"));
        QTest::keyClick(&box, Qt::Key_End);
        // Text set by code past the limit stays whole, but typing cannot make it longer.
        QTest::keyClicks(&box, "9");
        QCOMPARE(box.text(), QStringLiteral("01.01.2000"));
        box.clear();
        QApplication::clipboard()->setText(QStringLiteral("abcdefgh"));
        // Pasting is cut to the limit as well: eight letters give four.
        box.paste();
        QCOMPARE(box.text(), QStringLiteral("abcd"));
    }
    void changeOnEveryChange() {
        kv::TextBox box;
        QSignalSpy spy(&box, &kv::TextBox::change);
        box.setText(QStringLiteral("a"));
        box.setText(QStringLiteral("a"));
        box.show();
        QTest::keyClicks(&box, "bc");
        // Three changes: the first setText and the two typed letters; setting the same text again
        // emits none.
        QCOMPARE(spy.count(), 3);
    }
    void multiLineKeepsCrLf() {
        kv::MultiLineBox box;
        box.setText(QStringLiteral("00 лет 00 \r\nмесяцев 00 \r\nдней\r\n"));
        QCOMPARE(box.text(), QStringLiteral("00 лет 00 \r\nмесяцев 00 \r\nдней\r\n"));
        // The document splits the text into four blocks at the three CR LF pairs, the last block
        // empty, yet text() gives the CR LF pairs back unchanged.
        QCOMPARE(box.blockCount(), 4);
    }
    // Texts of every length come back whole, however much of them the box shows.
    void multiLineKeepsLongTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrapsAtWords");
        // kShownChars bounds how much of the text the document holds; these rows sit at, across
        // and far beyond that bound.
        const qsizetype shown = kv::MultiLineBox::kShownChars;
        const QString line = QStringLiteral("Иванов Иван Иванович, завод №3\r\n");
        // clang-format off
        QTest::newRow("one word the box shows whole") << oneWord(shown) << false;
        QTest::newRow("one word of four million letters") << oneWord(4'000'000) << false;
        QTest::newRow("lines of words") << line.repeated(10'000) << true;
        QTest::newRow("words of a thousand letters") << (oneWord(1000) + u' ').repeated(1000) << true;
        // The CR falls at index shown-1 and the LF at shown, so the shown part would end between
        // the two halves of one line break.
        QTest::newRow("line break at the edge of what is shown") << oneWord(shown - 1) + QStringLiteral("\r\n") + oneWord(10) << false;
        // The first emoji's two halves sit at shown-1 and shown, so a cut at kShownChars would
        // leave a lone high surrogate.
        QTest::newRow("letter of two halves at the edge of what is shown") << oneWord(shown - 1) + QStringLiteral("😀😀 ") << false;
        // Non-breaking spaces and U+2028 must survive the round trip; plain spaces are absent, yet
        // the box still wraps at words.
        QTest::newRow("non-breaking spaces and a line separator") << (QStringLiteral("Иван\u00A0Иванович\u2028") + oneWord(10)).repeated(20'000) << true;
        // clang-format on
    }
    void multiLineKeepsLongTexts() {
        QFETCH(QString, text);
        QFETCH(bool, wrapsAtWords);
        kv::MultiLineBox box;
        // A small box, so even short texts wrap.
        box.resize(130, 80);
        box.show();
        QSignalSpy changes(&box, &kv::MultiLineBox::change);
        box.setText(text);
        // However long the text, one setText emits exactly one change.
        QCOMPARE(changes.count(), 1);
        QVERIFY(box.text() == text); // QCOMPARE would print megabytes
        // Each CR LF counts as one shown character. For the line-break row the size is shown+11;
        // less one pair gives shown+10, more than kShownChars, so showsAll() must be false.
        const qsizetype lines = text.size() - text.count(QStringLiteral("\r\n"));
        QCOMPARE(box.showsAll(), lines <= kv::MultiLineBox::kShownChars);
        const QString shown = box.document()->toRawText();
        // toRawText keeps the separators as stored, so its length is what the document really
        // holds.
        QVERIFY(shown.size() <= kv::MultiLineBox::kShownChars);
        QVERIFY(shown.isEmpty() || !shown.back().isHighSurrogate());
        // Words wrap at their ends; one too long for that breaks anywhere.
        QCOMPARE(box.wordWrapMode(), wrapsAtWords ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                  : QTextOption::WrapAnywhere);
        // What is not shown is named where the clerk sees it.
        auto* note = box.findChild<QLabel*>(QStringLiteral("hiddenNote"));
        // The note is found by object name and must be visible exactly when part of the text is
        // hidden.
        QCOMPARE(note && note->isVisible(), !box.showsAll());
        // A short text afterwards hides the note and goes back to word wrapping, so each setText
        // resets both.
        box.setText(QStringLiteral("Петров"));
        QCOMPARE(box.text(), QStringLiteral("Петров"));
        QVERIFY(!note || !note->isVisible());
        QCOMPARE(box.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
    // The clerk edits what is shown; the rest stays behind it.
    void multiLineEditsTheShownPartOfALongText() {
        // Three times what the box shows, so two thirds of the text stay hidden.
        const QString text = oneWord(kv::MultiLineBox::kShownChars * 3);
        kv::MultiLineBox box;
        box.resize(130, 80);
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.setText(text);
        QSignalSpy changes(&box, &kv::MultiLineBox::change);
        // Ctrl+Home puts the cursor at the very start.
        QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier);
        // Key_unknown with text types a letter no key constant names.
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QStringLiteral("Я"),
                            Qt::NoModifier);
        QCOMPARE(changes.count(), 1);
        // The typed letter lands before the whole text, hidden part included.
        QVERIFY(box.text() == u'Я' + text);
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        // Select all and Delete remove only what is shown: the typed letter and the first
        // kShownChars letters go, and text.mid(kShownChars), twice kShownChars letters, stays.
        QTest::keyClick(&box, Qt::Key_Delete);
        const QString rest = text.mid(kv::MultiLineBox::kShownChars);
        QVERIFY(box.text() == rest);
        // A character count of 1 is an empty document: QTextDocument always counts a final
        // paragraph separator.
        QCOMPARE(box.document()->characterCount(), 1);
        // Leaving the box shows more of the rest; the text does not change.
        box.clearFocus();
        // Still two changes, the typed letter and the deletion; refilling the view on leaving
        // emits none.
        QCOMPARE(changes.count(), 2);
        QVERIFY(box.text() == rest);
        // Less the final separator, the box again shows a full kShownChars of what remains.
        QCOMPARE(box.document()->characterCount() - 1, kv::MultiLineBox::kShownChars);
    }
    // A paste longer than the box shows goes in whole, where the cursor stands.
    void multiLinePastesMoreThanItShows() {
        // "строка один\r\n" is 13 characters, so 100,000 copies make 1,300,000; the test expects
        // more than the box shows.
        const QString pasted = QStringLiteral("строка один\r\n").repeated(100'000);
        QApplication::clipboard()->setText(pasted);
        kv::MultiLineBox box;
        box.setText(QStringLiteral("начало|конец"));
        QTextCursor c = box.textCursor();
        // "начало" is six letters, so positions 6 to 7 select the "|" that the paste replaces.
        c.setPosition(6);
        c.setPosition(7, QTextCursor::KeepAnchor);
        box.setTextCursor(c);
        QSignalSpy changes(&box, &kv::MultiLineBox::change);
        box.paste();
        // A paste of any length counts as one change.
        QCOMPARE(changes.count(), 1);
        QVERIFY(box.text() == QStringLiteral("начало") + pasted + QStringLiteral("конец"));
        QVERIFY(!box.showsAll());
    }
    // A box laid out lazily tells its text and its change at once, and lays a burst of texts
    // out once; a text the document would give back otherwise is laid out at once.
    void multiLineDefersItsLayout_data() {
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("layoutsAtOnce");
        QTest::newRow("plain lines") << QStringLiteral("3 лет  02 месяцев\r\n5 дней") << 0;
        QTest::newRow("a lone carriage return") << QStringLiteral("a\rb") << 1;
        // A text over the shown length must also be laid out at once, so its row expects one
        // layout before events run.
        QTest::newRow("longer than shown") << oneWord(kv::MultiLineBox::kShownChars + 1) << 1;
    }

    void multiLineDefersItsLayout() {
        QFETCH(QString, last);
        QFETCH(int, layoutsAtOnce);
        kv::MultiLineBox box;
        // Layout now waits for the event loop, while text() and change answer at once.
        box.setDeferredLayout(true);
        QSignalSpy changes(&box, &kv::MultiLineBox::change);
        QSignalSpy layouts(&box, &kv::MultiLineBox::laidOut);
        for (const QString& t : {QStringLiteral("first"), QStringLiteral("second")}) {
            box.setText(t);
            // text() returns each new text at once, although no layout has run.
            QCOMPARE(box.text(), t);
        }
        box.setText(last);
        const QString told = box.text();
        box.setText(told); // the same text again: no change
        // "first", "second" and the last text give three changes; repeating the text just read
        // adds none.
        QCOMPARE(changes.count(), 3);
        QCOMPARE(layouts.count(), layoutsAtOnce);
        QCoreApplication::processEvents();
        // One layout in all: a deferred burst collapses into a single layout, and a layout already
        // run at once is not repeated.
        QCOMPARE(layouts.count(), 1);
        QCOMPARE(changes.count(), 3);
        QCOMPARE(box.text(), told);
        // The document holds only the shown part, with CR LF stored as the document's own line
        // break.
        QCOMPARE(box.document()->toPlainText(),
                 told.left(kv::MultiLineBox::kShownChars).replace(QStringLiteral("\r\n"), "\n"));
    }

    void focusEventsOnlyOnRealMoves() {
        QWidget w;
        auto* lay = new QVBoxLayout(&w);
        auto* a = new kv::TextBox;
        auto* b = new kv::TextBox;
        auto* hidden = new kv::TextBox;
        lay->addWidget(a);
        lay->addWidget(b);
        lay->addWidget(hidden);
        // Hidden, so moving focus to it must fail.
        hidden->hide();
        kv::FocusEvents focus(&w);
        QStringList log;
        focus.onGot(a, [&] { log << "got a"; });
        focus.onGot(b, [&] { log << "got b"; });
        focus.onLost(b, [&] { log << "lost b"; });
        // A handler that shows a message box; the seam records it and the move to b still
        // completes.
        focus.onLost(a, [&] {
            log << "lost a";
            kv::MessageBox::tell(&w, QStringLiteral("x"), QStringLiteral("y"));
        });
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        a->setFocus();
        QCOMPARE(log, QStringList({"got a"}));
        // Cleared so that only the message shown during the move is counted.
        kv::MessageBox::clear();
        QVERIFY(kv::moveFocus(b)); // events run before the move returns
        QCOMPARE(log, QStringList({"got a", "lost a", "got b"}));
        QCOMPARE(kv::MessageBox::shown().size(), 1);
        // A hidden control takes no focus: moveFocus returns false and b keeps focus.
        QVERIFY(!kv::moveFocus(hidden));
        QVERIFY(b->hasFocus());
        b->setFocus(); // the same control again
        // Refocusing the same control fires no event.
        QCOMPARE(log.size(), 3);
    }
    void checkMarksChangeOnlyByCode() {
        QAction act;
        int runs = 0;
        // Triggering runs the callback but leaves the check mark alone; only setChecked changes
        // it, and a later trigger keeps it.
        kv::makeCodeChecked(&act, [&] { ++runs; });
        act.trigger();
        QCOMPARE(runs, 1);
        QVERIFY(!act.isChecked());
        act.setChecked(true);
        act.trigger();
        QVERIFY(act.isChecked());
    }
    void menuShortcutWinsOverTextBox() {
        QWidget w;
        auto* lay = new QVBoxLayout(&w);
        auto* bar = new QMenuBar(&w);
        lay->setMenuBar(bar);
        auto* box = new kv::TextBox;
        lay->addWidget(box);
        QAction* act = bar->addMenu(QStringLiteral("m"))->addAction(QStringLiteral("a"));
        act->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QSignalSpy spy(act, &QAction::triggered);
        // Ctrl+Z is bound to the menu action; with priority given, pressing it in the focused text
        // box triggers the action once.
        kv::giveMenuShortcutsPriority(&w);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(spy.count(), 1);
    }
    void messageBoxSeam() {
        kv::MessageBox::clear();
        QCOMPARE(kv::MessageBox::buttonsOf(kv::Buttons::YesNoCancel),
                 QList<kv::Button>({kv::Button::Yes, kv::Button::No, kv::Button::Cancel}));
        // With no queued answer, ask returns the default button it was given.
        QCOMPARE(kv::MessageBox::ask(nullptr, "p", "t", kv::Icon::Question, kv::Buttons::YesNo,
                                     kv::Button::No),
                 kv::Button::No);
        // A queued answer is what the next ask returns.
        kv::MessageBox::queueAnswer(kv::Button::Yes);
        QCOMPARE(kv::MessageBox::ask(nullptr, "p", "t", kv::Icon::Question, kv::Buttons::YesNo),
                 kv::Button::Yes);
        // Both asks are recorded, with their icons, however they were answered.
        QCOMPARE(kv::MessageBox::shown().size(), 2);
        QCOMPARE(kv::MessageBox::shown().last().icon, kv::Icon::Question);
    }
    void fileDialogFilter() {
        // Each name|pattern pair becomes "name (pattern)", pairs are joined by ";;", and "*.*"
        // becomes "*".
        QCOMPARE(kv::FileDialog::qtFilter(QStringLiteral("kav|*.kav|Все файлы|*.*")),
                 QStringLiteral("kav (*.kav);;Все файлы (*)"));
    }

    // A label sized to its text keeps its corner; "text" is the size its text asks for,
    // "placed" the size it was given.
    void labelsFitTheirText_data() {
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<kv::LabelFit>("fit");
        QTest::addColumn<QSize>("placed");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        const auto toText = kv::LabelFit::ToText, growOnly = kv::LabelFit::GrowOnly;
        // clang-format off
        QTest::newRow("plain, too wide: narrows, keeps its height") << false << toText << QSize(400, 400) << "text" << "placed";
        QTest::newRow("plain, too small: takes its text's size") << false << toText << QSize(4, 4) << "text" << "text";
        QTest::newRow("plain, grow only, too wide: stays") << false << growOnly << QSize(400, 400) << "placed" << "placed";
        QTest::newRow("plain, grow only, too small: grows") << false << growOnly << QSize(4, 4) << "text" << "text";
        QTest::newRow("wrapped, too tall: shrinks to its lines") << true << toText << QSize(80, 400) << "placed" << "text";
        QTest::newRow("wrapped, too short: grows downward") << true << toText << QSize(80, 4) << "placed" << "text";
        QTest::newRow("wrapped, grow only, too tall: stays") << true << growOnly << QSize(80, 400) << "placed" << "placed";
        QTest::newRow("wrapped, grow only, too short: grows downward") << true << growOnly << QSize(80, 4) << "placed" << "text";
        // clang-format on
    }
    void labelsFitTheirText() {
        QFETCH(bool, wrap);
        QFETCH(kv::LabelFit, fit);
        QFETCH(QSize, placed);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QWidget window;
        auto* label =
            new QLabel(QStringLiteral("Программа служит для подсчёта трудового стажа."), &window);
        label->setWordWrap(wrap);
        // (7,9) is the corner that fitting must keep.
        label->setGeometry(QRect(QPoint(7, 9), placed));
        // A wrapped label's height is measured at the width it was placed with, since fitting
        // keeps that width.
        const QSize text(label->sizeHint().width(),
                         wrap ? label->heightForWidth(placed.width()) : label->sizeHint().height());
        // Makes 400 too large and 4 too small in both directions, so every row shows a real change
        // of size.
        QVERIFY(text.width() < 400 && text.height() < 400 && text.width() > 4 && text.height() > 4);
        if (wrap) QVERIFY(text.height() > label->fontMetrics().height()); // really wraps
        kv::fitLabelToText(label, fit);
        QCOMPARE(label->pos(), QPoint(7, 9));
        // Each column names which size the label must end with: its text's or the one it was
        // placed with.
        QCOMPARE(label->width(), width == u"text" ? text.width() : placed.width());
        QCOMPARE(label->height(), height == u"text" ? text.height() : placed.height());
    }

    // A window placed where it was designed to stand is kept, frame and all, within the
    // screen's available area (800 x 800 on the offscreen platform): moved as little as it
    // takes, and made smaller only when asked and when it cannot fit otherwise.
    void windowsKeptWithinTheScreen_data() {
        QTest::addColumn<QPoint>("placed");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<kv::ScreenFit>("fit");
        QTest::addColumn<QString>("expected");
        const auto move = kv::ScreenFit::Move;
        const auto shrink = kv::ScreenFit::ShrinkAndMove;
        // clang-format off
        QTest::newRow("fits where placed") << QPoint(100, 120) << QSize(300, 200) << true << move << "stays";
        // 700 + 300 = 1000 passes 800, so the window must move left, keeping its y.
        QTest::newRow("past the right edge") << QPoint(700, 120) << QSize(300, 200) << true << move << "moved";
        QTest::newRow("past the bottom, may shrink") << QPoint(100, 700) << QSize(300, 200) << false << shrink << "moved";
        // 900 is taller than the 800-high area, so only shrinking can fit it.
        QTest::newRow("taller than the screen") << QPoint(100, 50) << QSize(300, 900) << false << shrink << "shrunk";
        QTest::newRow("taller, of a fixed size") << QPoint(100, 50) << QSize(300, 900) << true << shrink << "shrunk";
        // Not allowed to shrink, the window keeps its size and is moved so its title bar stays
        // reachable.
        QTest::newRow("taller, moved only") << QPoint(100, 50) << QSize(300, 900) << true << move << "title bar on the screen";
        // clang-format on
    }
    void windowsKeptWithinTheScreen() {
        QFETCH(QPoint, placed);
        QFETCH(QSize, size);
        QFETCH(bool, fixed);
        QFETCH(kv::ScreenFit, fit);
        QFETCH(QString, expected);
        QWidget window;
        if (fixed)
            window.setFixedSize(size);
        else
            window.resize(size);
        window.move(placed);
        kv::keepWithinScreen(&window, fit);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The expectations below assume this exact area.
        QCOMPARE(area, QRect(0, 0, 800, 800));
        const QRect frame = window.frameGeometry();
        if (expected == u"title bar on the screen") {
            QCOMPARE(window.size(), size);
            // The frame's top at 0 keeps the title bar on screen, and x stays at 100, since only
            // height overflows.
            QCOMPARE(frame.topLeft(), QPoint(100, 0));
            return;
        }
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())));
        if (expected == u"stays") QCOMPARE(frame.topLeft(), placed);
        if (expected == u"moved") {
            QCOMPARE(window.size(), size);
            // Only the way it had to go, and up to the edge (give or take the title bar, whose
            // height is only guessed before the window is framed).
            QVERIFY(frame.x() == placed.x() || frame.y() == placed.y());
            // For "past the right edge" the frame ends within 40 pixels of 800, so x lands near
            // 500.
            QVERIFY(800 - (frame.right() + 1) < 40 || 800 - (frame.bottom() + 1) < 40);
        }
        if (expected == u"shrunk") {
            // Width is kept at 300; only the height gives way.
            QCOMPARE(window.width(), 300);
            QVERIFY(window.height() < 800);
            QCOMPARE(frame.top(), 0);
            // A fixed-size window stays fixed after shrinking, minimum and maximum still equal,
            // while a resizable one stays resizable.
            QCOMPARE(window.minimumSize() == window.maximumSize(), fixed);
        }
    }
};

KV_TEST_MAIN(TestControls)
#include "test_controls.moc"
