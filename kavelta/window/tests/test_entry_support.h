#pragma once
// Helpers for the entry tests: an opened main window, quiet filling of rows, typing into
// whatever field has the focus, and what a row should show by the day-count model.
#include "common/controls.h"
#include "common/seams.h"
#include "common/testing/kvtest.h"
#include "formview.h"
#include "kavelta/calc/evaluation.h"
#include "kavelta/window/servicefrm.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QSignalBlocker>

namespace entrytest {

using kavelta::ServiceFrm;

inline const QString kToday = QStringLiteral("13.12.2026");

inline const QString kTotalZero = QStringLiteral("00 лет           00 месяцев  00 дней");
inline const QString kNetZero = QStringLiteral("0 лет            0 месяцев  0 дней");

// A fresh settings store, a fixed clock and no answers left from an earlier test.
inline void resetWorld() {
    QFile::remove(kavelta::SettingsStore().filePath());
    kv::Clock::setFixed(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    kv::MessageBox::clear();
    kv::FileDialog::clear();
}

// Loads and shows the window and waits until it is active, so that focus moves by code
// raise their events.
inline bool open(ServiceFrm& frm) {
    frm.restoreSettings();
    frm.show();
    return QTest::qWaitForWindowActive(&frm);
}

inline QWidget* focused() {
    return QApplication::focusWidget();
}

// Moves the focus by code; false when the control could not take it.
inline bool focusOn(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    return w->hasFocus();
}

// Sets a field, in the model and in its box, without running its change handling.
inline void quietly(kv::TextBox* box, const QString& text) {
    auto* frm = qobject_cast<ServiceFrm*>(box->window());
    const auto view = ui(*frm);
    const std::pair<formview::Column<kv::TextBox>, kavelta::Field> columns[] = {
        {view.Text1, kavelta::Field::Start},
        {view.Text2, kavelta::Field::End},
        {view.Text3, kavelta::Field::Coefficient},
        {view.Text4, kavelta::Field::Preferential},
        {view.Text5, kavelta::Field::Calendar}};
    for (const auto& [column, field] : columns)
        for (int row = 0; row < kavelta::kRows; ++row)
            if (column[size_t(row)] == box) {
                const QSignalBlocker model(&frm->calculation());
                frm->calculation().setText(row, field, text);
            }
    const QSignalBlocker block(box);
    box->setText(text);
}

inline void fillQuietly(ServiceFrm& frm, int row, const QString& start, const QString& end,
                        const QString& coefficient) {
    quietly(ui(frm).Text1[size_t(row)], start);
    quietly(ui(frm).Text2[size_t(row)], end);
    quietly(ui(frm).Text3[size_t(row)], coefficient);
}

// Types key by key into whichever control has the focus at each key, as a clerk does.
inline void typeKeys(const QString& keys) {
    for (QChar c : keys) {
        QWidget* target = QApplication::focusWidget();
        if (!target) return;
        if (c.unicode() < 128)
            QTest::keyClicks(target, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

inline int messagesShown() {
    return int(kv::MessageBox::shown().size());
}

inline QString total(int years, int months, int days) {
    return kavelta::TotalSpanText({years, months, days}, kavelta::Language::Russian);
}

// What the row's result fields should hold by the day-count model (civil enterprise).
struct RowResult {
    QString calendar, preferential;
};
inline RowResult expectedRow(const ServiceFrm& frm, int row) {
    const QString s1 = ui(frm).Text1[size_t(row)]->text(), s2 = ui(frm).Text2[size_t(row)]->text();
    if (!kavelta::usableDate(s1) || !kavelta::usableDate(s2)) return {};
    const bool dayout = frm.calculation().dismissalDayCounts();
    const kavelta::Decimal k = kavelta::Decimal::read(ui(frm).Text3[size_t(row)]->text());
    const auto p = kavelta::PreferentialSpan(s1, s2, k, dayout);
    return {kavelta::RowSpanText(kavelta::CalendarSpan(s1, s2, dayout).span),
            kavelta::RowSpanText(kavelta::studyCap(p.span, k, frm.calculation().studyCapOn()))};
}

// Every row and every total agrees with the model (civil enterprise, periods mode); rows
// whose dates are not a real period show their lengths but add nothing to the totals.
inline bool consistent(const ServiceFrm& frm, QString* why) {
    kavelta::SpanSum cal, pref;
    for (int r = 0; r < kavelta::kRows; ++r) {
        const RowResult e = expectedRow(frm, r);
        if (ui(frm).Text5[size_t(r)]->text() != e.calendar ||
            ui(frm).Text4[size_t(r)]->text() != e.preferential) {
            *why = QStringLiteral("row %1: %2 %3, expected %4 %5")
                       .arg(r)
                       .arg(ui(frm).Text5[size_t(r)]->text(), ui(frm).Text4[size_t(r)]->text(),
                            e.calendar, e.preferential);
            return false;
        }
        // A row whose dates are no real period counts nothing in the totals.
        const QDate start = QDate::fromString(ui(frm).Text1[size_t(r)]->text(), u"dd.MM.yyyy");
        const QDate end = QDate::fromString(ui(frm).Text2[size_t(r)]->text(), u"dd.MM.yyyy");
        if (!start.isValid() || !end.isValid() || end < start) continue;
        cal.add(e.calendar);
        pref.add(e.preferential);
    }
    const QString t7 = kavelta::TotalSpanText(cal.carried(), kavelta::Language::Russian);
    const QString t8 = kavelta::TotalSpanText(pref.carried(), kavelta::Language::Russian);
    const QString t9 = kavelta::NetSpanText(kavelta::netSpan(cal.carried(), pref.carried()),
                                            kavelta::Language::Russian);
    if (ui(frm).Text7->text() != t7 || ui(frm).Text8->text() != t8 || ui(frm).Text9->text() != t9) {
        *why = QStringLiteral("totals %1 | %2 | %3")
                   .arg(ui(frm).Text7->text(), ui(frm).Text8->text(), ui(frm).Text9->text());
        return false;
    }
    return true;
}

} // namespace entrytest
