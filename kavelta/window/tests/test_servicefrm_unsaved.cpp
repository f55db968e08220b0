/*
 * Tests the question about unsaved work: new, open, the close box and Exit1 ask the Yes/No/Cancel
 * question when typed work would be lost, and the answer decides whether a save runs and whether
 * the command goes ahead. kv::MessageBox and kv::FileDialog take their answers from queued values
 * and record what they showed, so each test queues answers before it triggers a command, then
 * inspects shown() and shownCount(). initTestCase saves other.kav once in a temporary folder. init
 * resets the store and both queues and removes saved.kav, so every row starts without a prior
 * save.
 */
#include "common/seams.h"
#include "common/testing/files.h"
#include "common/testing/kvtest.h"
#include "formview.h"
#include "kavelta/window/servicefrm.h"
#include "store_support.h"

#include <QFile>
#include <QTemporaryDir>

using kavelta::ServiceFrm;

// Work typed since the last new, load or save is not lost unasked: new, load, the close box
// and «Выход» ask whether to save it first.

namespace {

using kvtest::readAll;

enum class Command { New, Open, CloseBox, Exit };
// What the save dialog does when Yes leads to a save.
enum class SaveDialog { Unused, Chooses, Cancelled, MissingFolder };

// The two start dates differ, so Text1[0] tells typed work apart from the loaded file.
const QString kTypedStart = QStringLiteral("01.02.1990");
const QString kLoadedStart = QStringLiteral("03.04.2001");

// CloseBox calls close(), which sends the same close event that the window's close box sends.
void run(ServiceFrm& frm, Command command) {
    switch (command) {
    case Command::New:
        ui(frm).NewSchet->trigger();
        break;
    case Command::Open:
        ui(frm).OpenFile->trigger();
        break;
    case Command::CloseBox:
        frm.close();
        break;
    case Command::Exit:
        ui(frm).Exit1->trigger();
        break;
    }
}

// Whether the command went through: the grid cleared, the other file shown, the window gone.
bool commandDone(const ServiceFrm& frm, Command command) {
    // A new calculation counts as done only when both the first start date and the name are empty.
    switch (command) {
    case Command::New:
        return ui(frm).Text1[0]->text().isEmpty() && ui(frm).Text6->text().isEmpty();
    case Command::Open:
        return ui(frm).Text1[0]->text() == kLoadedStart;
    case Command::CloseBox:
    case Command::Exit:
        return !frm.isVisible();
    }
    // Reached only for a value outside the enumerators.
    return false;
}

// All four fields must match, so other messages, such as the save error, are not counted as the
// question.
bool isTheQuestion(const kv::ShownMessage& m) {
    return m.prompt == QStringLiteral("Сохранить изменения в расчете?") &&
           m.title == QStringLiteral("Кавелта") && m.icon == kv::Icon::Question &&
           m.buttons == kv::Buttons::YesNoCancel;
}

int questionsAsked() {
    const auto shown = kv::MessageBox::shown();
    return int(std::count_if(shown.begin(), shown.end(), isTheQuestion));
}

// Types characters as key presses carrying their text (Cyrillic included).
void typeText(QWidget* w, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// These declarations let the enums serve as QTest columns and be read with QFETCH.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(SaveDialog)

class TestServiceFrmUnsaved : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_other; // a saved calculation the open command loads

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Builds the file for the open command: one start date and the name "Другой", saved through
    // the queued file-dialog answer.
    void initTestCase() {
        m_other = path(QStringLiteral("other.kav"));
        ServiceFrm frm;
        ui(frm).Text1[0]->setText(kLoadedStart);
        ui(frm).Text6->setText(QStringLiteral("Другой"));
        kv::FileDialog::queueAnswer(m_other);
        ui(frm).SaveFile->trigger();
        QVERIFY(QFile::exists(m_other));
    }

    void init() {
        kavelta::test::resetStore();
        kv::MessageBox::clear();
        kv::FileDialog::clear();
        QFile::remove(path(QStringLiteral("saved.kav")));
    }

    // Five rows per command, twenty in all.
    void answerDecides_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<kv::Button>("answer");
        QTest::addColumn<SaveDialog>("dialog");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("done");
        const struct {
            Command command;
            const char* name;
        } commands[] = {{Command::New, "NewSchet"},
                        {Command::Open, "OpenFile"},
                        {Command::CloseBox, "close box"},
                        {Command::Exit, "Exit1"}};
        for (const auto& c : commands) {
            const QByteArray n(c.name);
            // clang-format off
            QTest::newRow(n + ", Yes: saved, then done") << c.command << kv::Button::Yes << SaveDialog::Chooses << true << true;
            QTest::newRow(n + ", Yes, save dialog cancelled: nothing done") << c.command << kv::Button::Yes << SaveDialog::Cancelled << false << false;
            QTest::newRow(n + ", Yes, save fails: nothing done") << c.command << kv::Button::Yes << SaveDialog::MissingFolder << false << false;
            QTest::newRow(n + ", No: done unsaved") << c.command << kv::Button::No << SaveDialog::Unused << false << true;
            QTest::newRow(n + ", Cancel: nothing done") << c.command << kv::Button::Cancel << SaveDialog::Unused << false << false;
            // clang-format on
        }
    }
    void answerDecides() {
        QFETCH(Command, command);
        QFETCH(kv::Button, answer);
        QFETCH(SaveDialog, dialog);
        QFETCH(bool, saved);
        QFETCH(bool, done);
        const QString savedPath = path(QStringLiteral("saved.kav"));
        ServiceFrm frm;
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        ui(frm).Text6->setText(QStringLiteral("Иванов"));
        ui(frm).Text1[0]->setText(kTypedStart);
        ui(frm).Text2[0]->setText(QStringLiteral("01.02.1995"));

        // Queue order matters: the question's answer comes first, then the save dialog's answer
        // when Yes leads to a save, then the open dialog's.
        kv::MessageBox::queueAnswer(answer);
        switch (dialog) {
        case SaveDialog::Unused:
            break;
        case SaveDialog::Chooses:
            kv::FileDialog::queueAnswer(savedPath);
            break;
        case SaveDialog::Cancelled:
            kv::FileDialog::queueAnswer(QString());
            break;
        case SaveDialog::MissingFolder:
            kv::FileDialog::queueAnswer(path(QStringLiteral("no-such-folder/saved.kav")));
            break;
        }
        kv::FileDialog::queueAnswer(m_other); // the open dialog, once the work is settled
        run(frm, command);

        // The first message shown must be the question, and it is asked only once.
        QVERIFY(!kv::MessageBox::shown().isEmpty());
        QVERIFY(isTheQuestion(kv::MessageBox::shown().first()));
        QCOMPARE(questionsAsked(), 1);
        // A save into a missing folder shows a second message, an error, after the question.
        if (dialog == SaveDialog::MissingFolder) {
            QCOMPARE(kv::MessageBox::shown().size(), 2);
            QVERIFY(kv::MessageBox::shown().last().prompt.startsWith(
                QStringLiteral("Сохранение не возможно")));
        }
        QCOMPARE(QFile::exists(savedPath), saved);
        // The saved file must contain the typed start date as bytes, not merely exist.
        if (saved) QVERIFY(readAll(savedPath).contains(kTypedStart.toLatin1()));
        QCOMPARE(commandDone(frm, command), done);
        // When the command is stopped, the typed work stays in the window and the window stays
        // shown.
        if (!done) {
            QCOMPARE(ui(frm).Text1[0]->text(), kTypedStart);
            QCOMPARE(ui(frm).Text6->text(), QStringLiteral("Иванов"));
            QVERIFY(frm.isVisible());
        }
        // One save dialog appears whenever Yes was answered. The open dialog appears only if Open
        // went through, so a cancelled or failed save never reaches it.
        const int saveDialogs = dialog == SaveDialog::Unused ? 0 : 1;
        const int openDialogs = command == Command::Open && done ? 1 : 0;
        QCOMPARE(kv::FileDialog::shownCount(), saveDialogs + openDialogs);
    }

