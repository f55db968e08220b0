// The window «Стаж на дату» as the clerk meets it: the totals as of a date and the dates of the
// steps for a record whose last period is still open, following the record, the count method
// and the language; refused dates and steps named in the window; and the two lines it adds to
// the report and the copy of a calculation.
#include "kavelta/files/report.h"
#include "kavelta/files/reportprinter.h"
#include "kavelta/settings/settings.h"
#include "test_entry_support.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTreeWidget>

using namespace entrytest;
namespace files = kavelta::files;

namespace {

// Five years at 2 (ten preferential), a break, and a period open since 01.01.2010.
void fillOpenRecord(ServiceFrm& frm) {
    frm.calculation().setDismissalDayCounts(false);
    fillQuietly(frm, 0, "01.01.2000", "01.01.2005", "2");
    fillQuietly(frm, 1, "01.01.2010", "", "1");
    ui(frm).Raschet->trigger();
}

QWidget* datesWindow(ServiceFrm& frm) {
    ui(frm).action("ServiceDates")->trigger();
    QCoreApplication::processEvents();
    return formview::named<QWidget>(frm, QStringLiteral("DatesFrm"));
}

QLineEdit* edit(ServiceFrm& frm, const char* name) {
    return formview::named<QLineEdit>(frm, QString::fromLatin1(name));
}

QString text(ServiceFrm& frm, const char* name) {
    return edit(frm, name)->text();
}

// What the clerk types into a field of the dates window, replacing what was there.
void retype(ServiceFrm& frm, const char* name, const QString& typed) {
    QLineEdit* box = edit(frm, name);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    for (QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
}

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

QString copiedText(ServiceFrm& frm) {
    QGuiApplication::clipboard()->clear();
    ui(frm).action("CopyCalc")->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->text() : QString();
}

QString previewedText(ServiceFrm& frm) {
    files::ReportPrinter::clear();
    ui(frm).action("PrintPreview")->trigger();
    if (files::ReportPrinter::previewed().isEmpty()) return QString();
    QStringList shown;
    const files::Report report = files::ReportPrinter::previewed().first();
    for (const files::ReportLine& line : report.lines)
        shown << files::plainText(line).trimmed();
    return shown.join(u'\n');
}

const QString kAsOfToday = QStringLiteral("Стаж на 13.12.2026: календарный — 21 год 11 месяцев "
                                          "12 дней; льготный — 26 лет 11 месяцев 12 дней");
const QString kNextStep = QStringLiteral("Ближайший рубеж стажа — 25 лет: календарный — "
                                         "31.12.2029; льготный — 31.12.2024 достигнут");

} // namespace

class TestDatesWindow : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetWorld();
        files::ReportPrinter::clear();
    }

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

    // Without the window and the option, the copy and the report say nothing of the dates.
    void reportWithoutTheDates() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillOpenRecord(frm);
        QVERIFY(!ui(frm).action("DatesInReport")->isChecked());
        QVERIFY(!copiedText(frm).contains(QStringLiteral("Стаж на")));
        const QString report = previewedText(frm);
        QVERIFY(report.contains(QStringLiteral("Способ подсчёта")));
        QVERIFY(!report.contains(QStringLiteral("Стаж на")));
        QVERIFY(!report.contains(QStringLiteral("рубеж")));
    }

    // The option alone adds the two lines as of today; it is kept in the settings.
    void reportWithTheOption() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillOpenRecord(frm);
        ui(frm).action("DatesInReport")->trigger();
        QVERIFY(ui(frm).action("DatesInReport")->isChecked());
        const QString copied = copiedText(frm);
        QVERIFY2(copied.contains(kAsOfToday + u'\n' + kNextStep), qPrintable(copied));
        QVERIFY(previewedText(frm).contains(kAsOfToday + u'\n' + kNextStep));
        kavelta::SettingsStore::flush();
        QVERIFY(kavelta::Settings().datesInReport());

        ui(frm).action("DatesInReport")->trigger();
        QVERIFY(!copiedText(frm).contains(QStringLiteral("Стаж на")));
    }

    // The option comes back checked at the next start, and says the lines at once.
    void optionKeptForTheNextStart() {
        {
            ServiceFrm frm;
            QVERIFY(open(frm));
            ui(frm).action("DatesInReport")->trigger();
            frm.close();
        }
        kavelta::SettingsStore::flush();
        ServiceFrm again;
        QVERIFY(open(again));
        QVERIFY(ui(again).action("DatesInReport")->isChecked());
        fillOpenRecord(again);
        QVERIFY(copiedText(again).contains(kAsOfToday));
    }

    // The window used in this calculation puts its date in the report; a new calculation with
    // the window closed leaves the lines out again.
    void reportAfterTheWindowWasUsed() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillOpenRecord(frm);
        QWidget* window = datesWindow(frm);
        retype(frm, "AsOfDate", QStringLiteral("01.06.2012"));
        window->close();
        const QString report = previewedText(frm);
        QVERIFY2(report.contains(QStringLiteral(
                     "Стаж на 01.06.2012: календарный — 7 лет 5 месяцев; льготный — 12 лет 5 "
                     "месяцев\nБлижайший рубеж стажа — 10 лет: календарный — 31.12.2014; "
                     "льготный — 31.12.2004 достигнут")),
                 qPrintable(report));

        kv::MessageBox::queueAnswer(kv::Button::No); // not saved
        ui(frm).NewSchet->trigger();
        fillOpenRecord(frm);
        QVERIFY(!copiedText(frm).contains(QStringLiteral("Стаж на")));
    }
};

KV_TEST_MAIN(TestDatesWindow)
#include "test_dates_window.moc"
