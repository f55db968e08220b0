// The folder summary window as a clerk uses it: a folder of a few records read into the table,
// sorted by a length and by a date, filtered as typed, limited to the steps due in a range, a
// record opened in the main window, an unreadable file shown as a line, the table saved.
#include "common/seams.h"
#include "common/testing/kvtest.h"
#include "formview.h"
#include "kavelta/files/reportprinter.h"
#include "kavelta/settings/settings.h"
#include "kavelta/summary/tests/records.h"
#include "kavelta/window/bench/summaryfolder.h"
#include "kavelta/window/servicefrm.h"
#include "kavelta/window/startup.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

using kavelta::ServiceFrm;

namespace {

// The columns of the table, as the model orders them.
enum Column {
    File,
    Name,
    Calendar,
    Preferential,
    Net,
    AsOfCal,
    AsOfPref,
    StepYears,
    StepDate,
    Errors,
    Notices,
    Failure
};

// Six records and a file that is none; read with the steps 5, 10 and 25 as of 31.12.2014.
void writeFolder(const QString& folder) {
    records::write(folder, QStringLiteral("a.kav"), records::good());
    records::write(folder, QStringLiteral("b.kav"), records::overlapping());
    records::write(folder, QStringLiteral("c.kav"), records::oddName());
    records::write(folder, QStringLiteral("d.kav"), records::binary());
    // Study at half the calendar length: the net service is below nought.
    records::write(folder, QStringLiteral("e.kav"),
                   records::fileText(QStringLiteral("Андреев Андрей"),
                                     {"01.01.2012|31.12.2012|0.5", "15.03.2013|31.12.2030|1"}));
    records::write(folder, QStringLiteral("f.kav"),
                   records::fileText(QStringLiteral("Борисова Анна"),
                                     {"01.01.2009|31.12.2011|0.5", "06.09.2012|31.12.2030|1"}));
}

QStringList prompts() {
    QStringList out;
    for (const kv::ShownMessage& m : kv::MessageBox::shown())
        out << m.prompt;
    return out;
}

QWidget* summaryOf(const ServiceFrm& frm) {
    return frm.findChild<QWidget*>(QStringLiteral("SummaryFrm"));
}
QTableView* tableOf(const QWidget& summary) {
    return formview::named<QTableView>(summary, QStringLiteral("SummaryTable"));
}

// The texts of one column, row by row as shown.
QStringList column(const QTableView& table, int c) {
    QStringList out;
    for (int row = 0; row < table.model()->rowCount(); ++row)
        out << table.model()->index(row, c).data().toString();
    return out;
}

// Opens the summary of `folder` through «Файл → Сводка по папке…» and waits for the read.
QWidget* openSummary(ServiceFrm& frm, const QString& folder) {
    kv::FileDialog::queueAnswer(folder);
    ui(frm).action("FolderSummary")->trigger();
    QWidget* summary = summaryOf(frm);
    if (!summary) return nullptr;
    auto* progress = formview::named<QProgressBar>(*summary, QStringLiteral("SummaryProgress"));
    if (!QTest::qWaitForWindowExposed(summary)) return nullptr;
    if (!QTest::qWaitFor([progress] { return !progress->isVisible(); }, 20000)) return nullptr;
    return summary;
}

} // namespace

class TestSummaryFrm : public QObject {
    Q_OBJECT
private slots:
    void init() {
        kv::MessageBox::clear();
        kv::FileDialog::clear();
        kavelta::files::ReportPrinter::clear();
        kv::Clock::setFixed(QDateTime(QDate(2014, 12, 31), QTime(9, 0)));
        kavelta::Settings().setServiceSteps({25, 5, 10});
        kavelta::Settings().setDismissalDayCounts(false);
        kavelta::Settings().setLanguage(kavelta::Language::Russian);
        QVERIFY(m_dir.isValid());
        writeFolder(m_dir.path());
    }

