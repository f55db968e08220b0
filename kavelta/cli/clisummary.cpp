// `kavelta-cli summary`: one line per record of the files and folders given.
#include "clicommands.h"
#include "cliformat.h"
#include "clijson.h"
#include "clitexts.h"

#include "kavelta/files/atomicwrite.h"
#include "kavelta/files/sheetxlsx.h"
#include "kavelta/summary/folderscan.h"
#include "kavelta/summary/summaryrun.h"
#include "kavelta/summary/summarytable.h"
#include "kavelta/summary/summarytexts.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kavelta::cli {

namespace {

// "Стаж на 31.12.2014; ступени: 5, 10, 25 (по календарному)".
QString titleOf(const Request& request) {
    // Each step value is printed in the order request.options.steps holds it, and the steps are
    // joined with ", ". The date always uses the dd.MM.yyyy form, whatever format is chosen for
    // the output.
    const Language lang = request.language;
    QStringList steps;
    for (int y : request.options.steps)
        steps << QString::number(y);
    // The "; ступени"/"; ступені" part is chosen here rather than through word(). Any language
    // other than Russian gets the Ukrainian text.
    const bool ru = lang == Language::Russian;
    return word(ShowWord::AsOf, lang)
               .arg(request.options.asOf.toString(QStringLiteral("dd.MM.yyyy"))) +
           (ru ? QStringLiteral("; ступени: %1 (%2)") : QStringLiteral("; ступені: %1 (%2)"))
               .arg(steps.join(QStringLiteral(", ")),
                    word(request.options.by == StepTotal::Calendar ? ShowWord::ByCalendar
                                                                   : ShowWord::ByPreferential,
                         lang));
}

// Builds one indented JSON object: as_of as an ISO date, the steps as numbers, and one summaryJson
// entry per record in the records' current order. Filtering and sorting must therefore already be
// done before this is called.
QByteArray summaryJsonDocument(const std::vector<summary::RecordSummary>& records,
                               const Request& request) {
    QJsonArray steps, lines;
    for (int y : request.options.steps)
        steps << y;
    for (const summary::RecordSummary& r : records)
        lines << summaryJson(r, request.options.asOf, request.options.by, request.language);
    return QJsonDocument(
               QJsonObject{{QStringLiteral("as_of"), request.options.asOf.toString(Qt::ISODate)},
                           {QStringLiteral("steps"), steps},
                           {QStringLiteral("records"), lines}})
        .toJson(QJsonDocument::Indented);
}

} // namespace

// Scans the paths, reports scan problems, summarizes every file found, and settles the exit code.
// It then keeps only the due records, sorts them and renders them in the requested format. The
// code only ever rises: 2 marks a file that could not be listed or read, and 1 marks errors found
// when --fail-on-errors is set.
Result runSummary(const Request& request) {
    const Language lang = request.language;
    Result result;
    const summary::FolderScan scan = summary::scanPaths(request.paths, request.recursive);
    // Every scan problem is written to errors. Only the Unlisted kind sets the exit code; any
    // other kind is reported and leaves the code as it is.
    for (const summary::ScanProblem& problem : scan.problems) {
        result.errors +=
            QStringLiteral("kavelta-cli: %1\n").arg(summary::scanProblemText(problem, lang));
        if (problem.kind == summary::ScanProblem::Kind::Unlisted) result.exitCode = 2;
    }
    // An empty file list ends with 2, but processing still goes on with an empty record list.
    if (scan.files.isEmpty()) result.exitCode = 2;

    std::vector<summary::RecordSummary> records =
        summary::summarizeFiles(scan.files, request.options);
    // The 1 is set only while the code is still 0, so it never lowers a 2. An unreadable record
    // met later still raises 1 to 2. Example: b.kav (errors) then d.kav (unreadable) with
    // --fail-on-errors gives 1, then 2.
    for (const summary::RecordSummary& r : records) {
        if (!r.readable())
            result.exitCode = 2;
        else if (request.failOnErrors && r.errors > 0 && result.exitCode == 0)
            result.exitCode = 1;
    }
    // The due filter runs after the exit code is settled, so records it drops still count toward
    // that code.
    if (request.due)
        summary::keepDue(records, request.due->first, request.due->second, request.options.by);
    summary::sortRecords(records, request.sort, request.options.asOf, request.options.by);

    // One view (date, total and language) is shared by every sheet-based format.
    const summary::SummaryView view{request.options.asOf, request.options.by, lang};
    switch (request.format) {
    case Format::Json:
        result.output = summaryJsonDocument(records, request);
        break;
    // sheetXlsx signals failure with empty bytes and an error text. That case adds a message and
    // exits with 2, whatever the records gave.
    case Format::Xlsx: {
        QString error;
        result.output =
            files::sheetXlsx(summary::summarySheet(records, view, summary::SheetLayout::Spreadsheet,
                                                   titleOf(request)),
                             &error);
        if (result.output.isEmpty()) {
            result.errors += QStringLiteral("kavelta-cli: xlsx: %1\n").arg(error);
            result.exitCode = 2;
        }
        break;
    }
    // TSV and CSV are built without a title, so their first line is the header. The Text format
    // below is the one that puts the title above the table.
    case Format::Tsv:
        result.output = tableTsv(summary::summarySheet(records, view, summary::SheetLayout::Texts));
        break;
    case Format::Csv:
        result.output = tableCsv(summary::summarySheet(records, view, summary::SheetLayout::Texts));
        break;
    case Format::Text:
        result.output = tableText(
            summary::summarySheet(records, view, summary::SheetLayout::Texts, titleOf(request)));
        break;
    }
    return result;
}

// Help, version and bad arguments leave parsed.request empty. Their text and code are then
// returned as they are, with no command run.
Result runCli(const QStringList& arguments, const Settings& settings, const QDate& today) {
    const Parsed parsed = parseArguments(arguments, settings, today);
    if (!parsed.request) return {parsed.output.toUtf8(), parsed.errors, parsed.exitCode};
    const Request& request = *parsed.request;
    // Any command other than Show or Check is handled as summary.
    Result result = request.command == Command::Show    ? runShow(request)
                    : request.command == Command::Check ? runCheck(request)
                                                        : runSummary(request);
    // A file is written only when -o was given and there is something to write. Otherwise the
    // output stays in the result for the caller to print.
    if (request.output.isEmpty() || result.output.isEmpty()) return result;
    const QString why = files::writeFileAtomically(request.output, result.output, request.language);
    // The output is cleared whether the write worked or not, so nothing reaches standard output
    // once -o is given. A failed write replaces the exit code with 2.
    result.output.clear();
    if (!why.isEmpty()) {
        result.errors += QStringLiteral("kavelta-cli: %1\n")
                             .arg(notWrittenText(request.output, why, request.language));
        result.exitCode = 2;
    }
    return result;
}

} // namespace kavelta::cli
