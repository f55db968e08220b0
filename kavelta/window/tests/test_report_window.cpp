// Copying a calculation, the report's preview and its PDF file, from the main window.
#include "kavelta/files/report.h"
#include "kavelta/files/reportprinter.h"
#include "test_entry_support.h"

#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace entrytest;
namespace files = kavelta::files;

namespace {

// Fills two rows and a name, with the second row starting on the day the first ends. The note on
// row 1 holds <, > and &, so the copy test can check that they are escaped in HTML but left as
// they are in plain text.
void fillTwoRows(ServiceFrm& frm) {
    frm.calculation().setDismissalDayCounts(false);
    ui(frm).Text6->setText(QStringLiteral("Иванов Иван"));
    fillQuietly(frm, 0, "01.02.1990", "01.02.1995", "2");
    fillQuietly(frm, 1, "01.02.1995", "01.08.1995", "1");
    frm.calculation().setNote(1, QStringLiteral("цех <3> & склад"));
    // Triggered only after both rows and the note are set, so what it produces covers all of them.
    ui(frm).Raschet->trigger();
}

// Runs pdftotext with -layout, writing to standard output ("-"). It returns an empty string when
// the tool is not found, and callers then skip rather than fail. The output is read after a wait
// of at most 30 seconds.
QString pdfText(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) return QString();
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestReportWindow : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Runs before each test. Clearing ReportPrinter's record means previewed() and printed() only
    // hold what that test produced, so a count of 1 is exact.
    void init() {
        resetWorld();
        files::ReportPrinter::clear();
    }

