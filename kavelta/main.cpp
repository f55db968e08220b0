/*
 * Starts the program. It parses the command line first, which can end the run with a status before
 * any display is needed. It then creates the application, waits for the font warm-up begun before
 * it, and prepares the application. Finally it hands the first file argument and the summary
 * folder to startKavelta and enters the event loop.
 */
#include "common/commandline.h"
#include "common/startup.h"
#include "common/window.h"
#include "kavelta/window/startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Read before the application exists: --help and --version need no display.
    kv::CommandLine commandLine(QStringLiteral("kavelta"), QStringLiteral(KV_VERSION),
                                QStringLiteral("Кавелта: стаж работы и выслуга лет по периодам."));
    commandLine.addArgument(QStringLiteral("файл"),
                            QStringLiteral("сохранённый расчёт (.kav), открываемый при запуске"));
    const QCommandLineOption summary(QStringLiteral("summary"),
                                     QStringLiteral("открыть сводку по папке с расчётами"),
                                     QStringLiteral("папка"));
    commandLine.addOption(summary);
    if (const auto status = commandLine.process(argc, argv)) return *status;
    const QStringList files = commandLine.parser().positionalArguments();

    kv::FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    fonts.wait();
    kv::prepareApplication(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kavelta"));
    // files.value(0) gives an empty string when no file was named, and value(summary) gives an
    // empty string when the option is absent.
    kavelta::startKavelta(files.value(0), commandLine.parser().value(summary));
    return QApplication::exec();
}
