/*
 * Turns the record's timeline picture into Russian or Ukrainian text. Fixed legend and menu words
 * come from a table looked up by enum value, while the open-period label, gap lengths and tooltips
 * are assembled from dates written by wording's dateText. Every public function takes the language
 * and chooses between two UTF-16 literals through pick, which gives the Russian text for Russian
 * and the Ukrainian text for any other language.
 */
#include "timelinetext.h"

#include "wording.h"

namespace kavelta {

namespace {

using wording::dateText;

// One table row: an enum value paired with its two translations.
struct Words {
    TimelineWord word;
    const char16_t* russian;
    const char16_t* ukrainian;
};

// clang-format off
constexpr Words kWords[] = {
    {TimelineWord::RateOne, u"коэф. 1", u"коеф. 1"},
    {TimelineWord::RateAbove, u"коэф. > 1", u"коеф. > 1"},
    {TimelineWord::RateBelow, u"коэф. < 1", u"коеф. < 1"},
    {TimelineWord::Overlap, u"пересечение", u"перетин"},
    {TimelineWord::Gap, u"перерыв", u"перерва"},
    {TimelineWord::Undrawn, u"Не показаны на рисунке:", u"Не показані на рисунку:"},
    {TimelineWord::NoPeriods, u"Нет периодов с датами", u"Немає періодів із датами"},
    {TimelineWord::SavePicture, u"Сохранить рисунок…", u"Зберегти рисунок…"},
};
// clang-format on

QString pick(Language language, const char16_t* russian, const char16_t* ukrainian) {
    // Any language other than Russian falls to the Ukrainian literal.
    return QString::fromUtf16(language == Language::Russian ? russian : ukrainian);
}

// "01.02.1995 – 31.12.2000", one day alone as its date.
QString days(const DaySpan& span) {
    // A one-day span shows a single date, so a period from 05.03.2001 to 05.03.2001 reads
    // "05.03.2001" and not "05.03.2001 – 05.03.2001".
    if (span.from == span.to) return dateText(span.from);
    return dateText(span.from) + QStringLiteral(" – ") + dateText(span.to);
}

// Keeps a label such as "Календарный: " from ending in nothing when the grid field is blank.
QString orDash(const QString& text) {
    return text.isEmpty() ? QStringLiteral("—") : text;
}

} // namespace

// Linear search of the table; a word without a row gives an empty string.
QString timelineWord(TimelineWord word, Language language) {
    for (const Words& w : kWords)
        if (w.word == word) return pick(language, w.russian, w.ukrainian);
    return {};
}

QString openToText(const QDate& asOf, Language language) {
    return pick(language, u"открыт по ", u"відкритий по ") + dateText(asOf);
}

QString shortLengthText(int days, Language language) {
    // Each nonzero part of the split is written with its own abbreviation.
    const Span s = SpanFromDays(days);
    QStringList parts;
    if (!s.years.isZero()) parts << s.years.text() + pick(language, u" г.", u" р.");
    if (!s.months.isZero()) parts << s.months.text() + pick(language, u" мес.", u" міс.");
    // The days part is forced when years and months are both zero, so 0 days still gives "0 дн.";
    // the "дн." abbreviation is shared by both languages.
    if (!s.days.isZero() || parts.isEmpty()) parts << s.days.text() + QStringLiteral(" дн.");
    return parts.join(u' ');
}

QString barTip(const TimelineBand& band, const RowTexts& row, Language language) {
    // Rows are counted from 0 here and shown from 1, so band.row 2 prints "Строка 3".
    QStringList lines{pick(language, u"Строка ", u"Рядок ") + QString::number(band.row + 1)};
    // An open band shows only its start and a "no end given" remark; band.end is not used on this
    // path.
    if (band.openEnd)
        lines << pick(language, u"с ", u"з ") + dateText(band.start) +
                     pick(language, u", окончание не указано", u", кінець не вказано");
    else
        lines << days({band.start, band.end});
    // The coefficient line appears only when one was typed, as typed.
    if (!row.coefficient.isEmpty())
        lines << pick(language, u"Коэффициент: ", u"Коефіцієнт: ") + row.coefficient;
    lines << pick(language, u"Календарный: ", u"Календарний: ") + orDash(row.calendar);
    lines << pick(language, u"Льготный: ", u"Пільговий: ") + orDash(row.preferential);
    return lines.join(u'\n');
}

// Both row indices are shown from 1; the second line is the dates, then the short length of
// gap.days.
QString gapTip(const TimelineGap& gap, Language language) {
    return pick(language, u"Перерыв между строками ", u"Перерва між рядками ") +
           QString::number(gap.before + 1) + pick(language, u" и ", u" і ") +
           QString::number(gap.after + 1) + u'\n' + days(gap.span) + QStringLiteral(", ") +
           shortLengthText(gap.days, language);
}

} // namespace kavelta
