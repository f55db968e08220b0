#pragma once
// Typed rows for the record check's tables, written as "start|end|coefficient".
#include "kavelta/calc/rowtexts.h"

#include <QStringList>
#include <vector>

namespace kaveltatest {

// Rows from the top of the grid.
inline std::vector<kavelta::RowTexts> record(const QStringList& rows) {
    std::vector<kavelta::RowTexts> out;
    for (const QString& r : rows) {
        const QStringList p = r.split(u'|');
        out.push_back({p.value(0), p.value(1), p.value(2)});
    }
    return out;
}

} // namespace kaveltatest
