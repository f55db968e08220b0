#pragma once
// The texts of one grid row as the clerk sees them: what the files, the report, the record
// check and the copy of a calculation all read. Fields left out of an initializer are empty.
#include <QString>

namespace kavelta {

// The grid's rows, numbered 1 to 30 on the screen and 0 to 29 everywhere in the code.
inline constexpr int kRows = 30;

struct RowTexts {
    QString start{};
    QString end{};
    QString coefficient{};
    QString preferential{};
    QString calendar{};
    QString note{};
    bool operator==(const RowTexts&) const = default;
};

} // namespace kavelta
