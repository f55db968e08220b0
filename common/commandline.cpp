/*
 * Reads a program's command line before the application object exists. The constructor registers
 * help, version and Qt's own options with one parser, and the program then adds its options and
 * positional arguments. parse turns the argument list into an Outcome, and process prints it.
 * Options added through addOption are also kept in a list so helpText can lay them out, while the
 * Qt options go to the parser alone and are only named in one closing line.
 */
#include "commandline.h"

#include <cstdio>

namespace kv {

namespace {

// The options QGuiApplication and QApplication take out of the arguments themselves
// ("-platform offscreen", "-style=fusion"). The arguments are read before the application
// exists, so these must pass here to reach it.
// clang-format off
const char* const kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "session", "display", "style", "stylesheet",
    "qmljsdebugger",
};
const char* const kQtFlags[] = {
    "reverse", "widgetcount", "testability", "nograb", "dograb", "sync",
};
// clang-format on

// Qt's parser says what went wrong in English (no translation is loaded this early); the
// two messages a user can cause besides an unknown option, in Russian.
QString russianError(const QString& error) {
    const QString missing = QStringLiteral("Missing value after '");
    const QString unexpected = QStringLiteral("Unexpected value after '");
    // Takes the option name between the prefix and the closing "'.": for "Missing value after
    // 'x'." the prefix and then the last two characters are cut, leaving x, shown as «x».
    auto quoted = [&](const QString& prefix) {
        QString name = error.mid(prefix.size());
        name.chop(2); // "'."
        return QStringLiteral("«%1»").arg(name);
    };
    if (error.startsWith(missing) && error.endsWith(QLatin1String("'.")))
        return QStringLiteral("у параметра %1 нет значения").arg(quoted(missing));
    if (error.startsWith(unexpected) && error.endsWith(QLatin1String("'.")))
        return QStringLiteral("параметр %1 не принимает значения").arg(quoted(unexpected));
    return error;
}

QString optionNames(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty()) text += QStringLiteral(" <%1>").arg(option.valueName());
    return text;
}

} // namespace

CommandLine::CommandLine(QString program, QString version, QString purpose)
    : m_program(std::move(program)), m_version(std::move(version)), m_purpose(std::move(purpose)) {
    // "-platform" is one word, as Qt's own options are written, not six letters.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Help and version go through addOption so the help table lists them. The Qt options go to the
    // parser alone, so they are accepted but never listed, and the first group's value name only
    // makes the parser expect a value.
    addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                 QStringLiteral("показать эту справку и выйти")));
    addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                 QStringLiteral("показать версию программы и выйти")));
    for (const char* name : kQtOptionsWithValue)
        m_parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("x")));
    for (const char* name : kQtFlags)
        m_parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
}

void CommandLine::addOption(const QCommandLineOption& option) {
    m_options << option;
    m_parser.addOption(option);
}

void CommandLine::addArgument(const QString& name, const QString& description) {
    m_arguments << Argument{name, description};
    m_parser.addPositionalArgument(name, description);
    // Each call resets the limit to the count so far, so setMaxArguments takes effect only after
    // the last addArgument.
    m_maxArguments = int(m_arguments.size());
}

QString CommandLine::helpText() const {
    QString usage = QStringLiteral("Использование: %1 [параметры]").arg(m_program);
    for (const Argument& argument : m_arguments)
        usage += QStringLiteral(" [%1]").arg(argument.name);
    QList<QPair<QString, QString>> rows;
    qsizetype width = 0;
    for (const QCommandLineOption& option : m_options) {
        rows.append({optionNames(option), option.description()});
        // The left column is as wide as the longest option text or argument name, so both tables
        // line up: if "-h, --help" (10 characters) is longest, every left cell is padded to 10.
        width = std::max(width, rows.last().first.size());
    }
    for (const Argument& argument : m_arguments)
        width = std::max(width, argument.name.size());
    auto line = [&](const QString& left, const QString& right) {
        return QStringLiteral("  %1  %2\n").arg(left.leftJustified(width), right);
    };
    QString text = usage + QLatin1Char('\n') + m_purpose + QStringLiteral("\n\nПараметры:\n");
    for (const auto& [left, right] : rows)
        text += line(left, right);
    if (!m_arguments.isEmpty()) {
        text += QStringLiteral("\nАргументы:\n");
        for (const Argument& argument : m_arguments)
            text += line(argument.name, argument.description);
    }
    text += QStringLiteral("\nПринимаются и параметры Qt: -platform, -style и другие.\n");
    return text;
}

CommandLine::Outcome CommandLine::parse(const QStringList& arguments) {
    const QString tryHelp = QStringLiteral("Справка: %1 --help\n").arg(m_program);
    Outcome outcome;
    // An unknown option is named before Qt's message is looked at, its dash chosen by the name's
    // length as in optionNames.
    if (!m_parser.parse(arguments)) {
        const QStringList unknown = m_parser.unknownOptionNames();
        const QString reason =
            unknown.isEmpty()
                ? russianError(m_parser.errorText())
                : QStringLiteral("неизвестный параметр «%1%2»")
                      .arg(unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"),
                           unknown.first());
        outcome.errors = QStringLiteral("%1: %2\n").arg(m_program, reason) + tryHelp;
        outcome.exitCode = 2;
        return outcome;
    }
    // Version is checked before help, so both together print only the version.
    if (m_parser.isSet(QStringLiteral("version"))) {
        outcome.output = QStringLiteral("%1 %2\n").arg(m_program, m_version);
        outcome.exitCode = 0;
    } else if (m_parser.isSet(QStringLiteral("help"))) {
        outcome.output = helpText();
        outcome.exitCode = 0;
    } else if (m_parser.positionalArguments().size() > m_maxArguments) {
        const QString extra = m_parser.positionalArguments().at(m_maxArguments);
        outcome.errors =
            QStringLiteral("%1: лишний аргумент «%2»\n").arg(m_program, extra) + tryHelp;
        outcome.exitCode = 2;
    }
    return outcome;
}

std::optional<int> CommandLine::process(int argc, char** argv) {
    const Outcome outcome = parse(argumentsOf(argc, argv));
    if (!outcome.output.isEmpty()) {
        // Flushed at once so the text is out before the caller ends the program.
        std::fputs(outcome.output.toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
    }
    if (!outcome.errors.isEmpty()) std::fputs(outcome.errors.toLocal8Bit().constData(), stderr);
    return outcome.exitCode;
}

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace kv
