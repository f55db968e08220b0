/*
 * Checks the names a screen reader gets for the main window's controls in Russian and Ukrainian.
 * One test takes a table of controls with the expected name in each language. The other sweeps
 * every named control for empty names, repeats and Latin letters. Each test builds its own window,
 * restores its settings and switches language through the menu actions.
 */
#include "common/seams.h"
#include "common/testing/accessnames.h"
#include "common/testing/kvtest.h"
#include "formview.h"
#include "kavelta/window/servicefrm.h"

#include <QAction>
#include <QSet>

using kavelta::ServiceFrm;

class TestAccessNames : public QObject {
    Q_OBJECT
private slots:
    // The fixed date must match the one in the "date button" row, because that button's name
    // includes the current date.
    void init() { kv::Clock::setFixed(QDateTime(QDate(2026, 12, 13), QTime(9, 0))); }

    // What the screen reader says for a control, in each language.
    void spokenNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("ukrainian");
        // clang-format off
        QTest::newRow("start, first row") << "Text1(0)" << "Начало периода, строка 1" << "Початок періоду, рядок 1";
        QTest::newRow("end, row 3") << "Text2(2)" << "Конец периода, строка 3" << "Кінець періоду, рядок 3";
        QTest::newRow("coefficient, row 12") << "Text3(11)" << "Коэффициент, строка 12" << "Коефіцієнт, рядок 12";
        QTest::newRow("calendar length, row 22") << "Text5(21)" << "Календарный, строка 22" << "Календарний, рядок 22";
        QTest::newRow("preferential length, last row") << "Text4(29)" << "Льготный, строка 30" << "Пільговий, рядок 30";
        QTest::newRow("note button, row 7") << "Label5(6)" << "Примечание, строка 7" << "Примітка, рядок 7";
        QTest::newRow("name box") << "Text6" << "Фамилия, имя, отчество" << "Прізвище, ім'я, по батькові";
        QTest::newRow("calendar total") << "Text7" << "Итог календарный" << "Підсумок календарний";
        QTest::newRow("preferential total") << "Text8" << "Итог льготный" << "Підсумок пільговий";
        QTest::newRow("net total") << "Text9" << "Чистая льготная выслуга" << "Чиста пільгова вислуга";
        QTest::newRow("insert") << "Command1" << "Вставить строку" << "Вставити рядок";
        QTest::newRow("delete") << "Command2" << "Удалить строку" << "Видалити рядок";
        QTest::newRow("date button") << "Command3" << "Текущая дата 13.12.2026" << "Поточна дата 13.12.2026";
        QTest::newRow("print") << "Command4" << "Печать" << "Друк";
        // clang-format on
    }
    void spokenNames() {
        QFETCH(QString, control);
        QFETCH(QString, russian);
        QFETCH(QString, ukrainian);
        ServiceFrm frm;
        frm.restoreSettings();
        auto* w = frm.findChild<QWidget*>(control);
        QVERIFY(w);
        // Russian, then Ukrainian, then back to Russian, so the names must follow a change back as
        // well as the first change.
        ui(frm).Russian->trigger();
        QCOMPARE(kv::testing::spokenName(w), russian);
        ui(frm).Ukraine->trigger();
        QCOMPARE(kv::testing::spokenName(w), ukrainian);
        ui(frm).Russian->trigger();
        QCOMPARE(kv::testing::spokenName(w), russian);
    }

    // Every control that takes input or a click has a name of its own, so the clerk never
    // hears two places of the grid alike; the spoken Ukrainian has no Latin letters in it.
    void everyControlNamedOnce_data() {
        QTest::addColumn<bool>("ukrainian");
        QTest::newRow("Russian") << false;
        QTest::newRow("Ukrainian") << true;
    }
    void everyControlNamedOnce() {
        QFETCH(bool, ukrainian);
        ServiceFrm frm;
        frm.restoreSettings();
        (ukrainian ? ui(frm).Ukraine : ui(frm).Russian)->trigger();
        const QMap<QString, QString> names = kv::testing::spokenControlNames(&frm);
        // The last indexed controls must be present, so a sweep that misses part of the grid fails
        // here.
        QVERIFY(names.contains("Text1(29)") && names.contains("Label5(29)"));
        QSet<QString> seen;
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
            // A repeat is reported under the later control's key, together with the name it
            // shares.
            QVERIFY2(!seen.contains(it.value()), qPrintable(it.key() + ": " + it.value()));
            seen.insert(it.value());
            // Static, so the pattern is built once for the whole loop and for every run.
            static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
            // This check runs in both data rows, so neither language's names may contain Latin
            // letters.
            QVERIFY2(!it.value().contains(latin), qPrintable(it.key() + ": " + it.value()));
        }
    }
};

// Expands to the test program's entry point, which runs the TestAccessNames slots.
KV_TEST_MAIN(TestAccessNames)
#include "test_access_names.moc"
