#include "common/testing/files.h"
#include "test_entry_support.h"

#include <QClipboard>
#include <QTemporaryDir>

using namespace entrytest;

// Keys and clicks as a clerk uses them: the totals can be copied but not changed, the
// menu's Alt letters act from inside a grid field, and a click into a coefficient the
// program filled in lets the clerk type over it.

namespace {

using kvtest::readAll;

// Row 0 holds a period; the totals show it.
void fillOnePeriod(ServiceFrm& frm) {
    ui(frm).Text1[0]->setText(QStringLiteral("01.02.1990"));
    ui(frm).Text2[0]->setText(QStringLiteral("15.06.1995"));
    ui(frm).Raschet->trigger();
}

} // namespace

class TestServiceFrmKeys : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void init() { resetWorld(); }

    void totalsCanBeCopiedButNotChanged_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("calendar total Text7") << "Text7";
        QTest::newRow("preferential total Text8") << "Text8";
        QTest::newRow("net total Text9") << "Text9";
    }
    void totalsCanBeCopiedButNotChanged() {
        QFETCH(QString, box);
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillOnePeriod(frm);
        auto* total = frm.findChild<kv::MultiLineBox*>(box);
        QVERIFY(total);
        const QString shown = total->text();
        QVERIFY(shown.contains(QStringLiteral(" лет")));
        QVERIFY(focusOn(total));

        // Typing, deleting, cutting and pasting change nothing.
        QTest::keyClicks(total, QStringLiteral("12"));
        QTest::keyClick(total, Qt::Key_Return);
        QTest::keyClick(total, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(total, Qt::Key_Delete);
        QTest::keyClick(total, Qt::Key_Backspace);
        QTest::keyClick(total, Qt::Key_X, Qt::ControlModifier);
        QApplication::clipboard()->setText(QStringLiteral("99 лет"));
        QTest::keyClick(total, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(total, Qt::Key_Insert, Qt::ShiftModifier);
        total->paste();
        QCOMPARE(total->text(), shown);

        // Selecting all and copying puts the total on the clipboard.
        QApplication::clipboard()->clear();
        QTest::keyClick(total, Qt::Key_End);
        QTest::keyClick(total, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(total, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), shown);
        QCOMPARE(total->text(), shown);
        QVERIFY(messagesShown() == 0);
    }

    // The letters the help lists after Alt act as their menu items, with the cursor in a
    // grid field, and are not typed into it.
    void altLettersActFromAGridField_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("command"); // "new", "save" or "open"
        // clang-format off
        QTest::newRow("Alt+Н: new calculation") << 0x41D << "н" << "new";
        QTest::newRow("Alt+С: save") << 0x421 << "с" << "save";
        QTest::newRow("Alt+З: load") << 0x417 << "з" << "open";
        // clang-format on
    }
    void altLettersActFromAGridField() {
        QFETCH(int, key);
        QFETCH(QString, letter);
        QFETCH(QString, command);
        const QString saved = m_dir.filePath(QStringLiteral("alt-%1.kav").arg(command));
        const QString toLoad = m_dir.filePath(QStringLiteral("to-load.kav"));
        {
            ServiceFrm other;
            ui(other).Text1[0]->setText(QStringLiteral("03.04.2001"));
            ui(other).Text1[1]->setText(QStringLiteral("07.08.2002"));
            kv::FileDialog::queueAnswer(toLoad);
            kv::MessageBox::queueAnswer(kv::Button::Yes);
            ui(other).SaveFile->trigger();
        }
        kv::FileDialog::clear();
        kv::MessageBox::clear();

        ServiceFrm frm;
        QVERIFY(open(frm));
        ui(frm).Text1[0]->setText(QStringLiteral("01.02.1990"));
        frm.calculation().markSaved(); // nothing to ask about: the command acts at once
        QVERIFY(focusOn(ui(frm).Text1[1]));
        kv::FileDialog::queueAnswer(command == "save" ? saved : toLoad);
        QTest::sendKeyEvent(QTest::Click, ui(frm).Text1[1], Qt::Key(key), letter, Qt::AltModifier);

        QVERIFY(kv::MessageBox::shown().isEmpty());
        QVERIFY(!ui(frm).Text1[1]->text().contains(letter));
        if (command == "new") {
            QCOMPARE(kv::FileDialog::shownCount(), 0);
            QCOMPARE(ui(frm).Text1[0]->text(), QString());
            QCOMPARE(ui(frm).Text1[1]->text(), QString());
        } else if (command == "save") {
            QCOMPARE(kv::FileDialog::shownCount(), 1);
            QVERIFY(readAll(saved).contains("01.02.1990"));
            QCOMPARE(ui(frm).Text1[1]->text(), QString());
        } else {
            QCOMPARE(kv::FileDialog::shownCount(), 1);
            QCOMPARE(ui(frm).Text1[0]->text(), QStringLiteral("03.04.2001"));
            QCOMPARE(ui(frm).Text1[1]->text(), QStringLiteral("07.08.2002"));
        }
    }

    void letterWithoutAltIsTyped() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        ui(frm).Text1[0]->setText(QStringLiteral("01.02.1990"));
        QVERIFY(focusOn(ui(frm).Text1[1]));
        QTest::sendKeyEvent(QTest::Click, ui(frm).Text1[1], Qt::Key(0x41D), QStringLiteral("н"),
                            Qt::NoModifier);
        QCOMPARE(ui(frm).Text1[1]->text(), QStringLiteral("н"));
        QCOMPARE(ui(frm).Text1[0]->text(), QStringLiteral("01.02.1990"));
        QCOMPARE(kv::FileDialog::shownCount(), 0);
    }

    // A click selects the "1" the evaluation wrote, so the clerk's digit replaces it; what
    // the clerk typed himself is never selected by a click.
    void clickIntoCoefficient_data() {
        QTest::addColumn<bool>("typedByClerk");
        QTest::newRow("1 written by the evaluation") << false;
        QTest::newRow("1 typed by the clerk") << true;
    }
    void clickIntoCoefficient() {
        QFETCH(bool, typedByClerk);
        ServiceFrm frm;
        QVERIFY(open(frm));
        kv::TextBox* coefficient = ui(frm).Text3[0];
        if (typedByClerk) {
            QVERIFY(focusOn(coefficient));
            QTest::keyClicks(coefficient, QStringLiteral("1"));
        }
        QVERIFY(focusOn(ui(frm).Text1[0]));
        typeKeys(QStringLiteral("01.02.199001.02.1995")); // on into row 1: row 0 evaluated
        QCOMPARE(coefficient->text(), QStringLiteral("1"));
        QCOMPARE(focused(), ui(frm).Text1[1]);
        QVERIFY(!ui(frm).Text4[0]->text().isEmpty());

        QTest::mouseClick(coefficient, Qt::LeftButton, {}, coefficient->rect().center());
        QCOMPARE(focused(), coefficient);
        QCOMPARE(coefficient->hasSelectedText(), !typedByClerk);
        QTest::keyClicks(coefficient, QStringLiteral("2"));
        // Where the click put the cursor in the clerk's own text depends on the alignment.
        if (typedByClerk)
            QVERIFY2(coefficient->text() == u"12" || coefficient->text() == u"21",
                     qPrintable(coefficient->text()));
        else
            QCOMPARE(coefficient->text(), QStringLiteral("2"));

        // Once the clerk typed into it, a click leaves his text alone.
        QVERIFY(focusOn(ui(frm).Text1[1]));
        QTest::mouseClick(coefficient, Qt::LeftButton, {}, coefficient->rect().center());
        QVERIFY(!coefficient->hasSelectedText());
    }
};

KV_TEST_MAIN(TestServiceFrmKeys)
#include "test_servicefrm_keys.moc"
