#pragma once
// Helpers for the tests of the window «Стаж на дату»: a record whose last period is still
// open, the window opened from the menu, and its fields read and typed by their names.
#include "test_entry_support.h"

#include <QLineEdit>

namespace datestest {

using namespace entrytest;

// Five years at 2 (ten preferential), a break, and a period open since 01.01.2010.
inline void fillOpenRecord(ServiceFrm& frm) {
    frm.calculation().setDismissalDayCounts(false);
    fillQuietly(frm, 0, "01.01.2000", "01.01.2005", "2");
    fillQuietly(frm, 1, "01.01.2010", "", "1");
    ui(frm).Raschet->trigger();
}

inline QWidget* datesWindow(ServiceFrm& frm) {
    ui(frm).action("ServiceDates")->trigger();
    QCoreApplication::processEvents();
    return formview::named<QWidget>(frm, QStringLiteral("DatesFrm"));
}

inline QLineEdit* edit(ServiceFrm& frm, const char* name) {
    return formview::named<QLineEdit>(frm, QString::fromLatin1(name));
}

inline QString text(ServiceFrm& frm, const char* name) {
    return edit(frm, name)->text();
}

// What the clerk types into a field of the dates window, replacing what was there.
inline void retype(ServiceFrm& frm, const char* name, const QString& typed) {
    QLineEdit* box = edit(frm, name);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    for (QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
}

} // namespace datestest
