// Files that are not quite what this program writes (line ends of other systems, UTF-8, a
// name without quotes, lines missing) and files that cannot be read: each loads as far as
// it can, and the clerk is told once, with the real reason.
#include "common/seams.h"
#include "common/testing/asuser.h"
#include "common/testing/files.h"
#include "common/testing/kvtest.h"
#include "common/testing/shown.h"
#include "formview.h"
#include "kavelta/window/servicefrm.h"

#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

using kavelta::ServiceFrm;

namespace {

using kvtest::prompts;
using kvtest::readAll;
using kvtest::writeAll;

const QByteArray kName = "\"\xC8\xE2\xE0\xED\xEE\xE2\""; // "Иванов" in Windows-1251
const QByteArray kRow1 =
    "\"01.02.1990;01.02.1995;*1;**05-00-00;***05-00-00;-*-*\xC7\xE0\xE2\xEE\xE4\"";
const QByteArray kEmptyRow = "\";;*;**;***;-*-*\"";

// `nameLine`, then `ending`, then row 1 and `rows` - 1 empty rows, each ended by CR LF.
QByteArray fileOf(const QByteArray& nameLine, const QByteArray& ending, int rows = 30) {
    QByteArray bytes = nameLine + ending;
    for (int i = 0; i < rows; ++i)
        bytes += (i == 0 ? kRow1 : kEmptyRow) + "\r\n";
    return bytes;
}

// The same calculation in UTF-8, after a byte order mark when `bom`.
QByteArray utf8File(bool bom) {
    QByteArray bytes = bom ? "\xEF\xBB\xBF" : "";
    bytes += "\"Иванов\"\r\n\"01.02.1990;01.02.1995;*1;**;***;-*-*Завод\"\r\n";
    for (int i = 1; i < kavelta::kRows; ++i)
        bytes += kEmptyRow + "\r\n";
    return bytes;
}

QString row(const ServiceFrm& f, size_t r) {
    return QStringList{ui(f).Text1[r]->text(), ui(f).Text2[r]->text(), ui(f).Text3[r]->text(),
                       f.calculation().note(int(r))}
        .join(u'|');
}

} // namespace

class TestFilesLoadNotices : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void init() {
        kv::MessageBox::clear();
        kv::FileDialog::clear();
    }

    // The file, the name and first row it gives, and the one message ("%1": the path).
    void loaded_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("rows"); // the first rows; the rest are empty
        QTest::addColumn<QString>("message");
        const QStringList zavod{"01.02.1990|01.02.1995|1|Завод"};
        // clang-format off
        QTest::newRow("CR LF file with one lone LF after the name line") << fileOf(kName, "\n") << "Иванов" << zavod << "";
        QTest::newRow("UTF-8 with a byte order mark") << utf8File(true) << "Иванов" << zavod << "Файл %1 загружен, но\r\nон записан в кодировке UTF-8 и прочитан в ней (сохраняется расчет в кодировке Windows-1251).";
        QTest::newRow("UTF-8 without a byte order mark") << utf8File(false) << "Иванов" << zavod << "Файл %1 загружен, но\r\nон записан в кодировке UTF-8 и прочитан в ней (сохраняется расчет в кодировке Windows-1251).";
        QTest::newRow("name line without quotes") << fileOf("\xC8\xE2\xE0\xED\xEE\xE2 \xC8\xE2\xE0\xED", "\r\n") << "Иванов Иван" << zavod << "Файл %1 загружен, но\r\nимя записано без кавычек, не как обычно, и прочитано целиком.";
        QTest::newRow("name and two rows") << fileOf(kName, "\r\n", 2) << "Иванов" << zavod << "Файл %1 загружен, но\r\nв файле нет строк с 3 по 30 (они оставлены пустыми).";
        QTest::newRow("a name over two lines") << fileOf("\"\xC8\xE2\xE0\xED\xEE\xE2\r\n\xC8\xE2\xE0\xED\"", "\r\n") << "\"Иванов" << QStringList{"|||", zavod[0]} << "Файл %1 загружен, но\r\nимя записано без кавычек, не как обычно, и прочитано целиком;\r\nне удалось прочитать: строка 1 (они оставлены пустыми или заполнены тем, что удалось прочитать);\r\nпосле строки 30 в файле есть еще текст (он не прочитан).";
        // clang-format on
    }
    void loaded() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        const QString file = m_dir.filePath(QStringLiteral("loaded.kav"));
        QVERIFY(writeAll(file, bytes));
        ServiceFrm f;
        kv::FileDialog::queueAnswer(file);
        ui(f).OpenFile->trigger();
        QCOMPARE(prompts(), message.isEmpty() ? QStringList() : QStringList{message.arg(file)});
        QCOMPARE(ui(f).Text6->text(), name);
        for (size_t r = 0; r < size_t(kavelta::kRows); ++r)
            QCOMPARE(row(f, r), rows.value(qsizetype(r), QStringLiteral("|||")));
        QCOMPARE(f.windowTitle(), QStringLiteral("Кавелта ") + file);
    }

    // A calculation read from UTF-8 is saved in Windows-1251, as the message said.
    void utf8SavedAsWindows1251() {
        const QString file = m_dir.filePath(QStringLiteral("utf8.kav"));
        const QString saved = m_dir.filePath(QStringLiteral("saved.kav"));
        QVERIFY(writeAll(file, utf8File(false)));
        QFile::remove(saved);
        ServiceFrm f;
        QVERIFY(f.loadCalculation(file));
        QCOMPARE(kv::MessageBox::shown().size(), 1);
        kv::FileDialog::queueAnswer(saved);
        ui(f).SaveFile->trigger();
        QCOMPARE(kv::MessageBox::shown().size(), 1);
        QVERIFY(readAll(saved).startsWith(kName + "\r\n\"01.02.1990;01.02.1995;*1;**05-00-00;***05-"
                                                  "00-00;-*-*\xC7\xE0\xE2\xEE\xE4\"\r\n"));
    }

    // A file that may not be read is no missing file.
    void unreadableFileNamedAsSuch() {
        const QString file = m_dir.filePath(QStringLiteral("locked.kav"));
        QVERIFY(writeAll(file, fileOf(kName, "\r\n")));
        QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
        QVERIFY(QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7777)));
        ServiceFrm f;
        f.setWindowTitle(QStringLiteral("Кавелта before"));
        {
            const kv::testing::AsUnprivileged user;
            if (!user.ok()) QSKIP("cannot drop the privileges of root");
            kv::FileDialog::queueAnswer(file);
            ui(f).OpenFile->trigger();
        }
        QCOMPARE(
            prompts(),
            QStringList{
                QStringLiteral("Нет прав на чтение файла %1. Данные не загружены.").arg(file)});
        QCOMPARE(kv::MessageBox::shown().first().title, QStringLiteral("Открыть файл"));
        QCOMPARE(ui(f).Text6->text(), QString());
        QCOMPARE(f.windowTitle(), QStringLiteral("Кавелта before"));
    }
};

KV_TEST_MAIN(TestFilesLoadNotices)
#include "test_files_load_notices.moc"
