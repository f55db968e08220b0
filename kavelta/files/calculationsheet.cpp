#include "calculationsheet.h"

#include "copytext.h"
#include "kavelta/calc/daycount.h"
#include "kavelta/calc/wording.h"

#include <QRegularExpression>
#include <cmath>

namespace kavelta::files {

namespace {

// Where the totals' texts stand: under the calendar length, running on to the right.
constexpr int kTotalColumn = 4;

bool filled(const RowTexts& r) {
    for (const QString* s : {&r.start, &r.end, &r.calendar, &r.preferential, &r.note})
        if (!s->trimmed().isEmpty()) return true;
    return false;
}

SheetCell dateCell(const QString& text) {
    const QDate date = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    return date.isValid() ? SheetCell::ofDate(date) : SheetCell::ofText(text);
}

// A number only when the number is written back as the same text: "1.50" or "01" stay texts,
// so that the coefficient read back is the one typed ("0.50" is not the study coefficient).
SheetCell coefficientCell(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok && std::isfinite(value) && QString::number(value, 'g', 15) == text)
        return SheetCell::ofNumber(value);
    return text.isEmpty() ? SheetCell() : SheetCell::ofText(text);
}

// A grid length ("05-03-12", "120-00-00") in words; any other text as it stands.
SheetCell lengthCell(const QString& text, Language language) {
    static const QRegularExpression grid(QStringLiteral(R"(^\d{2,}-\d{2}-\d{2}$)"));
    if (grid.match(text).hasMatch())
        return SheetCell::ofText(wording::spanWords(ReadRowSpan(text), language));
    return text.isEmpty() ? SheetCell() : SheetCell::ofText(text);
}

SheetCell textCell(const QString& text) {
    return text.isEmpty() ? SheetCell() : SheetCell::ofText(text);
}

} // namespace

Sheet calculationSheet(const ReportInput& in, const QString& netTotal) {
    Sheet sheet;
    sheet.name =
        in.language == Language::Russian ? QStringLiteral("Выслуга") : QStringLiteral("Вислуга");
    sheet.title = in.name.simplified();
    sheet.header = calculationHeadings(in.language);
    for (int i = 0; i < kRows; ++i) {
        const RowTexts& r = in.rows[size_t(i)];
        if (!filled(r)) continue;
        sheet.rows.append({{SheetCell::ofNumber(i + 1), dateCell(r.start), dateCell(r.end),
                            coefficientCell(r.coefficient), lengthCell(r.calendar, in.language),
                            lengthCell(r.preferential, in.language), textCell(r.note)}});
    }
    sheet.rows.append(SheetRow{});
    const QStringList labels = calculationTotalLabels(in.language);
    const QString totals[] = {in.calendarTotal, in.preferentialTotal, netTotal};
    for (int k = 0; k < 3; ++k) {
        SheetRow row{{SheetCell::ofText(labels[k])}, true, false};
        row.cells.resize(kTotalColumn);
        row.cells.append(textCell(totals[k].simplified()));
        sheet.rows.append(row);
    }
    return sheet;
}

} // namespace kavelta::files