    // When there is something to lose, and when there is not.
    void askedOnlyWhenWorkWouldBeLost_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("asked");
        QTest::newRow("grid typed") << "grid" << true;
        QTest::newRow("name typed") << "name" << true;
        QTest::newRow("note written") << "note" << true;
        QTest::newRow("coefficient of a saved row changed") << "coefficient" << true;
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("name typed and taken back") << "name back" << false;
        QTest::newRow("start date typed and taken back") << "grid back" << false;
        QTest::newRow("note written and taken back") << "note back" << false;
        QTest::newRow("grid typed, then saved") << "saved" << false;
        QTest::newRow("grid typed, then a file loaded") << "loaded" << false;
        QTest::newRow("grid typed, then a new calculation") << "new" << false;
        QTest::newRow("intervals typed: nothing can be saved") << "intervals" << false;
    }
    void askedOnlyWhenWorkWouldBeLost() {
        QFETCH(QString, change);
        QFETCH(bool, asked);
        // Each row runs for both New and the close box. init() is called by hand because the
        // framework calls it only once per test function.
        for (Command command : {Command::New, Command::CloseBox}) {
            init();
            ServiceFrm frm;
            frm.restoreSettings();
            frm.show();
            QVERIFY(QTest::qWaitForWindowExposed(&frm));
            // A saved calculation to start from.
            kv::FileDialog::queueAnswer(m_other);
            ui(frm).OpenFile->trigger();
            QCOMPARE(ui(frm).Text1[0]->text(), kLoadedStart);

            // These four changes type a date into the empty second row of the loaded calculation,
            // before settling it in their own way below.
            if (change == "grid" || change == "saved" || change == "loaded" || change == "new") {
                ui(frm).Text1[1]->setText(kTypedStart);
            } else if (change == "name") {
                QTest::keyClicks(ui(frm).Text6, QStringLiteral("x"));
            } else if (change == "note") {
                frm.calculation().setNote(3, QStringLiteral("Служба"));
            } else if (change == "coefficient") {
                // Appends ".5" to the loaded row's coefficient, so an existing value is changed
                // rather than filled in.
                QTest::keyClick(ui(frm).Text3[0], Qt::Key_End);
                QTest::keyClicks(ui(frm).Text3[0], QStringLiteral(".5"));
            } else if (change == "name back") {
                // Two Cyrillic letters typed and then erased leave the name as it was loaded. The
                // question must follow the content, not the number of edits.
                ui(frm).Text6->moveCursor(QTextCursor::End);
                typeText(ui(frm).Text6, QStringLiteral("ов"));
                QTest::keyClick(ui(frm).Text6, Qt::Key_Backspace);
                QTest::keyClick(ui(frm).Text6, Qt::Key_Backspace);
                QCOMPARE(ui(frm).Text6->text(), QStringLiteral("Другой"));
            } else if (change == "grid back") {
                // Four characters typed and four erased leave the box empty again.
                QTest::keyClicks(ui(frm).Text1[1], QStringLiteral("01.0"));
                for (int i = 0; i < 4; ++i)
                    QTest::keyClick(ui(frm).Text1[1], Qt::Key_Backspace);
                QCOMPARE(ui(frm).Text1[1]->text(), QString());
            } else if (change == "note back") {
                // A note set and then cleared again must count as no change.
                frm.calculation().setNote(3, QStringLiteral("Служба"));
                frm.calculation().setNote(3, QString());
            } else if (change == "intervals") {
                // The text goes into Text4[0] after switching to interval entry, and the data row
                // expects no question for it.
                ui(frm).SelInterval->trigger();
                QTest::keyClicks(ui(frm).Text4[0], QStringLiteral("010203"));
            }
            if (change == "saved") {
                kv::FileDialog::queueAnswer(path(QStringLiteral("saved.kav")));
                ui(frm).SaveFile->trigger();
            } else if (change == "loaded") {
                kv::FileDialog::queueAnswer(m_other);
                kv::MessageBox::queueAnswer(kv::Button::No);
                ui(frm).OpenFile->trigger();
            } else if (change == "new") {
                kv::MessageBox::queueAnswer(kv::Button::No);
                ui(frm).NewSchet->trigger();
            }

            // Clearing the record leaves only the messages caused by the command below. Cancel is
            // queued for the question, if one comes.
            kv::MessageBox::clear();
            kv::MessageBox::queueAnswer(kv::Button::Cancel);
            run(frm, command);
            const char* which = command == Command::New ? "NewSchet" : "close box";
            QVERIFY2(questionsAsked() == (asked ? 1 : 0), which);
            QVERIFY2(kv::MessageBox::shown().size() == (asked ? 1 : 0), which);
            QVERIFY2(commandDone(frm, command) == !asked, which); // Cancel stops only a question
            // No lets the closing close go through unsaved when work is still pending. If no
            // question is asked, the queued answer is cleared by the next init.
            kv::MessageBox::queueAnswer(kv::Button::No);
            frm.close();
            QVERIFY(!frm.isVisible());
        }
    }
};

KV_TEST_MAIN(TestServiceFrmUnsaved)
#include "test_servicefrm_unsaved.moc"
