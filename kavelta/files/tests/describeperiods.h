#pragma once
// Periods read from a table as lines a test compares with literal ones.
#include "kavelta/files/periodtable.h"

// One line per period, "line: start | end | coefficient | note", its remarks after " // ";
// then one line per refused line, "line: ✗ text // reason".
inline QStringList describedPeriods(const kavelta::files::PeriodTable& t) {
    QStringList out;
    for (const kavelta::files::PastedPeriod& p : t.periods) {
        QString s = QStringLiteral("%1: %2 | %3 | %4 | %5")
                        .arg(p.line)
                        .arg(p.start, p.end, p.coefficient, p.note);
        if (!p.remarks.isEmpty())
            s += QStringLiteral(" // ") + p.remarks.join(QStringLiteral("; "));
        out << s;
    }
    for (const kavelta::files::RefusedLine& r : t.refused)
        out << QStringLiteral("%1: ✗ %2 // %3").arg(r.line).arg(r.text, r.reason);
    return out;
}
