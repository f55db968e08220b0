/*
 * Drives ServiceFrm's save action through queued file-dialog and message-box answers, checking the
 * names files get on disk and how each refused or failed save is reported. Each case fills a few
 * fields with fillSmall, queues the path the dialog returns (and, where a file is replaced, the
 * answer to the replace question), triggers SaveFile, then checks the recorded messages, the
 * dialog count, what lies in the folder and the window title. init empties both records before
 * every case, so the counts start at zero. The small-disk case skips itself unless it runs as root
 * and a tmpfs can be mounted.
 */
#include "common/seams.h"
#include "common/testing/files.h"
#include "common/testing/kvtest.h"
#include "common/testing/shown.h"
#include "formview.h"
#include "kavelta/window/servicefrm.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

using kavelta::ServiceFrm;

// The names files get, and every reason a save can fail, each named to the clerk before
// anything is lost.

namespace {

using kvtest::prompts;
using kvtest::readAll;
using kvtest::writeAll;

// Gives the calculation a name and the dates of row 0, enough content to be written; savedNames
// relies on the name "Иванов" coming back after loading.
void fillSmall(ServiceFrm& frm) {
    ui(frm).Text6->setText(QStringLiteral("Иванов"));
    ui(frm).Text1[0]->setText(QStringLiteral("01.02.1990"));
    ui(frm).Text2[0]->setText(QStringLiteral("01.02.1995"));
}

// A tmpfs of 64 KiB mounted on a folder for the length of a test, when the system lets us.
class SmallDisk {
public:
    // Only an exit code of 0 from mount counts as mounted; a failing or absent mount command
    // leaves m_mounted false.
    explicit SmallDisk(const QString& folder) : m_folder(folder) {
        m_mounted =
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder}) == 0;
    }
    // Unmounts only what this object mounted. It runs on every return from the test, including
    // QSKIP and a failed QCOMPARE, which both return from the test function.
    ~SmallDisk() {
        if (m_mounted) QProcess::execute(QStringLiteral("umount"), {m_folder});
    }
    bool mounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

} // namespace

