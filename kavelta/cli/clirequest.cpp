/*
 * Turns kavelta-cli's argument list into a Request, or into an exit code with text to print.
 * parseArguments first settles the language by a plain scan and takes "--due" with its two dates
 * out of the list. kv::CommandLine then parses the rest, and each option's value is checked in
 * turn, stopping at the first bad one with exit code 2. Settings supply the count options and
 * steps before the options that override them are read.
 */
#include "clirequest.h"

#include "clitexts.h"

#include "common/commandline.h"
#include "kavelta/settings/settings.h"
#include "kavelta/summary/countoptions.h"

#include <climits>

namespace kavelta::cli {

namespace {

const QString kProgram = QStringLiteral("kavelta-cli");

QCommandLineOption valueOption(const QString& name, const QString& valueName,
                               const QString& description) {
    // QCommandLineOption's constructor takes the description before the value name; this helper
    // takes them in the order an option is written, name then value.
    return QCommandLineOption(name, description, valueName);
}

// One of the words a choice takes, or nothing.
template <typename T>
std::optional<T> choice(const QString& word,
                        std::initializer_list<std::pair<const char*, T>> words) {
    // The comparison is exact, so case counts: "JSON" is not a value of --format.
    for (const auto& [text, value] : words)
        if (word == QLatin1String(text)) return value;
    return std::nullopt;
}

// "1,3,5,10": whole years from 1 to 100, in any order; nothing for anything else.
std::optional<QList<int>> parseSteps(const QString& text) {
    QList<int> years;
    for (const QString& part : text.split(u',')) {
        bool ok = false;
        const int y = part.trimmed().toInt(&ok);
        // An empty part fails toInt, so "1,,3" and a trailing comma are rejected, as are 0 and
        // 101.
        if (!ok || y < 1 || y > 100) return std::nullopt;
        years << y;
    }
    // The years go through summary::orderedSteps, as the settings' steps do below, so both sources
    // reach the options in the same form.
    return summary::orderedSteps(years);
}

} // namespace

QDate parseDate(const QString& text) {
    const QString t = text.trimmed();
    // Both accepted forms are ten characters long, so "1.3.2024" is rejected here without parsing.
    if (t.size() != 10) return {};
    // The third character picks the form. "01.03.2024" has a dot there and is read day first,
    // while "2024-03-01" has a digit and is read as ISO. A text that does not match gives an
    // invalid date.
    const QDate date = QDate::fromString(t, t[2] == u'.' ? QStringLiteral("dd.MM.yyyy")
                                                         : QStringLiteral("yyyy-MM-dd"));
    return date;
}

Parsed parseArguments(const QStringList& given, const Settings& settings, const QDate& today) {
    Parsed out;
    // The language first: every later complaint is made in it.
    Language language = Language::Russian;
    // "--lang uk" and "--lang=uk" are both found before parsing, so even complaints about other
    // arguments are made in Ukrainian. Any other value leaves Russian and is checked later.
    for (qsizetype i = 0; i + 1 < given.size(); ++i)
        if (given[i] == QLatin1String("--lang") && given[i + 1] == QLatin1String("uk"))
            language = Language::Ukrainian;
    for (const QString& a : given)
        if (a == QLatin1String("--lang=uk")) language = Language::Ukrainian;
    // Sets exit code 2 and the complaint followed by the try-help text, then returns a copy of out
    // without a request, which callers return at once.
    const auto fail = [&](const QString& reason) {
        out.exitCode = 2;
        out.errors = QStringLiteral("%1: %2\n").arg(kProgram, reason) + tryHelpText(language);
        return out;
    };

    // "--due FROM TO" takes two values, which Qt's parser cannot: they are taken out first.
    QStringList arguments;
    std::optional<std::pair<QString, QString>> dueTexts;
    // Each "--due" is taken out together with the next two items, whatever they hold, and a later
    // "--due" replaces an earlier pair. For example, [kavelta-cli, summary, a.kav, --due,
    // 01.01.2024, 31.12.2024] leaves [kavelta-cli, summary, a.kav] for the parser.
    for (qsizetype i = 0; i < given.size(); ++i) {
        if (given[i] != QLatin1String("--due")) {
            arguments << given[i];
            continue;
        }
        // With "--due" at i, the items at i+1 and i+2 must both exist.
        if (i + 2 >= given.size()) return fail(dueNeedsTwoDatesText(language));
        dueTexts = {given[i + 1], given[i + 2]};
        i += 2;
    }

    kv::CommandLine commandLine(kProgram, QStringLiteral(KV_VERSION), purposeText());
    const QCommandLineOption format =
        valueOption(QStringLiteral("format"), QStringLiteral("вид"),
                    QStringLiteral("text (по умолчанию), tsv, csv, json; у summary ещё xlsx"));
    const QCommandLineOption output =
        valueOption(QStringLiteral("o"), QStringLiteral("файл"),
                    QStringLiteral("записать в файл (целиком или никак), а не на экран"));
    const QCommandLineOption asOf = valueOption(
        QStringLiteral("as-of"), QStringLiteral("дата"),
        QStringLiteral("стаж на дату (дд.мм.гггг или гггг-мм-дд; у summary по умолчанию сегодня)"));
    const QCommandLineOption steps = valueOption(
        QStringLiteral("steps"), QStringLiteral("годы"),
        QStringLiteral("ступени выслуги, например 1,3,5,10 (по умолчанию из настроек)"));
    const QCommandLineOption by = valueOption(
        QStringLiteral("by"), QStringLiteral("стаж"),
        QStringLiteral("calendar (по умолчанию) или preferential: по какому стажу ступени"));
    // The option stays registered so it appears in the help. Only its "--due=value" form can still
    // reach the parser.
    const QCommandLineOption due(QStringLiteral("due"),
                                 QStringLiteral("только записи со ступенью с даты ОТ по дату ДО "
                                                "включительно: --due ОТ ДО"),
                                 QStringLiteral("ОТ ДО"));
    const QCommandLineOption sort = valueOption(QStringLiteral("sort"), QStringLiteral("порядок"),
                                                QStringLiteral("file (по умолчанию), name, next"));
    const QCommandLineOption method =
        valueOption(QStringLiteral("method"), QStringLiteral("метод"),
                    QStringLiteral("360 или calendar (по умолчанию из настроек)"));
    const QCommandLineOption recursive(QStringLiteral("recursive"),
                                       QStringLiteral("читать и вложенные папки"));
    const QCommandLineOption failOnErrors(
        QStringLiteral("fail-on-errors"),
        QStringLiteral("завершиться с кодом 1, если проверка нашла ошибки"));
    const QCommandLineOption lang = valueOption(QStringLiteral("lang"), QStringLiteral("язык"),
                                                QStringLiteral("ru (по умолчанию) или uk"));
    for (const QCommandLineOption& option :
         {format, output, asOf, steps, by, due, sort, method, recursive, failOnErrors, lang})
        commandLine.addOption(option);
    commandLine.addArgument(QStringLiteral("команда"),
                            QStringLiteral("show, check или summary (см. man kavelta-cli)"));
    commandLine.addArgument(QStringLiteral("пути..."),
                            QStringLiteral("файлы расчётов (.kav), у summary и папки"));
    // Sets the limit on positional arguments as high as an int goes, so many paths may follow the
    // command.
    commandLine.setMaxArguments(INT_MAX);

    const kv::CommandLine::Outcome outcome = commandLine.parse(arguments);
    // A set exit code means parsing has already ended in help, the version or a parse error, and
    // that outcome's output and errors are passed on unchanged.
    if (outcome.exitCode) {
        out.exitCode = *outcome.exitCode;
        out.output = outcome.output;
        out.errors = outcome.errors;
        return out;
    }
    const QCommandLineParser& p = commandLine.parser();

    Request request;
    request.language = language;
    // The value is only checked here; the language itself was chosen by the scan above.
    if (p.isSet(lang) && !choice<int>(p.value(lang), {{"ru", 0}, {"uk", 1}}))
        return fail(badValueText(QStringLiteral("--lang"), p.value(lang), language));

    QStringList positional = p.positionalArguments();
    if (positional.isEmpty()) return fail(noCommandText(language));
    const auto command = choice<Command>(
        positional.takeFirst(),
        {{"show", Command::Show}, {"check", Command::Check}, {"summary", Command::Summary}});
    // positional has already lost its first item, so the unknown word is read again from the
    // parser's own list.
    if (!command) return fail(unknownCommandText(p.positionalArguments().first(), language));
    request.command = *command;
    if (positional.isEmpty()) return fail(noPathsText(language));
    request.paths = positional;

    if (p.isSet(format)) {
        const auto f = choice<Format>(p.value(format), {{"text", Format::Text},
                                                        {"tsv", Format::Tsv},
                                                        {"csv", Format::Csv},
                                                        {"json", Format::Json},
                                                        {"xlsx", Format::Xlsx}});
        // xlsx is accepted only with the summary command.
        if (!f || (*f == Format::Xlsx && request.command != Command::Summary))
            return fail(badValueText(QStringLiteral("--format"), p.value(format), language));
        request.format = *f;
    }
    request.output = p.value(output);

    summary::SummaryOptions& options = request.options;
    // Settings come first, so --method replaces only the method and keeps the other count options
    // from settings.
    options.count = summary::countOptionsFrom(settings);
    if (p.isSet(method)) {
        const auto m = choice<CountMethod>(
            p.value(method), {{"360", CountMethod::Days360}, {"calendar", CountMethod::Calendar}});
        if (!m) return fail(badValueText(QStringLiteral("--method"), p.value(method), language));
        options.count.method = *m;
    }
    // today stays the as-of date unless --as-of is given. asOfGiven records that it was, and show
    // relies on that.
    options.asOf = today;
    if (p.isSet(asOf)) {
        options.asOf = parseDate(p.value(asOf));
        if (!options.asOf.isValid())
            return fail(badValueText(QStringLiteral("--as-of"), p.value(asOf), language));
        request.asOfGiven = true;
    }
    options.steps = summary::orderedSteps(settings.serviceSteps());
    if (p.isSet(steps)) {
        const auto years = parseSteps(p.value(steps));
        if (!years) return fail(badValueText(QStringLiteral("--steps"), p.value(steps), language));
        options.steps = *years;
    }
    if (p.isSet(by)) {
        const auto total =
            choice<StepTotal>(p.value(by), {{"calendar", StepTotal::Calendar},
                                            {"preferential", StepTotal::Preferential}});
        if (!total) return fail(badValueText(QStringLiteral("--by"), p.value(by), language));
        options.by = *total;
    }
    // An option reaching the parser can only have been written "--due=...", since every plain
    // "--due" was removed above.
    if (p.isSet(due)) return fail(dueNeedsTwoDatesText(language)); // "--due=..." has one value
    if (dueTexts) {
        const QDate from = parseDate(dueTexts->first), to = parseDate(dueTexts->second);
        if (!from.isValid())
            return fail(badValueText(QStringLiteral("--due"), dueTexts->first, language));
        // Equal dates are allowed and make a one-day window. A TO before FROM, as in "--due
        // 01.03.2024 01.02.2024", is reported against the second date.
        if (!to.isValid() || to < from)
            return fail(badValueText(QStringLiteral("--due"), dueTexts->second, language));
        request.due = {from, to};
    }
    if (p.isSet(sort)) {
        const auto key =
            choice<summary::SortKey>(p.value(sort), {{"file", summary::SortKey::File},
                                                     {"name", summary::SortKey::Name},
                                                     {"next", summary::SortKey::Next}});
        if (!key) return fail(badValueText(QStringLiteral("--sort"), p.value(sort), language));
        request.sort = *key;
    }
    request.recursive = p.isSet(recursive);
    request.failOnErrors = p.isSet(failOnErrors);
    out.request = request;
    return out;
}

} // namespace kavelta::cli
