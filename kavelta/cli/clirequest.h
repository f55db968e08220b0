#pragma once
// What `kavelta-cli` is asked to do, read from its arguments: the command, the files and
// folders, the format, the date and steps of the service, the selection and order of a
// summary's lines, the count method, the language and where the output goes.
#include "kavelta/calc/language.h"
#include "kavelta/summary/recordsummary.h"
#include "kavelta/summary/summaryorder.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace kavelta {
class Settings;
}

namespace kavelta::cli {

enum class Command { Show, Check, Summary };
enum class Format { Text, Tsv, Csv, Json, Xlsx };

struct Request {
    Command command = Command::Summary;
    QStringList paths;
    Format format = Format::Text;
    Language language = Language::Russian;
    summary::SummaryOptions options; // the count options, the as-of date, the steps, the total
    bool asOfGiven = false;          // `show` tells the service as of a date only when asked
    std::optional<std::pair<QDate, QDate>> due;
    summary::SortKey sort = summary::SortKey::File;
    bool recursive = false;
    bool failOnErrors = false;
    QString output; // empty: standard output
};

// What reading the arguments came to: a request, or the status to end with at once and what
// to print (the help, the version, or what is wrong with the arguments).
struct Parsed {
    std::optional<Request> request;
    int exitCode = 0;
    QString output; // for standard output
    QString errors; // for standard error
};

// `arguments` start with the program's name. The settings give the steps, the count method
// and the count options unless the arguments choose them; `today` is the default as-of date.
Parsed parseArguments(const QStringList& arguments, const Settings& settings, const QDate& today);

// dd.mm.yyyy or yyyy-mm-dd; an invalid date for anything else.
QDate parseDate(const QString& text);

} // namespace kavelta::cli
