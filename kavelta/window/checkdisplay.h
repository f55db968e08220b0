#pragma once
// What is worked out from the whole record and shown once the event loop is idle, so typing
// never waits for it and a burst of changes is shown once: the record check (the colour and
// tooltip of each row number, and the check window) and the working of each row's lengths
// (the tooltips of the two length boxes). The check window shows the record's picture too, and
// the picture can be saved as a file.
#include "kavelta/calc/changes.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <utility>

class QWidget;

namespace kavelta {

class Calculation;
class CheckFrm;
class Grid;

class CheckDisplay : public QObject {
    Q_OBJECT
public:
    // `selectRow` is what choosing a finding in the check window does.
    CheckDisplay(QWidget* owner, Grid& grid, const Calculation& calculation,
                 std::function<void(int)> selectRow);

    // Rows whose working may have changed; everything is shown again when idle.
    void changed(const Changes& what);
    // Every row's working again (language, options, mode).
    void changedAll();
    void openCheckWindow();
    // «Сохранить рисунок…»: asks for a PNG or SVG file and writes the picture of the record as
    // it stands (empty in the intervals mode), as large as the check window shows it.
    void savePicture();

private:
    void schedule();
    void render();
    void showWorking(int row);
    void showFindings();
    void showInCheckWindow();

    QWidget* m_owner;
    Grid& m_grid;
    const Calculation& m_calculation;
    std::function<void(int)> m_selectRow;
    bool m_pending = false;
    std::array<bool, kRows> m_workingStale{};
    // The tooltips of a row's two lengths by what they are worked out from: inserting or
    // deleting a row moves rows whose working is already known.
    QHash<QString, std::pair<QString, QString>> m_workingTips;
    CheckFrm* m_checkWindow = nullptr;
    QString m_lastPictureName;
};

} // namespace kavelta
