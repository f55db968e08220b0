#pragma once
// Where the start, the end, the coefficient and the note of a period stand in a line of a
// table: named by a heading line, or found from what the cells hold.
#include <QStringList>
#include <optional>

namespace kavelta::files {

struct PeriodColumns {
    int start = -1;
    int end = -1;
    int coefficient = -1; // -1: none; the grid puts its own
    int note = -1;        // -1: none
    bool operator==(const PeriodColumns&) const = default;
};

// The columns a heading line names, when it names both the start and the end: "Начало
// периода"/"Початок періоду", "Дата приёма", "с"/"з"... for the start; "Конец периода",
// "Дата увольнения", "по"/"до"... for the end; "Коэфф."; "Примечание". Without a note
// column the first column after the end (else before the start) whose heading is none of
// these, nor a row number or a length ("Календарная", "Стаж"...), holds the note.
std::optional<PeriodColumns> columnsFromHeading(const QStringList& cells);

// For a line without a heading above it: the first cell holding a date is the start, the
// next the end; the cell after the end is the coefficient when it is a number or empty;
// the note is the first cell after those that is neither a number, a date nor a length.
// `start` is -1 when no cell holds a date.
PeriodColumns columnsByContent(const QStringList& cells);

} // namespace kavelta::files
