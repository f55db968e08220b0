// `kavelta-cli show`: the records as the window shows them.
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

using summary::RecordSummary;

// A missing date shows as summary::neverText in the request's language.
QString dateText(const std::optional<QDate>& date, Language language) {
    return date ? date->toString(QStringLiteral("dd.MM.yyyy")) : summary::neverText(language);
}

// A date field: yyyy-mm-dd when it holds a date, the text as typed otherwise, null if empty.
QJsonValue dateFieldJson(const QString& text) {
    if (text.isEmpty()) return QJsonValue::Null;
    // recordDate decides what counts as a date; text it cannot read is passed through unchanged as
    // a string.
    const QDate date = recordDate(text);
    return date.isValid() ? QJsonValue(date.toString(Qt::ISODate)) : QJsonValue(text);
}

QJsonValue lengthFieldJson(const QString& text) {
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : lengthJson(ReadRowSpan(text));
}

QJsonValue coefficientJson(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : ok ? QJsonValue(value) : text;
}

// Row indexes are 0-based here and printed as i + 1. Empty rows are skipped without renumbering,
// so if rows 0 and 2 are filled they show as 1 and 3.
QList<int> filledRows(const Calculation& c) {
    QList<int> rows;
    for (int i = 0; i < kRows; ++i)
        if (c.rowHoldsData(i)) rows << i;
    return rows;
}

QJsonObject recordJson(const Calculation& c, const RecordSummary& r, const Request& request) {
    QJsonArray rows;
    for (int i : filledRows(c))
        rows << QJsonObject{
            {QStringLiteral("row"), i + 1},
            {QStringLiteral("start"), dateFieldJson(c.text(i, Field::Start))},
            {QStringLiteral("end"), dateFieldJson(c.text(i, Field::End))},
            {QStringLiteral("coefficient"), coefficientJson(c.text(i, Field::Coefficient))},
            {QStringLiteral("calendar"), lengthFieldJson(c.text(i, Field::Calendar))},
            {QStringLiteral("preferential"), lengthFieldJson(c.text(i, Field::Preferential))},
            {QStringLiteral("note"), c.note(i)}};
    QJsonObject out{{QStringLiteral("file"), r.file},
                    {QStringLiteral("name"), r.name},
                    {QStringLiteral("rows"), rows},
                    {QStringLiteral("calendar"), lengthJson(r.calendar)},
                    {QStringLiteral("preferential"), lengthJson(r.preferential)},
                    {QStringLiteral("net"), lengthJson(r.net)}};
    // The as-of date, the lengths at that date and the step dates appear only when --as-of was
    // given.
    if (request.asOfGiven) {
        out[QStringLiteral("as_of")] = request.options.asOf.toString(Qt::ISODate);
        out[QStringLiteral("as_of_calendar")] = lengthJson(r.asOfCalendar);
        out[QStringLiteral("as_of_preferential")] = lengthJson(r.asOfPreferential);
        QJsonArray steps;
        for (const StepDates& s : r.steps)
            steps << QJsonObject{{QStringLiteral("years"), s.years},
                                 {QStringLiteral("calendar_date"), dateJson(s.calendar)},
                                 {QStringLiteral("preferential_date"), dateJson(s.preferential)}};
        out[QStringLiteral("steps")] = steps;
    }
    return out;
}

// The rows of a record as a table: number, dates, coefficient, lengths, note.
files::Sheet rowsSheet(const Calculation& c, Language language) {
    files::Sheet sheet;
    for (ShowWord w : {ShowWord::Row, ShowWord::Start, ShowWord::End, ShowWord::Coefficient,
                       ShowWord::Calendar, ShowWord::Preferential, ShowWord::Note})
        sheet.header << word(w, language);
    for (int i : filledRows(c)) {
        files::SheetRow row;
        // Every cell is stored as text, so tableText prints the rows as the record holds them,
        // with no reformatting of dates.
        for (const QString& text :
             {QString::number(i + 1), c.text(i, Field::Start), c.text(i, Field::End),
              c.text(i, Field::Coefficient), c.text(i, Field::Calendar),
              c.text(i, Field::Preferential), c.note(i)})
            row.cells << files::SheetCell::ofText(text);
        sheet.rows << row;
    }
    return sheet;
}

