/*
 * Turns the clerk's typed as-of date and list of steps into values, or into the reason they are
 * refused. It also turns step dates and totals into the short texts the window shows. Each refusal
 * text ends with what is used instead: the date shown, or the steps still in force. The step list
 * is expected to be ascending, as readStepList returns it. nextStepLine uses nearestStepAhead and
 * stepReached to pick the single step it names.
 */
#include "servicedatestext.h"

#include "wording.h"

#include <QRegularExpression>

#include <algorithm>

namespace kavelta {

namespace {

bool russian(Language language) {
    return language == Language::Russian;
}

QString quoted(QStringView text) {
    return u'«' + text.toString() + u'»';
}

QString totalWord(StepTotal total, Language language) {
    const bool ru = russian(language);
    if (total == StepTotal::Calendar)
        return ru ? QStringLiteral("календарный") : QStringLiteral("календарний");
    return ru ? QStringLiteral("льготный") : QStringLiteral("пільговий");
}

} // namespace

QDate firstAsOfDate() {
    return QDate(1900, 1, 1);
}

QDate lastAsOfDate() {
    return lastStepDate();
}

std::optional<QDate> readAsOfDate(QStringView text) {
    // Exactly two, two and four digits are needed: "1.2.2024" and "01.02.24" do not match. An
    // impossible date such as 31.02.2024 matches here but gives an invalid QDate below.
    static const QRegularExpression form(QStringLiteral("^(\\d\\d)\\.(\\d\\d)\\.(\\d\\d\\d\\d)$"));
    const QRegularExpressionMatch m = form.match(text.trimmed().toString());
    if (!m.hasMatch()) return std::nullopt;
    const QDate date(m.capturedView(3).toInt(), m.capturedView(2).toInt(),
                     m.capturedView(1).toInt());
    // The range runs from 01.01.1900 to lastStepDate(), 31.12.2199, so a step date can never lie
    // beyond the latest as-of date.
    if (!date.isValid() || date < firstAsOfDate() || date > lastAsOfDate()) return std::nullopt;
    return date;
}

QString asOfDateProblem(QStringView text, const QDate& shown, Language language) {
    const bool ru = russian(language);
    const QString trimmed = text.trimmed().toString();
    QString why;
    if (trimmed.isEmpty()) {
        why = ru ? QStringLiteral("Введите дату: дд.мм.гггг")
                 : QStringLiteral("Введіть дату: дд.мм.рррр");
    } else {
        // A text that Qt reads as a real dd.MM.yyyy date is reported as out of range. Any other
        // non-empty text, such as "31.02.2024" or "5.3.2024", is reported as no such date.
        const QDate date = QDate::fromString(trimmed, QStringLiteral("dd.MM.yyyy"));
        if (date.isValid())
            why = (ru ? QStringLiteral("Дата %1 вне пределов %2–%3")
                      : QStringLiteral("Дата %1 поза межами %2–%3"))
                      .arg(quoted(trimmed), wording::dateText(firstAsOfDate()),
                           wording::dateText(lastAsOfDate()));
        else
            why = (ru ? QStringLiteral("Нет такой даты: %1 (нужно дд.мм.гггг)")
                      : QStringLiteral("Немає такої дати: %1 (потрібно дд.мм.рррр)"))
                      .arg(quoted(trimmed));
    }
    // The shown date is appended in every case, the empty field included.
    return why + QStringLiteral("; показано на ") + wording::dateText(shown);
}

StepList readStepList(QStringView text) {
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    QList<int> years;
    // "5; 10,15  20" splits into four parts, and runs of separators give no empty parts.
    for (const QString& part : text.toString().split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.toInt(&ok);
        // The first bad part ends the reading and is kept in `part`, so parts after it are never
        // checked.
        if (!ok) return {{}, StepList::Problem::NotANumber, part};
        if (n < 1 || n > kMaxStepYears) return {{}, StepList::Problem::OutOfRange, part};
        // Repeats are dropped, so "10 5 10" becomes 5, 10 after the sort.
        if (!years.contains(n)) years << n;
    }
    if (years.isEmpty()) return {{}, StepList::Problem::Empty, {}};
    std::sort(years.begin(), years.end());
    return {years, StepList::Problem::None, {}};
}

QString stepListText(const QList<int>& years) {
    QStringList parts;
    for (int y : years)
        parts << QString::number(y);
    return parts.join(QStringLiteral(", "));
}

QString stepListProblem(const StepList& read, const QList<int>& inForce, Language language) {
    const bool ru = russian(language);
    QString why;
    switch (read.problem) {
    case StepList::Problem::None:
        // An accepted list has no problem text and no list of steps in force.
        return QString();
    case StepList::Problem::Empty:
        why = ru ? QStringLiteral("Введите рубежи в годах, например 5, 10, 15")
                 : QStringLiteral("Введіть рубежі в роках, наприклад 5, 10, 15");
        break;
    case StepList::Problem::NotANumber:
        why = (ru ? QStringLiteral("%1 — не число лет") : QStringLiteral("%1 — не число років"))
                  .arg(quoted(read.part));
        break;
    case StepList::Problem::OutOfRange:
        why = (ru ? QStringLiteral("%1 — рубеж от 1 до %2 лет")
                  : QStringLiteral("%1 — рубіж від 1 до %2 років"))
                  .arg(quoted(read.part))
                  .arg(kMaxStepYears);
        break;
    }
    return why + (ru ? QStringLiteral("; действуют: ") : QStringLiteral("; діють: ")) +
           stepListText(inForce);
}

QString stepDateText(const std::optional<QDate>& date, const QDate& asOf, Language language) {
    const bool ru = russian(language);
    if (!date) return ru ? QStringLiteral("не наступит") : QStringLiteral("не настане");
    const QString text = wording::dateText(*date);
    // A date still after the as-of date is shown bare; one on or before it is marked as reached.
    if (!stepReached(date, asOf)) return text;
    return text + (ru ? QStringLiteral(" достигнут") : QStringLiteral(" досягнуто"));
}

int nearestStepAhead(std::span<const StepDates> steps, const QDate& asOf) {
    for (size_t i = 0; i < steps.size(); ++i) {
        const StepDates& s = steps[i];
        // A step counts as ahead when either total's date is later than the as-of date. A step
        // whose other total is already reached or never comes can still be chosen.
        if ((s.calendar && *s.calendar > asOf) || (s.preferential && *s.preferential > asOf))
            return int(i);
    }
    return -1;
}

QString asOfLine(const QDate& asOf, const Span& calendar, const Span& preferential,
                 Language language) {
    // Only the opening words are fixed in one language; the total names and spans follow
    // `language`.
    return QStringLiteral("Стаж на %1: %2 — %3; %4 — %5")
        .arg(wording::dateText(asOf), totalWord(StepTotal::Calendar, language),
             wording::spanWords(calendar, language), totalWord(StepTotal::Preferential, language),
             wording::spanWords(preferential, language));
}

QString nextStepLine(std::span<const StepDates> steps, const QDate& asOf, Language language) {
    if (steps.empty()) return QString();
    const bool ru = russian(language);
    int next = nearestStepAhead(steps, asOf);
    // No date ahead: the first step not yet reached names the total that never reaches it.
    for (size_t i = 0; next < 0 && i < steps.size(); ++i)
        if (!stepReached(steps[i].calendar, asOf) || !stepReached(steps[i].preferential, asOf))
            next = int(i);
    // Here no step has a date ahead and every total has a date on or before the as-of date.
    if (next < 0) {
        // With an ascending list the last step is the largest, e.g. 5, 10, 20 gives "до 20 лет".
        const Decimal last(steps.back().years);
        return (ru ? QStringLiteral("Все рубежи стажа достигнуты (до %1)")
                   : QStringLiteral("Усі рубежі стажу досягнуто (до %1)"))
            .arg(wording::counted(last, wording::Unit::Years, language));
    }
    // When no date lies ahead, this is the first step with a missing date, and stepDateText shows
    // that total as never coming.
    const StepDates& s = steps[size_t(next)];
    return QStringLiteral("%1 — %2: %3 — %4; %5 — %6")
        .arg(ru ? QStringLiteral("Ближайший рубеж стажа")
                : QStringLiteral("Найближчий рубіж стажу"),
             wording::counted(Decimal(s.years), wording::Unit::Years, language),
             totalWord(StepTotal::Calendar, language), stepDateText(s.calendar, asOf, language),
             totalWord(StepTotal::Preferential, language),
             stepDateText(s.preferential, asOf, language));
}

} // namespace kavelta
