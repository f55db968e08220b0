/*
 * Builds the JSON pieces kavelta-cli prints, and picks the output bytes for a format. number
 * writes whole values as JSON integers and others as doubles, and lengthJson uses it for each part
 * of a span. summaryJson combines lengthJson and dateJson into one object per readable record, and
 * hands unread records to unreadJson.
 */
#include "clijson.h"

#include "cliformat.h"
#include "kavelta/summary/summarytexts.h"

#include <QJsonDocument>

namespace kavelta::cli {

namespace {

QJsonValue number(const Decimal& value) {
    const double d = value.toDouble();
    // A whole value such as 3.0 is written as the integer 3, while 2.5 stays a double.
    return d == double(qint64(d)) ? QJsonValue(qint64(d)) : QJsonValue(d);
}

} // namespace

QJsonObject lengthJson(const Span& span) {
    // The sign is taken from the whole span in days. A negative span is rebuilt from its absolute
    // day count, so it splits into years, months and days as a positive one would, and then each
    // part is negated.
    const bool negative = SpanDays(span).isNegative();
    const Span size = negative ? SpanFromDays(-SpanDays(span)) : span;
    const auto part = [&](const Decimal& v) { return negative ? number(-v) : number(v); };
    return {{QStringLiteral("years"), part(size.years)},
            {QStringLiteral("months"), part(size.months)},
            {QStringLiteral("days"), part(size.days)}};
}

QJsonValue dateJson(const std::optional<QDate>& date) {
    // A missing date and an invalid one both give null.
    if (!date || !date->isValid()) return QJsonValue::Null;
    return date->toString(Qt::ISODate);
}

// record.failure is dereferenced, so this is only for records that were not read.
QJsonObject unreadJson(const summary::RecordSummary& record, Language language) {
    return {{QStringLiteral("file"), record.file},
            {QStringLiteral("error"), summary::failureText(*record.failure, language)}};
}

QJsonObject summaryJson(const summary::RecordSummary& r, const QDate& asOf, StepTotal by,
                        Language language) {
    if (!r.readable()) return unreadJson(r, language);
    QJsonValue next = QJsonValue::Null;
    if (const auto step = r.nextStep(asOf, by))
        next = QJsonObject{{QStringLiteral("years"), step->years},
                           {QStringLiteral("date"), dateJson(step->date)}};
    return {{QStringLiteral("file"), r.file},
            {QStringLiteral("name"), r.name},
            {QStringLiteral("calendar"), lengthJson(r.calendar)},
            {QStringLiteral("preferential"), lengthJson(r.preferential)},
            {QStringLiteral("net"), lengthJson(r.net)},
            {QStringLiteral("as_of_calendar"), lengthJson(r.asOfCalendar)},
            {QStringLiteral("as_of_preferential"), lengthJson(r.asOfPreferential)},
            {QStringLiteral("next_step"), next},
            {QStringLiteral("errors"), r.errors},
            {QStringLiteral("notices"), r.notices}};
}

QByteArray recordsOutput(Format format, const QJsonArray& records, const files::Sheet& sheet,
                         const QString& text) {
    switch (format) {
    case Format::Json:
        return QJsonDocument(QJsonObject{{QStringLiteral("records"), records}})
            .toJson(QJsonDocument::Indented);
    case Format::Tsv:
        return tableTsv(sheet);
    case Format::Csv:
        return tableCsv(sheet);
    default:
        return text.toUtf8();
    }
}

} // namespace kavelta::cli
