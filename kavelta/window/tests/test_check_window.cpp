// The record check and the working of a row as the clerk sees them in the window.
#include "test_entry_support.h"

#include <QListWidget>

using namespace entrytest;

namespace {

QColor numberColour(ServiceFrm& frm, int row) {
    return ui(frm).Label8[size_t(row)]->palette().color(QPalette::WindowText);
}

void typeRow(ServiceFrm& frm, int row, const QString& start, const QString& end) {
    QVERIFY(focusOn(ui(frm).Text1[size_t(row)]));
    typeKeys(start + end);
}

} // namespace

class TestCheckWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { resetWorld(); }

    // An overlapping pair colours both row numbers and is one finding in the check window;
    // mending a date clears both.
    void overlapShownAndCleared() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        typeRow(frm, 0, QStringLiteral("01.01.2000"), QStringLiteral("31.12.2000"));
        typeRow(frm, 1, QStringLiteral("01.12.2000"), QStringLiteral("31.03.2001"));
        QVERIFY(focusOn(ui(frm).Text6));
        QCoreApplication::processEvents();
        QVERIFY(numberColour(frm, 0) != QColor(Qt::black));
        QCOMPARE(numberColour(frm, 0), numberColour(frm, 1));
        QCOMPARE(numberColour(frm, 2), QColor(Qt::black));
        QVERIFY(ui(frm).Label8[0]->toolTip().contains(QStringLiteral("пересекаются")));

        frm.findChild<QAction*>(QStringLiteral("CheckRecord"))->trigger();
        auto* list = frm.findChild<QListWidget*>(QStringLiteral("CheckList"));
        QVERIFY(list);
        QVERIFY(list->window()->isVisible());
        QCOMPARE(list->window()->objectName(), QStringLiteral("CheckFrm"));
        QCOMPARE(list->count(), 1);
        QVERIFY(list->item(0)->text().contains(QStringLiteral("Строки 1 и 2")));

        // Activating the finding takes the clerk to its row.
        emit list->itemActivated(list->item(0));
        QCOMPARE(frm.currentRow(), 0);

        QVERIFY(focusOn(ui(frm).Text1[1]));
        QTest::keyClick(ui(frm).Text1[1], Qt::Key_A, Qt::ControlModifier);
        typeKeys(QStringLiteral("01.01.2001"));
        QVERIFY(focusOn(ui(frm).Text6));
        QCoreApplication::processEvents();
        QCOMPARE(numberColour(frm, 0), QColor(Qt::black));
        QCOMPARE(numberColour(frm, 1), QColor(Qt::black));
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Замечаний нет"));
    }

    void emptyRecordHasNoFindingsInEitherLanguage() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        ui(frm).Ukraine->trigger();
        frm.findChild<QAction*>(QStringLiteral("CheckRecord"))->trigger();
        auto* list = frm.findChild<QListWidget*>(QStringLiteral("CheckList"));
        QCOMPARE(list->item(0)->text(), QStringLiteral("Зауважень немає"));
        QCOMPARE(frm.findChild<QAction*>(QStringLiteral("CheckRecord"))->text(),
                 QStringLiteral("Перевірити записи"));
    }

    // The tooltip of a length keeps its word and shows the steps that gave the length.
    void workingOfAOnePlaceCoefficient() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        frm.calculation().setDismissalDayCounts(false);
        fillQuietly(frm, 0, "01.09.1990", "01.07.1996", "1.5");
        ui(frm).Raschet->trigger();
        QCoreApplication::processEvents();
        const QString tip = ui(frm).Text4[0]->toolTip();
        QVERIFY2(tip.startsWith(QStringLiteral("Льготный\n")), qPrintable(tip));
        QVERIFY2(tip.contains(QStringLiteral("Коэффициент 1.5 с одним знаком после точки")),
                 qPrintable(tip));
        QVERIFY(tip.contains(ui(frm).Text4[0]->text()));
        QVERIFY(ui(frm).Text5[0]->toolTip().startsWith(QStringLiteral("Календарный\n")));
        // Nothing to explain in an empty row: the word alone.
        QCOMPARE(ui(frm).Text4[1]->toolTip(), QStringLiteral("Льготный"));
    }
};

KV_TEST_MAIN(TestCheckWindow)
#include "test_check_window.moc"
