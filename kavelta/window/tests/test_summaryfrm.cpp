// The folder summary window reading a folder: every record a line (an unreadable file too, with
// its reason and no message), sorted by a length and by a date, filtered as typed, limited to
// the steps due in a range, filtered and stopped while it reads.
#include "common/testing/kvtest.h"
#include "kavelta/window/bench/summaryfolder.h"
#include "summary_support.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

// Each test builds its own ServiceFrm on the stack and opens the summary on m_dir. Column ids such
// as File, Name or StepDate index the summary table's model.
class TestSummaryFrm : public QObject {
    Q_OBJECT
private slots:
    // m_dir is one directory for the whole test object, so writeFolder writes the same records
    // into it again before every test function.
    void init() {
        prepare();
        QVERIFY(m_dir.isValid());
        writeFolder(m_dir.path());
    }

    void readsEveryRecordOfTheFolder() {
        ServiceFrm frm;
        frm.show();
        QWidget* summary = openSummary(frm, m_dir.path());
        QVERIFY(summary);
        // shownCount counts file dialogs. Exactly one is expected, for the single opening of the
        // summary on the folder.
        QCOMPARE(kv::FileDialog::shownCount(), 1);
        const QTableView& table = *tableOf(*summary);
        // clang-format off
        QCOMPARE(column(table, File), (QStringList{"a.kav", "b.kav", "c.kav", "d.kav", "e.kav", "f.kav"}));
        // Rows come in file-name order. c.kav's name keeps its comma and inner quotes as stored.
        // d.kav, which could not be read, has an empty cell in every counted column.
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
        // Rows 1 and 3 are b.kav, with one error, and d.kav, which is unread. An invalid
        // foreground variant for a.kav means the model sets no colour and the view's default
        // applies.
        const QAbstractItemModel& m = *table.model();
        QCOMPARE(m.index(1, Name).data(Qt::ForegroundRole).value<QColor>(), error);
        QCOMPARE(m.index(3, File).data(Qt::ForegroundRole).value<QColor>(), error);
        QVERIFY(!m.index(0, Name).data(Qt::ForegroundRole).isValid());
    }

    // Another date: the service as of it and the step ahead of it.
    void anotherDateReadsTheFolderAgain() {
        ServiceFrm frm;
        frm.show();
        QWidget* summary = openSummary(frm, m_dir.path());
        QVERIFY(summary);
        auto* asOf = formview::named<QDateEdit>(*summary, QStringLiteral("SummaryAsOf"));
        QCOMPARE(asOf->date(), QDate(2014, 12, 31)); // today, by the clock
        asOf->setDate(QDate(2009, 12, 31));
        const QTableView& table = *tableOf(*summary);
        // Changing the date makes the folder be read again, so QTRY_COMPARE polls until a.kav's
        // length as of 31.12.2009 appears.
        QTRY_COMPARE(table.model()->index(0, AsOfCal).data().toString(),
                     QStringLiteral("09-04-00"));
        auto* progress = formview::named<QProgressBar>(*summary, QStringLiteral("SummaryProgress"));
        // Waiting for the progress bar to hide makes sure the re-read has finished before the row
        // count and step columns are read.
        QTRY_VERIFY(!progress->isVisible());
        QCOMPARE(table.model()->rowCount(), 6);
        // As of the earlier date, a.kav's next step is 10 years, where the default date gave 25.
        QCOMPARE(table.model()->index(0, StepYears).data().toString(), QStringLiteral("10"));
        QCOMPARE(table.model()->index(0, StepDate).data().toString(), QStringLiteral("31.08.2010"));
    }

