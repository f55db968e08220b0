/*
 * Runs the command-line tool as a process: it creates the application object and settings, and
 * passes the arguments and today's date to runCli. It then writes the output bytes unchanged to
 * standard output, the error text in the local 8-bit encoding to standard error, and returns the
 * exit code.
 */
#include "clicommands.h"

#include "common/commandline.h"
#include "kavelta/settings/settings.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // the settings' file path and the system's locale
    const kavelta::Settings settings;
    const kavelta::cli::Result result =
        kavelta::cli::runCli(kv::argumentsOf(argc, argv), settings, QDate::currentDate());
    std::fwrite(result.output.constData(), 1, size_t(result.output.size()), stdout);
    std::fflush(stdout);
    const QByteArray errors = result.errors.toLocal8Bit();
    std::fwrite(errors.constData(), 1, size_t(errors.size()), stderr);
    return result.exitCode;
}