QString recordText(const Calculation& c, const RecordSummary& r, const Request& request) {
    const Language lang = request.language;
    const auto label = [&](ShowWord w, const QString& value) {
        return word(w, lang) + QStringLiteral(": ") + value + u'\n';
    };
    // A name's line breaks end lines as a terminal ends them.
    QString out =
        label(ShowWord::File, r.file) +
        label(ShowWord::Name, QString(r.name).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    out += QString::fromUtf8(tableText(rowsSheet(c, lang)));
    // simplified() collapses runs of whitespace, line breaks included, so each total stays on its
    // labelled line.
    out += label(ShowWord::CalendarTotal, c.totalText(Total::Calendar).simplified());
    out += label(ShowWord::PreferentialTotal, c.totalText(Total::Preferential).simplified());
    out += label(ShowWord::NetTotal, c.totalText(Total::Net).simplified());
    if (request.asOfGiven) {
        // The AsOf word holds a %1 for the date; the rest of the line gives both lengths at that
        // date.
        out +=
            word(ShowWord::AsOf, lang)
                .arg(request.options.asOf.toString(QStringLiteral("dd.MM.yyyy"))) +
            QStringLiteral(": %1 %2, %3 %4\n")
                .arg(word(ShowWord::Calendar, lang).toLower(), summary::lengthText(r.asOfCalendar),
                     word(ShowWord::Preferential, lang).toLower(),
                     summary::lengthText(r.asOfPreferential));
        for (const StepDates& s : r.steps)
            out += word(ShowWord::Step, lang).arg(s.years) +
                   QStringLiteral(": %1 %2, %3 %4\n")
                       .arg(dateText(s.calendar, lang), word(ShowWord::ByCalendar, lang),
                            dateText(s.preferential, lang), word(ShowWord::ByPreferential, lang));
    }
    return out;
}

// A line of the delimited table: file, name, row, start, end, coefficient, calendar,
// preferential, net, note, failure.
files::SheetRow line(const QStringList& texts) {
    files::SheetRow row;
    for (const QString& t : texts)
        row.cells << files::SheetCell::ofText(t);
    return row;
}

void appendLines(files::Sheet& sheet, const Calculation& c, const RecordSummary& r,
                 const Request& request) {
    const Language lang = request.language;
    // Each line fills the eleven columns of runShow's header in order. The net column stays empty
    // on row lines and is filled only on the totals line.
    for (int i : filledRows(c))
        sheet.rows << line({r.file, r.name, QString::number(i + 1), c.text(i, Field::Start),
                            c.text(i, Field::End), c.text(i, Field::Coefficient),
                            c.text(i, Field::Calendar), c.text(i, Field::Preferential), QString(),
                            c.note(i), QString()});
    sheet.rows << line({r.file, r.name, word(ShowWord::TotalsLine, lang), QString(), QString(),
                        QString(), summary::lengthText(r.calendar),
                        summary::lengthText(r.preferential), summary::lengthText(r.net), QString(),
                        QString()});
    if (!request.asOfGiven) return;
    // The as-of line puts the date in the start column and the two lengths in the calendar and
    // preferential columns; each step line puts its two dates in those same columns.
    sheet.rows << line({r.file, r.name, word(ShowWord::AsOfLine, lang),
                        request.options.asOf.toString(QStringLiteral("dd.MM.yyyy")), QString(),
                        QString(), summary::lengthText(r.asOfCalendar),
                        summary::lengthText(r.asOfPreferential), QString(), QString(), QString()});
    for (const StepDates& s : r.steps)
        sheet.rows << line({r.file, r.name, word(ShowWord::StepLine, lang).arg(s.years), QString(),
                            QString(), QString(), dateText(s.calendar, lang),
                            dateText(s.preferential, lang), QString(), QString(), QString()});
}

} // namespace

Result runShow(const Request& request) {
    const Language lang = request.language;
    Result result;
    // One Calculation is reused for all records. recordJson, recordText and appendLines read
    // scratch after summarizeRecord for the current path, so they must run before the next path is
    // summarized.
    Calculation scratch;
    scratch.setLanguage(lang);
    QJsonArray records;
    QString text;
    files::Sheet sheet;
    for (ShowWord w : {ShowWord::File, ShowWord::Name, ShowWord::Row, ShowWord::Start,
                       ShowWord::End, ShowWord::Coefficient, ShowWord::Calendar,
                       ShowWord::Preferential, ShowWord::Net, ShowWord::Note, ShowWord::Failure})
        sheet.header << word(w, lang);
    for (const QString& path : request.paths) {
        RecordSummary r = summary::summarizeRecord(path, request.options, scratch);
        // A blank line separates records in the text output, unread ones included.
        if (!text.isEmpty()) text += u'\n';
        if (!r.readable()) {
            // An unread file sets code 2.
            result.exitCode = 2;
            const QString why = summary::failureText(*r.failure, lang);
            records << unreadJson(r, lang);
            text += QStringLiteral("%1: %2\n").arg(path, why);
            // Eleven empty cells, one per header column, with the path in the file column and the
            // reason in the failure column.
            QStringList cells(11);
            cells[0] = path;
            cells[10] = why;
            sheet.rows << line(cells);
            continue;
        }
        // Code 1 is set only while the code is still 0, so it never lowers a 2 from an earlier
        // unread file.
        if (request.failOnErrors && r.errors > 0 && result.exitCode == 0) result.exitCode = 1;
        records << recordJson(scratch, r, request);
        text += recordText(scratch, r, request);
        appendLines(sheet, scratch, r, request);
    }
    // Output is built in memory and formatted once, after every path is read. The format decides
    // whether records, sheet or text is used.
    result.output = recordsOutput(request.format, records, sheet, text);
    return result;
}

} // namespace kavelta::cli
