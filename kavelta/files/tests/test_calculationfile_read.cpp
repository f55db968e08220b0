// Reading a whole calculation file: why a file is refused, what a file's bytes give the
// grid, and the one message a load tells the clerk.
#include "common/testing/asuser.h"
#include "common/testing/files.h"
#include "kavelta/files/calculationfile.h"
#include "kavelta/files/cp1251.h"
#include "kavelta/files/kavfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kavelta;
using namespace kavelta::files;
using Reason = ReadFailure::Reason;

namespace {

using kvtest::makeSocket;

// A quoted name line in the single-byte encoding that files are read in when they are not UTF-8;
// the cases that use it expect no utf8 remark.
const QByteArray kName = "\"\xC8\xE2\xE0\xED\xEE\xE2\""; // "Иванов"
// One quoted record holding the row's fields separated by ';'. The parsed cases expect start
// 01.02.1990, end 01.02.1995, coefficient 1 and a note from it.
const QByteArray kRow1 =
    "\"01.02.1990;01.02.1995;*1;**05-00-00;***05-00-00;-*-*\xC7\xE0\xE2\xEE\xE4\"";
// A record whose fields are all empty. It reads back as |||, which is what parsed expects of every
// row after firstRows.
const QByteArray kEmptyRow = "\";;*;**;***;-*-*\"";

// A name line and `rows` row lines (the first one kRow1), each ended by `end`.
QByteArray fileOf(const QByteArray& nameLine, int rows, const QByteArray& end = "\r\n") {
    // For example, fileOf(kName, 2) is the name line, kRow1 and one kEmptyRow, each followed by
    // the ending: three lines, which leaves rows 3-30 missing.
    QByteArray bytes = nameLine + end;
    for (int i = 0; i < rows; ++i)
        bytes += (i == 0 ? kRow1 : kEmptyRow) + end;
    return bytes;
}

// The name line and these row lines, empty rows after them up to the 30th, in CR LF.
QByteArray withRows(const QByteArray& nameLine, const QList<QByteArray>& rows) {
    // Always 30 row lines, so a case built with it never has missing rows. Rows beyond the list
    // given are kEmptyRow.
    QByteArray bytes = nameLine + "\r\n";
    for (int i = 0; i < 30; ++i)
        bytes += (i < rows.size() ? rows[i] : kEmptyRow) + "\r\n";
    return bytes;
}

// The first row in UTF-8.
const QByteArray kRow1Utf8 = "\"01.02.1990;01.02.1995;*1;**;***;-*-*Завод\"";

// What the load would tell, in short: "utf8", "unquoted", "unreadable 1, 2", "missing 3-30",
// "after".
QString told(const LoadedCalculation& c) {
    // The row lists hold 0-based indexes and are shown counting from 1. missingRows is shown only
    // by its first and last entries, as a range.
    QStringList out;
    if (c.readAsUtf8) out << QStringLiteral("utf8");
    if (c.nameUnquoted) out << QStringLiteral("unquoted");
    if (!c.unreadableRows.isEmpty()) {
        QStringList rows;
        for (int r : c.unreadableRows)
            rows << QString::number(r + 1);
        out << QStringLiteral("unreadable ") + rows.join(QStringLiteral(", "));
    }
    if (!c.missingRows.isEmpty())
        out << QStringLiteral("missing %1-%2")
                   .arg(c.missingRows.first() + 1)
                   .arg(c.missingRows.last() + 1);
    if (c.textAfterRows) out << QStringLiteral("after");
    return out.join(QStringLiteral("; "));
}

// Joins the four texts with '|', so an empty row is "|||".
QString rowText(const RowTexts& r) {
    return QStringList{r.start, r.end, r.coefficient, r.note}.join(u'|');
}

} // namespace

