/*
 * Builds the user-facing sentences, in Russian or Ukrainian, that name the count method, the row
 * options in force, the rows the totals leave out and the periods the calendar method joined. Each
 * function picks its language from one flag and only formats the values it is handed, with no
 * shared state. methodLine is methodLineParts joined, so the one-line and two-part forms always
 * carry the same words.
 */
#include "methodtext.h"

#include "wording.h"

#include <QStringList>

namespace kavelta {

QString methodName(CountMethod method, Language language) {
    const bool ru = language == Language::Russian;
    // Only Calendar gets its own name; every other CountMethod value falls through to the 30-day
    // name below.
    if (method == CountMethod::Calendar)
        return ru ? QStringLiteral("Календарный, по правилам подсчёта страхового стажа")
                  : QStringLiteral("Календарний, за правилами обчислення страхового стажу");
    return ru ? QStringLiteral("30 дней в месяце (как прежде)")
              : QStringLiteral("30 днів у місяці (як раніше)");
}

QString methodLine(CountMethod method, const RowOptions& options, Language language) {
    // The two parts are joined with the same separator the options use among themselves, so the
    // line reads as one flat list: method, dismissal day, study cap, enterprise.
    return methodLineParts(method, options, language).join(QStringLiteral("; "));
}

QStringList methodLineParts(CountMethod method, const RowOptions& options, Language language) {
    const bool ru = language == Language::Russian;
    const QString day = options.dismissalDayCounts
                            ? (ru ? QStringLiteral("день увольнения — рабочий день")
                                  : QStringLiteral("день звільнення — робочий день"))
                            : (ru ? QStringLiteral("день увольнения не считается")
                                  : QStringLiteral("день звільнення не рахується"));
    const QString study = options.studyCapOn
                              ? (ru ? QStringLiteral("0.5 — учёба, не более 2 лет 6 месяцев")
                                    : QStringLiteral("0.5 — навчання, не більше 2 років 6 місяців"))
                              : (ru ? QStringLiteral("0.5 — без ограничения")
                                    : QStringLiteral("0.5 — без обмеження"));
    const QString enterprise =
        options.powerStructures
            ? (ru ? QStringLiteral("силовые структуры") : QStringLiteral("силові структури"))
            : (ru ? QStringLiteral("гражданское учреждение") : QStringLiteral("цивільна установа"));
    // Exactly two elements: the labelled method name, then the three option phrases in a fixed
    // order joined by "; ".
    return {(ru ? QStringLiteral("Способ подсчёта: %1") : QStringLiteral("Спосіб підрахунку: %1"))
                .arg(methodName(method, language)),
            QStringList{day, study, enterprise}.join(QStringLiteral("; "))};
}

QString leftOutText(const LeftOutRows& rows, Language language) {
    // With no left-out rows the result is an empty string, not a zero count, so a caller can hide
    // the line by testing isEmpty.
    if (rows.total() == 0) return QString();
    const bool ru = language == Language::Russian;
    struct Why {
        LeftOutReason reason;
        const char16_t *russian, *ukrainian;
    };
    // This table fixes the order of the reasons inside the brackets, and a reason with no rows is
    // omitted; LeftOutReason::None has no entry, so it never appears. For example, one reversed
    // period and one missing end give a total of 2 and two phrases with a count of 1 each.
    static const Why reasons[] = {
        {LeftOutReason::IncompleteDate, u"неполная дата", u"неповна дата"},
        {LeftOutReason::UnreadableDate, u"дата не в виде ДД.ММ.ГГГГ",
         u"дата не у вигляді ДД.ММ.РРРР"},
        {LeftOutReason::NonexistentDate, u"даты нет в календаре", u"дати немає в календарі"},
        {LeftOutReason::ReversedPeriod, u"конец раньше начала", u"кінець раніше за початок"},
        {LeftOutReason::NoStartDate, u"нет даты начала", u"немає дати початку"},
        {LeftOutReason::NoEndDate, u"нет даты окончания", u"немає дати кінця"},
    };
    QStringList parts;
    for (const Why& w : reasons)
        if (rows.count(w.reason) > 0)
            parts << QString::fromUtf16(ru ? w.russian : w.ukrainian) + QStringLiteral(" — ") +
                         QString::number(rows.count(w.reason));
    return (ru ? QStringLiteral("Не учтено строк: %1 (%2)")
               : QStringLiteral("Не враховано рядків: %1 (%2)"))
        .arg(rows.total())
        .arg(parts.join(QStringLiteral("; ")));
}

QString joinedText(const std::vector<JoinedPeriods>& joined, Language language) {
    const bool ru = language == Language::Russian;
    QStringList lines;
    for (const JoinedPeriods& j : joined) {
        QStringList numbers;
        // Rows are held zero-based and shown one-based: rows {1, 2} print as "2, 3".
        for (int row : j.rows)
            numbers << QString::number(row + 1);
        lines << (ru ? QStringLiteral("Объединены периоды строк %1 (с %2 по %3)")
                     : QStringLiteral("Об'єднано періоди рядків %1 (з %2 по %3)"))
                     .arg(numbers.join(QStringLiteral(", ")), wording::dateText(j.first),
                          wording::dateText(j.last));
    }
    // One line per joined group; an empty vector gives an empty string.
    return lines.join(u'\n');
}

} // namespace kavelta
