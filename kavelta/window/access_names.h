#pragma once
// The names a screen reader speaks for the controls of ServiceFrm, in the interface
// language. A grid field is named by its column and its row ("Начало периода, строка 3"),
// so that a clerk who cannot see the grid knows where the focus is.
//
// Applied once the settings are restored (the date button's caption is set there) and after
// every language procedure.
#include <QWidget>
#include <vector>

class QPushButton;

namespace kv {
class MultiLineBox;
}

namespace kavelta {

class Grid;
class TotalsPanel;

// The controls of a window and their names in both languages, found once: a language
// switch then only sets them.
class AccessibleNames {
public:
    struct Buttons {
        QPushButton *insertRow, *deleteRow, *today, *print;
    };
    AccessibleNames(const Grid& grid, const TotalsPanel& totals, kv::MultiLineBox* name,
                    const Buttons& buttons);
    void apply(bool ukrainian) const;

private:
    struct Target {
        QWidget* widget;
        QString russian, ukrainian;
    };
    std::vector<Target> m_targets;
    QPushButton* m_today = nullptr;
};

} // namespace kavelta
