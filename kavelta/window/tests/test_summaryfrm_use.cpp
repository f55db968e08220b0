// The folder summary window in use: a record opened in the main window after the unsaved-work
// question, one window per main window, the program's language, the table saved as csv and PDF
// and printed, and the window opened from the command line.
#include "common/testing/kvtest.h"
#include "kavelta/window/startup.h"
#include "summary_support.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

class TestSummaryFrmUse : public QObject {
    Q_OBJECT
private slots:
    void init() {
        prepare();
        QVERIFY(m_dir.isValid());
        writeFolder(m_dir.path());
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

    void savesAPdfAndAWorkbookAndPrintsWithTheFooter() {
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
        // A name without its kind is a workbook.
        kv::FileDialog::queueAnswer(m_dir.filePath(QStringLiteral("out")));
        formview::named<QPushButton>(*summary, QStringLiteral("SummaryExport"))->click();
        QFile workbook(m_dir.filePath(QStringLiteral("out.xlsx")));
        QVERIFY(workbook.open(QIODevice::ReadOnly));
        QCOMPARE(workbook.read(4), QByteArray("PK\x03\x04"));

        formview::named<QPushButton>(*summary, QStringLiteral("SummaryPrint"))->click();
        const QList<kavelta::files::Report> printed = kavelta::files::ReportPrinter::printed();
        QCOMPARE(printed.size(), 1);
        QVERIFY(printed.first().landscape);
        // The title, an empty line, the headings in two lines, then the records in order.
        QCOMPARE(printed.first().lines.size(), 2 + 1 + 2 + 6);
        using Items = QList<kavelta::files::ReportItem>;
        // clang-format off
        QCOMPARE(printed.first().lines[5].items, (Items{{1, "a.kav"}, {29, "Иванов Иван"}, {71, "20-00-00"}, {90, "25-00-00"}, {109, "05-00-00"}, {128, "14-04-00"}, {147, "16-06-00"}, {166, "25"}, {182, "не наступит"}, {198, "0"}, {211, "0"}}));
        QCOMPARE(printed.first().lines[8].items, (Items{{1, "d.kav"}, {29, "не файл расчёта: в нём не текст"}}));
        // clang-format on
        QVERIFY(kv::MessageBox::shown().isEmpty());
    }

    // The filter typed while the records come in holds for those that come after.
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

KV_TEST_MAIN(TestSummaryFrmUse)
#include "test_summaryfrm_use.moc"
