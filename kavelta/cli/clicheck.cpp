// `kavelta-cli check`: the record check's findings, one a line.
#include "clicommands.h"
#include "cliformat.h"
#include "clijson.h"
#include "clitexts.h"

#include "kavelta/calc/calculation.h"
#include "kavelta/calc/recordcheck.h"
#include "kavelta/summary/summarytexts.h"

#include <QJsonArray>

namespace kavelta::cli {

namespace {

// The rows a finding names, as the clerk sees them (from 1).
QList<int> rowsOf(const Finding& finding) {
    // Negative entries are left out; the others are shown from 1.
    QList<int> rows;
    for (int row : finding.rows)
        if (row >= 0) rows << row + 1;
    return rows;
}

// The plain text uses "," and the sheet uses ", ".
QString rowsText(const Finding& finding, const QString& separator) {
    QStringList rows;
    for (int row : rowsOf(finding))
        rows << QString::number(row);
    return rows.join(separator);
}

} // namespace

Result runCheck(const Request& request) {
    const Language lang = request.language;
    Result result;
    Calculation scratch;
    scratch.setLanguage(lang);
    QJsonArray records;
    QString text;
    files::Sheet sheet;
    for (ShowWord w :
         {ShowWord::File, ShowWord::Name, ShowWord::Rows, ShowWord::Severity, ShowWord::Finding})
        sheet.header << word(w, lang);
    const auto addLine = [&](const QStringList& cells) {
        files::SheetRow row;
        for (const QString& cell : cells)
            row.cells << files::SheetCell::ofText(cell);
        sheet.rows << row;
    };
    bool errorsFound = false;
    for (const QString& path : request.paths) {
        // A file that fails to load gets an error record in all three forms, and the loop moves to
        // the next path; later files are still checked.
        if (const auto failure = summary::loadRecord(path, request.options.count, scratch)) {
            result.exitCode = 2;
            const QString why = summary::failureText(*failure, lang);
            records << QJsonObject{{QStringLiteral("file"), path}, {QStringLiteral("error"), why}};
            text += QStringLiteral("%1: %2\n").arg(path, why);
            // Name, rows and severity are blank because nothing was read from the file.
            addLine({path, QString(), QString(), QString(), why});
            continue;
        }
        QJsonArray findings;
        for (const Finding& f : scratch.findings()) {
            const bool error = f.severity == Severity::Error;
            // Collected across all files; used only after the loop.
            errorsFound = errorsFound || error;
            const QString severity = summary::severityText(error, lang);
            const QString what = findingText(f, lang);
            QJsonArray rows;
            for (int row : rowsOf(f))
                rows << row;
            findings << QJsonObject{{QStringLiteral("rows"), rows},
                                    {QStringLiteral("severity"),
                                     error ? QStringLiteral("error") : QStringLiteral("notice")},
                                    {QStringLiteral("text"), what}};
            text += QStringLiteral("%1:%2: %3: %4\n")
                        .arg(path, rowsText(f, QStringLiteral(",")), severity, what);
            addLine({path, scratch.name(), rowsText(f, QStringLiteral(", ")), severity, what});
        }
        // A file without findings still gets a text line and a sheet row; its JSON record carries
        // an empty findings array.
        if (findings.isEmpty()) {
            text += QStringLiteral("%1: %2\n").arg(path, noFindingsText(lang));
            addLine({path, scratch.name(), QString(), QString(), noFindingsText(lang)});
        }
        records << QJsonObject{{QStringLiteral("file"), path},
                               {QStringLiteral("name"), scratch.name()},
                               {QStringLiteral("findings"), findings}};
    }
    // Error findings raise the code to 1 only when no load failure already set 2.
    if (errorsFound && result.exitCode == 0) result.exitCode = 1;
    result.output = recordsOutput(request.format, records, sheet, text);
    return result;
}

} // namespace kavelta::cli