    void readsEveryRecordOfTheFolder() {
        ServiceFrm frm;
        frm.show();
        QWidget* summary = openSummary(frm, m_dir.path());
        QVERIFY(summary);
        QCOMPARE(kv::FileDialog::shownCount(), 1);
        const QTableView& table = *tableOf(*summary);
        // clang-format off
        QCOMPARE(column(table, File), (QStringList{"a.kav", "b.kav", "c.kav", "d.kav", "e.kav", "f.kav"}));
        QCOMPARE(column(table, Name), (QStringList{"Иванов Иван", "Петров Пётр", "Коваль, \"Олег\" младший", "", "Андреев Андрей", "Борисова Анна"}));
        QCOMPARE(column(table, Calendar), (QStringList{"20-00-00", "13-00-00", "03-00-00", "", "18-09-16", "21-03-25"}));
        QCOMPARE(column(table, StepDate), (QStringList{"не наступит", "не наступит", "не наступит", "", "15.03.2017", "06.09.2019"}));
        QCOMPARE(column(table, StepYears), (QStringList{"25", "25", "5", "", "5", "10"}));
        QCOMPARE(column(table, Errors), (QStringList{"0", "1", "0", "", "0", "0"}));
        // clang-format on
        // The file that is no record is a line with its reason, and nothing asked.
        QCOMPARE(column(table, Failure),
                 (QStringList{"", "", "", "не файл расчёта: в нём не текст", "", ""}));
        QVERIFY(kv::MessageBox::shown().isEmpty());
        // Errors and unread files in the check's colour, the rest as usual.
        const QColor error(190, 0, 0);
        const QAbstractItemModel& m = *table.model();
        QCOMPARE(m.index(1, Name).data(Qt::ForegroundRole).value<QColor>(), error);
        QCOMPARE(m.index(3, File).data(Qt::ForegroundRole).value<QColor>(), error);
        QVERIFY(!m.index(0, Name).data(Qt::ForegroundRole).isValid());
    }

    void sortsLengthsByLengthAndDatesByDate_data() {
        QTest::addColumn<int>("sorted");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("files");
        // clang-format off
        QTest::newRow("net, ascending")        << int(Net)      << int(Qt::AscendingOrder)  << QStringList{"f.kav", "e.kav", "b.kav", "c.kav", "a.kav", "d.kav"};
        QTest::newRow("calendar, descending")  << int(Calendar) << int(Qt::DescendingOrder) << QStringList{"d.kav", "f.kav", "a.kav", "e.kav", "b.kav", "c.kav"};
        QTest::newRow("step date, ascending")  << int(StepDate) << int(Qt::AscendingOrder)  << QStringList{"e.kav", "f.kav", "a.kav", "b.kav", "c.kav", "d.kav"};
        QTest::newRow("step date, descending") << int(StepDate) << int(Qt::DescendingOrder) << QStringList{"d.kav", "a.kav", "b.kav", "c.kav", "f.kav", "e.kav"};
        QTest::newRow("name, ascending")       << int(Name)     << int(Qt::AscendingOrder)  << QStringList{"e.kav", "f.kav", "a.kav", "c.kav", "b.kav", "d.kav"};
        // clang-format on
    }
    void sortsLengthsByLengthAndDatesByDate() {
        QFETCH(int, sorted);
        QFETCH(int, order);
        QFETCH(QStringList, files);
        ServiceFrm frm;
        frm.show();
        QWidget* summary = openSummary(frm, m_dir.path());
        QVERIFY(summary);
        QTableView& table = *tableOf(*summary);
        table.sortByColumn(sorted, Qt::SortOrder(order));
        QCOMPARE(column(table, File), files);
    }