    // Plain text with tab-separated columns for a spreadsheet or a letter, and an HTML table.
    void copyPutsBothFormsOnTheClipboard() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillTwoRows(frm);
        QGuiApplication::clipboard()->clear();
        // Ctrl+Shift+C is sent to the window as the copy shortcut.
        QTest::keyClick(&frm, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        // Empty lines are dropped, so first() is the name line even if the text starts with a
        // blank line.
        const QStringList lines = data->text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), QStringLiteral("Иванов Иван"));
        // The first four columns are known inputs. The last two are taken from whatever the window
        // shows in Text5[0] and Text4[0], so this check does not depend on the computed values.
        const QString row1 = QStringList{"1",
                                         "01.02.1990",
                                         "01.02.1995",
                                         "2",
                                         ui(frm).Text5[0]->text(),
                                         ui(frm).Text4[0]->text()}
                                 .join(u'\t');
        QVERIFY2(data->text().contains(row1), qPrintable(data->text()));
        QVERIFY(data->text().contains(QStringLiteral("цех <3> & склад")));
        // A line starting "3\t" would be a third numbered row, but only two rows are filled.
        QVERIFY(!data->text().contains(QStringLiteral("\n3\t"))); // only filled rows
        QVERIFY(data->hasHtml());
        QVERIFY(data->html().contains(QStringLiteral("<table")));
        // In the HTML form the note's <, > and & must appear as entities.
        QVERIFY(data->html().contains(QStringLiteral("цех &lt;3&gt; &amp; склад")));
        QVERIFY(data->html().contains(QStringLiteral("01.02.1990")));
    }

    void previewShowsTheReportWithoutAPrinter() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillTwoRows(frm);
        frm.findChild<QAction*>(QStringLiteral("PrintPreview"))->trigger();
        // Preview is recorded rather than sent to a printer, so it must appear exactly once here
        // and printed() must stay empty.
        QCOMPARE(files::ReportPrinter::previewed().size(), 1);
        QStringList shown;
        const files::Report previewed = files::ReportPrinter::previewed().first();
        // plainText() flattens each report line to text so the name and the second row's end date
        // can be searched for.
        for (const files::ReportLine& line : previewed.lines)
            shown << files::plainText(line);
        QVERIFY(shown.join(u'\n').contains(QStringLiteral("Иванов Иван")));
        QVERIFY(shown.join(u'\n').contains(QStringLiteral("01.08.1995")));
        QVERIFY(files::ReportPrinter::printed().isEmpty());
    }

    // The report as a PDF through the save dialog, ".pdf" added, with its footer.
    void pdfHasItsPagesAndFooter() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillTwoRows(frm);
        // A long note makes more pages.
        frm.calculation().setNote(0, QString(6000, u'ж'));
        // The chosen name has no extension, so the export has to add ".pdf", which the path on the
        // following lines expects.
        const QString chosen = m_dir.filePath(QStringLiteral("отчет Иванов И.И."));
        // The save dialog's answer is queued in advance, so the export goes ahead without a dialog
        // waiting for input.
        kv::FileDialog::queueAnswer(chosen);
        frm.findChild<QAction*>(QStringLiteral("ExportPdf"))->trigger();
        const QString pdf = chosen + QStringLiteral(".pdf");
        QVERIFY(QFile::exists(pdf));
        const QString text = pdfText(pdf);
        if (text.isEmpty()) QSKIP("pdftotext is not installed");
        // pdftotext puts a form feed after each page. "a\fb\f" gives 2 + 0 = 2 pages. "a\fb" has
        // no final form feed, so 1 is added for the last page, giving 2.
        const int pages = int(text.count(u'\f')) + (text.endsWith(u'\f') ? 0 : 1);
        QVERIFY(pages >= 2);
        // Every page from 1 to the total must carry its own "Страница p из N" footer.
        for (int p = 1; p <= pages; ++p)
            QVERIFY2(text.contains(QStringLiteral("Страница %1 из %2").arg(p).arg(pages)),
                     qPrintable(text.right(400)));
        QVERIFY(text.contains(kToday));
        QVERIFY(text.contains(QStringLiteral("Иванов Иван")));
    }

    // A folder is no file to write the report into: said before any replace question, and
    // the dialog comes again.
    void pdfRefusesAFolder() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        fillTwoRows(frm);
        // A folder whose name ends in ".pdf", so the name looks like a file that could be
        // replaced.
        const QString folder = m_dir.filePath(QStringLiteral("x.pdf"));
        QVERIFY(QDir().mkpath(folder));
        kv::FileDialog::queueAnswer(folder);
        // The second answer is empty, and the dialog is expected to be shown exactly twice.
        kv::FileDialog::queueAnswer(QString());
        frm.findChild<QAction*>(QStringLiteral("ExportPdf"))->trigger();
        QCOMPARE(kv::FileDialog::shownCount(), 2);
        // Only one message: the one saying it is a folder. No replace question comes before or
        // after it.
        QCOMPARE(kv::MessageBox::shown().size(), 1);
        QVERIFY(kv::MessageBox::shown().first().prompt.contains(QStringLiteral("это папка")));
        // The folder is still a folder after the attempt.
        QVERIFY(QFileInfo(folder).isDir());
    }

    // «Рисунок записей в отчете»: off by default and the report has no picture; on, kept
    // between runs, the picture of the record comes after what is said under the totals.
    void pictureInTheReportByTheOption() {
        {
            // This window lives in the inner block, so it is destroyed before the second window
            // reads the saved option.
            ServiceFrm frm;
            QVERIFY(open(frm));
            fillTwoRows(frm);
            QAction* option = frm.findChild<QAction*>(QStringLiteral("TimelineInReport"));
            QVERIFY(option->isCheckable());
            QVERIFY(!option->isChecked());
            QCOMPARE(option->text(), QStringLiteral("Рисунок записей в отчете"));
            frm.findChild<QAction*>(QStringLiteral("PrintPreview"))->trigger();
            // With the option off, the preview has no picture.
            QVERIFY(!files::ReportPrinter::previewed().first().picture);
            option->trigger();
            QVERIFY(option->isChecked());
            QVERIFY(frm.settings().timelineInReport());
        }
        // The new window has to start with the option on, read from what the first window left.
        ServiceFrm frm;
        QVERIFY(open(frm));
        QVERIFY(frm.findChild<QAction*>(QStringLiteral("TimelineInReport"))->isChecked());
        fillTwoRows(frm);
        frm.findChild<QAction*>(QStringLiteral("PrintPreview"))->trigger();
        const files::Report report = files::ReportPrinter::previewed().last();
        QVERIFY(report.picture);
        // One band per filled row. The second band starts on 01.02.1995, where the second row
        // starts.
        QCOMPARE(report.picture->timeline.bands.size(), size_t(2));
        QCOMPARE(report.picture->timeline.bands[1].start, QDate(1995, 2, 1));
        // beforeLine is the index of the report line the picture comes before. The line just above
        // it must be empty, and the one above that must carry "Способ подсчёта".
        const int at = report.picture->beforeLine;
        QVERIFY(report.lines[at - 1].items.isEmpty());
        QVERIFY2(files::plainText(report.lines[at - 2]).contains(QStringLiteral("Способ подсчёта")),
                 qPrintable(files::plainText(report.lines[at - 2])));

        // No picture of typed intervals.
        frm.findChild<QAction*>(QStringLiteral("SelInterval"))->trigger();
        frm.findChild<QAction*>(QStringLiteral("PrintPreview"))->trigger();
        // Even with the option on, the preview after SelInterval has no picture.
        QVERIFY(!files::ReportPrinter::previewed().last().picture);
    }

    // The PDF carries the picture's words: its legend and its years.
    void pdfWithThePicture() {
        ServiceFrm frm;
        QVERIFY(open(frm));
        // The option is turned on before the rows are filled.
        frm.findChild<QAction*>(QStringLiteral("TimelineInReport"))->trigger();
        fillTwoRows(frm);
        const QString pdf = m_dir.filePath(QStringLiteral("с рисунком.pdf"));
        kv::FileDialog::queueAnswer(pdf);
        frm.findChild<QAction*>(QStringLiteral("ExportPdf"))->trigger();
        QVERIFY(QFile::exists(pdf));
        const QString text = pdfText(pdf);
        if (text.isEmpty()) QSKIP("pdftotext is not installed");
        // The legend text must come through as text in the PDF, not only as drawing.
        QVERIFY2(text.contains(QStringLiteral("коэф. > 1")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("1995")));
        // With a short note, the picture still fits on one page.
        QVERIFY(text.contains(QStringLiteral("Страница 1 из 1")));
    }
};

KV_TEST_MAIN(TestReportWindow)
#include "test_report_window.moc"