class TestFilesSaveProblems : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // All cases share one temporary folder that lives as long as the test object, so each case
    // works in its own subfolder or under its own name.
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Runs before every case and every data row, so shown() and shownCount() hold only what this
    // case produced.
    void init() {
        kv::MessageBox::clear();
        kv::FileDialog::clear();
    }

    // ".kav" is added unless the name already ends in it, whatever dots the name holds.
    void savedNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // clang-format off
        QTest::newRow("initials with dots") << "Иванов П.С." << "Иванов П.С..kav";
        QTest::newRow("a dot inside the name") << "расчет.2024" << "расчет.2024.kav";
        // The extension is matched without regard to case: "расчет.KAV" is kept as typed and
        // nothing is appended.
        QTest::newRow("upper-case extension kept") << "расчет.KAV" << "расчет.KAV";
        QTest::newRow("extension kept") << "Петров.kav" << "Петров.kav";
        QTest::newRow("no dot") << "Сидоров" << "Сидоров.kav";
        // clang-format on
    }
    void savedNames() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        // A subfolder per row, named from a hash of the typed name, so the entryList check below
        // sees only this row's file.
        const QString folder = path(QStringLiteral("names-") + QString::number(qHash(typed)));
        QVERIFY(QDir().mkpath(folder));
        ServiceFrm frm;
        fillSmall(frm);
        // Traced for the first row: "Иванов П.С." ends in "." and not ".kav", so ".kav" is
        // appended and the file is "Иванов П.С..kav".
        kv::FileDialog::queueAnswer(folder + u'/' + typed);
        ui(frm).SaveFile->trigger();
        // No message at all means neither a replace question nor an error; the joined prompts are
        // the failure text.
        QVERIFY2(kv::MessageBox::shown().isEmpty(), qPrintable(prompts().join(u'\n')));
        // Exactly one file, under the written name, so nothing else is left behind in the folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{written});
        QCOMPARE(frm.windowTitle(), QStringLiteral("Кавелта ") + folder + u'/' + written);

        // Loaded by the name as typed in the open dialog.
        ServiceFrm other;
        // Opening the typed name without ".kav" finds the written file, so the open action appends
        // the extension the same way.
        kv::FileDialog::queueAnswer(folder + u'/' + typed);
        ui(other).OpenFile->trigger();
        QVERIFY2(kv::MessageBox::shown().isEmpty(), qPrintable(prompts().join(u'\n')));
        QCOMPARE(ui(other).Text6->text(), QStringLiteral("Иванов"));
        QCOMPARE(ui(other).Text1[0]->text(), QStringLiteral("01.02.1990"));
        // The title shows the name on disk, not the name as typed.
        QCOMPARE(other.windowTitle(), QStringLiteral("Кавелта ") + folder + u'/' + written);
    }

    // A folder chosen as the file: said so before any replace question, nothing written.
    void folderChosen_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("folder named like a calculation") << "архив.kav";
        QTest::newRow("folder without an extension") << "Папка";
    }
    void folderChosen() {
        QFETCH(QString, folder);
        const QString parent = path(QStringLiteral("folder-") + QString::number(qHash(folder)));
        const QString chosen = parent + u'/' + folder;
        // The dialog's answer is an existing folder, created at the exact path returned.
        QVERIFY(QDir().mkpath(chosen));
        ServiceFrm frm;
        fillSmall(frm);
        frm.setWindowTitle(QStringLiteral("Кавелта before"));
        kv::FileDialog::queueAnswer(chosen);
        // The second dialog is cancelled, which ends the asking again.
        kv::FileDialog::queueAnswer(QString()); // then the clerk gives up
        ui(frm).SaveFile->trigger();
        // One message only: the refusal comes even though the path exists, and no replace question
        // is asked.
        QCOMPARE(kv::MessageBox::shown().size(), 1);
        const kv::ShownMessage m = kv::MessageBox::shown().first();
        QVERIFY2(m.prompt.startsWith(QStringLiteral("Сохранение не возможно: ") + chosen) &&
                     m.prompt.contains(QStringLiteral("это папка")),
                 qPrintable(m.prompt));
        QCOMPARE(m.title, QStringLiteral("Сохранить файл"));
        // Two dialogs: the first choice, then the one asking for another name after the refusal.
        QCOMPARE(kv::FileDialog::shownCount(), 2); // asked for another name
        // The parent still holds only the folder, and the folder stays empty.
        QCOMPARE(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{folder});
        QVERIFY(QDir(chosen).isEmpty());
    }

    void writeFailuresNamed_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("reason");
        // clang-format off
        QTest::newRow("folder does not exist") << path(QStringLiteral("absent/деталь/x.kav")) << QStringLiteral("папка %1 не существует").arg(path(QStringLiteral("absent/деталь")));
        // clang-format on
        // sysfs refuses new files even to root.
        // clang-format off
        QTest::newRow("no permission") << "/sys/расчет.kav" << "нет прав на запись в папку /sys";
        // clang-format on
    }
    void writeFailuresNamed() {
        QFETCH(QString, chosen);
        QFETCH(QString, reason);
        ServiceFrm frm;
        fillSmall(frm);
        frm.setWindowTitle(QStringLiteral("Кавелта before"));
        kv::FileDialog::queueAnswer(chosen);
        ui(frm).SaveFile->trigger();
        // Exactly one prompt, the common prefix followed by the reason, so no question comes
        // before it.
        QCOMPARE(prompts(), QStringList{QStringLiteral("Сохранение не возможно: ") + reason});
        QCOMPARE(kv::MessageBox::shown().first().title, QStringLiteral("Сохранить файл"));
        QVERIFY(!QFile::exists(chosen));
        QCOMPARE(frm.windowTitle(), QStringLiteral("Кавелта before"));
        // A failed save leaves the calculation marked as unsaved.
        QVERIFY(frm.calculation().isModified()); // still unsaved
    }

    void fullDiskKeepsTheOldFile() {
        // Mounting needs root; without it the case is skipped rather than failed.
        if (geteuid() != 0) QSKIP("mounting a small disk needs root");
        const QString folder = path(QStringLiteral("small-disk"));
        QVERIFY(QDir().mkpath(folder));
        // Mounted over the folder after it exists; the destructor unmounts at the end of this
        // function, before m_dir is removed.
        SmallDisk disk(folder);
        if (!disk.mounted()) QSKIP("tmpfs cannot be mounted here");
        const QString existing = folder + QStringLiteral("/расчет.kav");
        // Written after mounting, so the old file lives on the 64 KiB disk.
        QVERIFY(writeAll(existing, "old contents"));

        ServiceFrm frm;
        fillSmall(frm);
        frm.setWindowTitle(QStringLiteral("Кавелта before"));
        // Even at one byte a character, 100 000 characters exceed the disk's 65 536 bytes, so the
        // new contents cannot fit.
        frm.calculation().setNote(5, QString(100000, QChar(0x0436))); // 100 000 × «ж»
        kv::FileDialog::queueAnswer(existing);
        // Yes to the replace question, so two prompts: the question, then the error.
        kv::MessageBox::queueAnswer(kv::Button::Yes); // replace it
        ui(frm).SaveFile->trigger();
        QCOMPARE(prompts().size(), 2);
        QCOMPARE(prompts().last(), QStringLiteral("Сохранение не возможно: на диске нет места"));
        // The old bytes survive and the folder holds only that file, so a failed replace neither
        // truncates it nor leaves a second file.
        QCOMPARE(readAll(existing), QByteArray("old contents"));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("расчет.kav")});
        QCOMPARE(frm.windowTitle(), QStringLiteral("Кавелта before"));
    }

    void tooLargeRefusedBeforeTheDialog() {
        ServiceFrm frm;
        fillSmall(frm);
        // 17 000 000 characters, more than 16 × 1 048 576 = 16 777 216 even at one byte each, so
        // the save is refused by size.
        frm.calculation().setNote(0, QString(17'000'000, QChar(0x0416))); // «Ж»
        kv::FileDialog::queueAnswer(path(QStringLiteral("huge.kav")));
        ui(frm).SaveFile->trigger();
        // The queued answer is never used: the size is checked before the save dialog opens.
        QCOMPARE(kv::FileDialog::shownCount(), 0);
        QCOMPARE(kv::MessageBox::shown().size(), 1);
        QVERIFY2(kv::MessageBox::shown().first().prompt.contains(QStringLiteral("больше 16 МБ")),
                 qPrintable(kv::MessageBox::shown().first().prompt));
        QCOMPARE(kv::MessageBox::shown().first().title, QStringLiteral("Сохранить файл"));
        QVERIFY(!QFile::exists(path(QStringLiteral("huge.kav"))));
    }

    // Texts the file would give back changed: the row, the field and the text are named.
    void unsavableTextsNamed_data() {
        // Row -1 puts the text in the name field Text6; otherwise column 1, 2 and 3 pick Text1,
        // Text2 and Text3, and any other column makes it the row's note.
        QTest::addColumn<int>("row"); // -1: the name
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        // clang-format off
        QTest::newRow("line break in a start date") << 2 << 1 << "01.02\r1995" << "дата начала строки 3 «01.02 1995»";
        QTest::newRow("line break in an end date") << 29 << 2 << "01.01\n2000" << "дата окончания строки 30 «01.01 2000»";
        // clang-format on
        // clang-format off
        QTest::newRow("~~ in the name") << -1 << 0 << "Иванов~~Петров" << "имя «Иванов~~Петров»";
        QTest::newRow("~~ in a note") << 7 << 6 << "цех ~~ 5" << "примечание строки 8 «цех ~~ 5»";
        // ";-*-*" is the marker that opens a row's note in the file, so inside a field it would
        // split the row differently on loading.
        QTest::newRow("separator in a coefficient") << 4 << 3 << "1;-*-*2" << "коэффициент строки 5 «1;-*-*2»";
        // clang-format on
    }
    void unsavableTextsNamed() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, named);
        ServiceFrm frm;
        fillSmall(frm);
        // Sends the text to the field picked by row and column.
        if (row < 0)
            ui(frm).Text6->setText(text);
        else if (column == 1)
            ui(frm).Text1[size_t(row)]->setText(text);
        else if (column == 2)
            ui(frm).Text2[size_t(row)]->setText(text);
        else if (column == 3)
            ui(frm).Text3[size_t(row)]->setText(text);
        else
            frm.calculation().setNote(row, text);
        const QString chosen = path(QStringLiteral("unsavable.kav"));
        kv::FileDialog::queueAnswer(chosen);
        ui(frm).SaveFile->trigger();
        // Refused before the dialog opens, and no file is created at the chosen path.
        QCOMPARE(kv::FileDialog::shownCount(), 0);
        QCOMPARE(kv::MessageBox::shown().size(), 1);
        const QString prompt = kv::MessageBox::shown().first().prompt;
        QVERIFY2(prompt.startsWith(QStringLiteral("Сохранение не возможно")) &&
                     prompt.contains(named),
                 qPrintable(prompt));
        QVERIFY(!QFile::exists(chosen));
    }
};

KV_TEST_MAIN(TestFilesSaveProblems)
#include "test_files_save_problems.moc"
