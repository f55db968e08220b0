// The findings of the record check as sentences for the clerk, in Russian and Ukrainian.
#include "recordcheck.h"
#include "wording.h"

namespace kavelta {

namespace {

using wording::dateText;

// Rows as the clerk sees them, numbered from 1.
QString rowNumber(int row) {
    // Finding rows are counted from 0.
    return QString::number(row + 1);
}

// "с 01.12.2000 по 31.12.2000", or one day alone.
QString stretch(const QDate& from, const QDate& to, bool ru) {
    // A stretch of one day is shown as that date alone.
    if (from == to) return dateText(from);
    return (ru ? QStringLiteral("с %1 по %2") : QStringLiteral("з %1 по %2"))
        .arg(dateText(from), dateText(to));
}

// This is the genitive word that follows «дата» in the messages. Any field other than Start is
// named as the end.
QString fieldName(DateField field, bool ru) {
    if (field == DateField::Start) return ru ? QStringLiteral("начала") : QStringLiteral("початку");
    return ru ? QStringLiteral("окончания") : QStringLiteral("кінця");
}

// Why a date of plain digits is not in the calendar.
QString whyNotADate(const DateTriple& d, bool ru) {
    // The parts go through double to int. Month, year and day are checked in that order, and only
    // when all three are in range is the month's length reported, so 31.04.2001 gives «в 04.2001
    // только 30 дней».
    const int day = int(d.day.toDouble()), month = int(d.month.toDouble());
    const int year = int(d.year.toDouble());
    if (month < 1 || month > 12)
        return (ru ? QStringLiteral("месяца %1 не бывает") : QStringLiteral("місяця %1 не буває"))
            .arg(month);
    if (year < 1)
        return ru ? QStringLiteral("года 0 не бывает") : QStringLiteral("року 0 не буває");
    if (day < 1) return ru ? QStringLiteral("дня 0 не бывает") : QStringLiteral("дня 0 не буває");
    const int length = QDate(year, month, 1).daysInMonth();
    // The month is padded to two digits and the year to four, so month 4 of year 2001 reads
    // 04.2001.
    const QString monthYear = QStringLiteral("%1.%2")
                                  .arg(month, 2, 10, QLatin1Char('0'))
                                  .arg(year, 4, 10, QLatin1Char('0'));
    return (ru ? QStringLiteral("в %1 только %2 дней") : QStringLiteral("у %1 лише %2 днів"))
        .arg(monthYear)
        .arg(length);
}

// The first row is always named. The second is named only when rows[1] is 0 or more and is
// otherwise empty. The bool picks both the literal texts and the Language passed to the wording
// helpers.
QString sentence(const Finding& f, bool ru) {
    const QString a = rowNumber(f.rows[0]);
    const QString b = f.rows[1] >= 0 ? rowNumber(f.rows[1]) : QString();
    const Language language = ru ? Language::Russian : Language::Ukrainian;
    const QString field = fieldName(f.field, ru);
    switch (f.kind) {
    // The calendar's days first; the program's count where its 30-day months make it differ.
    case FindingKind::Overlap: {
        const QString calendar = wording::calendarDayWords(f.calendarDays, language);
        // When the two counts agree, only the calendar days are shown. Otherwise the program's own
        // count is appended as a second clause.
        if (f.calendarDays == f.days)
            return (ru ? QStringLiteral("Строки %1 и %2 пересекаются: %3, %4 — посчитаны дважды.")
                       : QStringLiteral("Рядки %1 і %2 перетинаються: %3, %4 — пораховано двічі."))
                .arg(a, b, stretch(f.from, f.to, ru), calendar);
        return (ru ? QStringLiteral("Строки %1 и %2 пересекаются: %3, %4; в расчёте дважды "
                                    "посчитано %5.")
                   : QStringLiteral("Рядки %1 і %2 перетинаються: %3, %4; у розрахунку двічі "
                                    "пораховано %5."))
            .arg(a, b, stretch(f.from, f.to, ru), calendar,
                 wording::dayCountWords(f.days, language));
    }
    case FindingKind::Gap: {
        const QString calendar = wording::calendarDayWords(f.calendarDays, language);
        // A gap uses the same agreement test: equal counts give the short sentence.
        if (f.calendarDays == f.days)
            return (ru ? QStringLiteral("Между строками %1 и %2 перерыв: %3, %4.")
                       : QStringLiteral("Між рядками %1 і %2 перерва: %3, %4."))
                .arg(a, b, stretch(f.from, f.to, ru), calendar);
        return (ru ? QStringLiteral("Между строками %1 и %2 перерыв: %3, %4; в расчёте %5.")
                   : QStringLiteral("Між рядками %1 і %2 перерва: %3, %4; у розрахунку %5."))
            .arg(a, b, stretch(f.from, f.to, ru), calendar,
                 wording::dayCountWords(f.days, language));
    }
    case FindingKind::OutOfOrder:
        // The later row b comes first in the sentence. f.to holds the date b starts on, and f.from
        // holds a's start.
        return (ru ? QStringLiteral("Строка %1 начинается (%2) раньше строки %3 (%4): периоды не "
                                    "по порядку дат.")
                   : QStringLiteral("Рядок %1 починається (%2) раніше за рядок %3 (%4): періоди "
                                    "не за порядком дат."))
            .arg(b, dateText(f.to), a, dateText(f.from));
    case FindingKind::IncompleteDate:
        // f.text is the date as typed, quoted as it stands; the field word says which of the row's
        // two dates it is.
        return (ru ? QStringLiteral("Строка %1: дата %2 «%3» неполная, нужно ДД.ММ.ГГГГ; строка "
                                    "не считается.")
                   : QStringLiteral("Рядок %1: дата %2 «%3» неповна, потрібно ДД.ММ.РРРР; рядок "
                                    "не рахується."))
            .arg(a, field, f.text);
    case FindingKind::TwoDigitYear:
        return (ru ? QStringLiteral("Строка %1: в дате %2 «%3» год из двух цифр, нужно "
                                    "ДД.ММ.ГГГГ; строка не считается.")
                   : QStringLiteral("Рядок %1: у даті %2 «%3» рік із двох цифр, потрібно "
                                    "ДД.ММ.РРРР; рядок не рахується."))
            .arg(a, field, f.text);
    case FindingKind::UnreadableDate: {
        // The three read-as parts are shown as Decimal texts. A likely meant date is appended only
        // when f.from holds a valid date.
        QString s = (ru ? QStringLiteral("Строка %1: дата %2 «%3» записана не как ДД.ММ.ГГГГ и "
                                         "читается как день %4, месяц %5, год %6.")
                        : QStringLiteral("Рядок %1: дату %2 «%3» записано не як ДД.ММ.РРРР, її "
                                         "прочитано як день %4, місяць %5, рік %6."))
                        .arg(a, field, f.text, f.readAs.day.text(), f.readAs.month.text(),
                             f.readAs.year.text());
        if (f.from.isValid())
            s += (ru ? QStringLiteral(" Вероятно, имелось в виду %1.")
                     : QStringLiteral(" Мабуть, малося на увазі %1."))
                     .arg(dateText(f.from));
        return s;
    }
    case FindingKind::NonexistentDate:
        // The reason comes from the same read-as parts that UnreadableDate prints.
        return (ru ? QStringLiteral("Строка %1: даты %2 «%3» нет в календаре: %4.")
                   : QStringLiteral("Рядок %1: дати %2 «%3» немає в календарі: %4."))
            .arg(a, field, f.text, whyNotADate(f.readAs, ru));
    case FindingKind::ReversedPeriod:
        // f.to carries the end date and f.from the start date.
        return (ru ? QStringLiteral("Строка %1: окончание %2 раньше начала %3.")
                   : QStringLiteral("Рядок %1: кінець %2 раніше за початок %3."))
            .arg(a, dateText(f.to), dateText(f.from));
    case FindingKind::OpenPeriod:
        // The field names the one date the row has.
        return (ru ? QStringLiteral("Строка %1: указана только дата %2; строка не считается.")
                   : QStringLiteral("Рядок %1: вказано лише дату %2; рядок не рахується."))
            .arg(a, field);
    case FindingKind::CoefficientNotNumber:
        // f.value is the number the row is counted with in place of the typed text.
        return (ru ? QStringLiteral("Строка %1: коэффициент «%2» не число; считается как %3.")
                   : QStringLiteral("Рядок %1: коефіцієнт «%2» — не число; рахується як %3."))
            .arg(a, f.text, f.value.text());
    case FindingKind::CoefficientOutOfRange:
        return (ru ? QStringLiteral("Строка %1: коэффициент %2 вне пределов от 0 до 10.")
                   : QStringLiteral("Рядок %1: коефіцієнт %2 поза межами від 0 до 10."))
            .arg(a, f.value.text());
    case FindingKind::CoefficientInfinite:
        // Such a coefficient is reported as counted as 0.
        return (ru ? QStringLiteral("Строка %1: коэффициент «%2» слишком велик; считается как 0.")
                   : QStringLiteral("Рядок %1: коефіцієнт «%2» завеликий; рахується як 0."))
            .arg(a, f.text);
    }
    // Reached only for a kind that none of the cases above covers.
    return {};
}

} // namespace

// Any language other than Russian gets the Ukrainian text.
QString findingText(const Finding& finding, Language language) {
    return sentence(finding, language == Language::Russian);
}

// As with findingText, every language other than Russian reads Ukrainian.
QString noFindingsText(Language language) {
    return language == Language::Russian ? QStringLiteral("Замечаний нет")
                                         : QStringLiteral("Зауважень немає");
}

} // namespace kavelta