    void filtersByNameOrFileAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("files");
        // clang-format off
        QTest::newRow("part of a name, any case") << "кОВАЛЬ" << QStringList{"c.kav"};
        QTest::newRow("a first name")             << "анна"   << QStringList{"f.kav"};
        QTest::newRow("a file")                   << "d.k"    << QStringList{"d.kav"};
        QTest::newRow("nothing matches")          << "Сидор"  << QStringList{};
        QTest::newRow("blanks only")              << "  "     << QStringList{"a.kav", "b.kav", "c.kav", "d.kav", "e.kav", "f.kav"};
        // clang-format on
    }
    void filtersByNameOrFileAsTyped() {
        QFETCH(QString, typed);
        QFETCH(QStringList, files);
        ServiceFrm frm;
        frm.show();
        QWidget* summary = openSummary(frm, m_dir.path());
        QVERIFY(summary);
        auto* filter = formview::named<QLineEdit>(*summary, QStringLiteral("SummaryFilter"));
        filter->setFocus();
        for (QChar typedChar : typed) // as typed, a letter at a time
            filter->insert(typedChar);
        QCOMPARE(column(*tableOf(*summary), File), files);
    }

    void dueRangeKeepsTheRecordsWithAStepInIt_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("files");
        // clang-format off
        QTest::newRow("March 2017")       << "01.03.2017" << "31.03.2017" << QStringList{"d.kav", "e.kav"};
        QTest::newRow("a day, both ends") << "31.08.2005" << "31.08.2005" << QStringList{"a.kav", "d.kav"};
        QTest::newRow("the day after")    << "01.09.2005" << "31.12.2005" << QStringList{"d.kav"};
        QTest::newRow("iso dates")        << "2005-01-01" << "2005-12-31" << QStringList{"a.kav", "d.kav"};
        QTest::newRow("open end")         << "01.01.2019" << ""           << QStringList{"d.kav", "e.kav", "f.kav"};
        QTest::newRow("no range")         << ""           << ""           << QStringList{"a.kav", "b.kav", "c.kav", "d.kav", "e.kav", "f.kav"};
        QTest::newRow("not a date")       << "31.02.2018" << "oops"       << QStringList{"a.kav", "b.kav", "c.kav", "d.kav", "e.kav", "f.kav"};
        // clang-format on
    }
    void dueRangeKeepsTheRecordsWithAStepInIt() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, files);
        ServiceFrm frm;
        frm.show();
        QWidget* summary = openSummary(frm, m_dir.path());
        QVERIFY(summary);
        formview::named<QLineEdit>(*summary, QStringLiteral("SummaryDueFrom"))->setText(from);
        formview::named<QLineEdit>(*summary, QStringLiteral("SummaryDueTo"))->setText(to);
        QCOMPARE(column(*tableOf(*summary), File), files);
    }

    void opensARecordAfterTheUnsavedWorkQuestion() {
        ServiceFrm frm;
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        ui(frm).Text1[0]->setText(QStringLiteral("01.01.2000")); // work not saved
        QWidget* summary = openSummary(frm, m_dir.path());
        QVERIFY(summary);
        QTableView& table = *tableOf(*summary);
        kv::MessageBox::queueAnswer(kv::Button::No); // do not save the work in the window
        const QRect cell = table.visualRect(table.model()->index(4, Name));
        // A double click as a mouse makes it: a click, then the second press.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCOMPARE(ui(frm).Text6->text(), QStringLiteral("Андреев Андрей"));
        QCOMPARE(ui(frm).Text1[1]->text(), QStringLiteral("15.03.2013"));
        // The question first; then the window tells, as for any file, that it was UTF-8.
        const QString loaded =
            QStringLiteral("Файл %1 загружен, но\r\nон записан в кодировке UTF-8 и "
                           "прочитан в ней (сохраняется расчет в кодировке Windows-1251).");
        QCOMPARE(prompts(), (QStringList{QStringLiteral("Сохранить изменения в расчете?"),
                                         loaded.arg(m_dir.filePath(QStringLiteral("e.kav")))}));

        // Enter on another line: nothing unsaved now, nothing asked.
        table.setFocus();
        table.setCurrentIndex(table.model()->index(0, File));
        QTest::keyClick(table.viewport(), Qt::Key_Return);
        QCOMPARE(ui(frm).Text6->text(), QStringLiteral("Иванов Иван"));
        QCOMPARE(prompts().size(), 3);
        QCOMPARE(prompts().last(), loaded.arg(m_dir.filePath(QStringLiteral("a.kav"))));
        // A file that is no record opens nothing.
        table.setCurrentIndex(table.model()->index(3, File));
        QTest::keyClick(table.viewport(), Qt::Key_Return);
        QCOMPARE(ui(frm).Text6->text(), QStringLiteral("Иванов Иван"));
        QCOMPARE(prompts().size(), 3);
    }

    void oneWindowRaisedAgainWithTheFolderChosen() {
        ServiceFrm frm;
        frm.show();
        QWidget* first = openSummary(frm, m_dir.path());
        QVERIFY(first);
        QTemporaryDir other;
        records::write(other.path(), QStringLiteral("z.kav"), records::good());
        QWidget* second = openSummary(frm, other.path());
        QCOMPARE(second, first);
        QCOMPARE(frm.findChildren<QWidget*>(QStringLiteral("SummaryFrm")).size(), 1);
        QCOMPARE(column(*tableOf(*second), File), QStringList{"z.kav"});
        // A folder dialog cancelled leaves the window as it was.
        ui(frm).action("FolderSummary")->trigger();
        QCOMPARE(column(*tableOf(*second), File), QStringList{"z.kav"});
    }

    void followsTheLanguageOfTheProgram() {
        ServiceFrm frm;
        frm.show();
        QWidget* summary = openSummary(frm, m_dir.path());
        QVERIFY(summary);
        QCOMPARE(summary->windowTitle(), QStringLiteral("Сводка по папке"));
        ui(frm).Ukraine->trigger();
        QCOMPARE(summary->windowTitle(), QStringLiteral("Зведення по теці"));
        const QAbstractItemModel& m = *tableOf(*summary)->model();
        QCOMPARE(m.headerData(Name, Qt::Horizontal).toString(), QStringLiteral("П.І.Б."));
        QCOMPARE(m.index(3, Failure).data().toString(),
                 QStringLiteral("не файл розрахунку: у ньому не текст"));
        QCOMPARE(formview::named<QPushButton>(*summary, QStringLiteral("SummaryExport"))->text(),
                 QStringLiteral("Зберегти як…"));
        ui(frm).Russian->trigger();
        QCOMPARE(m.headerData(Name, Qt::Horizontal).toString(), QStringLiteral("Ф.И.О."));
    }

    // The table as filtered, as a delimited text a spreadsheet opens.
    void savesTheShownRowsAsCsv() {
        ServiceFrm frm;
        frm.show();
        QWidget* summary = openSummary(frm, m_dir.path());
        QVERIFY(summary);
        formview::named<QLineEdit>(*summary, QStringLiteral("SummaryFilter"))
            ->setText(QStringLiteral("Коваль"));
        const QString path = m_dir.filePath(QStringLiteral("out.csv"));
        kv::FileDialog::queueAnswer(path);
        formview::named<QPushButton>(*summary, QStringLiteral("SummaryExport"))->click();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString c = m_dir.filePath(QStringLiteral("c.kav"));
        // clang-format off
        const QString expected =
            QStringLiteral("\"Сводка по папке %1. Стаж на 31.12.2014; ступени выслуги (лет): 5, 10, 25\"\r\n").arg(m_dir.path()) +
            QStringLiteral("Файл;Ф.И.О.;Календарная;Льготная;Чистая льготная;Календарная на дату;Льготная на дату;Ступень, лет;Дата ступени;Ошибок;Замечаний;Ошибка чтения\r\n") +
            QStringLiteral("%1;\"Коваль, \"\"Олег\"\"\r\nмладший\";03-00-00;03-00-00;00-00-00;03-00-00;03-00-00;5;не наступит;0;0;\r\n").arg(c);
        // clang-format on
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(QString::fromUtf8(bytes.mid(3)), expected);
        QVERIFY(kv::MessageBox::shown().isEmpty());
    }

    void savesAPdfAndPrintsWithTheFooter() {
        ServiceFrm frm;
        frm.show();
        QWidget* summary = openSummary(frm, m_dir.path());
        QVERIFY(summary);
        const QString path = m_dir.filePath(QStringLiteral("out.pdf"));
        kv::FileDialog::queueAnswer(path);
        formview::named<QPushButton>(*summary, QStringLiteral("SummaryExport"))->click();
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));

        formview::named<QPushButton>(*summary, QStringLiteral("SummaryPrint"))->click();
        const QList<kavelta::files::Report> printed = kavelta::files::ReportPrinter::printed();
        QCOMPARE(printed.size(), 1);
        QVERIFY(printed.first().landscape);
        // The title, an empty line, the headings in two lines, then the records in order.
        QCOMPARE(printed.first().lines.size(), 2 + 1 + 2 + 6);
        // clang-format off
        QCOMPARE(kavelta::files::plainText(printed.first().lines[5]).trimmed(),
                 QStringLiteral("a.kav                  Иванов Иван                       20-00-00   25-00-00   05-00-00   14-04-00   16-06-00   25      не наступит   0       0"));
        // clang-format on
        QCOMPARE(kavelta::files::plainText(printed.first().lines[8]).trimmed(),
                 QStringLiteral("d.kav                  не файл расчёта: в нём не текст"));
        QVERIFY(kv::MessageBox::shown().isEmpty());
    }

    // The filter typed while the records come in holds for those that come after.
    void filtersWhileReading() {
        QTemporaryDir big;
        QVERIFY(summaryfolder::write(big.path(), 300, 30));
        ServiceFrm frm;
        frm.show();
        kv::FileDialog::queueAnswer(big.path());
        ui(frm).action("FolderSummary")->trigger();
        QWidget* summary = summaryOf(frm);
        QVERIFY(summary);
        formview::named<QLineEdit>(*summary, QStringLiteral("SummaryFilter"))
            ->setText(QStringLiteral("виноград"));
        auto* progress = formview::named<QProgressBar>(*summary, QStringLiteral("SummaryProgress"));
        QTRY_VERIFY_WITH_TIMEOUT(!progress->isVisible(), 60000);
        const QStringList names = column(*tableOf(*summary), Name);
        QCOMPARE(names.size(), 15); // every twentieth employee
        for (const QString& name : names)
            QVERIFY2(name.startsWith(QStringLiteral("Виноградов ")), qPrintable(name));
    }

    // Cancelled at once: what was read stays, and the window says the read was stopped.
    void readingCanBeStopped() {
        QTemporaryDir big;
        QVERIFY(summaryfolder::write(big.path(), 300, 30));
        ServiceFrm frm;
        frm.show();
        kv::FileDialog::queueAnswer(big.path());
        ui(frm).action("FolderSummary")->trigger();
        QWidget* summary = summaryOf(frm);
        QVERIFY(summary);
        auto* cancel = formview::named<QPushButton>(*summary, QStringLiteral("SummaryCancel"));
        QVERIFY(cancel->isVisible());
        cancel->click();
        auto* progress = formview::named<QProgressBar>(*summary, QStringLiteral("SummaryProgress"));
        QTRY_VERIFY_WITH_TIMEOUT(!progress->isVisible(), 60000);
        QVERIFY(!cancel->isVisible());
        QVERIFY(tableOf(*summary)->model()->rowCount() < 300);
        const QString status =
            formview::named<QLabel>(*summary, QStringLiteral("SummaryStatus"))->text();
        QVERIFY2(status.startsWith(QStringLiteral("Чтение остановлено; записей: ")),
                 qPrintable(status));
        QVERIFY(kv::MessageBox::shown().isEmpty());
    }

    void startsWithTheFolderNamedOnTheCommandLine() {
        QPointer<ServiceFrm> frm = kavelta::startKavelta(QString(), m_dir.path());
        QVERIFY(QTest::qWaitForWindowExposed(frm));
        QWidget* summary = summaryOf(*frm);
        QVERIFY(summary);
        QVERIFY(summary->isVisible());
        QTRY_COMPARE(tableOf(*summary)->model()->rowCount(), 6);
        QCOMPARE(kv::FileDialog::shownCount(), 0);
        frm->close();
        QTRY_VERIFY(frm.isNull());
    }

private:
    QTemporaryDir m_dir;
};

KV_TEST_MAIN(TestSummaryFrm)
#include "test_summaryfrm.moc"
