#pragma once
// The totals of the main window: the calendar, preferential and net totals (Text7, Text8,
// Text9) with their headings (Label6(0), Label6(1)) and captions (Label9(0), Label9(1)).
// They show what the calculation counted and are never typed into; they come into sight
// once a row is counted, and a new calculation puts them out of sight again.
#include "kavelta/calc/calculation.h"

#include <QObject>
#include <array>

class QLabel;
class QWidget;

namespace kv {
class MultiLineBox;
}

namespace kavelta {

class TotalsPanel : public QObject {
    Q_OBJECT
public:
    // The method line goes into `methodLine`, under the client area.
    TotalsPanel(QWidget* client, QLabel* methodLine, const Calculation& calculation);

    kv::MultiLineBox* box(Total which) const { return m_boxes[size_t(which)]; }
    QLabel* totalHeading() const { return m_totalHeading; }               // Label6(0)
    QLabel* netHeading() const { return m_netHeading; }                   // Label6(1)
    QLabel* calendarCaption() const { return m_calendarCaption; }         // Label9(0)
    QLabel* preferentialCaption() const { return m_preferentialCaption; } // Label9(1)

    void show(const Changes& what);
    // A state put back: the totals are seen when any row holds data.
    void showRestored();
    void showMode(EntryMode mode);
    // The Russian wording of the headings that tells the enterprise type.
    void showEnterpriseWording(Enterprise type);
    // The line that names the count method and the options in force ("MethodLine").
    QLabel* methodLine() const { return m_methodLine; }
    void showMethod();
    // The totals' tooltips: the rows they leave out and why, the periods joined.
    void showLeftOut();

private:
    void showTotals(bool withNet);
    void hideTotals();

    const Calculation& m_calculation;
    std::array<kv::MultiLineBox*, kTotals.size()> m_boxes{};
    QLabel* m_totalHeading = nullptr;
    QLabel* m_netHeading = nullptr;
    QLabel* m_calendarCaption = nullptr;
    QLabel* m_preferentialCaption = nullptr;
    QLabel* m_methodLine = nullptr;
};

} // namespace kavelta