// All files are made in one temporary folder that lives as long as the test object.
class TestCalculationFileRead : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Without the folder every case that writes a file would fail, so the whole run stops here.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // The unprivileged reader must reach the files.
        QVERIFY(QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7777)));
    }

    // Every file a load refuses, with the reason and the clerk's message ("%1": the path).
    void refused_data() {
        // reason travels as an int through the QTest columns. In refused, a %1 in message is
        // replaced by the file's path.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("missing") << "missing" << int(Reason::NotFound) << "Файл не найден";
        QTest::newRow("link to nothing") << "dangling" << int(Reason::NotFound) << "Файл не найден";
        QTest::newRow("no permission to read") << "unreadable" << int(Reason::NoPermission) << "Нет прав на чтение файла %1. Данные не загружены.";
        QTest::newRow("folder") << "folder" << int(Reason::NotRegular) << "Файл %1 не является файлом расчета (это папка). Данные не загружены.";
        QTest::newRow("pipe without a writer") << "fifo" << int(Reason::NotRegular) << "Файл %1 не является файлом расчета (это именованный канал). Данные не загружены.";
        QTest::newRow("link to a pipe") << "fifo-link" << int(Reason::NotRegular) << "Файл %1 не является файлом расчета (это именованный канал). Данные не загружены.";
        QTest::newRow("socket") << "socket" << int(Reason::NotRegular) << "Файл %1 не является файлом расчета (это сокет). Данные не загружены.";
        QTest::newRow("link to a device") << "device" << int(Reason::NotRegular) << "Файл %1 не является файлом расчета (это устройство). Данные не загружены.";
        QTest::newRow("over 16 MiB") << "large" << int(Reason::TooLarge) << "Файл %1 не является файлом расчета (он больше 16 МБ). Данные не загружены.";
        QTest::newRow("zero byte") << "binary" << int(Reason::NotText) << "Файл %1 не является файлом расчета (в нем не текст). Данные не загружены.";
        // clang-format on
    }
    // Each kind builds its file, and for the links their target, before privileges are dropped.
    // The read then runs as the unprivileged user, which is what makes a mode-0 file unreadable
    // even when the tests run as root. When the drop fails, the case is skipped rather than
    // passed.
    void refused() {
        QFETCH(QString, kind);
        QFETCH(int, reason);
        QFETCH(QString, message);
        const QString file = path(kind + QStringLiteral(".kav"));
        const QByteArray native = QFile::encodeName(file);
        if (kind == u"dangling") {
            // The link points at a name that is never created.
            QVERIFY(QFile::link(path(QStringLiteral("nothing-there")), file));
        } else if (kind == u"unreadable") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(fileOf(kName, 30)) > 0);
            f.close();
            // Mode 0 after writing a valid calculation, so the only reason left to refuse it is
            // permission.
            QVERIFY(::chmod(native.constData(), 0) == 0);
        } else if (kind == u"folder") {
            QVERIFY(QDir().mkpath(file));
        } else if (kind == u"fifo") {
            // No process writes to this pipe, and opening a FIFO for reading waits for a writer,
            // so the case only finishes if the load turns the pipe away without such an open.
            QCOMPARE(::mkfifo(native.constData(), 0666), 0);
        } else if (kind == u"fifo-link") {
            QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe"))).constData(), 0666),
                     0);
            QVERIFY(QFile::link(path(QStringLiteral("pipe")), file));
        } else if (kind == u"socket") {
            QVERIFY(makeSocket(file));
        } else if (kind == u"device") {
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), file));
        } else if (kind == u"large") {
            QFile f(file);
            // resize makes the file one byte over kMaxFileBytes without writing any contents.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(kMaxFileBytes + 1));
        } else if (kind == u"binary") {
            QFile f(file);
            // A quoted line followed by two zero bytes. The length 7 is given because the literal
            // holds NULs, so the data is not cut at the first one.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(QByteArray("\"a\"\r\n\0\0", 7)) == 7);
        }
        // The read and its checks below run while user is alive.
        const kv::testing::AsUnprivileged user;
        if (!user.ok()) QSKIP("cannot drop the privileges of root");
        const ReadResult read = readCalculationFile(file);
        QVERIFY(read.failure.has_value());
        QCOMPARE(int(read.failure->reason), reason);
        QCOMPARE(read.failure->message, message.arg(file));
    }

    // What the bytes of a file give: the name, the rows and what the clerk is told.
    void parsed_data() {
        // firstRows lists only the leading rows that hold something; every later one of the kRows
        // rows must read as |||.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("firstRows"); // start|end|coefficient|note; the rest empty
        QTest::addColumn<QString>("told");
        const QStringList row1{"01.02.1990|01.02.1995|1|Завод"};
        // The 30 rows of fileOf with the name line and its CR LF (kName.size() + 2 bytes) cut off,
        // so a different break can be put after the name.
        const QByteArray crLfRows = fileOf(kName, 30).mid(kName.size() + 2); // after the name line
        // clang-format off
        QTest::newRow("CR LF throughout") << fileOf(kName, 30) << "Иванов" << row1 << "";
        QTest::newRow("CR LF, one lone LF after the name line") << QByteArray(kName + "\n" + crLfRows) << "Иванов" << row1 << "";
        QTest::newRow("CR LF, one lone CR after the name line") << QByteArray(kName + "\r" + crLfRows) << "Иванов" << row1 << "";
        QTest::newRow("LF only") << fileOf(kName, 30, "\n") << "Иванов" << row1 << "";
        QTest::newRow("CR only") << fileOf(kName, 30, "\r") << "Иванов" << row1 << "";
        QTest::newRow("no line break after the last row") << fileOf(kName, 30).chopped(2) << "Иванов" << row1 << "";
        QTest::newRow("UTF-8 with a byte order mark") << withRows("\xEF\xBB\xBF\"Иванов\"", {kRow1Utf8}) << "Иванов" << row1 << "utf8";
        QTest::newRow("UTF-8 without a byte order mark") << withRows("\"Иванов Їжак\"", {kRow1Utf8}) << "Иванов Їжак" << row1 << "utf8";
        QTest::newRow("byte order mark before ASCII") << withRows("\xEF\xBB\xBF\"Ivanov\"", {"\"01.02.1990;01.02.1995;*1;**;***;-*-*\""}) << "Ivanov" << QStringList{"01.02.1990|01.02.1995|1|"} << "utf8";
        QTest::newRow("ASCII only") << withRows("\"Ivanov\"", {"\"01.02.1990;01.02.1995;*1;**;***;-*-*\""}) << "Ivanov" << QStringList{"01.02.1990|01.02.1995|1|"} << "";
        QTest::newRow("name without quotes") << fileOf("\xC8\xE2\xE0\xED\xEE\xE2 \xC8\xE2\xE0\xED", 30) << "Иванов Иван" << row1 << "unquoted";
        QTest::newRow("name with its opening quote only") << fileOf("\"\xC8\xE2\xE0\xED\xEE\xE2", 30) << "\"Иванов" << row1 << "unquoted";
        QTest::newRow("name of one letter") << fileOf("x", 30) << "x" << row1 << "unquoted";
        QTest::newRow("empty name line") << fileOf("", 30) << "" << row1 << "";
        QTest::newRow("name and two rows") << fileOf(kName, 2) << "Иванов" << row1 << "missing 3-30";
        QTest::newRow("name and 29 rows") << fileOf(kName, 29) << "Иванов" << row1 << "missing 30-30";
        QTest::newRow("empty file") << QByteArray() << "" << QStringList{} << "missing 1-30";
        QTest::newRow("a 32nd line") << QByteArray(fileOf(kName, 30) + "x\r\n") << "Иванов" << row1 << "after";
        QTest::newRow("blank lines after the rows") << QByteArray(fileOf(kName, 30) + "\r\n  \n\r\n") << "Иванов" << row1 << "";
        // The lone CR ends the record inside its quotes. Row 1 keeps what could be read and row 2
        // gets the rest, and both are unreadable. The 29 empty rows that follow make 31 row lines,
        // which gives "after".
        QTest::newRow("a lone CR in a note splits its record") << QByteArray(withRows(kName, {"\"01.02.1990;01.02.1995;*1;**;***;-*-*first\rsecond\""})) << "Иванов" << QStringList{"01.02.1990|01.02.1995|1|firs", "|||"} << "unreadable 1, 2; after";
        // Texts in S(...) and E(...) after *** replace the start and end, with percent escapes
        // undone: %3B gives ';', %25 '%' and %29 ')'. Row 1 ends "2006" although its end field
        // holds a full date.
        QTest::newRow("unfinished dates in their mark") << withRows(kName, {"\"01.02.1990;01.02.1990;*1;**;***!E(2006);-*-*\"", "\"00.00.0000;00.00.0000;*;**;***!S(1%3B1%2590)E(5.5%29);-*-*\""}) << "Иванов" << QStringList{"01.02.1990|2006|1|", "1;1%90|5.5)||"} << "";
        // An E(...) holding a % without a valid escape makes row 1 unreadable, and its start and
        // end stay as written in the fields.
        QTest::newRow("damaged mark") << withRows(kName, {"\"01.02.1990;01.02.1990;*1;**;***!E(20%6);-*-*\""}) << "Иванов" << QStringList{"01.02.1990|01.02.1990|1|"} << "unreadable 1";
        // clang-format on
    }
    // Every one of the kRows rows is compared, so a row that should be empty but is not also
    // fails.
    void parsed() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QStringList, firstRows);
        QFETCH(QString, told);
        const LoadedCalculation c = parseCalculation(bytes);
        QCOMPARE(c.name, name);
        for (int i = 0; i < kRows; ++i)
            QCOMPARE(rowText(c.rows[size_t(i)]), firstRows.value(i, QStringLiteral("|||")));
        QCOMPARE(::told(c), told);
    }

    // The same through a file on disk, as a load reads it.
    void readsAFile() {
        // The bytes of the lone-LF case of parsed, read through readCalculationFile so the path
        // from disk gives the same name, first row and remarks.
        const QString file = path(QStringLiteral("lone-lf.kav"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kName + "\n" + fileOf(kName, 30).mid(kName.size() + 2));
        f.close();
        const ReadResult read = readCalculationFile(file);
        QVERIFY(!read.failure);
        QCOMPARE(read.calculation.name, QStringLiteral("Иванов"));
        QCOMPARE(rowText(read.calculation.rows[0]),
                 QStringLiteral("01.02.1990|01.02.1995|1|Завод"));
        QCOMPARE(::told(read.calculation), QString());
    }

    // The row lists are 0-based and the messages count from 1: missing {27, 28, 29} is told as 28
    // to 30, unreadable {3} as 4, and reversed {0, 4} as 1 and 5. The parts come after the first
    // line and are joined by ';' and CR LF, with a full stop after the last.
    void loadedMessage_cases_data() {
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<bool>("unquoted");
        QTest::addColumn<QList<int>>("unreadable");
        QTest::addColumn<QList<int>>("missing");
        QTest::addColumn<bool>("after");
        QTest::addColumn<QList<int>>("reversed");
        QTest::addColumn<QString>("message");
        const QList<int> none;
        // clang-format off
        QTest::newRow("nothing to tell") << false << false << none << none << false << none << "";
        QTest::newRow("UTF-8") << true << false << none << none << false << none << "Файл /x/a.kav загружен, но\r\nон записан в кодировке UTF-8 и прочитан в ней (сохраняется расчет в кодировке Windows-1251).";
        QTest::newRow("name without quotes") << false << true << none << none << false << none << "Файл /x/a.kav загружен, но\r\nимя записано без кавычек, не как обычно, и прочитано целиком.";
        QTest::newRow("last row missing") << false << false << none << QList<int>{29} << false << none << "Файл /x/a.kav загружен, но\r\nв файле нет строки 30 (она оставлена пустой).";
        QTest::newRow("text after the rows") << false << false << none << none << true << none << "Файл /x/a.kav загружен, но\r\nпосле строки 30 в файле есть еще текст (он не прочитан).";
        QTest::newRow("everything at once") << true << true << QList<int>{3} << QList<int>{27, 28, 29} << true << QList<int>{0, 4} << "Файл /x/a.kav загружен, но\r\nон записан в кодировке UTF-8 и прочитан в ней (сохраняется расчет в кодировке Windows-1251);\r\nимя записано без кавычек, не как обычно, и прочитано целиком;\r\nне удалось прочитать: строка 4 (они оставлены пустыми или заполнены тем, что удалось прочитать);\r\nв файле нет строк с 28 по 30 (они оставлены пустыми);\r\nпосле строки 30 в файле есть еще текст (он не прочитан);\r\nневерно введен период (конец раньше начала): строки 1 и 5.";
        // clang-format on
    }
    // Only the fields loadedMessage reads are set; the reversed periods are passed separately, not
    // through c.
    void loadedMessage_cases() {
        QFETCH(bool, utf8);
        QFETCH(bool, unquoted);
        QFETCH(QList<int>, unreadable);
        QFETCH(QList<int>, missing);
        QFETCH(bool, after);
        QFETCH(QList<int>, reversed);
        QFETCH(QString, message);
        LoadedCalculation c;
        c.readAsUtf8 = utf8;
        c.nameUnquoted = unquoted;
        c.unreadableRows = unreadable;
        c.missingRows = missing;
        c.textAfterRows = after;
        QCOMPARE(loadedMessage(QStringLiteral("/x/a.kav"), c, reversed), message);
    }

    // The name chosen in the open dialog, or the name with ".kav" as it was saved.
    void openPathFor_cases_data() {
        // What is made at the chosen path before the call: a file is opened as chosen, a name with
        // nothing there gets .kav added, a name already ending in .kav is kept, and a folder with
        // no calculation beside it is returned as chosen.
        QTest::addColumn<QString>("exists"); // "file", "folder" or ""
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("opened");
        // clang-format off
        QTest::newRow("file as chosen") << "file" << "open-a" << "open-a";
        QTest::newRow("nothing there: .kav added") << "" << "open-b" << "open-b.kav";
        QTest::newRow("extension given") << "" << "open-c.kav" << "open-c.kav";
        QTest::newRow("folder without a calculation beside it") << "folder" << "open-d" << "open-d";
        // clang-format on
    }
    void openPathFor_cases() {
        QFETCH(QString, exists);
        QFETCH(QString, chosen);
        QFETCH(QString, opened);
        if (exists == u"file") {
            // Opening for writing creates an empty file, and only its existence matters here.
            QFile f(path(chosen));
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (exists == u"folder") {
            QVERIFY(QDir().mkpath(path(chosen)));
        }
        QCOMPARE(openPathFor(path(chosen)), path(opened));
    }
};

// No application object is created; the cases need none.
QTEST_APPLESS_MAIN(TestCalculationFileRead)
#include "test_calculationfile_read.moc"
