/*
 * Builds counted phrases and dates for the explanations. form chooses one of three noun forms from
 * the last two digits of a count's text, or the fraction form for non-whole counts. counted joins
 * a number to that form, and spanWords and dayCountWords build on counted. calendarDayWords uses
 * its own calendar-day forms, and dateText writes zero-padded dd.mm.yyyy.
 */
#include "wording.h"

namespace kavelta::wording {

namespace {

// The three agreement forms a counted noun takes.
struct Forms {
    const char16_t* one;  // 1, 21, 31 ...
    const char16_t* few;  // 2-4, 22-24 ... and fractions
    const char16_t* many; // 0, 5-20, 25-30 ...
};

// Indexed by int(Unit), so row order must stay Days, Months, Years as in the enum.
constexpr Forms kRussian[] = {
    {u"день", u"дня", u"дней"},
    {u"месяц", u"месяца", u"месяцев"},
    {u"год", u"года", u"лет"},
};
constexpr Forms kUkrainian[] = {
    {u"день", u"дні", u"днів"},
    {u"місяць", u"місяці", u"місяців"},
    {u"рік", u"роки", u"років"},
};

constexpr Forms kRussianCalendarDays = {u"календарный день", u"календарных дня",
                                        u"календарных дней"};
constexpr Forms kUkrainianCalendarDays = {u"календарний день", u"календарні дні",
                                          u"календарних днів"};

const char16_t* form(const Decimal& count, const Forms& f) {
    // A fractional count such as 1.5 always takes the fraction form.
    if (!count.isWhole()) return f.few;
    // The last two digits decide, read off the number text.
    const QString digits = count.text();
    const int last = digits.back().digitValue();
    const int tens = digits.size() > 1 ? digits[digits.size() - 2].digitValue() : 0;
    // 11 to 19 end in the many form whatever the last digit: 112 has tens 1 and gives "дней",
    // while 21 has tens 2 and last 1 and gives "день".
    if (tens == 1) return f.many;
    if (last == 1) return f.one;
    if (last >= 2 && last <= 4) return f.few;
    return f.many;
}

} // namespace

QString counted(const Decimal& count, Unit unit, Language language) {
    const Forms& f = (language == Language::Russian ? kRussian : kUkrainian)[int(unit)];
    return count.text() + u' ' + QString::fromUtf16(form(count, f));
}

QString spanWords(const Span& span, Language language) {
    QString out;
    const auto part = [&](const Decimal& value, Unit unit) {
        if (value.isZero()) return;
        if (!out.isEmpty()) out.append(u' ');
        out.append(counted(value, unit, language));
    };
    part(span.years, Unit::Years);
    part(span.months, Unit::Months);
    part(span.days, Unit::Days);
    // A span with every part zero still reads as a count, "0 дней" or "0 днів".
    return out.isEmpty() ? counted(0, Unit::Days, language) : out;
}

QString dayCountWords(const Decimal& days, Language language) {
    const QString count = counted(days, Unit::Days, language);
    // Below 30 days no split is added; from 30 on the same count is followed by its years, months
    // and days in brackets.
    if (days < 30) return count;
    return count + QStringLiteral(" (") + spanWords(SpanFromDays(days), language) + u')';
}

QString calendarDayWords(int days, Language language) {
    const Forms& f = language == Language::Russian ? kRussianCalendarDays : kUkrainianCalendarDays;
    // 462 has tens 6 and last 2, so the few form gives "462 календарных дня".
    return QString::number(days) + u' ' + QString::fromUtf16(form(Decimal(days), f));
}

QString dateText(const QDate& date) {
    // Day and month are padded to two digits and the year to four, giving "01.12.2000".
    return QStringLiteral("%1.%2.%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

} // namespace kavelta::wording
