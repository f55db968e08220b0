// The sentences of the working, one per recorded step, in Russian and Ukrainian.
#include "monthrule.h"
#include "working.h"

namespace kavelta {

namespace {

using Step = WorkingStep;

// A Decimal written as the grid writes numbers.
QString n(const Decimal& value) {
    return value.text();
}

// " − 1 (занят днями)": a borrow shows only when it was taken.
QString borrowTerm(const Decimal& borrow, const char16_t* why) {
    // The term vanishes at zero, so a difference with no borrow reads "Месяцы: 5 − 3 = 2." and not
    // "5 − 3 − 0".
    return borrow.isZero() ? QString()
                           : QStringLiteral(" − ") + n(borrow) + QString::fromUtf16(why);
}

// " + 2 (перенос из дней)": a carry shows only when there was one.
QString carryTerm(const Decimal& carry, const char16_t* why) {
    // Same rule as borrowTerm: a zero carry leaves no "+ 0" in the sentence.
    return carry.isZero() ? QString() : QStringLiteral(" + ") + n(carry) + QString::fromUtf16(why);
}

// Turns one recorded entry into its sentence, reading operands by position in the storage order
// given for each WorkingStep; ru chooses the Russian text, otherwise the Ukrainian.
QString line(const WorkingEntry& e, bool ru) {
    const auto& v = e.values;
    const auto pick = [ru](const char16_t* russian, const char16_t* ukrainian) {
        return QString::fromUtf16(ru ? russian : ukrainian);
    };
    switch (e.step) {
    case Step::StartNotUsable:
        return pick(u"Дата начала не из 10 знаков (набрано %1): строка не считается.",
                    u"Дата початку не з 10 знаків (набрано %1): рядок не рахується.")
            .arg(n(v[0]));
    case Step::EndNotUsable:
        return pick(u"Дата окончания не из 10 знаков (набрано %1): строка не считается.",
                    u"Дата кінця не з 10 знаків (набрано %1): рядок не рахується.")
            .arg(n(v[0]));
    // The six operands are stored as d1, m1, y1, d2, m2, y2, matching %1 to %6 in order.
    case Step::DatesRead:
        return pick(u"Начало: день %1, месяц %2, год %3; окончание: день %4, месяц %5, год %6. "
                    u"Месяц считается за 30 дней, год — за 360.",
                    u"Початок: день %1, місяць %2, рік %3; кінець: день %4, місяць %5, рік %6. "
                    u"Місяць рахується за 30 днів, рік — за 360.")
            .arg(n(v[0]), n(v[1]), n(v[2]), n(v[3]), n(v[4]), n(v[5]));
    // This step carries no operands.
    case Step::CoefficientEmpty:
        return pick(u"Коэффициент не указан: берётся 1.", u"Коефіцієнт не вказано: береться 1.");
    case Step::CoefficientWhole:
        return pick(u"Коэффициент %1 целый: дни, месяцы и годы умножаются на него по отдельности.",
                    u"Коефіцієнт %1 цілий: дні, місяці й роки множаться на нього окремо.")
            .arg(n(v[0]));
    case Step::CoefficientOnePlace:
        return pick(u"Коэффициент %1 с одним знаком после точки: дни, месяцы и годы умножаются "
                    u"по отдельности; десятая месяца идёт за 3 дня, десятая года — за 1.2 месяца.",
                    u"Коефіцієнт %1 з одним знаком після крапки: дні, місяці й роки множаться "
                    u"окремо; десята частка місяця йде за 3 дні, десята частка року — за 1.2 "
                    u"місяця.")
            .arg(n(v[0]));
    case Step::CoefficientGeneral:
        return pick(u"Коэффициент %1 дробный: на него умножается весь период, взятый в днях.",
                    u"Коефіцієнт %1 дробовий: на нього множиться весь період, узятий у днях.")
            .arg(n(v[0]));
    case Step::DayDifference:
        return pick(u"Дни: %1 − %2 = %3.", u"Дні: %1 − %2 = %3.").arg(n(v[0]), n(v[1]), n(v[2]));
    case Step::DayBorrow:
        return pick(u"Дней меньше нуля: %1 + 30 = %2, занят 1 месяц.",
                    u"Днів менше нуля: %1 + 30 = %2, позичено 1 місяць.")
            .arg(n(v[0]), n(v[1]));
    case Step::ExtraDay:
        return pick(u"День увольнения засчитывается: %1 + 1 = %2.",
                    u"День звільнення зараховується: %1 + 1 = %2.")
            .arg(n(v[0]), n(v[1]));
    // Both kinds store K, days, product, but the sentence puts days first, hence v[1] before v[0]:
    // K 1.5 and 20 days read "20 × 1.5 = 30".
    case Step::DaysWeighted:
    case Step::GeneralWeighted:
        return pick(u"Дни × коэффициент: %1 × %2 = %3.", u"Дні × коефіцієнт: %1 × %2 = %3.")
            .arg(n(v[1]), n(v[0]), n(v[2]));
    // As above, with v[3] the whole part kept from the product.
    case Step::DaysWeightedWhole:
        return pick(u"Дни × коэффициент: %1 × %2 = %3, берётся целая часть %4.",
                    u"Дні × коефіцієнт: %1 × %2 = %3, береться ціла частина %4.")
            .arg(n(v[1]), n(v[0]), n(v[2]), n(v[3]));
    case Step::DayCarry:
        return pick(u"Перенос: из %1 дн. %2 мес. переходит в месяцы, остаётся %3 дн.",
                    u"Перенесення: з %1 дн. %2 міс. переходить у місяці, лишається %3 дн.")
            .arg(n(v[0]), n(v[1]), n(v[2]));
    case Step::MonthDifference:
        // Borrow and carry each appear only when nonzero: m2 5, m1 3, borrow 1, carry 0, result 1
        // reads "Месяцы: 5 − 3 − 1 (занят днями) = 1."
        return pick(u"Месяцы: %1 − %2%3%4 = %5.", u"Місяці: %1 − %2%3%4 = %5.")
            .arg(n(v[0]), n(v[1]), borrowTerm(v[2], ru ? u" (занят днями)" : u" (позичено днями)"),
                 carryTerm(v[3], ru ? u" (перенос из дней)" : u" (перенесено з днів)"), n(v[4]));
    case Step::MonthBorrow:
        return pick(u"Месяцев меньше нуля: %1 + 12 = %2, занят 1 год.",
                    u"Місяців менше нуля: %1 + 12 = %2, позичено 1 рік.")
            .arg(n(v[0]), n(v[1]));
    // Months print before K, then the carry term, then the result from v[3].
    case Step::MonthsWeighted:
        return pick(u"Месяцы × коэффициент: %1 × %2%3 = %4.",
                    u"Місяці × коефіцієнт: %1 × %2%3 = %4.")
            .arg(n(v[1]), n(v[0]),
                 carryTerm(v[2], ru ? u" (перенос из дней)" : u" (перенесено з днів)"), n(v[3]));
    // QString::arg with several arguments fills markers by number, not by place in the sentence,
    // so %4 (days added) can come before %3 (whole months) while arguments stay in storage order.
    case Step::MonthTenthsToDays:
        return pick(u"Дробные месяцы %1: %2 десятых × 3 = %4 дн. в дни; месяцы %3, дни %5.",
                    u"Дробові місяці %1: %2 десятих × 3 = %4 дн. у дні; місяці %3, дні %5.")
            .arg(n(v[0]), n(v[1]), n(v[2]), n(v[3]), n(v[4]));
    case Step::MonthCarryAdded:
        return pick(u"Перенос из дней добавляется без коэффициента: + %1 = %2 мес.",
                    u"Перенесення з днів додається без коефіцієнта: + %1 = %2 міс.")
            .arg(n(v[0]), n(v[1]));
    case Step::DaysOverflow:
        return pick(u"Дней %1, не меньше 30: остаётся %2, месяцев становится %3.",
                    u"Днів %1, не менше 30: лишається %2, місяців стає %3.")
            .arg(n(v[0]), n(v[1]), n(v[2]));
    case Step::MonthCarry:
        return pick(u"Перенос: из %1 мес. %2 г. переходит в годы, остаётся %3 мес.",
                    u"Перенесення: з %1 міс. %2 р. переходить у роки, лишається %3 міс.")
            .arg(n(v[0]), n(v[1]), n(v[2]));
    case Step::YearDifference:
        return pick(u"Годы: %1 − %2%3%4 = %5.", u"Роки: %1 − %2%3%4 = %5.")
            .arg(n(v[0]), n(v[1]),
                 borrowTerm(v[2], ru ? u" (занят месяцами)" : u" (позичено місяцями)"),
                 carryTerm(v[3], ru ? u" (перенос из месяцев)" : u" (перенесено з місяців)"),
                 n(v[4]));
    // Stored as K, y2, y1, borrow, carry, result; the years come first in the sentence and K
    // follows the bracket. The borrow term has an empty reason here.
    case Step::YearsWeighted:
        return pick(u"Годы × коэффициент: (%1 − %2%3) × %4%5 = %6.",
                    u"Роки × коефіцієнт: (%1 − %2%3) × %4%5 = %6.")
            .arg(n(v[1]), n(v[2]), borrowTerm(v[3], u""), n(v[0]),
                 carryTerm(v[4], ru ? u" (перенос из месяцев)" : u" (перенесено з місяців)"),
                 n(v[5]));
    case Step::YearTenthsToMonths:
        // Like MonthTenthsToDays: markers filled by number, so months added (%4) appear before
        // whole years (%3).
        return pick(u"Дробные годы %1: %2 десятых × 1.2 = %4 мес. в месяцы; годы %3, месяцы %5.",
                    u"Дробові роки %1: %2 десятих × 1.2 = %4 міс. у місяці; роки %3, місяці %5.")
            .arg(n(v[0]), n(v[1]), n(v[2]), n(v[3]), n(v[4]));
    case Step::MonthsOverflow:
        return pick(u"Месяцев %1, не меньше 12: остаётся %2, лет становится %3.",
                    u"Місяців %1, не менше 12: лишається %2, років стає %3.")
            .arg(n(v[0]), n(v[1]), n(v[2]));
    case Step::GeneralDayCount:
        return pick(u"Период в днях: 360 × %1 + 30 × %2 + %3 = %4.",
                    u"Період у днях: 360 × %1 + 30 × %2 + %3 = %4.")
            .arg(n(v[0]), n(v[1]), n(v[2]), n(v[3]));
    // The tenths digit (%2) is shown after the rounded result (%3); the arguments still go in
    // storage order.
    case Step::GeneralRounded:
        return pick(u"Округление до целых дней: %1 → %3 (десятых %2, от 5 — вверх).",
                    u"Округлення до цілих днів: %1 → %3 (десятих %2, від 5 — угору).")
            .arg(n(v[0]), n(v[1]), n(v[2]));
    case Step::SplitDays:
        return pick(u"Раскладка: %1 дн. = %2 г. %3 мес. %4 дн.",
                    u"Розкладання: %1 дн. = %2 р. %3 міс. %4 дн.")
            .arg(n(v[0]), n(v[1]), n(v[2]), n(v[3]));
    case Step::StudyCapApplied:
        return pick(u"Учёба (коэффициент 0.5): %1 дн. больше 900, засчитывается 2 года 6 месяцев.",
                    u"Навчання (коефіцієнт 0.5): %1 дн. більше 900, зараховується 2 роки 6 "
                    u"місяців.")
            .arg(n(v[0]));
    case Step::StudyCapNotReached:
        return pick(u"Учёба (коэффициент 0.5): %1 дн. не больше 900, ограничение не нужно.",
                    u"Навчання (коефіцієнт 0.5): %1 дн. не більше 900, обмеження не потрібне.")
            .arg(n(v[0]));
    case Step::StudyCapOff:
        return pick(u"Ограничение учёбы двумя с половиной годами выключено.",
                    u"Обмеження навчання двома з половиною роками вимкнено.");
    case Step::StudyRowCalendar:
        return pick(u"Силовые структуры, коэффициент «0.5»: календарный стаж показан равным "
                    u"льготному.",
                    u"Силові структури, коефіцієнт «0.5»: календарний стаж показано рівним "
                    u"пільговому.");
    // Steps of the calendar method are worded by monthRuleLine; the bool is turned back into a
    // Language for it.
    case Step::CalendarDays:
    case Step::DismissalDayNotCounted:
    case Step::NoDaysCounted:
    case Step::PartialMonth:
    case Step::WholeMonths:
    case Step::MonthRuleSum:
    case Step::CoefficientCalendar:
    case Step::RowNotCounted:
        return monthRuleLine(e, ru ? Language::Russian : Language::Ukrainian);
    case Step::NegativeYears:
        return pick(u"Годы меньше нуля (%1): окончание раньше начала, программа сообщает об "
                    u"ошибке периода.",
                    u"Роки менше нуля (%1): кінець раніше за початок, програма повідомляє про "
                    u"помилку періоду.")
            .arg(n(v[0]));
    case Step::Result:
        // The three stored values are formatted as a span the same way the grid's length fields
        // are.
        return pick(u"Итог: %1.", u"Підсумок: %1.").arg(RowSpanText({v[0], v[1], v[2]}));
    }
    // Reached only for a step outside the listed enumerators.
    return {};
}

} // namespace

QStringList workingLines(const WorkingLog& log, Language language) {
    QStringList lines;
    // Exactly one line per entry, in the order the steps were recorded.
    lines.reserve(qsizetype(log.entries().size()));
    for (const WorkingEntry& e : log.entries())
        lines.append(line(e, language == Language::Russian));
    return lines;
}

} // namespace kavelta
