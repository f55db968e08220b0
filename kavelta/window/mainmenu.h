#pragma once
// The main window's menu, made from one table: each item's designed name (its objectName,
// by which the caption tables and the tests know it), caption, keys and place. It only makes
// the items; the window connects them to what they do.
#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace kavelta {

struct MainMenu {
    QAction *newCalculation = nullptr, *save = nullptr, *open = nullptr, *recalculate = nullptr,
            *civil = nullptr, *power = nullptr, *studyCap = nullptr, *dismissalDay = nullptr,
            *periods = nullptr, *intervals = nullptr, *russian = nullptr, *ukrainian = nullptr,
            *today = nullptr, *insertRow = nullptr, *deleteRow = nullptr, *print = nullptr,
            *help = nullptr, *hotKeys = nullptr, *helpOnline = nullptr, *about = nullptr,
            *exit = nullptr, *preview = nullptr, *exportPdf = nullptr, *copy = nullptr,
            *undo = nullptr, *redo = nullptr, *checkRecord = nullptr, *method360 = nullptr,
            *methodCalendar = nullptr, *serviceDates = nullptr, *datesInReport = nullptr,
            *pastePeriods = nullptr, *openTable = nullptr, *saveTable = nullptr,
            *timelineInReport = nullptr, *savePicture = nullptr;
    QMenu* recentFiles = nullptr; // filled with the files opened or saved last
    // Every item and submenu by its designed name, for the caption tables.
    QHash<QString, QAction*> byName;

    // Fills `bar`; checkable items start with their designed check marks.
    void build(QMenuBar* bar);
};

} // namespace kavelta
