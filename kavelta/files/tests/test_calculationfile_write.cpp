// Writing a whole calculation file: where the bytes go (links followed, and kept), what is
// refused and why, and the names the save and PDF dialogs offer.
#include "common/testing/asuser.h"
#include "common/testing/files.h"
#include "kavelta/files/calculationfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kavelta;
using namespace kavelta::files;
using Reason = WriteFailure::Reason;

namespace {

using kvtest::makeSocket;
using kvtest::mkfifoAt;
using kvtest::readAll;
using kvtest::standing;
using kvtest::writeAll;

// Each case builds one kind of entry at x.kav in a fresh temporary folder, runs
// writeCalculationFile as an unprivileged user, then checks the WriteFailure reason and message,
// what kind of entry x.kav still is, and which file got the new bytes. Links are followed to their
// target and left in place. Pipes, devices, folders, sockets, link loops, missing folders and
// missing write permission are refused with a message naming the path. checkSaveTarget must give
// the same message for every NotRegular refusal. The other tests pin the names and bytes a save
// uses, from savePathFor, fileNameFor, suggestedPath and calculationFileContent.
const QByteArray kNew = "new contents";
const QByteArray kOld = "old contents";

} // namespace

class TestCalculationFileWrite : public QObject {
    Q_OBJECT

private slots:
    // A save to x.kav in a fresh folder ("%1" in the texts) after `setup` made what stands
    // there. "written" names the file that must hold the new bytes; x.kav must still be
    // what "kept" says.
    void targets_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("reason"); // -1: written
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("kept");
        // -1 in the reason column means writeCalculationFile returned no failure; the same -1 is
        // used when the result is compared at the end.
        const int ok = -1;
        // clang-format off
        QTest::newRow("new file") << "" << ok << "" << "x.kav" << "file";
        QTest::newRow("existing file") << "file" << ok << "" << "x.kav" << "file";
        // A dangling link is still followed: the write creates target.kav, and x.kav stays a link.
        QTest::newRow("link to a missing file") << "link-missing" << ok << "" << "target.kav" << "link";
        QTest::newRow("link to a file") << "link-file" << ok << "" << "target.kav" << "link";
        // Both links are relative. x.kav points to sub/link, and sub/link points to target.kav,
        // which is resolved inside sub. So the bytes must land in sub/target.kav, not in
        // target.kav beside x.kav.
        QTest::newRow("link to a link to a missing file, relative") << "link-chain" << ok << "" << "sub/target.kav" << "link";
        QTest::newRow("link to a pipe") << "link-fifo" << int(Reason::NotRegular) << "Сохранение не возможно: %1/x.kav - ссылка на %1/pipe, а это именованный канал, а не файл. Выберите другое имя." << "" << "link";
        QTest::newRow("pipe named x.kav") << "fifo" << int(Reason::NotRegular) << "Сохранение не возможно: %1/x.kav - это именованный канал, а не файл. Выберите другое имя." << "" << "fifo";
        // The refusal must leave /dev/null alone; afterwards the test checks that it is still a
        // device.
        QTest::newRow("link to /dev/null") << "link-null" << int(Reason::NotRegular) << "Сохранение не возможно: %1/x.kav - ссылка на /dev/null, а это устройство, а не файл. Выберите другое имя." << "" << "link";
        QTest::newRow("folder") << "folder" << int(Reason::NotRegular) << "Сохранение не возможно: %1/x.kav - это папка, а не файл. Выберите другое имя." << "" << "folder";
        QTest::newRow("link to a folder") << "link-folder" << int(Reason::NotRegular) << "Сохранение не возможно: %1/x.kav - ссылка на %1/sub, а это папка, а не файл. Выберите другое имя." << "" << "link";
        QTest::newRow("socket") << "socket" << int(Reason::NotRegular) << "Сохранение не возможно: %1/x.kav - это сокет, а не файл. Выберите другое имя." << "" << "socket";
        // x.kav and y.kav point at each other, so following the links never reaches a file.
        QTest::newRow("loop of links") << "link-loop" << int(Reason::NotRegular) << "Сохранение не возможно: ссылка %1/x.kav ведет по кругу" << "" << "link";
        // The link's target sits in a folder that does not exist. This gives FolderMissing, naming
        // that folder, rather than a permission failure.
        QTest::newRow("link into a missing folder") << "link-absent" << int(Reason::FolderMissing) << "Сохранение не возможно: папка %1/absent не существует" << "" << "link";
        QTest::newRow("read-only file in a writable folder") << "read-only" << int(Reason::NoFilePermission) << "Сохранение не возможно: нет прав на запись в файл %1/x.kav" << "" << "file";
        // x.kav itself is writable here, so the refusal can come only from the folder lacking
        // write permission.
        QTest::newRow("file in a read-only folder") << "locked-folder" << int(Reason::NoFolderPermission) << "Сохранение не возможно: нет прав на запись в папку %1" << "" << "file";
        // clang-format on
    }
    void targets() {
        QFETCH(QString, setup);
        QFETCH(int, reason);
        QFETCH(QString, message);
        QFETCH(QString, written);
        QFETCH(QString, kept);
        QTemporaryDir dir;
        // 0x7777 sets every read, write and execute flag for owner, user, group and others, so the
        // unprivileged writer can create entries in the folder.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
        const QString folder = dir.path();
        const QString x = dir.filePath(QStringLiteral("x.kav"));
        const QString target = dir.filePath(QStringLiteral("target.kav"));
        if (setup == u"file" || setup == u"read-only" || setup == u"locked-folder")
            QVERIFY(writeAll(x, kOld));
        // The clerk's own files: writable by the unprivileged writer below.
        if (setup == u"file") QVERIFY(QFile::setPermissions(x, QFileDevice::Permissions(0x6666)));
        // The owner may only read and no one may write, while the folder stays writable; this must
        // give NoFilePermission, not a folder failure.
        if (setup == u"read-only") QVERIFY(QFile::setPermissions(x, QFileDevice::ReadOwner));
        if (setup == u"locked-folder") {
            QVERIFY(QFile::setPermissions(x, QFileDevice::Permissions(0x6666)));
            // 0x5555 keeps read and execute on the folder but takes away write for everyone.
            QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x5555)));
        }
        if (setup == u"link-missing") QVERIFY(QFile::link(target, x));
        if (setup == u"link-file") {
            QVERIFY(writeAll(target, kOld));
            QVERIFY(QFile::setPermissions(target, QFileDevice::Permissions(0x6666)));
            QVERIFY(QFile::link(target, x));
        }
        if (setup == u"link-chain") {
            QVERIFY(QDir(folder).mkdir(QStringLiteral("sub")));
            QVERIFY(QFile::setPermissions(folder + "/sub", QFileDevice::Permissions(0x7777)));
            // ::symlink stores the relative target text exactly as given, which the relative-chain
            // case depends on.
            QCOMPARE(::symlink("target.kav", QFile::encodeName(folder + "/sub/link").constData()),
                     0);
            QCOMPARE(::symlink("sub/link", QFile::encodeName(x).constData()), 0);
        }
        if (setup == u"link-fifo") {
            QVERIFY(mkfifoAt(dir.filePath(QStringLiteral("pipe"))));
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("pipe")), x));
        }
        if (setup == u"fifo") QVERIFY(mkfifoAt(x));
        if (setup == u"link-null") QVERIFY(QFile::link(QStringLiteral("/dev/null"), x));
        if (setup == u"folder") QVERIFY(QDir(folder).mkdir(QStringLiteral("x.kav")));
        if (setup == u"link-folder") {
            QVERIFY(QDir(folder).mkdir(QStringLiteral("sub")));
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("sub")), x));
        }
        if (setup == u"socket") QVERIFY(makeSocket(x));
        if (setup == u"link-loop") {
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("y.kav")), x));
            QVERIFY(QFile::link(x, dir.filePath(QStringLiteral("y.kav"))));
        }
        if (setup == u"link-absent")
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("absent/target.kav")), x));

        // Stays empty when the write succeeds.
        std::optional<WriteFailure> failed;
        {
            // Permission bits do not stop root, so the write runs under an unprivileged identity,
            // and the case is skipped when that cannot be had. The block scope ends that identity
            // before the checks run.
            const kv::testing::AsUnprivileged user;
            if (!user.ok()) QSKIP("cannot drop the privileges of root");
            failed = writeCalculationFile(x, kNew);
        }
        // Gives the folder its write permission back after the locked-folder case, so the
        // temporary folder and its entries can be removed; the result is not checked.
        QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
        QCOMPARE(failed ? int(failed->reason) : -1, reason);
        // %1 in the expected text is replaced by the temporary folder path.
        QCOMPARE(failed ? failed->message : QString(), message.arg(folder));
        // standing names the kind of entry x.kav is now. A followed link must still be a link, not
        // a regular file written in its place.
        QCOMPARE(standing(x), kept);
        if (!written.isEmpty()) QCOMPARE(readAll(dir.filePath(written)), kNew);
        if (setup == u"link-null")
            QCOMPARE(standing(QStringLiteral("/dev/null")), QStringLiteral("device"));
        if (setup == u"link-fifo")
            QCOMPARE(standing(dir.filePath(QStringLiteral("pipe"))), QStringLiteral("fifo"));
        // A refused write must leave the old bytes in x.kav.
        if (setup == u"read-only" || setup == u"locked-folder") QCOMPARE(readAll(x), kOld);
        // What checkSaveTarget refuses before the overwrite question is what a write refuses.
        const std::optional<WriteFailure> checked = checkSaveTarget(x);
        // Only NotRegular refusals are compared with checkSaveTarget; missing-folder and
        // permission failures are checked on the write alone.
        if (reason == int(Reason::NotRegular))
            QCOMPARE(checked ? checked->message : QString(), message.arg(folder));
    }

    // The name chosen in the save dialog: ".kav" added, unless what stands there is to be
    // named as it is.
    void savePathFor_cases_data() {
        QTest::addColumn<QString>("exists"); // "file", "folder", "fifo" or ""
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        // clang-format off
        QTest::newRow("nothing there") << "" << "Иванов" << "Иванов.kav";
        // Dots already in the name are not taken as an extension, so .kav is still appended.
        QTest::newRow("initials") << "" << "Иванов П.С." << "Иванов П.С..kav";
        QTest::newRow("a file of that name without .kav") << "file" << "Петров" << "Петров.kav";
        // A folder or pipe of the chosen name keeps that name unchanged, with no .kav added.
        QTest::newRow("a folder of that name") << "folder" << "Папка" << "Папка";
        QTest::newRow("a pipe of that name") << "fifo" << "pipe" << "pipe";
        // clang-format on
    }
    void savePathFor_cases() {
        QFETCH(QString, exists);
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        const QString at = dir.filePath(chosen);
        if (exists == u"file") QVERIFY(writeAll(at, kOld));
        if (exists == u"folder") QVERIFY(QDir().mkpath(at));
        if (exists == u"fifo") QVERIFY(mkfifoAt(at));
        QCOMPARE(savePathFor(at), dir.filePath(saved));
    }

    void fileNameFor_cases_data() {
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("file");
        // clang-format off
        QTest::newRow("plain") << "Иванов Иван Иванович" << "Иванов Иван Иванович";
        QTest::newRow("first line only") << "Иванов Иван\r\nцех 5" << "Иванов Иван";
        QTest::newRow("blanks around") << "  Петров  " << "Петров";
        QTest::newRow("initials keep their dots") << "Иванов П.С." << "Иванов П.С.";
        // Each double quote, slash, colon, asterisk, question mark, angle bracket, bar and
        // backslash becomes one underscore, so the five signs at the end give five underscores.
        QTest::newRow("signs a file name cannot hold") << "ООО \"Рога/Копыта\": 1*2?<>|\\" << "ООО _Рога_Копыта__ 1_2_____";
        // The literal is split so that c is not read as one more hex digit of \x01. The tab and
        // the control character each become an underscore.
        QTest::newRow("tab and control characters") << "a\tb\x01" "c" << "a_b_c";
        QTest::newRow("leading dots would hide the file") << "..Сидоров" << "Сидоров";
        QTest::newRow("empty") << "" << "";
        // Only the first line counts, and once trimmed it is blank, so the result is empty even
        // though a name follows.
        QTest::newRow("blank first line") << "   \r\nИванов" << "";
        QTest::newRow("only dots") << "..." << "";
        // 130 characters are cut to the first 120.
        QTest::newRow("long name cut to 120 characters") << QString(130, u'ж') << QString(120, u'ж');
        // clang-format on
    }
    void fileNameFor_cases() {
        QFETCH(QString, employee);
        QFETCH(QString, file);
        QCOMPARE(fileNameFor(employee), file);
    }

    void suggestedPath_cases_data() {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("suggested");
        // clang-format off
        QTest::newRow("in the folder last used") << "/home/ivan/расчеты/old.kav" << "Петров П.П." << ".kav" << "/home/ivan/расчеты/Петров П.П..kav";
        QTest::newRow("report beside the last file") << "/home/ivan/old.kav" << "Петров" << ".pdf" << "/home/ivan/Петров.pdf";
        // With no last path, the suggestion is the bare file name.
        QTest::newRow("no folder used yet") << "" << "Петров" << ".kav" << "Петров.kav";
        // An employee with no name gives no suggestion at all, even when a folder is known.
        QTest::newRow("no name") << "/home/ivan/old.kav" << "" << ".kav" << "";
        // clang-format on
    }
    void suggestedPath_cases() {
        QFETCH(QString, last);
        QFETCH(QString, employee);
        QFETCH(QString, extension);
        QFETCH(QString, suggested);
        QCOMPARE(suggestedPath(last, employee, extension), suggested);
    }

    // Texts no file can hold refuse the save with the whole message; the rest give bytes.
    void content_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("refusal");
        // clang-format off
        QTest::newRow("savable") << "Иванов" << "Завод" << "";
        QTest::newRow("emoji in the name") << "Иванов 😀" << "" << "Сохранение не возможно: поле \"имя\" содержит знак «😀» (U+1F600), которого нет в кодировке файла (Windows-1251). Замените или удалите этот знак и сохраните снова.";
        QTest::newRow("~~ in a note") << "Иванов" << "a~~b" << "Сохранение не возможно: файл не сохранит эти тексты такими, как они введены.\r\nпримечание строки 1 «a~~b»: \"~~\" или \"~\" перед переводом строки: в файле это перевод строки\r\nИсправьте их и сохраните снова.";
        // 17,000,000 characters exceed 16 MiB (16 × 1,048,576 = 16,777,216 bytes) even at one byte
        // per character.
        QTest::newRow("over 16 MiB") << "Иванов" << QString(17'000'000, u'ж') << "Сохранение не возможно: файл расчета был бы больше 16 МБ, и загрузить его было бы нельзя. Сократите примечания или имя.";
        // clang-format on
    }
    void content() {
        QFETCH(QString, name);
        QFETCH(QString, note);
        QFETCH(QString, refusal);
        // The fourth and fifth texts are left empty; the sixth is the note under test.
        std::array<RowTexts, kRows> rows;
        rows[0] = {QStringLiteral("01.02.1990"),
                   QStringLiteral("2006"),
                   QStringLiteral("1"),
                   {},
                   {},
                   note};
        const FileContent content = calculationFileContent(name, rows);
        QCOMPARE(content.refusal, refusal);
        // Bytes are produced exactly when there is no refusal, and never together with one.
        QCOMPARE(content.bytes.isEmpty(), !refusal.isEmpty());
        // The expected prefix is written as escaped bytes, so the check is on the encoded output
        // rather than on decoded text.
        if (refusal.isEmpty())
            QVERIFY(
                content.bytes.startsWith("\"\xC8\xE2\xE0\xED\xEE\xE2\"\r\n\"01.02.1990;01.02.1990;*"
                                         "1;**;***!E(2006);-*-*\xC7\xE0\xE2\xEE\xE4\"\r\n"));
    }
};

QTEST_APPLESS_MAIN(TestCalculationFileWrite)
#include "test_calculationfile_write.moc"
