#pragma once
// The window «Стаж на дату» beside the main window: the totals as of a date the clerk chooses
// ("AsOfDate", "AsOfCalendar", "AsOfPreferential") and the dates on which the service reaches
// each of its steps ("StepsEdit", "StepsList"). It stays open while the clerk types and shows
// what it is given; the figures are worked out elsewhere (datesdisplay.h). A date or a list
// of steps that cannot be read is named beside its field, and the last good one stays in
// force.
#include "kavelta/calc/daycount.h"
#include "kavelta/calc/language.h"
#include "kavelta/calc/servicedates.h"

#include <QDate>
#include <QList>
#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace kavelta {

struct DatesFigures {
    // The periods mode; the intervals mode has no dates to count from, and shows nothing.
    bool periods = true;
    Span calendar, preferential; // as of the date
    std::vector<StepDates> steps;
    QString method; // how they were counted
};

class DatesFrm : public QWidget {
    Q_OBJECT
public:
    DatesFrm(QWidget* owner, const QDate& asOf, const QList<int>& steps, Language language);

    // The date and the steps in force: the last good ones typed.
    QDate asOfDate() const { return m_asOf; }
    const QList<int>& steps() const { return m_steps; }

    // Captions, and the notes of a refused date or list, in the language.
    void setLanguage(Language language);
    void showFigures(const DatesFigures& figures);

signals:
    void asOfDateChanged(const QDate& date);
    void stepsChanged(const QList<int>& years);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // `finished`: the clerk left the field or pressed Enter.
    void readDate(bool finished);
    void readSteps();
    void showStepRow(const StepDates& step, bool nearest);

    Language m_language;
    QDate m_asOf;
    QList<int> m_steps;
    DatesFigures m_figures;
    QLabel* m_dateCaption = nullptr;
    QLineEdit* m_date = nullptr; // AsOfDate
    QLabel* m_dateNote = nullptr;
    QLabel* m_calendarCaption = nullptr;
    QLineEdit* m_calendar = nullptr; // AsOfCalendar
    QLabel* m_preferentialCaption = nullptr;
    QLineEdit* m_preferential = nullptr; // AsOfPreferential
    QLabel* m_stepsCaption = nullptr;
    QLineEdit* m_stepsEdit = nullptr; // StepsEdit
    QLabel* m_stepsNote = nullptr;
    QTreeWidget* m_list = nullptr; // StepsList
    QLabel* m_method = nullptr;
};

} // namespace kavelta
