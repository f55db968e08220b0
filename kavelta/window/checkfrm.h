#pragma once
// The check window beside the main window: the record's picture on a time line above the list
// of what the record check found, and under them the periods the calendar method joined. It
// stays open while the clerk types and follows every change; a click on a bar or activating a
// finding selects its row.
#include "kavelta/calc/language.h"
#include "kavelta/calc/recordcheck.h"
#include "kavelta/calc/rowtexts.h"

#include <QWidget>
#include <functional>
#include <span>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QSplitter;

namespace kavelta {

class TimelineView;

class CheckFrm : public QWidget {
    Q_OBJECT
public:
    // `selectRow` is called with the row (0-29) a chosen finding or bar names;
    // `savePicture` when the clerk asks to save the picture.
    CheckFrm(QWidget* owner, std::function<void(int)> selectRow, std::function<void()> savePicture);

    // The grid's rows with the check's findings; open periods run to `asOf`. `joined` names
    // the periods counted as one (empty: none or not the calendar method).
    void showRecord(std::span<const RowTexts> rows, const std::vector<Finding>& findings,
                    const QDate& asOf, Language language, const QString& joined);
    const TimelineView* timeline() const { return m_timeline; }
    // Sizes and places the window by the owner, wholly within the owner's screen; the picture
    // as tall as the record shown wants, the list below it taking the rest.
    void placeBeside(const QWidget* owner);

private:
    void showFindings(const std::vector<Finding>& findings, Language language);

    QSplitter* m_split = nullptr;
    TimelineView* m_timeline = nullptr; // TimelineView
    QListWidget* m_list = nullptr;      // CheckList
    QLabel* m_joined = nullptr;         // CheckJoined
    QPushButton* m_save = nullptr;      // CheckSavePicture
    std::function<void(int)> m_selectRow;
};

} // namespace kavelta
