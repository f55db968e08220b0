// Where a save goes: through a symbolic link to its target (the link kept), never into a
// pipe or a device; the real reason when a file may not be written; and the names the save
// and PDF dialogs start with.
#include "common/seams.h"
#include "common/testing/asuser.h"
#include "common/testing/files.h"
#include "common/testing/kvtest.h"
#include "common/testing/shown.h"
#include "formview.h"
#include "kavelta/settings/settings.h"
#include "kavelta/window/servicefrm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

using kavelta::ServiceFrm;

namespace {

using kvtest::prompts;
using kvtest::readAll;
using kvtest::standing;
using kvtest::writeAll;

const QByteArray kOld = "old contents";

void fillSmall(ServiceFrm& frm) {
    ui(frm).Text6->setText(QStringLiteral("Иванов Иван\r\nцех 5"));
    ui(frm).Text1[0]->setText(QStringLiteral("01.02.1990"));
    ui(frm).Text2[0]->setText(QStringLiteral("01.02.1995"));
}

} // namespace

class TestFilesSaveTargets : public QObject {
    Q_OBJECT

private slots:
    void init() {
        kv::MessageBox::clear();
        kv::FileDialog::clear();
        // Each case starts as on a first run: no folder remembered from an earlier case.
        kavelta::Settings().setLastFolder(QString());
    }

