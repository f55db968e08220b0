#pragma once
// The pieces of `kavelta-cli`'s JSON: lengths as objects of years, months and days, dates as
// yyyy-mm-dd, and a summary line or an unread record as an object.
#include "kavelta/calc/daycount.h"
#include "kavelta/summary/recordsummary.h"

#include "clirequest.h"
#include "kavelta/files/sheet.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <optional>

namespace kavelta::cli {

// {"years", "months", "days"}; a negative length (a net service below the calendar one) has
// every part negative, {"years": 0, "months": -4, "days": 0}.
QJsonObject lengthJson(const Span& span);
// "yyyy-mm-dd", or null.
QJsonValue dateJson(const std::optional<QDate>& date);
// {"file", "error"} of a record not read.
QJsonObject unreadJson(const summary::RecordSummary& record, Language language);
// A summary line: {"file", "name", "calendar", "preferential", "net", "as_of_calendar",
// "as_of_preferential", "next_step": {"years", "date"} or null, "errors", "notices"}.
QJsonObject summaryJson(const summary::RecordSummary& record, const QDate& asOf, StepTotal by,
                        Language language);

// What `show` and `check` print in `format`: {"records": [...]} as JSON, the sheet as TSV or
// CSV, otherwise the text made for a terminal.
QByteArray recordsOutput(Format format, const QJsonArray& records, const files::Sheet& sheet,
                         const QString& text);

} // namespace kavelta::cli