    // Each row holds a column id, a sort order as int and the expected file order. Both ints are
    // cast back to the column and Qt::SortOrder in the test.
    void sortsLengthsByLengthAndDatesByDate_data() {
        QTest::addColumn<int>("sorted");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("files");
        // clang-format off
        QTest::newRow("net, ascending")        << int(Net)      << int(Qt::AscendingOrder)  << QStringList{"f.kav", "e.kav", "b.kav", "c.kav", "a.kav", "d.kav"};
        QTest::newRow("calendar, descending")  << int(Calendar) << int(Qt::DescendingOrder) << QStringList{"d.kav", "f.kav", "a.kav", "e.kav", "b.kav", "c.kav"};
        // 15.03.2017 comes before 06.09.2019 although its text is larger, so step dates compare as
        // dates. Rows whose step never comes sort after all dated rows and before d.kav.
        QTest::newRow("step date, ascending")  << int(StepDate) << int(Qt::AscendingOrder)  << QStringList{"e.kav", "f.kav", "a.kav", "b.kav", "c.kav", "d.kav"};
        QTest::newRow("step date, descending") << int(StepDate) << int(Qt::DescendingOrder) << QStringList{"d.kav", "a.kav", "b.kav", "c.kav", "f.kav", "e.kav"};
        // Names sort alphabetically with d.kav's empty name last, matching where the unread row
        // falls in the other columns.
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
        // Sorting goes through the view, and the expected list is the files in the order they are
        // then shown.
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
        // Focus is set first so insert acts as typing would. Each inserted character changes the
        // text, so the filter is applied to every prefix on the way to the full word.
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
        // Both ends are inclusive: a.kav's step on 31.08.2005 is kept for that single day and
        // dropped from 01.09.2005 on. d.kav stays in every range.
        QTest::newRow("a day, both ends") << "31.08.2005" << "31.08.2005" << QStringList{"a.kav", "d.kav"};
        QTest::newRow("the day after")    << "01.09.2005" << "31.12.2005" << QStringList{"d.kav"};
        // Year-first dates are read as well and give the same rows as a day-first 2005 range
        // would.
        QTest::newRow("iso dates")        << "2005-01-01" << "2005-12-31" << QStringList{"a.kav", "d.kav"};
        // An empty end leaves the range open after the start date.
        QTest::newRow("open end")         << "01.01.2019" << ""           << QStringList{"d.kav", "e.kav", "f.kav"};
        QTest::newRow("no range")         << ""           << ""           << QStringList{"a.kav", "b.kav", "c.kav", "d.kav", "e.kav", "f.kav"};
        // An impossible day and text that is no date both count as no bound, so all six files
        // show, as with empty fields.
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
        // The table is compared right after the fields are set, with no wait, so the range applies
        // at once without a new read.
        formview::named<QLineEdit>(*summary, QStringLiteral("SummaryDueFrom"))->setText(from);
        formview::named<QLineEdit>(*summary, QStringLiteral("SummaryDueTo"))->setText(to);
        QCOMPARE(column(*tableOf(*summary), File), files);
    }

    void filtersWhileReading() {
        QTemporaryDir big;
        // A generated folder, large enough that the read is still going when the test acts on the
        // window.
        QVERIFY(summaryfolder::write(big.path(), 300, 30));
        ServiceFrm frm;
        frm.show();
        // The answer is queued before the menu action opens the folder dialog. The summary is
        // opened by hand here, so the test can act on it while records still arrive.
        kv::FileDialog::queueAnswer(big.path());
        ui(frm).action("FolderSummary")->trigger();
        QWidget* summary = summaryOf(frm);
        QVERIFY(summary);
        formview::named<QLineEdit>(*summary, QStringLiteral("SummaryFilter"))
            ->setText(QStringLiteral("виноград"));
        auto* progress = formview::named<QProgressBar>(*summary, QStringLiteral("SummaryProgress"));
        // The long read gets up to a minute to finish, instead of the shorter default wait of the
        // QTRY macros.
        QTRY_VERIFY_WITH_TIMEOUT(!progress->isVisible(), 60000);
        const QStringList names = column(*tableOf(*summary), Name);
        QCOMPARE(names.size(), 15); // every twentieth employee
        // Every shown name must begin with the filtered word, which also holds for rows that
        // arrived after the filter was set.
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
        // The read is cancelled right after the window opens, well before it can finish.
        cancel->click();
        auto* progress = formview::named<QProgressBar>(*summary, QStringLiteral("SummaryProgress"));
        QTRY_VERIFY_WITH_TIMEOUT(!progress->isVisible(), 60000);
        QVERIFY(!cancel->isVisible());
        // Rows read before the stop remain in the table, fewer than the 300 the folder was written
        // with.
        QVERIFY(tableOf(*summary)->model()->rowCount() < 300);
        const QString status =
            formview::named<QLabel>(*summary, QStringLiteral("SummaryStatus"))->text();
        QVERIFY2(status.startsWith(QStringLiteral("Чтение остановлено; записей: ")),
                 qPrintable(status));
        // The stop is reported in the status label only; no message box is raised.
        QVERIFY(kv::MessageBox::shown().isEmpty());
    }

private:
    // Created once with the test object and shared by every test; init refills it before each one.
    QTemporaryDir m_dir;
};

KV_TEST_MAIN(TestSummaryFrm)
#include "test_summaryfrm.moc"
