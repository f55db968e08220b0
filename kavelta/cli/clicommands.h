#pragma once
// The three commands of `kavelta-cli`: each reads the records it is given once, evaluates each
// once in a calculation it reuses, and gives its output whole, in the format asked for.
#include "clirequest.h"

#include <QByteArray>
#include <QString>

namespace kavelta::cli {

struct Result {
    QByteArray output; // for standard output, or for the file of `-o`
    QString errors;    // for standard error, each line ended
    int exitCode = 0;  // 0 done, 1 errors found (check, --fail-on-errors), 2 a file not read
};

// Each record's name, rows and totals; with an as-of date also the service then and the
// dates of the steps.
Result runShow(const Request& request);
// The record check's findings, one a line.
Result runCheck(const Request& request);
// One line per record of the files and folders given.
Result runSummary(const Request& request);

// Reads the arguments (the program's name first), runs the command and writes `-o`'s file;
// the settings give what the arguments leave out, `today` is the default as-of date.
Result runCli(const QStringList& arguments, const Settings& settings, const QDate& today);

} // namespace kavelta::cli
