#pragma once
// The command line of each program, read before any window exists: `--help` and `--version`
// answer on standard output and end the program without a display; a wrong argument is named on
// standard error and ends it with status 2. A program adds its own options and arguments before
// reading, then asks the parser for their values.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kv {

class CommandLine {
public:
    // `program` as it is typed ("kavelta"), `version` as `--version` shows it, `purpose` one
    // Russian sentence for the top of the help.
    CommandLine(QString program, QString version, QString purpose);

    // An option of the program's own, with a Russian description.
    void addOption(const QCommandLineOption& option);
    // A positional argument; at most `maxCount` of all of them are taken together.
    void addArgument(const QString& name, const QString& description);
    void setMaxArguments(int maxCount) { m_maxArguments = maxCount; }

    // What reading the arguments (the program's name first) came to.
    struct Outcome {
        std::optional<int> exitCode; // set when the program is to end at once
        QString output;              // for standard output
        QString errors;              // for standard error
    };
    Outcome parse(const QStringList& arguments);

    // Reads the program's own arguments, prints what is to be printed and returns the status
    // to end with, or nothing when the program is to go on.
    std::optional<int> process(int argc, char** argv);

    const QCommandLineParser& parser() const { return m_parser; }
    QString helpText() const;

private:
    struct Argument {
        QString name;
        QString description;
    };

    QString m_program;
    QString m_version;
    QString m_purpose;
    QCommandLineParser m_parser;
    QList<QCommandLineOption> m_options;
    QList<Argument> m_arguments;
    int m_maxArguments = 0;
};

// The arguments as Qt reads them from `main`'s argv (UTF-8), the program's name first.
QStringList argumentsOf(int argc, char** argv);

} // namespace kv
