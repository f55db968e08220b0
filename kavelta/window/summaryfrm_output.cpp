/*
 * Turns the summary window's current view into a saved file or a printout. shownRecords walks the
 * proxy's filtered, sorted rows and maps each one back to the model's record. titleLines builds
 * the heading from the view date, the configured service steps and any due range. saveTable and
 * printTable hand both to the report or sheet writers. For saving, the file kind is chosen from
 * the ending of the chosen path. Any failure text a writer returns is shown in a warning box.
 */
#include "fileprompts.h"
#include "summaryfrm.h"
#include "summaryproxy.h"
#include "summaryreport.h"

#include "common/seams.h"
#include "kavelta/files/drawingprogress.h"
#include "kavelta/files/reportprinter.h"
#include "kavelta/files/sheetxlsx.h"
#include "kavelta/settings/settings.h"
#include "kavelta/summary/recordsummary.h"

#include <QDir>
#include <QFileInfo>

namespace kavelta {

// The table as shown, saved or printed: the rows the filter and the due range keep, in the
// order the clerk sorted them.

namespace {

// Joins the years with ", " for the title; an empty list gives an empty string.
QString yearsList(const QList<int>& years) {
    QStringList out;
    for (int y : years)
        out << QString::number(y);
    return out.join(QStringLiteral(", "));
}

} // namespace

// These are pointers into the model's std::vector of records, in proxy row order, so they stay
// valid only until the model adds or clears records.
std::vector<const summary::RecordSummary*> SummaryFrm::shownRecords() const {
    std::vector<const summary::RecordSummary*> out;
    out.reserve(size_t(m_proxy->rowCount()));
    for (int row = 0; row < m_proxy->rowCount(); ++row)
        out.push_back(&m_model->record(m_proxy->mapToSource(m_proxy->index(row, 0)).row()));
    return out;
}

// What the figures are and how they were counted, above the table.
QStringList SummaryFrm::titleLines() const {
    const Language l = m_language;
    const summary::SummaryView& view = m_model->view();
    QStringList lines;
    lines << inLanguage(l, u"Сводка по папке %1", u"Зведення по теці %1")
                 .arg(QDir::toNativeSeparators(m_folder));
    // The steps are read from Settings when this runs, so the title shows the setting at the
    // moment of output.
    QString how = inLanguage(l, u"Стаж на %1; ступени выслуги (лет): %2",
                             u"Стаж на %1; ступені вислуги (років): %2")
                      .arg(kv::Clock::shortDate(view.asOf),
                           yearsList(summary::orderedSteps(Settings().serviceSteps())));
    const QDate from = m_proxy->dueFrom();
    const QDate to = m_proxy->dueTo();
    // An open end prints as "…", so a range given only a start shows its date followed by "…".
    if (from.isValid() || to.isValid())
        how += inLanguage(l, u"; ступень с %1 по %2", u"; ступінь з %1 по %2")
                   .arg(from.isValid() ? kv::Clock::shortDate(from) : QStringLiteral("…"),
                        to.isValid() ? kv::Clock::shortDate(to) : QStringLiteral("…"));
    lines << how;
    return lines;
}

void SummaryFrm::saveTable() {
    const Language l = m_language;
    const QString title = inLanguage(l, u"Сохранить сводку", u"Зберегти зведення");
    // With no folder the dialog starts with no suggested file name.
    QString start = m_folder.isEmpty()
                        ? QString()
                        : QDir(m_folder).filePath(inLanguage(l, u"Сводка.xlsx", u"Зведення.xlsx"));
    // The kind of file is the one its name ends in; a name without one is a workbook.
    const QString path = askExportPath(
        this, title,
        inLanguage(l, u"Книга Excel|*.xlsx|Текст CSV|*.csv|PDF|*.pdf",
                   u"Книга Excel|*.xlsx|Текст CSV|*.csv|PDF|*.pdf"),
        start, {QStringLiteral("xlsx"), QStringLiteral("csv"), QStringLiteral("pdf")}, l);
    // An empty path writes nothing and shows nothing.
    if (path.isEmpty()) return;
    QString failed;
    // PDF goes through the printed report with its fixed columns; the other kinds copy the records
    // into a sheet.
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        files::DrawingProgress progress(this, title);
        failed = files::ReportPrinter::saveAsPdf(
            summaryReport(shownRecords(), m_model->view(), titleLines()), path, progress.hook());
    } else {
        // summarySheet takes records, not pointers, so the shown ones are copied out of the model
        // in their shown order.
        std::vector<summary::RecordSummary> records;
        for (const summary::RecordSummary* r : shownRecords())
            records.push_back(*r);
        // Only .xlsx gets the spreadsheet layout; any other ending that reaches here gets the text
        // layout.
        const bool workbook = path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive);
        // A sheet has one title string, so the title lines are joined with ". ".
        const files::Sheet sheet = summary::summarySheet(
            records, m_model->view(),
            workbook ? summary::SheetLayout::Spreadsheet : summary::SheetLayout::Texts,
            titleLines().join(QStringLiteral(". ")));
        failed = files::saveSheet(sheet, path, l);
    }
    // failed holds the writer's message; an empty one means the output succeeded.
    if (!failed.isEmpty()) kv::MessageBox::tell(this, failed, title, kv::Icon::Warning);
}

void SummaryFrm::printTable() {
    const QString title = inLanguage(m_language, u"Печать", u"Друк");
    QString failed;
    {
        // The inner block ends the progress display, at the end of its scope, before any warning
        // box appears.
        files::DrawingProgress progress(this, title);
        failed = files::ReportPrinter::printOnDefault(
            summaryReport(shownRecords(), m_model->view(), titleLines()), progress.hook());
    }
    if (!failed.isEmpty()) kv::MessageBox::tell(this, failed, title, kv::Icon::Warning);
}

} // namespace kavelta
