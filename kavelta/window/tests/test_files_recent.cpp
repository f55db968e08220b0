// The recent files in «Файл», kept from one run to the next, and a ".kav" dropped on the
// window: both open as «Открыть» does, with the unsaved-work question first.
#include "common/seams.h"
#include "common/testing/kvtest.h"
#include "common/testing/shown.h"
#include "formview.h"
#include "kavelta/settings/settings.h"
#include "kavelta/window/servicefrm.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

using kavelta::ServiceFrm;

namespace {

using kvtest::prompts;

// Saves a one-period calculation for `name` as `path` through the window's own command.
void saveAs(const QString& path, const QString& name) {
    ServiceFrm f;
    ui(f).Text6->setText(name);
    ui(f).Text1[0]->setText(QStringLiteral("01.02.1990"));
    ui(f).Text2[0]->setText(QStringLiteral("01.02.1995"));
    kv::FileDialog::queueAnswer(path);
    ui(f).SaveFile->trigger();
}

QMenu* recentMenu(const ServiceFrm& f) {
    return formview::named<QMenu>(f, QStringLiteral("RecentFiles"));
}

// The items of the recent-files menu as "objectName text".
QStringList recentItems(const ServiceFrm& f) {
    QStringList out;
    for (QAction* item : recentMenu(f)->actions())
        out << item->objectName() + u' ' + item->text();
    return out;
}

// Drags and drops `urls` on the window as the desktop does; true when the drag was accepted.
bool drop(ServiceFrm& f, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f, &dropped);
    return true;
}

} // namespace

class TestFilesRecent : public QObject {
    Q_OBJECT

private slots:
    void init() {
        kv::MessageBox::clear();
        kv::FileDialog::clear();
        kavelta::Settings().setRecentFiles({});
    }

    // Newest first, the shortcut digit on the first nine, kept for the next run; the eleventh
    // save pushes the oldest out.
    void keptNewestFirst() {
        QTemporaryDir dir;
        for (int i = 1; i <= 11; ++i)
            saveAs(dir.filePath(QStringLiteral("%1.kav").arg(i)), QStringLiteral("Сотрудник"));
        ServiceFrm f;
        const QStringList items = recentItems(f);
        QCOMPARE(items.size(), 10);
        QCOMPARE(items.first(), QStringLiteral("RecentFile1 &1 11.kav — ") + dir.path());
        QCOMPARE(items[8], QStringLiteral("RecentFile9 &9 3.kav — ") + dir.path());
        QCOMPARE(items.last(), QStringLiteral("RecentFile10 2.kav — ") + dir.path());
        QVERIFY(recentMenu(f)->isEnabled());
    }

    void emptyListIsDisabled() {
        ServiceFrm f;
        QVERIFY(recentItems(f).isEmpty());
        QVERIFY(!recentMenu(f)->isEnabled());
    }

    // Choosing one opens it; opening an older one brings it to the top.
    void chosenFileOpensAndMovesUp() {
        QTemporaryDir dir;
        saveAs(dir.filePath(QStringLiteral("a.kav")), QStringLiteral("Первый"));
        saveAs(dir.filePath(QStringLiteral("b.kav")), QStringLiteral("Второй"));
        ServiceFrm f;
        recentMenu(f)->actions()[1]->trigger();
        QCOMPARE(ui(f).Text6->text(), QStringLiteral("Первый"));
        QCOMPARE(ui(f).Text2[0]->text(), QStringLiteral("01.02.1995"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Кавелта ") + dir.filePath("a.kav"));
        QVERIFY(recentItems(f).first().startsWith(QStringLiteral("RecentFile1 &1 a.kav")));
        QVERIFY(prompts().isEmpty());
    }

    // A file deleted since is named, leaves the list, and the window keeps its work.
    void missingFileNamedAndDropped() {
        QTemporaryDir dir;
        saveAs(dir.filePath(QStringLiteral("gone.kav")), QStringLiteral("Ушедший"));
        saveAs(dir.filePath(QStringLiteral("kept.kav")), QStringLiteral("Оставшийся"));
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("gone.kav"))));
        ServiceFrm f;
        ui(f).Text6->setText(QStringLiteral("Своя работа"));
        recentMenu(f)->actions()[1]->trigger();
        QCOMPARE(prompts(), QStringList({"Файл " + dir.filePath("gone.kav") +
                                         " не найден. Он убран из списка последних файлов."}));
        QCOMPARE(ui(f).Text6->text(), QStringLiteral("Своя работа"));
        QCOMPARE(recentItems(f).size(), 1);
        QCOMPARE(ServiceFrm().findChild<QMenu*>("RecentFiles")->actions().size(), 1);
    }

    // Unsaved work is asked about first; «Отмена» keeps it and opens nothing.
    void unsavedWorkAskedFirst_data() {
        QTest::addColumn<bool>("byDrop");
        QTest::newRow("recent file") << false;
        QTest::newRow("dropped file") << true;
    }
    void unsavedWorkAskedFirst() {
        QFETCH(bool, byDrop);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.kav"));
        saveAs(path, QStringLiteral("Из файла"));
        ServiceFrm f;
        ui(f).Text1[0]->setText(QStringLiteral("01.01.2000"));
        kv::MessageBox::queueAnswer(kv::Button::Cancel);
        if (byDrop)
            QVERIFY(drop(f, {QUrl::fromLocalFile(path)}));
        else
            recentMenu(f)->actions()[0]->trigger();
        QCOMPARE(prompts(), QStringList({"Сохранить изменения в расчете?"}));
        QCOMPARE(ui(f).Text1[0]->text(), QStringLiteral("01.01.2000"));
        QCOMPARE(ui(f).Text6->text(), QString());

        kv::MessageBox::queueAnswer(kv::Button::No);
        if (byDrop)
            QVERIFY(drop(f, {QUrl::fromLocalFile(path)}));
        else
            recentMenu(f)->actions()[0]->trigger();
        QCOMPARE(ui(f).Text6->text(), QStringLiteral("Из файла"));
        QCOMPARE(ui(f).Text1[0]->text(), QStringLiteral("01.02.1990"));
    }

    // Only one local ".kav" is taken; anything else is not accepted and changes nothing.
    void dropAcceptsOneCalculation_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("remote");
        QTest::addColumn<bool>("accepted");
        // clang-format off
        QTest::newRow("one .kav") << QStringList{"a.kav"} << false << true;
        QTest::newRow("capital .KAV") << QStringList{"B.KAV"} << false << true;
        QTest::newRow("text file") << QStringList{"a.txt"} << false << false;
        QTest::newRow("two files") << QStringList{"a.kav", "B.KAV"} << false << false;
        QTest::newRow("not a local file") << QStringList{"a.kav"} << true << false;
        // clang-format on
    }
    void dropAcceptsOneCalculation() {
        QFETCH(QStringList, names);
        QFETCH(bool, remote);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        QList<QUrl> urls;
        for (const QString& name : names) {
            saveAs(dir.filePath(name), QStringLiteral("Брошенный"));
            urls << (remote ? QUrl(QStringLiteral("https://example.org/") + name)
                            : QUrl::fromLocalFile(dir.filePath(name)));
        }
        ServiceFrm f;
        QCOMPARE(drop(f, urls), accepted);
        QCOMPARE(ui(f).Text6->text(), accepted ? QStringLiteral("Брошенный") : QString());
    }
};

KV_TEST_MAIN(TestFilesRecent)
#include "test_files_recent.moc"
