/*
 * Turns summary lines into table cells. kHeadings is indexed by the SummaryColumn value, so its
 * entries must follow the enum's order. cellText gives any cell as text. summarySheet builds the
 * header and every row from the same loop over kSummaryColumns so that they line up. In the
 * Spreadsheet layout each length column is followed by numeric years, months and days columns, and
 * step and count cells become numbers or dates.
 */
#include "summarytable.h"

#include "summarytexts.h"

namespace kavelta::summary {

namespace {

struct Heading {
    const char16_t* russian;
    const char16_t* ukrainian;
};

// clang-format off
constexpr Heading kHeadings[] = {
    {u"Файл",                u"Файл"},
    {u"Ф.И.О.",              u"П.І.Б."},
    {u"Календарная",         u"Календарна"},
    {u"Льготная",            u"Пільгова"},
    {u"Чистая льготная",     u"Чиста пільгова"},
    {u"Календарная на дату", u"Календарна на дату"},
    {u"Льготная на дату",    u"Пільгова на дату"},
    {u"Ступень, лет",        u"Ступінь, років"},
    {u"Дата ступени",        u"Дата ступеня"},
    {u"Ошибок",              u"Помилок"},
    {u"Замечаний",           u"Зауважень"},
    {u"Ошибка чтения",       u"Помилка читання"},
};
// Years, months, days: the same order in which summarySheet adds the numeric cells.
constexpr Heading kLengthParts[] = {
    {u"лет", u"років"}, {u"мес.", u"міс."}, {u"дн.", u"дн."},
};
// clang-format on

QString text(const Heading& h, Language language) {
    // Any language other than Russian gets the Ukrainian text.
    return QString::fromUtf16(language == Language::Russian ? h.russian : h.ukrainian);
}

QString dateText(const QDate& date) {
    // For example 31.08.2010.
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

files::SheetCell textCell(const QString& text) {
    // Empty text gives an empty cell rather than an empty text cell.
    return text.isEmpty() ? files::SheetCell() : files::SheetCell::ofText(text);
}

} // namespace

QString columnHeading(SummaryColumn column, Language language) {
    return text(kHeadings[size_t(column)], language);
}

bool isLengthColumn(SummaryColumn column) {
    // This relies on Calendar through AsOfPreferential being consecutive in the enum, which makes
    // five length columns.
    return column >= SummaryColumn::Calendar && column <= SummaryColumn::AsOfPreferential;
}

Span lengthOf(const RecordSummary& r, SummaryColumn column) {
    switch (column) {
    case SummaryColumn::Calendar:
        return r.calendar;
    case SummaryColumn::Preferential:
        return r.preferential;
    case SummaryColumn::Net:
        return r.net;
    case SummaryColumn::AsOfCalendar:
        return r.asOfCalendar;
    case SummaryColumn::AsOfPreferential:
        return r.asOfPreferential;
    default:
        return {};
    }
}

QString cellText(const RecordSummary& r, SummaryColumn column, const SummaryView& view) {
    // The file is shown for every record, read or not.
    if (column == SummaryColumn::File) return r.file;
    // An unreadable record shows text only in Failure; for a readable record Failure falls through
    // to the empty default below.
    if (!r.readable())
        return column == SummaryColumn::Failure ? failureText(*r.failure, view.language)
                                                : QString();
    if (isLengthColumn(column)) return lengthText(lengthOf(r, column));
    switch (column) {
    case SummaryColumn::Name:
        return r.name;
    case SummaryColumn::StepYears:
    case SummaryColumn::StepDate: {
        // Both step cells work out the next step from the view. With no next step both are empty;
        // a step that never comes shows its years and the never word.
        const std::optional<NextStep> next = r.nextStep(view.asOf, view.by);
        if (!next) return QString();
        if (column == SummaryColumn::StepYears) return QString::number(next->years);
        return next->date ? dateText(*next->date) : neverText(view.language);
    }
    case SummaryColumn::Errors:
        return QString::number(r.errors);
    case SummaryColumn::Notices:
        return QString::number(r.notices);
    default:
        return QString();
    }
}

files::Sheet summarySheet(const std::vector<RecordSummary>& records, const SummaryView& view,
                          SheetLayout layout, const QString& title) {
    const bool numbers = layout == SheetLayout::Spreadsheet;
    files::Sheet sheet;
    sheet.name =
        view.language == Language::Russian ? QStringLiteral("Сводка") : QStringLiteral("Зведення");
    sheet.title = title;
    for (SummaryColumn column : kSummaryColumns) {
        // Each length column gets four headings in Spreadsheet layout, e.g. "Календарная",
        // "Календарная, лет", "Календарная, мес.", "Календарная, дн.".
        sheet.header << columnHeading(column, view.language);
        if (numbers && isLengthColumn(column))
            for (const Heading& part : kLengthParts)
                sheet.header << columnHeading(column, view.language) + QStringLiteral(", ") +
                                    text(part, view.language);
    }
    for (const RecordSummary& r : records) {
        files::SheetRow row;
        for (SummaryColumn column : kSummaryColumns) {
            const QString cell = cellText(r, column, view);
            if (!numbers) {
                row.cells << textCell(cell);
                continue;
            }
            const std::optional<NextStep> next =
                r.readable() ? r.nextStep(view.asOf, view.by) : std::nullopt;
            if (isLengthColumn(column) && r.readable()) {
                const Span span = lengthOf(r, column);
                // One text cell and three numbers give four cells, matching the four headings.
                row.cells << textCell(cell) << files::SheetCell::ofNumber(span.years.toDouble())
                          << files::SheetCell::ofNumber(span.months.toDouble())
                          << files::SheetCell::ofNumber(span.days.toDouble());
            } else if (isLengthColumn(column)) {
                // An unreadable record still fills four empty cells so that the later columns do
                // not shift.
                row.cells << files::SheetCell() << files::SheetCell() << files::SheetCell()
                          << files::SheetCell();
            } else if (column == SummaryColumn::StepYears && next) {
                row.cells << files::SheetCell::ofNumber(next->years);
            } else if (column == SummaryColumn::StepDate && next && next->date) {
                row.cells << files::SheetCell::ofDate(*next->date);
            } else if ((column == SummaryColumn::Errors || column == SummaryColumn::Notices) &&
                       r.readable()) {
                row.cells << files::SheetCell::ofNumber(
                    column == SummaryColumn::Errors ? r.errors : r.notices);
            } else {
                // What remains here are the file, name and failure cells, plus the empty ones.
                row.cells << textCell(cell);
            }
        }
        sheet.rows << row;
    }
    return sheet;
}

} // namespace kavelta::summary
