// The record's picture in the check window, through the real window: it follows the typing,
// the language and the count method, a click on a bar selects the row, the window opens
// wholly on the screen with its text wrapped (ctest runs this on 1366x768, 1024x768 and 1024x600
// screens), and the picture is saved from the check window or the menu.
#include "kavelta/window/timelinegeometry.h"
#include "kavelta/window/timelineview.h"
#include "test_entry_support.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace entrytest;
using kavelta::TimelineView;

namespace {

void typeRow(ServiceFrm& frm, int row, const QString& start, const QString& end) {
    QVERIFY(focusOn(ui(frm).Text1[size_t(row)]));
    QTest::keyClick(ui(frm).Text1[size_t(row)], Qt::Key_A, Qt::ControlModifier);
    typeKeys(start);
    QVERIFY(focusOn(ui(frm).Text2[size_t(row)]));
    QTest::keyClick(ui(frm).Text2[size_t(row)], Qt::Key_A, Qt::ControlModifier);
    typeKeys(end);
}

QWidget* openCheckWindow(ServiceFrm& frm) {
    formview::named<QAction>(frm, QStringLiteral("CheckRecord"))->trigger();
    auto* window = frm.findChild<QWidget*>(QStringLiteral("CheckFrm"));
    if (window) (void)QTest::qWaitForWindowExposed(window);
    return window;
}

TimelineView* view(ServiceFrm& frm) {
    return frm.findChild<TimelineView*>(QStringLiteral("TimelineView"));
}

// The rows the picture draws, as the clerk numbers them.
QList<int> drawnRows(ServiceFrm& frm) {
    QList<int> rows;
    for (const kavelta::TimelineBand& band : view(frm)->layout().bands)
        rows << band.row + 1;
    return rows;
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestCheckTimeline : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void init() { resetWorld(); }

    // Typing a row adds its bar once the window is idle; the overlap of rows 1 and 2 is
    // marked on both bars, and mending it clears the mark.
    void followsTheRecordAsTyped() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        QWidget* check = openCheckWindow(frm);
        QVERIFY(check);
        QVERIFY(view(frm)->isVisible());
        QVERIFY(view(frm)->geometry().bottom() <
                check->findChild<QListWidget*>(QStringLiteral("CheckList"))->geometry().top());
        // Back to the main window, the check window staying open beside it.
        QApplication::setActiveWindow(&frm);
        QTRY_COMPARE(QApplication::activeWindow(), &frm);
        typeRow(frm, 0, QStringLiteral("01.01.2000"), QStringLiteral("31.12.2000"));
        typeRow(frm, 1, QStringLiteral("01.12.2000"), QStringLiteral("31.03.2001"));
        QVERIFY(focusOn(ui(frm).Text6));
        QCOMPARE(drawnRows(frm), QList<int>{}); // not before the window is idle
        QCoreApplication::processEvents();
        QCOMPARE(drawnRows(frm), (QList<int>{1, 2}));
        const auto& bands = view(frm)->layout().bands;
        const kavelta::DaySpan shared{QDate(2000, 12, 1), QDate(2000, 12, 31)};
        QCOMPARE(bands[0].overlaps, std::vector<kavelta::DaySpan>{shared});
        QCOMPARE(bands[1].overlaps, std::vector<kavelta::DaySpan>{shared});

        typeRow(frm, 1, QStringLiteral("01.01.2002"), QStringLiteral("31.03.2003"));
        typeRow(frm, 2, QStringLiteral("01.09.2003"), QStringLiteral("31.12.2004"));
        typeRow(frm, 3, QStringLiteral("01.01.2005"), QString());
        QVERIFY(focusOn(ui(frm).Text6));
        QCoreApplication::processEvents();
        QCOMPARE(drawnRows(frm), (QList<int>{1, 2, 3, 4}));
        QVERIFY(view(frm)->layout().bands[1].overlaps.empty());
        QCOMPARE(view(frm)->layout().gaps.size(), size_t(2));
        QCOMPARE(view(frm)->layout().gaps[0].span,
                 (kavelta::DaySpan{QDate(2001, 1, 1), QDate(2001, 12, 31)}));
        QVERIFY(!view(frm)->layout().bands[2].openEnd);
        QVERIFY(view(frm)->layout().bands[3].openEnd);
        QCOMPARE(view(frm)->layout().asOf, QDate(2026, 12, 13));
    }

