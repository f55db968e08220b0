#pragma once
// Service as of a date and the dates of its steps, worked out from the record as it stands:
// shown in the window «Стаж на дату» (datesfrm.h), which follows every change of the record,
// the count method, the options and the language once the event loop is idle, and said in two
// lines under the totals of the report and the copy of a calculation when the window has been
// used in this calculation or the option "DatesInReport" is checked.
#include "kavelta/calc/changes.h"

#include <QDate>
#include <QObject>
#include <QStringList>

class QAction;
class QWidget;

namespace kavelta {

class Calculation;
class DatesFrm;
class Settings;
struct DatesFigures;

class DatesDisplay : public QObject {
    Q_OBJECT
public:
    // `inReport` is the menu item of the option, whose check mark this keeps.
    DatesDisplay(QWidget* owner, const Calculation& calculation, Settings& settings,
                 QAction* inReport);

    void openWindow();
    // The option "DatesInReport": stored, and its check mark set.
    void setInReport(bool on);
    // The lines said under the totals: the service as of the date and the nearest step; none
    // in the intervals mode, and none unless the window has been used in this calculation or
    // the option is on.
    QStringList reportNotes() const;

private:
    void changed(const Changes& what);
    void schedule();
    void render();
    DatesFigures figures(const QDate& asOf, const QList<int>& steps) const;

    QWidget* m_owner;
    const Calculation& m_calculation;
    Settings& m_settings;
    QAction* m_inReport;
    DatesFrm* m_window = nullptr;
    bool m_pending = false;
    // The window was opened since the calculation was started or loaded.
    bool m_used = false;
};

} // namespace kavelta