    // A save onto x.kav in a fresh folder ("%1" in the texts). A refusal is told before any
    // overwrite question and the dialog asked again (here cancelled); the title stays.
    void savedOrRefused_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");  // "" when saved
        QTest::addColumn<QString>("standing"); // what x.kav is afterwards
        QTest::addColumn<QString>("written");  // the file that holds the calculation
        // clang-format off
        QTest::newRow("link to a missing file") << "link-missing" << "" << "link" << "target.kav";
        QTest::newRow("link to a file") << "link-file" << "" << "link" << "target.kav";
        QTest::newRow("link to a pipe") << "link-fifo" << "Сохранение не возможно: %1/x.kav - ссылка на %1/pipe, а это именованный канал, а не файл. Выберите другое имя." << "link" << "";
        QTest::newRow("pipe named x.kav") << "fifo" << "Сохранение не возможно: %1/x.kav - это именованный канал, а не файл. Выберите другое имя." << "fifo" << "";
        QTest::newRow("link to /dev/null") << "link-null" << "Сохранение не возможно: %1/x.kav - ссылка на /dev/null, а это устройство, а не файл. Выберите другое имя." << "link" << "";
        // clang-format on
    }
    void savedOrRefused() {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QFETCH(QString, standing);
        QFETCH(QString, written);
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
        const QString x = dir.filePath(QStringLiteral("x.kav"));
        const QString target = dir.filePath(QStringLiteral("target.kav"));
        const QString pipe = dir.filePath(QStringLiteral("pipe"));
        if (setup == u"link-missing") QVERIFY(QFile::link(target, x));
        if (setup == u"link-file") {
            QVERIFY(writeAll(target, kOld) && QFile::link(target, x));
            QVERIFY(QFile::setPermissions(target, QFileDevice::Permissions(0x6666)));
        }
        if (setup == u"link-fifo")
            QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0 &&
                    QFile::link(pipe, x));
        if (setup == u"fifo") QCOMPARE(::mkfifo(QFile::encodeName(x).constData(), 0600), 0);
        if (setup == u"link-null") QVERIFY(QFile::link(QStringLiteral("/dev/null"), x));

        ServiceFrm f;
        fillSmall(f);
        f.setWindowTitle(QStringLiteral("Кавелта before"));
        kv::FileDialog::queueAnswer(x);
        kv::FileDialog::queueAnswer(QString());
        kv::MessageBox::queueAnswer(kv::Button::Yes); // replace an existing file
        {
            // As root a save that went wrong here would replace /dev/null for every program.
            const kv::testing::AsUnprivileged user;
            if (!user.ok()) QSKIP("cannot drop the privileges of root");
            ui(f).SaveFile->trigger();
        }
        if (message.isEmpty()) {
            const QStringList asked =
                setup == u"link-file"
                    ? QStringList{QStringLiteral("Файл %1 существует. Заменить новым файлом?")
                                      .arg(x)}
                    : QStringList{};
            QCOMPARE(prompts(), asked);
            QCOMPARE(kv::FileDialog::shownCount(), 1);
            QCOMPARE(f.windowTitle(), QStringLiteral("Кавелта ") + x);
            QVERIFY(readAll(dir.filePath(written))
                        .startsWith(
                            "\"\xC8\xE2\xE0\xED\xEE\xE2 \xC8\xE2\xE0\xED~~\xF6\xE5\xF5 5\"\r\n"));
        } else {
            QCOMPARE(prompts(), QStringList{message.arg(dir.path())});
            QCOMPARE(kv::MessageBox::shown().first().title, QStringLiteral("Сохранить файл"));
            QCOMPARE(kv::FileDialog::shownCount(), 2);
            QCOMPARE(f.windowTitle(), QStringLiteral("Кавелта before"));
            QVERIFY(f.calculation().isModified());
        }
        QCOMPARE(::standing(x), standing);
        if (setup == u"link-fifo") QCOMPARE(::standing(pipe), QStringLiteral("fifo"));
        if (setup == u"link-null") QVERIFY(!QFileInfo(QStringLiteral("/dev/null")).isFile());
    }

    // A read-only file in a folder the clerk may write: the file is named, not the folder,
    // and it stays as it was.
    void readOnlyFileNamed() {
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
        const QString x = dir.filePath(QStringLiteral("x.kav"));
        QVERIFY(writeAll(x, kOld));
        QVERIFY(QFile::setPermissions(x, QFileDevice::Permissions(0x4444)));
        ServiceFrm f;
        fillSmall(f);
        f.setWindowTitle(QStringLiteral("Кавелта before"));
        kv::FileDialog::queueAnswer(x);
        kv::MessageBox::queueAnswer(kv::Button::Yes);
        {
            const kv::testing::AsUnprivileged user;
            if (!user.ok()) QSKIP("cannot drop the privileges of root");
            ui(f).SaveFile->trigger();
        }
        QCOMPARE(
            prompts(),
            QStringList(
                {QStringLiteral("Файл %1 существует. Заменить новым файлом?").arg(x),
                 QStringLiteral("Сохранение не возможно: нет прав на запись в файл %1").arg(x)}));
        QCOMPARE(readAll(x), kOld);
        QCOMPARE(f.windowTitle(), QStringLiteral("Кавелта before"));
    }

    // A calculation opened without the dialog (from the desktop) is saved beside itself.
    void loadedFileNamesTheFolder() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("old.kav"));
        ServiceFrm f;
        fillSmall(f);
        kv::FileDialog::queueAnswer(file);
        ui(f).SaveFile->trigger();
        ServiceFrm other;
        QVERIFY(other.loadCalculation(file));
        kv::FileDialog::queueAnswer(QString());
        ui(other).SaveFile->trigger();
        QCOMPARE(kv::FileDialog::starts().last(), dir.filePath(QStringLiteral("Иванов Иван.kav")));
    }

    // Each dialog starts with the employee's name in the folder last used.
    void dialogsSuggestTheEmployeesName() {
        QTemporaryDir dir;
        ServiceFrm f;
        fillSmall(f);
        ui(f).Text6->setText(QStringLiteral("Иванов И.И. / ООО \"Рога\"\r\nцех 5"));
        const QString first = dir.filePath(QStringLiteral("first.kav"));
        kv::FileDialog::queueAnswer(first);
        ui(f).SaveFile->trigger();
        kv::FileDialog::queueAnswer(QString());
        ui(f).SaveFile->trigger();
        kv::FileDialog::queueAnswer(QString());
        ui(f).action("ExportPdf")->trigger();
        ui(f).Text6->setText(QString());
        kv::FileDialog::queueAnswer(QString());
        ui(f).SaveFile->trigger();
        // clang-format off
        QCOMPARE(kv::FileDialog::starts(), QStringList({
            "Иванов И.И. _ ООО _Рога_.kav",                          // no folder used yet
            dir.filePath(QStringLiteral("Иванов И.И. _ ООО _Рога_.kav")), // the folder of the last save
            dir.filePath(QStringLiteral("Иванов И.И. _ ООО _Рога_.pdf")), // the report beside it
            first,                                                   // no name: the last file chosen
        }));
        // clang-format on
    }
};

KV_TEST_MAIN(TestFilesSaveTargets)
#include "test_files_save_targets.moc"
