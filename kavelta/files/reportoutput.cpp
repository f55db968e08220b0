// Where the report goes: the default printer, a PDF file, and what tests see instead.
#include "reportprinter.h"

#include "common/seams.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QQueue>
#include <QSaveFile>

namespace kavelta::files {

namespace {

// What tests see instead of a printer: outcomes queued for printOnDefault, and every report that
// was printed or previewed; realPrinter sends both calls to the real devices even in test mode.
struct TestSide {
    QQueue<QString> outcomes;
    QList<Report> printed;
    QList<Report> previewed;
    bool realPrinter = false;
};

// One instance for the whole process, shared by every ReportPrinter call.
TestSide& testSide() {
    static TestSide t;
    return t;
}

} // namespace

// The margins may still grow at the bottom when drawing makes room for the page footer.
void ReportPrinter::setUpAsPdf(QPagedPaintDevice& device) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

bool ReportPrinter::previewInTestMode(const Report& report) {
    TestSide& t = testSide();
    // Outside test mode, or with the real printer asked for, nothing is recorded and preview shows
    // its dialog.
    if (!kv::testMode() || t.realPrinter) return false;
    t.previewed.append(report);
    return true;
}

QString ReportPrinter::printOnDefault(const Report& report, const Progress& progress) {
    TestSide& t = testSide();
    if (kv::testMode() && !t.realPrinter) {
        t.printed.append(report);
        // Each call takes the oldest queued outcome; with none queued it succeeds with the empty
        // text.
        return t.outcomes.isEmpty() ? QString() : t.outcomes.dequeue();
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return QStringLiteral("Принтер по умолчанию не назначен.");
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Кавелта"));
    // A printer whose output is not native, such as a PDF-format one, counts as unavailable.
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat)
        return QStringLiteral("Принтер \"%1\" недоступен.").arg(info.printerName());
    bool stopped = false;
    // Remembers whether the caller's hook stopped the drawing, so that a cancel is not reported as
    // a printer error; with no hook it never stops.
    const Progress watched = [&](qint64 done, qint64 total) {
        stopped = progress && !progress(done, total);
        return !stopped;
    };
    const bool drawn = draw(report, printer, watched);
    // Checked before `drawn`, since draw also returns false when stopped.
    if (stopped) return QString(); // cancelled: nothing to report
    if (!drawn || printer.printerState() == QPrinter::Error)
        return QStringLiteral("Принтер \"%1\" сообщил об ошибке.").arg(info.printerName());
    return QString();
}

QString ReportPrinter::saveAsPdf(const Report& report, const QString& path,
                                 const Progress& progress) {
    const QString failed = QStringLiteral("Файл %1 не удалось записать.").arg(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return failed;
    bool stopped = false;
    const Progress watched = [&](qint64 done, qint64 total) {
        stopped = progress && !progress(done, total);
        return !stopped;
    };
    bool drawn = false;
    {
        // The writer lives only in this block, so it is gone before the file is cancelled, flushed
        // or committed.
        QPdfWriter pdf(&file);
        pdf.setTitle(QStringLiteral("Кавелта"));
        pdf.setCreator(QStringLiteral("Кавелта"));
        setUpAsPdf(pdf);
        drawn = draw(report, pdf, watched);
    }
    // A cancelled or failed file is thrown away: no half file, and a file of that name is
    // left as it was.
    if (!drawn) {
        file.cancelWriting();
        return stopped ? QString() : failed;
    }
    // commit() does not notice a write that fails while it flushes: flush first.
    if (!file.flush() || !file.commit()) return failed;
    return QString();
}

// Each queued text answers one later printOnDefault in test mode, in the order queued.
void ReportPrinter::queueOutcome(const QString& error) {
    testSide().outcomes.enqueue(error);
}
QList<Report> ReportPrinter::printed() {
    return testSide().printed;
}
QList<Report> ReportPrinter::previewed() {
    return testSide().previewed;
}
// The realPrinter choice is kept; only useRealPrinter changes it.
void ReportPrinter::clear() {
    testSide().outcomes.clear();
    testSide().printed.clear();
    testSide().previewed.clear();
}
void ReportPrinter::useRealPrinter(bool on) {
    testSide().realPrinter = on;
}

} // namespace kavelta::files
