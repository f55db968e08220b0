#include "common/seams.h"
#include "common/testing/kvtest.h"
#include "kavelta/files/drawingprogress.h"
#include "kavelta/files/reportprinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace kavelta;
using namespace kavelta::files;

namespace {

// A bar of the picture without overlaps.
TimelineBand band(int row, const QDate& start, const QDate& end) {
    TimelineBand b;
    b.row = row;
    b.start = start;
    b.end = end;
    return b;
}

ReportInput sample(bool periods) {
    ReportInput in;
    in.periods = periods;
    in.name = QStringLiteral("Иванов Иван Иванович");
    in.calendarTotal = QStringLiteral("10 лет           00 месяцев  00 дней");
    in.preferentialTotal = QStringLiteral("12 лет           06 месяцев  00 дней");
    in.rows[0] = {"01.02.1990", "01.02.1995", "1", "05-00-00", "05-00-00", "Завод"};
    in.rows[1] = {"01.02.1995",
                  "01.02.2000",
                  "1.5",
                  "07-06-00",
                  "05-00-00",
                  QStringLiteral("Шахта \"Глубокая\", горнорабочий очистного забоя, "
                                 "подземный стаж, вторая смена, участок номер семь")};
    return in;
}

QString tool(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Pages and the first page's size in points, from pdfinfo.
QSize pageSize(const QString& pdf, int* pages) {
    const QString info = run(tool("pdfinfo"), {pdf});
    *pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    const auto m =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    return QSize(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble()));
}

// Left edge of the first word on the page that equals `word`, from pdftotext -bbox.
double wordLeft(const QString& pdf, const QString& word) {
    const QString html =
        run(tool("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression re(QStringLiteral("<word xMin=\"([\\d.]+)\"[^>]*>%1</word>")
                                    .arg(QRegularExpression::escape(word)));
    const auto m = re.match(html);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

// A note long enough to fill about three landscape pages.
ReportInput longReport(Language language) {
    ReportInput in = sample(true);
    in.language = language;
    QString note;
    for (int i = 0; i < 400; ++i)
        note += QStringLiteral("часть%1 ").arg(i, 3, 10, QChar(u'0'));
    in.rows[0].note = note;
    return in;
}

struct Word {
    double yMin = 0;
    double yMax = 0;
    QString text;
};

// The words of one page with their heights on it, and the page's height, from pdftotext.
QList<Word> pageWords(const QString& pdf, int page, double* pageHeight) {
    const QString n = QString::number(page);
    const QString html =
        run(tool("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), n,
                                QStringLiteral("-l"), n, pdf, QStringLiteral("-")});
    *pageHeight = QRegularExpression(QStringLiteral("<page width=\"[\\d.]+\" height=\"([\\d.]+)\""))
                      .match(html)
                      .captured(1)
                      .toDouble();
    QList<Word> words;
    const QRegularExpression re(
        QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.append({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    return words;
}

QString pageText(const QString& pdf, int page) {
    const QString n = QString::number(page);
    return run(tool("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), n,
                                   QStringLiteral("-l"), n, pdf, QStringLiteral("-")});
}

// A report with the widest texts its fields take: ten-character dates, four-character
// coefficients, full lengths and a note of broad letters.
ReportInput widest(bool periods, Language language) {
    ReportInput in = sample(periods);
    in.language = language;
    for (RowTexts& r : in.rows)
        r = {.start = "28.02.1990",
             .end = "30.12.2008",
             .coefficient = "0.75",
             .preferential = "28-05-14",
             .calendar = "18-11-29",
             .note = QString(55, QChar(u'Ж'))};
    return in;
}

// The first line of the report whose first piece is `text` (or starts with it).
qsizetype lineStarting(const Report& report, const QString& text) {
    for (qsizetype n = 0; n < report.lines.size(); ++n)
        if (!report.lines[n].items.isEmpty() && report.lines[n].items[0].text.startsWith(text))
            return n;
    return -1;
}

// Texts that do not start under their heading: each column's texts start at or right of the
// heading's left edge and short of its right edge. `over` pairs a heading (its line counted
// from the first heading line, and its piece) with a piece of the first line of the column.
struct Over {
    int line;
    int heading;
    int column;
};

QStringList headingFaults(const Report& report, const QPaintDevice& device, bool periods) {
    // Periods: two heading lines between rules, then the rows. Intervals: "Интервал", a blank
    // line, then the intervals.
    const qsizetype headings = periods ? lineStarting(report, QStringLiteral("---")) + 1
                                       : lineStarting(report, QStringLiteral("Интервал"));
    const qsizetype first = headings + (periods ? 3 : 2);
    // clang-format off
    const QList<Over> pairs = periods
        ? QList<Over>{{0, 0, 0},  // start
                      {0, 1, 1},  // end
                      {0, 2, 2},  // coefficient
                      {1, 0, 3},  // calendar length
                      {1, 1, 4},  // preferential length
                      {0, 4, 5},  // note
                      {0, 3, 3},  // the heading over both lengths, over the first...
                      {0, 3, 4}}  // ...and the second
        : QList<Over>{{0, 0, 0}};
    // clang-format on
    const auto below = ReportPrinter::place(report.lines[first], device);
    QStringList faults;
    for (const Over& o : pairs) {
        const ReportLine& line = report.lines[headings + o.line];
        if (o.heading >= line.items.size() || o.column >= below.size()) {
            faults << QStringLiteral("no heading %1 over column %2").arg(o.heading).arg(o.column);
            continue;
        }
        const auto heading = ReportPrinter::place(line, device)[o.heading];
        const qreal at = below[o.column].left;
        if (at < heading.left - 0.5 || at >= heading.right)
            faults << QStringLiteral("\"%1\" at %2 is not under \"%3\" at %4 to %5")
                          .arg(report.lines[first].items[o.column].text)
                          .arg(at, 0, 'f', 1)
                          .arg(line.items[o.heading].text)
                          .arg(heading.left, 0, 'f', 1)
                          .arg(heading.right, 0, 'f', 1);
    }
    return faults;
}

} // namespace

class TestReportPrinter : public QObject {
    Q_OBJECT
private slots:
    void init() {
        if (tool("pdftotext").isEmpty() || tool("pdfinfo").isEmpty())
            QSKIP("poppler-utils (pdftotext, pdfinfo) is not installed");
        kv::Clock::setFixed(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
        ReportPrinter::clear();
        DrawingProgress::setShowAfter(std::chrono::milliseconds(300));
    }

    void footer_onEveryPage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("longNote");
        QTest::addColumn<QString>("pageOf");
        const QString ru = QStringLiteral("Страница %1 из %2");
        const QString uk = QStringLiteral("Сторінка %1 з %2");
        QTest::newRow("Russian, one page") << int(Language::Russian) << false << ru;
        QTest::newRow("Ukrainian, one page") << int(Language::Ukrainian) << false << uk;
        QTest::newRow("Russian, several pages") << int(Language::Russian) << true << ru;
        QTest::newRow("Ukrainian, several pages") << int(Language::Ukrainian) << true << uk;
    }
    // Each page ends with the date of printing and its number of all, down in the bottom
    // margin: the text area above keeps every line where it was.
    void footer_onEveryPage() {
        QFETCH(int, language);
        QFETCH(bool, longNote);
        QFETCH(QString, pageOf);
        ReportInput in = longNote ? longReport(Language(language)) : sample(true);
        in.language = Language(language);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        QCOMPARE(ReportPrinter::saveAsPdf(buildReport(in), pdf), QString());
        int pages = 0;
        pageSize(pdf, &pages);
        QVERIFY(longNote ? pages > 1 : pages == 1);
        const double marginPt = 10 / 25.4 * 72; // saveAsPdf's bottom margin
        for (int page = 1; page <= pages; ++page) {
            const QString text = pageText(pdf, page);
            QVERIFY2(text.contains(pageOf.arg(page).arg(pages)), qPrintable(text.right(200)));
            QVERIFY(text.contains(QStringLiteral("13.12.2026")));
            QCOMPARE(text.count(pageOf.split(u' ').first()), 1);

            double height = 0;
            const QList<Word> words = pageWords(pdf, page, &height);
            const double textBottom = height - marginPt;
            double lowestBody = 0;
            int inMargin = 0;
            for (const Word& w : words) {
                if (w.yMin >= textBottom) {
                    ++inMargin;
                    QVERIFY2(w.yMax <= height, qPrintable(w.text));
                } else {
                    QVERIFY2(w.yMax <= textBottom + 1, qPrintable(w.text));
                    lowestBody = qMax(lowestBody, w.yMax);
                }
            }
            QCOMPARE(inMargin, 5); // date, word, number, of, number
            // A full page still fills its text area to within one 10-point line (11.5 pt) of
            // its bottom: the footer took none of it.
            if (page < pages)
                QVERIFY2(lowestBody > textBottom - 12, qPrintable(QString::number(lowestBody)));
        }
    }

    // The preview opens with no printer installed and shows the pages the PDF has.
    void preview_opensWithoutPrinter_data() {
        QTest::addColumn<bool>("longNote");
        QTest::newRow("one page") << false;
        QTest::newRow("several pages") << true;
    }
    void preview_opensWithoutPrinter() {
        QFETCH(bool, longNote);
        const Report report = buildReport(longNote ? longReport(Language::Russian) : sample(true));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        QCOMPARE(ReportPrinter::saveAsPdf(report, pdf), QString());
        int pages = 0;
        pageSize(pdf, &pages);

        QPointer<QPrintPreviewDialog> dialog = ReportPrinter::openPreview(report, nullptr);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Предварительный просмотр"));
        auto* view = dialog->findChild<QPrintPreviewWidget*>();
        QVERIFY(view);
        QTRY_VERIFY(view->pageCount() > 0);
        QCOMPARE(view->orientation(), QPageLayout::Landscape);
        if (QPrinterInfo::availablePrinterNames().isEmpty()) QCOMPARE(view->pageCount(), pages);
        dialog->close();
        QTRY_VERIFY(!dialog);
    }

    // What the window calls: under test it only records the report, so no dialog waits.
    void preview_inTestMode_recordsTheReport() {
        const Report report = buildReport(sample(false));
        QVERIFY(!ReportPrinter::preview(report, nullptr));
        QCOMPARE(ReportPrinter::previewed().size(), 1);
        QCOMPARE(ReportPrinter::previewed().first().lines, report.lines);
    }

    void periodsReport_readsBackFromPdf() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        QCOMPARE(ReportPrinter::saveAsPdf(buildReport(sample(true)), pdf), QString());
        if (qEnvironmentVariableIsSet("KV_KEEP_REPORT")) // to look at the page
            QFile::copy(pdf, qEnvironmentVariable("KV_KEEP_REPORT"));
        int pages = 0;
        const QSize size = pageSize(pdf, &pages);
        QCOMPARE(pages, 1);
        QVERIFY2(size.width() > size.height(), "the periods report is landscape");

        const QString text =
            run(tool("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        for (const char* expected :
             {"Иванов Иван Иванович", "Начало периода", "Конец периода", "Коэфф.",
              "Итог (лет, месяцев, дней)", "Примечание:", "Календарная", "01.02.1990", "Завод",
              "Итого выслуга лет", "Льготная",
              "Шахта \"Глубокая\", горнорабочий очистного забоя, подземн", "ый стаж, вторая"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);

        // Columns are multiples of one average character width: start date at 8, end date
        // at 30, note at 95.
        const double at8 = wordLeft(pdf, QStringLiteral("01.02.1990"));
        const double at30 = wordLeft(pdf, QStringLiteral("01.02.1995"));
        const double at95 = wordLeft(pdf, QStringLiteral("Завод"));
        QVERIFY(at8 >= 0 && at30 > at8 && at95 > at30);
        QVERIFY2(qAbs((at30 - at8) / (at95 - at8) - 22.0 / 87.0) < 0.01,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(at8).arg(at30).arg(at95)));
    }

    void intervalsReport_isPortrait() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        QCOMPARE(ReportPrinter::saveAsPdf(buildReport(sample(false)), pdf), QString());
        int pages = 0;
        const QSize size = pageSize(pdf, &pages);
        QVERIFY(size.width() < size.height());
        const QString text =
            run(tool("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.contains(QStringLiteral("Интервал")));
        QVERIFY(text.contains(QStringLiteral("07-06-00")));
        QVERIFY(text.contains(QStringLiteral("Итого выслуга")));
    }

    // A report longer than a page goes on over the following pages; nothing is lost.
    void longNote_continuesOnFurtherPages() {
        ReportInput in = sample(true);
        QString note;
        for (int i = 0; i < 400; ++i)
            note += QStringLiteral("часть%1 ").arg(i, 3, 10, QChar(u'0'));
        in.rows[0].note = note;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
        QCOMPARE(ReportPrinter::saveAsPdf(buildReport(in), pdf), QString());
        int pages = 0;
        pageSize(pdf, &pages);
        QVERIFY(pages > 1);
        const QString text = run(tool("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
        QVERIFY(text.contains(QStringLiteral("часть399")));
        QVERIFY(text.contains(QStringLiteral("Итого выслуга лет")));
    }

    // A picture that does not fit below the text on the page starts the next one whole, and
    // the lines after it follow it there.
    void picture_startsANewPageWhenItDoesNotFit() {
        Report report;
        for (int i = 0; i < 34; ++i)
            report.lines.append({10, false, {{12, QStringLiteral("строка%1").arg(i)}}});
        report.lines.append({10, false, {{12, QStringLiteral("ПОСЛЕРИСУНКА")}}});
        TimelineLayout layout;
        layout.first = QDate(1980, 1, 1);
        layout.last = QDate(2000, 1, 1);
        for (int year = 1980; year <= 2000; ++year)
            layout.years.push_back(year);
        for (int row = 0; row < 12; ++row)
            layout.bands.push_back(band(row, QDate(1980 + row, 1, 1), QDate(1981 + row, 6, 30)));
        report.picture = ReportPicture{34, layout};
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("picture.pdf"));
        QCOMPARE(ReportPrinter::saveAsPdf(report, pdf), QString());
        int pages = 0;
        pageSize(pdf, &pages);
        QCOMPARE(pages, 2);
        const auto page = [&](const char* n) {
            return run(tool("pdftotext"),
                       {QStringLiteral("-f"), QString::fromLatin1(n), QStringLiteral("-l"),
                        QString::fromLatin1(n), pdf, QStringLiteral("-")});
        };
        const QString first = page("1"), second = page("2");
        QVERIFY(first.contains(QStringLiteral("строка33")));
        QVERIFY2(!first.contains(QStringLiteral("коэф. 1")), qPrintable(first));
        QVERIFY2(second.contains(QStringLiteral("коэф. 1")), qPrintable(second));
        QVERIFY(second.contains(QStringLiteral("1990")));
        QVERIFY(second.contains(QStringLiteral("ПОСЛЕРИСУНКА")));
        QVERIFY(second.contains(QStringLiteral("Страница 2 из 2")));
    }

    // Every piece of a printed line ends at least two character columns before the next
    // piece's column, in the printed face at printer and PDF resolutions: closer, a heading
    // or a label reads as one phrase with the next, and a piece that ran past its column
    // would be pushed to the next line. Across the lines, the texts of each column start
    // under its heading.
    void columnsNeverTouch_data() {
        QTest::addColumn<bool>("periods");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("dpi");
        for (int dpi : {300, 600, 1200})
            for (bool periods : {true, false})
                for (int language : {int(Language::Russian), int(Language::Ukrainian)})
                    QTest::addRow("%s, %s, %d dpi", periods ? "periods" : "intervals",
                                  language == int(Language::Russian) ? "Russian" : "Ukrainian", dpi)
                        << periods << language << dpi;
    }
    void columnsNeverTouch() {
        QFETCH(bool, periods);
        QFETCH(int, language);
        QFETCH(int, dpi);
        QTemporaryDir dir;
        QPdfWriter device(dir.filePath(QStringLiteral("measure.pdf")));
        device.setResolution(dpi);
        const Report report = buildReport(widest(periods, Language(language)));
        QStringList faults;
        for (const ReportLine& line : report.lines) {
            const auto placed = ReportPrinter::place(line, device);
            // One character column of this line's font: where column 2 begins.
            const qreal column =
                ReportPrinter::place({line.points, line.bold, {{2, QString()}}}, device)[0].left;
            for (qsizetype k = 1; k < line.items.size(); ++k) {
                if (line.items[k].tab == 0) continue;
                const qreal gap = (placed[k].left - placed[k - 1].right) / column;
                if (placed[k].newLine || gap < 2)
                    faults << QStringLiteral("\"%1\" and \"%2\" at column %3: %4 columns apart")
                                  .arg(line.items[k - 1].text, line.items[k].text)
                                  .arg(line.items[k].tab)
                                  .arg(placed[k].newLine ? -1 : gap, 0, 'f', 2);
            }
        }
        faults << headingFaults(report, device, periods);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A PDF stopped half-way leaves nothing behind: no half file, no temporary file, and a
    // file of that name as it was.
    void pdfStopped_leavesNoFile_data() {
        QTest::addColumn<bool>("whileDrawing"); // otherwise while the lines are placed
        QTest::addColumn<bool>("fileThere");
        // clang-format off
        QTest::newRow("placing, new file") << false << false;
        QTest::newRow("drawing, new file") << true << false;
        QTest::newRow("drawing, file there kept") << true << true;
        // clang-format on
    }
    void pdfStopped_leavesNoFile() {
        QFETCH(bool, whileDrawing);
        QFETCH(bool, fileThere);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        if (fileThere) {
            QFile old(pdf);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the report of yesterday");
        }
        qint64 calls = 0;
        const auto stop = [&](qint64 done, qint64 total) {
            ++calls;
            return done < (whileDrawing ? total * 3 / 4 : 5);
        };
        QCOMPARE(ReportPrinter::saveAsPdf(buildReport(longReport(Language::Russian)), pdf, stop),
                 QString());
        QVERIFY(calls > 5);
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left, fileThere ? QStringList{"report.pdf"} : QStringList{});
        if (fileThere) {
            QFile old(pdf);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("the report of yesterday"));
        }
    }

    // The steps told to the hook rise to their total, which the last one reaches; the file
    // is the whole report.
    void pdfProgress_risesToItsTotal() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        qint64 last = -1;
        qint64 total = 0;
        bool rising = true;
        const auto watch = [&](qint64 done, qint64 all) {
            rising = rising && done >= last && done <= all;
            last = done;
            total = all;
            return true;
        };
        QCOMPARE(ReportPrinter::saveAsPdf(buildReport(longReport(Language::Russian)), pdf, watch),
                 QString());
        QVERIFY(rising);
        QVERIFY(total > 0);
        QCOMPARE(last, total);
        const QString text = run(tool("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
        QVERIFY(text.contains(QStringLiteral("часть399")));
    }

    // The clerk's Cancel in the progress dialog stops a long PDF: nothing is written.
    void progressDialog_cancelStopsThePdf() {
        DrawingProgress::setShowAfter(std::chrono::milliseconds(0));
        QWidget owner;
        owner.show();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        DrawingProgress progress(&owner, QStringLiteral("Сохранить отчет в PDF"));
        QString title;
        // Runs once the dialog is up and handles events.
        QTimer::singleShot(0, &owner, [&] {
            QVERIFY(progress.dialog());
            title = progress.dialog()->windowTitle();
            auto* cancel = progress.dialog()->findChild<QPushButton*>();
            QVERIFY(cancel);
            QCOMPARE(cancel->text(), QStringLiteral("Отмена"));
            cancel->click();
        });
        QCOMPARE(ReportPrinter::saveAsPdf(buildReport(longReport(Language::Russian)), pdf,
                                          progress.hook()),
                 QString());
        QVERIFY(progress.cancelled());
        QCOMPARE(title, QStringLiteral("Сохранить отчет в PDF"));
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    // Work shorter than the delay shows no dialog and is not disturbed by the hook.
    void progressDialog_notShownBeforeItsDelay() {
        DrawingProgress::setShowAfter(std::chrono::hours(1));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        DrawingProgress progress(nullptr, QStringLiteral("Печать"));
        QCOMPARE(ReportPrinter::saveAsPdf(buildReport(longReport(Language::Russian)), pdf,
                                          progress.hook()),
                 QString());
        QVERIFY(!progress.dialog());
        QVERIFY(!progress.cancelled());
        int pages = 0;
        pageSize(pdf, &pages);
        QVERIFY(pages > 1);
    }

    // Cancel while the preview draws its pages closes the preview: half a report is none.
    void preview_cancelClosesIt() {
        DrawingProgress::setShowAfter(std::chrono::milliseconds(0));
        QTimer clicker;
        int clicks = 0;
        QObject::connect(&clicker, &QTimer::timeout, &clicker, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible()) {
                    ++clicks;
                    p->findChild<QPushButton*>()->click();
                }
        });
        clicker.start(1);
        QPointer<QPrintPreviewDialog> dialog =
            ReportPrinter::openPreview(buildReport(longReport(Language::Russian)), nullptr);
        QTRY_VERIFY(!dialog);
        QCOMPARE(clicks, 1);
    }

    void unwritablePdfPath_isReported() {
        const QString error = ReportPrinter::saveAsPdf(buildReport(sample(true)),
                                                       QStringLiteral("/nonexistent-dir/x.pdf"));
        QVERIFY(!error.isEmpty());
    }

    // Through a real CUPS server with a PDF queue as the default printer; the script
    // with-cups.sh starts one and says where the queue writes its files.
    void cupsPdfQueue_printsTheReport() {
        const QString out = qEnvironmentVariable("KV_CUPS_PDF_OUT");
        if (out.isEmpty())
            QSKIP("no CUPS server with a PDF queue (run through with-cups.sh as root)");
        if (QPrinterInfo::defaultPrinter().isNull())
            QSKIP("the CUPS server offers no default printer");
        ReportPrinter::useRealPrinter(true);
        const QString error = ReportPrinter::printOnDefault(buildReport(sample(true)));
        ReportPrinter::useRealPrinter(false);
        QCOMPARE(error, QString());
        // The queue's PDF passes through PostScript and Ghostscript, which keep the drawing
        // but not the text's characters: check the pages and the ink instead.
        QDir dir(out);
        QString pdf;
        int pages = 0;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QStringList found = dir.entryList({QStringLiteral("*.pdf")}, QDir::Files);
                pdf = found.isEmpty() ? QString() : dir.filePath(found.first());
                return !pdf.isEmpty() && (pageSize(pdf, &pages), pages > 0);
            }(),
            60000);
        QCOMPARE(pages, 1);
        if (qEnvironmentVariableIsSet("KV_KEEP_REPORT")) // to look at the page
            QFile::copy(pdf, qEnvironmentVariable("KV_KEEP_REPORT"));
        const QString png = dir.filePath(QStringLiteral("page"));
        run(tool("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-r"),
             QStringLiteral("40"), QStringLiteral("-singlefile"), pdf, png});
        const QImage page(png + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        // The footer sits in the bottom margin, within 8 mm of the sheet's edge: the ink of
        // the text area leaves that band out.
        const int edge = 8 * 40 / 25;
        const bool turned = page.height() > page.width();
        QRect ink;
        int dark = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128) {
                    ++dark;
                    const int across = turned ? x : y;
                    const int side = turned ? page.width() : page.height();
                    if (across > edge && across < side - edge) ink |= QRect(x, y, 1, 1);
                }
        QVERIFY2(dark > page.width() * page.height() / 500, "the page carries the report");
        // Landscape: the wide rule runs along the long side of the sheet (a portrait sheet
        // carries the report turned).
        const bool tall = turned;
        const int along = tall ? ink.height() : ink.width();
        QVERIFY2(along > qMax(page.width(), page.height()) * 7 / 10,
                 qPrintable(QString::number(along)));
        QVERIFY((tall ? ink.width() : ink.height()) < qMin(page.width(), page.height()) * 7 / 10);
    }
};

KV_TEST_MAIN(TestReportPrinter)
#include "test_reportprinter.moc"
