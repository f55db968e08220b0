// The sentences of the calendar method's working, in Russian and Ukrainian.
#include "countedrows.h"
#include "monthrule.h"

namespace kavelta {

namespace {

using Step = WorkingStep;

// Every number in a sentence goes through Decimal::text, so logged values print as that method
// formats them.
QString n(const Decimal& value) {
    return value.text();
}

// "03.1966"
QString monthText(const Decimal& month, const Decimal& year) {
    // dateText builds on this, so day, month and year always print in the same order with the same
    // padding.
    return paddedPart(month) + u'.' + n(year);
}

// "15.03.1966"
QString dateText(const Decimal& day, const Decimal& month, const Decimal& year) {
    return paddedPart(day) + u'.' + monthText(month, year);
}

// Turns a LeftOutReason from the log into its sentence; three reasons have their own wording and
// the rest share one generic sentence.
QString notCounted(LeftOutReason reason, bool ru) {
    const auto pick = [ru](const char16_t* russian, const char16_t* ukrainian) {
        return QString::fromUtf16(ru ? russian : ukrainian);
    };
    switch (reason) {
    case LeftOutReason::UnreadableDate:
        return pick(u"Дата не в виде дд.мм.гггг: строка не считается.",
                    u"Дата не у вигляді дд.мм.рррр: рядок не рахується.");
    case LeftOutReason::NonexistentDate:
        return pick(u"Такой даты нет в календаре: строка не считается.",
                    u"Такої дати немає в календарі: рядок не рахується.");
    case LeftOutReason::ReversedPeriod:
        return pick(u"Окончание раньше начала: строка не считается.",
                    u"Кінець раніше за початок: рядок не рахується.");
    // These reasons all take the generic "period not entered completely" sentence below; listing
    // them keeps every enumerator named in the switch.
    case LeftOutReason::None:
    case LeftOutReason::IncompleteDate:
    case LeftOutReason::NoStartDate:
    case LeftOutReason::NoEndDate:
        break;
    }
    return pick(u"Период введён не полностью: строка не считается.",
                u"Період введено не повністю: рядок не рахується.");
}

} // namespace

// Each case reads e.values by position, in the order monthrule.cpp logs them: CalendarDays as day,
// month and year of the first and then the last day; PartialMonth as month, year, first day, last
// day and count; WholeMonths as the first month and year, the last month and year, and the count.
QString monthRuleLine(const WorkingEntry& e, Language language) {
    const bool ru = language == Language::Russian;
    const auto pick = [ru](const char16_t* russian, const char16_t* ukrainian) {
        return QString::fromUtf16(ru ? russian : ukrainian);
    };
    const auto& v = e.values;
    switch (e.step) {
    case Step::CalendarDays:
        return pick(u"Считаются дни с %1 по %2 включительно: полные календарные месяцы идут "
                    u"месяцами, дни неполных месяцев — днями; 30 дней составляют месяц, "
                    u"12 месяцев — год.",
                    u"Рахуються дні з %1 по %2 включно: повні календарні місяці йдуть "
                    u"місяцями, дні неповних місяців — днями; 30 днів складають місяць, "
                    u"12 місяців — рік.")
            .arg(dateText(v[0], v[1], v[2]), dateText(v[3], v[4], v[5]));
    case Step::DismissalDayNotCounted:
        return pick(u"День увольнения %1 не засчитывается: период кончается накануне.",
                    u"День звільнення %1 не зараховується: період закінчується напередодні.")
            .arg(dateText(v[0], v[1], v[2]));
    case Step::NoDaysCounted:
        return pick(u"В периоде не остаётся ни одного дня.",
                    u"У періоді не лишається жодного дня.");
    case Step::PartialMonth:
        return pick(u"Неполный месяц %1: с %2 по %3 число, %4 дн.",
                    u"Неповний місяць %1: з %2 по %3 число, %4 дн.")
            .arg(monthText(v[0], v[1]), n(v[2]), n(v[3]), n(v[4]));
    case Step::WholeMonths:
        // A count of exactly one whole month gets the singular sentence, which names only that
        // month.
        if (v[4] == Decimal(1))
            return pick(u"Полный календарный месяц %1: 1 мес.",
                        u"Повний календарний місяць %1: 1 міс.")
                .arg(monthText(v[0], v[1]));
        return pick(u"Полные календарные месяцы с %1 по %2: %3 мес.",
                    u"Повні календарні місяці з %1 по %2: %3 міс.")
            .arg(monthText(v[0], v[1]), monthText(v[2], v[3]), n(v[4]));
    case Step::MonthRuleSum:
        return pick(u"Всего %1 мес. и %2 дн.", u"Разом %1 міс. і %2 дн.").arg(n(v[0]), n(v[1]));
    case Step::CoefficientCalendar:
        return pick(u"Коэффициент %1: длина в днях (30 × месяцы + дни) умножается на него и "
                    u"округляется до целого дня.",
                    u"Коефіцієнт %1: довжина в днях (30 × місяці + дні) множиться на нього й "
                    u"округлюється до цілого дня.")
            .arg(n(v[0]));
    case Step::RowNotCounted:
        // The value is the reason that workCalendarRow logged as an integer; it is held as a
        // Decimal, hence the round trip through double.
        return notCounted(LeftOutReason(int(v[0].toDouble())), ru);
    // Steps not listed here, such as DayCarry, MonthCarry and Result, get an empty string from
    // this function.
    default:
        break;
    }
    return {};
}

} // namespace kavelta