    void switchesLanguageWithTheProgram() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        QWidget* check = openCheckWindow(frm);
        auto* save = check->findChild<QPushButton*>(QStringLiteral("CheckSavePicture"));
        QCOMPARE(save->text(), QStringLiteral("Сохранить рисунок…"));
        ui(frm).Ukraine->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(view(frm)->language(), kavelta::Language::Ukrainian);
        QCOMPARE(check->windowTitle(), QStringLiteral("Перевірка записів"));
        QCOMPARE(save->text(), QStringLiteral("Зберегти рисунок…"));
        QCOMPARE(formview::named<QAction>(frm, QStringLiteral("SavePicture"))->text(),
                 QStringLiteral("Зберегти рисунок…"));
        ui(frm).Russian->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(view(frm)->language(), kavelta::Language::Russian);
    }

    // Like a finding in the list, a click on a bar takes the clerk to its row.
    void clickOnABarSelectsItsRow() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillQuietly(frm, 0, "01.01.1990", "31.12.1995", "1");
        fillQuietly(frm, 3, "01.01.1996", "31.12.2005", "1");
        ui(frm).Raschet->trigger();
        openCheckWindow(frm);
        QCoreApplication::processEvents();
        QCOMPARE(drawnRows(frm), (QList<int>{1, 4}));
        const kavelta::TimelineGeometry g = view(frm)->geometryNow();
        QTest::mouseClick(view(frm), Qt::LeftButton, {}, g.bar(1).center().toPoint());
        QCOMPARE(frm.currentRow(), 3);
        QTest::mouseClick(view(frm), Qt::LeftButton, {}, g.bar(0).center().toPoint());
        QCOMPARE(frm.currentRow(), 0);
    }

    // The whole window on the screen, beside the main window or over its right part, and a
    // long finding wrapped within the list.
    void opensWhollyOnTheScreen() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        for (int row = 0; row < 12; ++row)
            fillQuietly(frm, row, QStringLiteral("01.01.%1").arg(1970 + 4 * row),
                        QStringLiteral("31.12.%1").arg(1970 + 4 * row + 3), "1");
        frm.calculation().setNote(0, QString(300, u'ж'));
        fillQuietly(frm, 12, "31.02.2020", "01.03.2021", "1");
        ui(frm).Raschet->trigger();
        QWidget* check = openCheckWindow(frm);
        QCoreApplication::processEvents();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(area.contains(check->frameGeometry()),
                 qPrintable(describe(check->frameGeometry()) + " on " + describe(area)));
        QVERIFY(check->width() >= 400);
        auto* list = check->findChild<QListWidget*>(QStringLiteral("CheckList"));
        QVERIFY(list->count() >= 1);
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        for (int i = 0; i < list->count(); ++i)
            QVERIFY2(list->visualItemRect(list->item(i)).right() <= list->viewport()->width(),
                     qPrintable(list->item(i)->text()));
        // Every band at its full height in the view as it opens.
        QCOMPARE(drawnRows(frm).size(), 12);
        QVERIFY(view(frm)->height() >= 120);
    }

    // In the calendar method the window names the periods counted as one.
    void namesThePeriodsJoinedForCounting() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillQuietly(frm, 0, "01.01.2000", "31.12.2000", "1");
        fillQuietly(frm, 1, "01.01.2001", "30.06.2001", "1");
        fillQuietly(frm, 2, "01.01.2005", "30.06.2005", "1");
        ui(frm).Raschet->trigger();
        QWidget* check = openCheckWindow(frm);
        auto* joined = check->findChild<QLabel*>(QStringLiteral("CheckJoined"));
        QVERIFY(joined->isHidden());
        formview::named<QAction>(frm, QStringLiteral("MethodCalendar"))->trigger();
        QCoreApplication::processEvents();
        QVERIFY(joined->isVisible());
        QCOMPARE(joined->text(), QStringLiteral("Объединены периоды строк 1, 2 "
                                                "(с 01.01.2000 по 30.06.2001)"));
        formview::named<QAction>(frm, QStringLiteral("Method360"))->trigger();
        QCoreApplication::processEvents();
        QVERIFY(joined->isHidden());
    }

    void savedFromTheWindowAndFromTheMenu_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("opening");
        // clang-format off
        QTest::newRow("window, png") << false << "запись.png" << QByteArray("\x89PNG");
        QTest::newRow("menu, svg") << true << "запись.svg" << QByteArray("<?xml");
        QTest::newRow("menu, no suffix: png") << true << "запись" << QByteArray("\x89PNG");
        // clang-format on
    }
    void savedFromTheWindowAndFromTheMenu() {
        QFETCH(bool, fromMenu);
        QFETCH(QString, name);
        QFETCH(QByteArray, opening);
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillQuietly(frm, 0, "01.01.1990", "31.12.1995", "1.5");
        ui(frm).Raschet->trigger();
        QWidget* check = openCheckWindow(frm);
        const QString path = m_dir.filePath(name);
        kv::FileDialog::queueAnswer(path);
        if (fromMenu)
            formview::named<QAction>(frm, QStringLiteral("SavePicture"))->trigger();
        else
            check->findChild<QPushButton*>(QStringLiteral("CheckSavePicture"))->click();
        QFile file(path.endsWith(u"запись") ? path + QStringLiteral(".png") : path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QCOMPARE(file.read(opening.size()), opening);
        QCOMPARE(messagesShown(), 0);
        QVERIFY(file.remove());
    }

    // A folder that does not exist: said, nothing written.
    void failedSaveIsSaid() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        kv::FileDialog::queueAnswer(m_dir.filePath(QStringLiteral("нет/рисунок.png")));
        formview::named<QAction>(frm, QStringLiteral("SavePicture"))->trigger();
        QCOMPARE(messagesShown(), 1);
        QVERIFY2(kv::MessageBox::shown().first().prompt.startsWith(
                     QStringLiteral("Рисунок не сохранен: папка")),
                 qPrintable(kv::MessageBox::shown().first().prompt));
    }
};

KV_TEST_MAIN(TestCheckTimeline)
#include "test_check_timeline.moc"
