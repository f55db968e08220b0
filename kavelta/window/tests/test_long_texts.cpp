// Names and notes far longer than their boxes show: nothing of them is lost on the way
// through the name box, the file and the note dialog.
#include "common/controls.h"
#include "common/seams.h"
#include "common/testing/files.h"
#include "common/testing/kvtest.h"
#include "formview.h"
#include "kavelta/files/kavfile.h"
#include "kavelta/window/notedialog.h"
#include "kavelta/window/servicefrm.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

using kavelta::NoteDialog;
using kavelta::ServiceFrm;

namespace {

using kvtest::readAll;

QString oneWord(qsizetype letters) {
    return QString(letters, QChar(0x0436));
}

// A calculation file with only a name; its line breaks are written as "~~".
QByteArray fileWithName(const QString& name) {
    QString line = name;
    line.replace(QStringLiteral("\r\n"), QStringLiteral("~~"));
    QByteArray bytes = "\"" + QStringEncoder("windows-1251").encode(line) + "\"\r\n";
    for (int i = 0; i < kavelta::kRows; ++i)
        bytes += "\";;*;**;***;-*-*\"\r\n";
    return bytes;
}

// Runs `act` on the note dialog once a click on the note button of row 0 has shown it.
void withNoteDialog(ServiceFrm& f, const std::function<void(NoteDialog*)>& act) {
    QTimer::singleShot(0, &f, [&f, act] {
        NoteDialog* dialog = f.findChild<NoteDialog*>();
        if (!dialog) return;
        act(dialog);
        if (dialog->isVisible()) dialog->reject(); // a failing step must not leave it waiting
    });
    QTest::mouseClick(ui(f).Label5[0], Qt::LeftButton);
}

void texts() {
    QTest::addColumn<QString>("text");
    const qsizetype shown = kv::MultiLineBox::kShownChars;
    QTest::newRow("one word the box shows whole") << oneWord(shown);
    QTest::newRow("one word longer than the box shows") << oneWord(shown + 1);
    QTest::newRow("one word of two million letters") << oneWord(2'000'000);
    QTest::newRow("lines of words") << QStringLiteral("Иванов Иван Иванович\r\n").repeated(20'000);
}

} // namespace

class TestLongTexts : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void init() {
        kv::MessageBox::clear();
        kv::FileDialog::clear();
    }

    // Loaded, shown and saved again, the name line comes back byte for byte.
    void nameKeptWholeThroughLoadAndSave_data() { texts(); }
    void nameKeptWholeThroughLoadAndSave() {
        QFETCH(QString, text);
        const QByteArray bytes = fileWithName(text);
        const QString loaded = m_dir.filePath(QStringLiteral("loaded.kav"));
        const QString saved = m_dir.filePath(QStringLiteral("saved.kav"));
        QFile file(loaded);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        QFile::remove(saved);

        ServiceFrm f;
        f.show();
        QVERIFY(f.loadCalculation(loaded));
        QVERIFY(ui(f).Text6->text() == text); // QCOMPARE would print megabytes
        QVERIFY(f.calculation().name() == text);
        kv::FileDialog::queueAnswer(saved);
        ui(f).SaveFile->trigger();
        QVERIFY(kv::MessageBox::shown().isEmpty());
        QVERIFY(readAll(saved) == bytes);
    }

    // A megabyte pasted into the name box reaches the calculation whole.
    void pasteIntoNameKeptWhole() {
        const QString pasted = QStringLiteral("Иванов") + oneWord(1'000'000);
        QApplication::clipboard()->setText(pasted);
        ServiceFrm f;
        f.show();
        kv::MultiLineBox* name = ui(f).Text6;
        name->setText(QStringLiteral("Петров "));
        name->moveCursor(QTextCursor::End);
        name->paste();
        QVERIFY(f.calculation().name() == QStringLiteral("Петров ") + pasted);
        QVERIFY(name->text() == f.calculation().name());
    }

    // The note dialog shows a long note, a letter typed at its start goes in, and "Ввести"
    // makes the whole text the row's note.
    void noteKeptWholeThroughTheDialog_data() { texts(); }
    void noteKeptWholeThroughTheDialog() {
        QFETCH(QString, text);
        ServiceFrm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.calculation().setNote(0, text);
        bool shownWhole = false;
        withNoteDialog(f, [&](NoteDialog* d) {
            auto* box = formview::named<kv::MultiLineBox>(*d, QStringLiteral("PRIMtext"));
            shownWhole = box->text() == text;
            box->moveCursor(QTextCursor::Start);
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QStringLiteral("Я"),
                                Qt::NoModifier);
            formview::named<QPushButton>(*d, QStringLiteral("Command1"))->click();
        });
        QVERIFY(shownWhole);
        QVERIFY(f.calculation().note(0) == u'Я' + text);
    }
};

KV_TEST_MAIN(TestLongTexts)
#include "test_long_texts.moc"
