// The window «Стаж на дату» as the clerk meets it: the totals as of a date and the dates of the
// steps for a record whose last period is still open, following the record, the count method
// and the language; refused dates and steps named in the window.
#include "kavelta/settings/settings.h"
#include "test_dates_support.h"

#include <QLabel>
#include <QTreeWidget>

using namespace datestest;

namespace {

QString note(ServiceFrm& frm, const char* name) {
    const QLabel* label = formview::named<QLabel>(frm, QString::fromLatin1(name));
    return label->isVisible() ? label->text() : QString();
}

// The list one line a step: "years | calendar | preferential".
QStringList steps(ServiceFrm& frm) {
    const auto* list = formview::named<QTreeWidget>(frm, QStringLiteral("StepsList"));
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        out << item->text(0) + QStringLiteral(" | ") + item->text(1) + QStringLiteral(" | ") +
                   item->text(2);
    }
    return out;
}

// The rows of the list drawn bold: the nearest step ahead.
QStringList boldSteps(ServiceFrm& frm) {
    const auto* list = formview::named<QTreeWidget>(frm, QStringLiteral("StepsList"));
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->font(0).bold()) out << list->topLevelItem(i)->text(0);
    return out;
}

} // namespace

class TestDatesWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { resetWorld(); }

    // Today by default; another date typed gives the totals and marks as of it.
    void totalsAndStepsAsOfTheDate() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillOpenRecord(frm);
        QWidget* window = datesWindow(frm);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QCOMPARE(window->windowTitle(), QStringLiteral("Стаж на дату"));
        QCOMPARE(text(frm, "AsOfDate"), kToday);
        QVERIFY(edit(frm, "AsOfCalendar")->isReadOnly());
        QCOMPARE(text(frm, "AsOfCalendar"), QStringLiteral("21 лет           11 месяцев  12 дней"));
        QCOMPARE(text(frm, "AsOfPreferential"),
                 QStringLiteral("26 лет           11 месяцев  12 дней"));
        QCOMPARE(text(frm, "StepsEdit"), QStringLiteral("1, 3, 5, 10, 15, 20, 25"));
        QCOMPARE(steps(frm), (QStringList{
                                 "1 | 31.12.2000 достигнут | 01.07.2000 достигнут",
                                 "3 | 31.12.2002 достигнут | 01.07.2001 достигнут",
                                 "5 | 31.12.2004 достигнут | 01.07.2002 достигнут",
                                 "10 | 31.12.2014 достигнут | 31.12.2004 достигнут",
                                 "15 | 31.12.2019 достигнут | 31.12.2014 достигнут",
                                 "20 | 31.12.2024 достигнут | 31.12.2019 достигнут",
                                 "25 | 31.12.2029 | 31.12.2024 достигнут",
                             }));
        QCOMPARE(boldSteps(frm), QStringList{"25"});
        // The main totals leave the open period out; the window does not change them.
        QCOMPARE(ui(frm).Text7->text(), total(5, 0, 0));

        retype(frm, "AsOfDate", QStringLiteral("01.06.2012"));
        QCOMPARE(text(frm, "AsOfCalendar"), QStringLiteral("07 лет           05 месяцев  00 дней"));
        QCOMPARE(text(frm, "AsOfPreferential"),
                 QStringLiteral("12 лет           05 месяцев  00 дней"));
        QCOMPARE(steps(frm).at(3), QStringLiteral("10 | 31.12.2014 | 31.12.2004 достигнут"));
        QCOMPARE(steps(frm).at(4), QStringLiteral("15 | 31.12.2019 | 31.12.2014"));
        QCOMPARE(boldSteps(frm), QStringList{"10"});
        QCOMPARE(messagesShown(), 0);
    }

    // Closing the open period by typing in the grid shows at once, and steps it never reaches
    // have no date.
    void followsTheRecordAsTheClerkTypes() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillOpenRecord(frm);
        datesWindow(frm);
        frm.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &frm);
        QVERIFY(focusOn(ui(frm).Text2[1]));
        typeKeys(QStringLiteral("30.06.2019"));
        QVERIFY(focusOn(ui(frm).Text6));
        QCoreApplication::processEvents();
        QCOMPARE(text(frm, "AsOfCalendar"), QStringLiteral("14 лет           05 месяцев  29 дней"));
        QCOMPARE(text(frm, "AsOfPreferential"),
                 QStringLiteral("19 лет           05 месяцев  29 дней"));
        QCOMPARE(steps(frm).mid(3), (QStringList{
                                        "10 | 31.12.2014 достигнут | 31.12.2004 достигнут",
                                        "15 | не наступит | 31.12.2014 достигнут",
                                        "20 | не наступит | не наступит",
                                        "25 | не наступит | не наступит",
                                    }));
        QCOMPARE(boldSteps(frm), QStringList{});

        // Undo opens the period again.
        ui(frm).action("UndoEdit")->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(text(frm, "AsOfCalendar"), QStringLiteral("21 лет           11 месяцев  12 дней"));
    }

    // With the dismissal day counted, the open period to 28.02.2010 is January and the whole
    // of February by the calendar method, one month and 28 days in 30-day months; the window
    // counts as the chosen method does.
    void followsTheCountMethod() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillOpenRecord(frm);
        frm.calculation().setDismissalDayCounts(true);
        datesWindow(frm);
        retype(frm, "AsOfDate", QStringLiteral("28.02.2010"));
        QCOMPARE(text(frm, "AsOfCalendar"), QStringLiteral("05 лет           01 месяцев  29 дней"));
        const auto* method = formview::named<QLabel>(frm, QStringLiteral("DatesMethod"));
        QVERIFY(method->text().startsWith(QStringLiteral("Способ подсчёта: 30 дней в месяце")));

        ui(frm).action("MethodCalendar")->trigger();
        QCoreApplication::processEvents();
        QVERIFY2(method->text().startsWith(QStringLiteral("Способ подсчёта: Календарный")),
                 qPrintable(method->text()));
        QCOMPARE(text(frm, "AsOfCalendar"), QStringLiteral("05 лет           02 месяцев  01 дней"));
    }

    // Typed intervals have no dates to count from: the window says so and shows no figures,
    // and back in the periods mode it counts again.
    void intervalsModeHasNoDates() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillOpenRecord(frm);
        datesWindow(frm);
        ui(frm).SelInterval->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(text(frm, "AsOfCalendar"), QString());
        QCOMPARE(steps(frm), QStringList{});
        QCOMPARE(formview::named<QLabel>(frm, QStringLiteral("DatesMethod"))->text(),
                 QStringLiteral("В режиме ввода интервалов дат нет: стаж на дату не считается"));
        kv::MessageBox::queueAnswer(kv::Button::Yes);
        ui(frm).SelPeriod->trigger();
        fillOpenRecord(frm);
        QCoreApplication::processEvents();
        QCOMPARE(text(frm, "AsOfCalendar"), QStringLiteral("21 лет           11 месяцев  12 дней"));
    }

    // A text that is no date is named beside the field, with no message box, and the last
    // good date stays in force.
    void wrongDateNamedInTheWindow_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        // clang-format off
        QTest::newRow("no such day")   << "31.02.2026" << "Нет такой даты: «31.02.2026» (нужно дд.мм.гггг); показано на 01.06.2012";
        QTest::newRow("not a date")    << "вчера"      << "Нет такой даты: «вчера» (нужно дд.мм.гггг); показано на 01.06.2012";
        QTest::newRow("year mistyped") << "01.06.0201" << "Дата «01.06.0201» вне пределов 01.01.1900–31.12.2199; показано на 01.06.2012";
        QTest::newRow("empty")         << ""           << "Введите дату: дд.мм.гггг; показано на 01.06.2012";
        // clang-format on
    }
    void wrongDateNamedInTheWindow() {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillOpenRecord(frm);
        datesWindow(frm);
        retype(frm, "AsOfDate", QStringLiteral("01.06.2012"));
        QCOMPARE(note(frm, "AsOfDateNote"), QString());
        retype(frm, "AsOfDate", typed);
        QCOMPARE(note(frm, "AsOfDateNote"), said);
        QCOMPARE(text(frm, "AsOfCalendar"), QStringLiteral("07 лет           05 месяцев  00 дней"));
        QVERIFY(kv::MessageBox::shown().isEmpty());
        // Mended, the note goes.
        retype(frm, "AsOfDate", kToday);
        QCOMPARE(note(frm, "AsOfDateNote"), QString());
        QCOMPARE(text(frm, "AsOfCalendar"), QStringLiteral("21 лет           11 месяцев  12 дней"));
    }

    // Nonsense among the steps is named beside them and the last good list stays; a good list
    // is counted sorted and kept for the next start.
    void stepsNonsenseKeepsTheLastGoodList_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        // clang-format off
        QTest::newRow("a word")     << "5, x, 10" << "«x» — не число лет; действуют: 5, 10";
        QTest::newRow("zero")       << "0, 5"     << "«0» — рубеж от 1 до 100 лет; действуют: 5, 10";
        QTest::newRow("too many")   << "5 150"    << "«150» — рубеж от 1 до 100 лет; действуют: 5, 10";
        QTest::newRow("nothing")    << " , "      << "Введите рубежи в годах, например 5, 10, 15; действуют: 5, 10";
        // clang-format on
    }
    void stepsNonsenseKeepsTheLastGoodList() {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillOpenRecord(frm);
        datesWindow(frm);
        retype(frm, "StepsEdit", QStringLiteral("10; 5"));
        QCOMPARE(note(frm, "StepsNote"), QString());
        QCOMPARE(steps(frm), (QStringList{"5 | 31.12.2004 достигнут | 01.07.2002 достигнут",
                                          "10 | 31.12.2014 достигнут | 31.12.2004 достигнут"}));
        retype(frm, "StepsEdit", typed);
        QCOMPARE(note(frm, "StepsNote"), said);
        QCOMPARE(steps(frm).size(), 2);
        QCOMPARE(steps(frm).first(),
                 QStringLiteral("5 | 31.12.2004 достигнут | 01.07.2002 достигнут"));
        QVERIFY(kv::MessageBox::shown().isEmpty());
        kavelta::SettingsStore::flush();
        QCOMPARE(kavelta::Settings().serviceSteps(), (QList<int>{5, 10}));
    }

    // The window speaks the program's language, switched while it is open.
    void switchesLanguageWithTheProgram() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillOpenRecord(frm);
        QWidget* window = datesWindow(frm);
        retype(frm, "AsOfDate", QStringLiteral("31.02.2026"));
        ui(frm).Ukraine->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(window->windowTitle(), QStringLiteral("Стаж на дату"));
        QCOMPARE(ui(frm).action("ServiceDates")->text(), QStringLiteral("Стаж на дату"));
        QCOMPARE(ui(frm).action("DatesInReport")->text(), QStringLiteral("Стаж на дату у звіті"));
        QCOMPARE(text(frm, "AsOfCalendar"), QStringLiteral("21 рокiв         11 мiсяцiв  12 днів"));
        QCOMPARE(steps(frm).last(), QStringLiteral("25 | 31.12.2029 | 31.12.2024 досягнуто"));
        QCOMPARE(note(frm, "AsOfDateNote"),
                 QStringLiteral("Немає такої дати: «31.02.2026» (потрібно дд.мм.рррр); "
                                "показано на 13.12.2026"));
        const auto* list = formview::named<QTreeWidget>(frm, QStringLiteral("StepsList"));
        QCOMPARE(list->headerItem()->text(0), QStringLiteral("Стаж, років"));

        ui(frm).Russian->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(steps(frm).last(), QStringLiteral("25 | 31.12.2029 | 31.12.2024 достигнут"));
        QCOMPARE(list->headerItem()->text(0), QStringLiteral("Стаж, лет"));
    }
};

KV_TEST_MAIN(TestDatesWindow)
#include "test_dates_window.moc"
