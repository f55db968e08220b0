#pragma once
// What pasted (or opened) periods will do to the grid, shown before anything changes: one
// line per period with the row it goes into, its dates as they will be written and what was
// read differently from how it stood; one line per line that cannot be read, with the
// reason. When rows from the focused one on hold data, the clerk may choose to replace them
// instead of filling the empty rows. When the periods do not all fit, it says so and
// nothing can be inserted. The dialog only shows and asks; whoever opened it changes the
// calculation by the placement it returns.
#include "kavelta/calc/language.h"
#include "kavelta/files/pasteplacement.h"
#include "kavelta/files/periodtable.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace kavelta {

class PasteFrm : public QDialog {
    Q_OBJECT
public:
    // `holdsData` and `focusedRow` (0-29, or -1 for none) as for files::placePeriods.
    PasteFrm(QWidget* parent, const files::PeriodTable& table,
             const std::array<bool, kRows>& holdsData, int focusedRow, Language language);

    // The clerk's choice as it stands: replace the rows from the focused one on.
    bool replaceChosen() const;
    // Where the periods go by that choice (table.periods[k] into rows[k]).
    files::Placement placement() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showPlacement();

    files::PeriodTable m_table;
    std::array<bool, kRows> m_holdsData{};
    int m_focusedRow = -1;
    Language m_language = Language::Russian;
    bool m_replaceOffered = false;

    QLabel* m_summary = nullptr;     // PasteSummary
    QListWidget* m_list = nullptr;   // PasteList
    QCheckBox* m_replace = nullptr;  // PasteReplace
    QPushButton* m_apply = nullptr;  // PasteApply
    QPushButton* m_cancel = nullptr; // PasteCancel
};

} // namespace kavelta
