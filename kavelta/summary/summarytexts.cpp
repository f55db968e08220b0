/*
 * Gives the words of the summary in Russian or Ukrainian. Each function chooses by language and
 * treats any language other than Russian as Ukrainian. lengthText wraps RowSpanText and adds a
 * leading minus for a negative span. failureText and scanProblemText pick a phrase by the reason
 * or kind, adding the file kind, the system's detail or the folder path.
 */
#include "summarytexts.h"

namespace kavelta::summary {

namespace {

bool russian(Language language) {
    return language == Language::Russian;
}

QString kindText(files::FileKind kind, Language language) {
    using files::FileKind;
    const bool ru = russian(language);
    switch (kind) {
    case FileKind::Regular:
        // Some words are spelled the same in both languages, yet both branches are written out.
        return ru ? QStringLiteral("файл") : QStringLiteral("файл");
    case FileKind::Folder:
        return ru ? QStringLiteral("папка") : QStringLiteral("папка");
    case FileKind::Fifo:
        return ru ? QStringLiteral("именованный канал") : QStringLiteral("іменований канал");
    case FileKind::Device:
        return ru ? QStringLiteral("устройство") : QStringLiteral("пристрій");
    case FileKind::Socket:
        return ru ? QStringLiteral("сокет") : QStringLiteral("сокет");
    case FileKind::Other:
        // Other leaves the switch and gets the generic "special file" word below.
        break;
    }
    return ru ? QStringLiteral("особый файл") : QStringLiteral("особливий файл");
}

} // namespace

QString lengthText(const Span& span) {
    // A negative span is turned into days, negated and turned back before formatting, so the
    // digits show its size: "-00-04-00".
    if (!SpanDays(span).isNegative()) return RowSpanText(span);
    return u'-' + RowSpanText(SpanFromDays(-SpanDays(span)));
}

QString failureText(const files::ReadFailure& failure, Language language) {
    using Reason = files::ReadFailure::Reason;
    const bool ru = russian(language);
    switch (failure.reason) {
    case Reason::NotFound:
        return ru ? QStringLiteral("файл не найден") : QStringLiteral("файл не знайдено");
    case Reason::NoPermission:
        return ru ? QStringLiteral("нет прав на чтение файла")
                  : QStringLiteral("немає прав на читання файлу");
    case Reason::NotRegular:
        // For example "это папка" for a folder.
        return (ru ? QStringLiteral("это ") : QStringLiteral("це ")) +
               kindText(failure.kind, language);
    case Reason::TooLarge:
        return ru ? QStringLiteral("не файл расчёта: он больше 16 МБ")
                  : QStringLiteral("не файл розрахунку: він більший за 16 МБ");
    case Reason::NotText:
        return ru ? QStringLiteral("не файл расчёта: в нём не текст")
                  : QStringLiteral("не файл розрахунку: у ньому не текст");
    case Reason::ReadError:
        // ReadError leaves the switch and gets the generic prefix followed by the system's detail.
        break;
    }
    return (ru ? QStringLiteral("не удалось прочитать: ")
               : QStringLiteral("не вдалося прочитати: ")) +
           failure.detail;
}

QString scanProblemText(const ScanProblem& problem, Language language) {
    const bool ru = russian(language);
    // Any kind other than NoRecords, which is Unlisted, gets the no-permission text.
    if (problem.kind == ScanProblem::Kind::NoRecords)
        return (ru ? QStringLiteral("в папке %1 нет файлов .kav")
                   : QStringLiteral("у папці %1 немає файлів .kav"))
            .arg(problem.folder);
    return (ru ? QStringLiteral("нет прав на чтение папки %1")
               : QStringLiteral("немає прав на читання папки %1"))
        .arg(problem.folder);
}

QString neverText(Language language) {
    return russian(language) ? QStringLiteral("не наступит") : QStringLiteral("не настане");
}

QString severityText(bool error, Language language) {
    if (russian(language)) return error ? QStringLiteral("ошибка") : QStringLiteral("замечание");
    return error ? QStringLiteral("помилка") : QStringLiteral("зауваження");
}

} // namespace kavelta::summary
