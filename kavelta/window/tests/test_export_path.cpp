// The name an export is written under: the suffix it gets, a folder refused by name, a file
// there replaced only when the clerk agrees.
#include "common/seams.h"
#include "common/testing/kvtest.h"
#include "kavelta/window/fileprompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class TestExportPath : public QObject {
    Q_OBJECT

private slots:
    void init() {
        kv::MessageBox::clear();
        kv::FileDialog::clear();
    }

    // In the temporary folder: "old.csv" a file, "box.csv" a folder. The dialog's answers and
    // the overwrite question's answers are given in turn; "%1" is the folder.
    void chosenPath_data() {
        QTest::addColumn<QStringList>("names");    // the dialog's answers, "" for cancel
        QTest::addColumn<QList<int>>("overwrite"); // answers to the question, in turn
        QTest::addColumn<QString>("path");         // what the export writes, "" for nothing
        QTest::addColumn<QStringList>("told");     // the messages shown
        // clang-format off
        QTest::newRow("suffix added") << QStringList{"new"} << QList<int>{} << "new.csv" << QStringList{};
        QTest::newRow("suffix kept whatever its case") << QStringList{"new.XLSX"} << QList<int>{} << "new.XLSX" << QStringList{};
        QTest::newRow("other suffix gets the first") << QStringList{"new.txt"} << QList<int>{} << "new.txt.csv" << QStringList{};
        QTest::newRow("cancelled") << QStringList{""} << QList<int>{} << "" << QStringList{};
        QTest::newRow("folder refused, then another name") << QStringList{"box", "new"} << QList<int>{} << "new.csv" << QStringList{"%1/box.csv - это папка, а не файл. Выберите другое имя."};
        QTest::newRow("replace agreed") << QStringList{"old"} << QList<int>{int(kv::Button::Yes)} << "old.csv" << QStringList{"Файл %1/old.csv существует. Заменить новым файлом?"};
        QTest::newRow("replace refused, then another name") << QStringList{"old", "new"} << QList<int>{int(kv::Button::No)} << "new.csv" << QStringList{"Файл %1/old.csv существует. Заменить новым файлом?"};
        QTest::newRow("replace cancelled") << QStringList{"old"} << QList<int>{int(kv::Button::Cancel)} << "" << QStringList{"Файл %1/old.csv существует. Заменить новым файлом?"};
        // clang-format on
    }
    void chosenPath() {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, overwrite);
        QFETCH(QString, path);
        QFETCH(QStringList, told);
        QTemporaryDir dir;
        QFile old(dir.filePath(QStringLiteral("old.csv")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("box.csv")));
        for (const QString& name : names)
            kv::FileDialog::queueAnswer(name.isEmpty() ? QString() : dir.filePath(name));
        for (int answer : overwrite)
            kv::MessageBox::queueAnswer(kv::Button(answer));

        QString start = QStringLiteral("start.csv");
        const QString chosen = kavelta::askExportPath(
            nullptr, QStringLiteral("Сохранить"), QStringLiteral("CSV|*.csv"), start,
            {QStringLiteral("csv"), QStringLiteral("xlsx")}, kavelta::Language::Russian);

        QCOMPARE(chosen, path.isEmpty() ? QString() : dir.filePath(path));
        QStringList shown;
        for (const kv::ShownMessage& m : kv::MessageBox::shown())
            shown << m.prompt;
        for (QString& t : told)
            t = t.arg(dir.path());
        QCOMPARE(shown, told);
        QCOMPARE(kv::FileDialog::starts().first(), QStringLiteral("start.csv"));
    }
};

KV_TEST_MAIN(TestExportPath)
#include "test_export_path.moc"
