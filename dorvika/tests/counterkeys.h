#pragma once
// What the window tests of the counter share: the total's caption as the clerk reads it,
// the list of counted spans as lines, and Ctrl+Z pressed where the focus is.
#include <QApplication>
#include <QListWidget>
#include <QStringList>
#include <QTest>

namespace dorvikatest {

inline QString totalCaption(int days, int months, int years) {
    return QStringLiteral("%1 дней\r\n%2 месяцев\r\n%3 лет").arg(days).arg(months).arg(years);
}

// "d m y" as written in the tests' tables.
inline QString totalCaption(const QString& dmy) {
    const QStringList n = dmy.split(u' ');
    return totalCaption(n[0].toInt(), n[1].toInt(), n[2].toInt());
}

inline QStringList listedSpans(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

inline void pressUndo() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
}

} // namespace dorvikatest
