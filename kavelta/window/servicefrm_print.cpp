/*
 * Turns the calculation into a report that can go to the default printer, a preview or a PDF file,
 * and puts a text and HTML copy of it on the clipboard. reportInput gathers the figures and
 * files::buildReport lays them out. Printing and PDF writing run under a wait cursor and a
 * progress window, and both end before any message appears. A failed print offers the same report
 * as a PDF through saveReportAsPdf, which keeps asking for a name until one is usable or the clerk
 * gives up.
 */
#include "common/seams.h"
#include "datesdisplay.h"
#include "filecommands.h"
#include "fileprompts.h"
#include "kavelta/calc/methodtext.h"
#include "kavelta/files/calculationfile.h"
#include "kavelta/files/copytext.h"
#include "kavelta/files/drawingprogress.h"
#include "kavelta/files/report.h"
#include "kavelta/files/reportprinter.h"
#include "reportinput.h"
#include "servicefrm.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

namespace kavelta {

// The printed report, its preview and PDF file, and the copy of a calculation: all read the
// model as it stands and change nothing in it.

files::ReportInput reportInput(const Calculation& calculation, const QStringList& datesNotes,
                               bool withPicture) {
    // Every field comes from the calculation as it stands; only madeOn and the timeline take
    // today's date from kv::Clock.
    files::ReportInput in;
    in.periods = calculation.mode() == EntryMode::Periods;
    in.language = calculation.language();
    in.enterprise = calculation.enterprise();
    in.madeOn = kv::Clock::today();
    in.name = calculation.name();
    in.calendarTotal = calculation.totalText(Total::Calendar);
    in.preferentialTotal = calculation.totalText(Total::Preferential);
    in.rows = calculation.rows();
    // A printed figure always says how it was counted (typed intervals are only summed).
    if (in.periods)
        in.totalsNotes << methodLine(calculation.method(), calculation.rowOptions(),
                                     calculation.language())
                       << datesNotes;
    // The timeline is laid out only in periods mode and only when the picture is asked for, using
    // the rows just copied and the calculation's findings.
    if (in.periods && withPicture)
        in.timeline = layOutTimeline(in.rows, calculation.findings(), kv::Clock::today());
    return in;
}

namespace {

const QString kPrintTitle = QStringLiteral("Печать");

// Sets the wait cursor for its lifetime and restores it on scope exit, even on an early return or
// an exception. Copying is deleted, so each set gets exactly one restore.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

void ServiceFrm::printReport() {
    const files::Report report = files::buildReport(
        reportInput(m_calculation, m_dates->reportNotes(), m_settings.timelineInReport()));
    QString error;
    {
        // The inner block ends the wait cursor and the progress window before any message box can
        // appear.
        const WaitCursor wait;
        files::DrawingProgress progress(this, kPrintTitle);
        error = files::ReportPrinter::printOnDefault(report, progress.hook());
    }
    // An empty error string means the report was printed.
    if (error.isEmpty()) return;
    // Nothing printed is lost silently: say why, and offer the report as a PDF file.
    if (kv::MessageBox::ask(
            this, error + QStringLiteral("\r\nОтчет не напечатан. Сохранить его в файл PDF?"),
            kPrintTitle, kv::Icon::Warning, kv::Buttons::YesNo) != kv::Button::Yes)
        return;
    // The report already built is saved as it is, not built again.
    saveReportAsPdf(report, kPrintTitle);
}

void ServiceFrm::previewReport() {
    files::ReportPrinter::preview(
        files::buildReport(
            reportInput(m_calculation, m_dates->reportNotes(), m_settings.timelineInReport())),
        this);
}

void ServiceFrm::exportReportAsPdf() {
    saveReportAsPdf(files::buildReport(reportInput(m_calculation, m_dates->reportNotes(),
                                                   m_settings.timelineInReport())),
                    QStringLiteral("Сохранить отчет в PDF"));
}

void ServiceFrm::saveReportAsPdf(const files::Report& report, const QString& title) {
    // The employee's name in the folder of the last report (or of the last calculation file),
    // or the name last chosen.
    QString start = files::suggestedPath(m_lastReportName.isEmpty() ? m_files->lastFileName()
                                                                    : m_lastReportName,
                                         m_calculation.name(), QStringLiteral(".pdf"));
    // When no suggestion can be made, the dialog opens at the last report name, which may itself
    // be empty.
    if (start.isEmpty()) start = m_lastReportName;
    for (;;) {
        QString path =
            kv::FileDialog::getSaveFileName(this, QStringLiteral("Сохранить отчет"),
                                            QStringLiteral("PDF|*.pdf|Все файлы|*.*"), start);
        if (path.isEmpty()) return;
        // The chosen name is remembered before any check, so a refused name reopens the dialog at
        // that name.
        m_lastReportName = start = path;
        // For example, Иванов becomes Иванов.pdf, while a.PDF is kept as it is.
        if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            path += QStringLiteral(".pdf");
        // This is checked after the extension is added, so a folder called x.pdf is caught too.
        if (QFileInfo(path).isDir()) {
            kv::MessageBox::tell(this,
                                 QStringLiteral("%1 - это папка, а не файл. Выберите другое имя.")
                                     .arg(QDir::toNativeSeparators(path)),
                                 title, kv::Icon::Warning);
            continue;
        }
        const kv::Button answer = askOverwrite(this, path, title);
        // No asks for another name; any answer other than Yes or No ends without saving.
        if (answer == kv::Button::No) continue;
        if (answer != kv::Button::Yes) return;
        QString failed;
        {
            const WaitCursor wait;
            files::DrawingProgress progress(this, title);
            failed = files::ReportPrinter::saveAsPdf(report, path, progress.hook());
        }
        if (!failed.isEmpty())
            kv::MessageBox::tell(this, failed + QStringLiteral("\r\nОтчет не сохранен."), title,
                                 kv::Icon::Warning);
        return;
    }
}

void ServiceFrm::copyCalculation() {
    const files::CalculationCopy copy = files::copyOfCalculation(
        reportInput(m_calculation, m_dates->reportNotes()), m_calculation.totalText(Total::Net));
    // setMimeData hands this object to the clipboard, which takes ownership of it. Both a
    // plain-text and an HTML form are offered.
    auto* data = new QMimeData;
    data->setText(copy.plainText);
    data->setHtml(copy.html);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace kavelta
