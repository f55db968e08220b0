/*
 * Keeps the dates window and the report's notes in step with the calculation. The constructor ties
 * Calculation::changed to changed, which updates m_used and, once a window exists, queues one
 * render through schedule. m_pending is shared by schedule, render and openWindow, so a burst of
 * changes costs one render. render, openWindow and reportNotes all get their numbers from figures,
 * which reads the rows, method and options from the calculation at the time of the call.
 * reportNotes also works before any window exists, with today's date and the stored steps.
 */
#include "datesdisplay.h"

#include "datesfrm.h"

#include "common/seams.h"
#include "common/window.h"
#include "kavelta/calc/calculation.h"
#include "kavelta/calc/methodtext.h"
#include "kavelta/calc/servicedatestext.h"
#include "kavelta/calc/servicetotals.h"
#include "kavelta/settings/settings.h"

#include <QAction>
#include <QTimer>

namespace kavelta {

DatesDisplay::DatesDisplay(QWidget* owner, const Calculation& calculation, Settings& settings,
                           QAction* inReport)
    : QObject(owner), m_owner(owner), m_calculation(calculation), m_settings(settings),
      m_inReport(inReport) {
    // The check mark starts from the stored option; setInReport keeps the two equal afterwards.
    m_inReport->setChecked(m_settings.datesInReport());
    connect(&calculation, &Calculation::changed, this, &DatesDisplay::changed);
}

void DatesDisplay::changed(const Changes& what) {
    // A new calculation or one loaded is another employee's: the report names the dates only
    // when the clerk still has the window before them.
    if (what.loaded || what.totalsHidden) m_used = m_window && m_window->isVisible();
    // With no window yet there is nothing to redraw: openWindow works out the figures afresh when
    // it creates one.
    if (!m_window) return;
    if (what.language) m_window->setLanguage(m_calculation.language());
    // A language change reschedules too, because the method line in the figures is worded in the
    // language.
    if (what.data() || what.restored || what.loaded || what.mode || what.language) schedule();
}

void DatesDisplay::schedule() {
    // Three changes in one pass of the event loop set the flag once, queue one timer and give one
    // render.
    if (m_pending) return;
    m_pending = true;
    QTimer::singleShot(0, this, &DatesDisplay::render);
}

void DatesDisplay::render() {
    // Cleared first, so that a change arriving after this render queues another.
    m_pending = false;
    // A closed window is brought up to date when it is opened again.
    if (!m_window || !m_window->isVisible()) return;
    m_window->showFigures(figures(m_window->asOfDate(), m_window->steps()));
}

DatesFigures DatesDisplay::figures(const QDate& asOf, const QList<int>& steps) const {
    DatesFigures f;
    f.periods = m_calculation.mode() == EntryMode::Periods;
    // In the intervals mode only periods is false; the window then clears its totals and shows no
    // steps.
    if (!f.periods) return f;
    const auto rows = m_calculation.rows();
    const CountMethod method = m_calculation.method();
    const RowOptions options = m_calculation.rowOptions();
    const ServiceTotals totals = serviceAsOf(rows, method, options, asOf);
    f.calendar = totals.calendar;
    f.preferential = totals.preferential;
    f.steps = ServiceDates(rows, method, options).stepDates(steps);
    f.method = methodLine(method, options, m_calculation.language());
    return f;
}

void DatesDisplay::openWindow() {
    m_used = true;
    if (!m_window) {
        m_window = new DatesFrm(m_owner, kv::Clock::today(), m_settings.serviceSteps(),
                                m_calculation.language());
        connect(m_window, &DatesFrm::asOfDateChanged, this, &DatesDisplay::schedule);
        // The steps are stored at once, so reportNotes and the next run use them even when the
        // window is closed.
        connect(m_window, &DatesFrm::stepsChanged, this, [this](const QList<int>& years) {
            m_settings.setServiceSteps(years);
            schedule();
        });
        // Beside the main window, below where the check window opens, and on the screen.
        const QPoint at = m_owner->frameGeometry().topRight() + QPoint(8, 300);
        kv::moveWithin(m_window, at, kv::availableAreaAt(at));
    }
    // The figures are shown at once rather than by the timer; a render already queued still runs
    // and shows them again.
    m_pending = false;
    m_window->showFigures(figures(m_window->asOfDate(), m_window->steps()));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void DatesDisplay::setInReport(bool on) {
    m_settings.setDatesInReport(on);
    m_inReport->setChecked(on);
}

QStringList DatesDisplay::reportNotes() const {
    if (m_calculation.mode() != EntryMode::Periods) return {};
    if (!m_used && !m_settings.datesInReport()) return {};
    // A window once created keeps its date and steps while hidden, so the report uses what the
    // clerk last chose there.
    const QDate asOf = m_window ? m_window->asOfDate() : kv::Clock::today();
    const QList<int> steps = m_window ? m_window->steps() : m_settings.serviceSteps();
    const DatesFigures f = figures(asOf, steps);
    const Language language = m_calculation.language();
    QStringList lines{asOfLine(asOf, f.calendar, f.preferential, language)};
    const QString next = nextStepLine(f.steps, asOf, language);
    // An empty step line is left out, so the notes have one or two lines.
    if (!next.isEmpty()) lines << next;
    return lines;
}

} // namespace kavelta
