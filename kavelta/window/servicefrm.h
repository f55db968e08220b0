#pragma once
// The main window of kavelta. It shows a `Calculation` (kavelta/calc/calculation.h) and
// forwards every edit to it: a typed text reaches the model, the model's rules set other
// texts, and every changed text comes back here, where the window puts it in its box and
// runs what belongs to a window (moving the focus on, the date keys, messages, layout).
// Everything runs synchronously: a text set by a rule runs the field's change handling
// before the rule goes on, as a clerk typing row after row expects.
//
// Every control carries its designed name as its objectName ("Text1(0)", "Command3",
// "SaveFile"); tests and accessibility tools find controls by it. The window is split by
// concern over several files:
//   servicefrm.cpp          controls, layout and tab order
//   servicefrm_menu.cpp     the menu
//   servicefrm_load.cpp     restoring and storing the settings, exit, enterprise type, options
//   servicefrm_entry.cpp    typing in the grid, the totals boxes, the entry modes
//   servicefrm_rows.cpp     insert and delete rows, notes
//   servicefrm_files.cpp    new, save, load, print
//   servicefrm_lang.cpp     interface language, help and About
#include "settingsstore.h"

#include "kavelta/calc/calculation.h"

#include <QColor>
#include <QMainWindow>
#include <array>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;

namespace kv {
class ClickLabel;
class FocusEvents;
class MultiLineBox;
class TextBox;
} // namespace kv

namespace kavelta {

class ServiceFrm : public QMainWindow {
    Q_OBJECT
public:
    explicit ServiceFrm(QWidget* parent = nullptr);
    ~ServiceFrm() override;

    // The menu items, named as their objectNames say; the settings store and the caption
    // table know them by those names.
    struct Menu {
        QAction *newCalculation = nullptr, *save = nullptr, *open = nullptr, *recalculate = nullptr,
                *civil = nullptr, *power = nullptr, *studyCap = nullptr, *dismissalDay = nullptr,
                *periods = nullptr, *intervals = nullptr, *russian = nullptr, *ukrainian = nullptr,
                *today = nullptr, *insertRow = nullptr, *deleteRow = nullptr, *print = nullptr,
                *help = nullptr, *hotKeys = nullptr, *helpOnline = nullptr, *about = nullptr,
                *exit = nullptr;
    };

    // Restores position, height, options and language from the settings. Runs once,
    // before the window is first shown.
    void restoreSettings();

    Calculation& calculation() { return m_calculation; }
    const Calculation& calculation() const { return m_calculation; }
    SettingsStore& settings() { return m_settings; }
    kv::FocusEvents* focusEvents() const { return m_focus; }

    // The grid row the clerk works in: the row of the field that last took the focus
    // (row 0 before any did). Row commands and the date button act on it.
    int currentRow() const { return m_currentRow; }
    // Makes `row` the current row and puts the focus in its first field the clerk can type in.
    void selectRow(int row);
    // 1 when a start date, 2 when an end date had the focus last; 0 before either did.
    int currentDateField() const { return m_currentDateField; }

    // Loads a saved calculation as the load command does once its dialog returned `path`
    // (".kav" is appended when the file's name has no "."). Returns false when the file
    // cannot be loaded: a message was shown and nothing changed.
    bool loadCalculation(const QString& path);

    // The background of a note button whose row has a note.
    static QColor noteColour() { return QColor(255, 255, 192); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // --- construction (servicefrm.cpp, servicefrm_menu.cpp) ---
    void buildControls();
    void buildGrid();
    void buildFixedControls();
    void buildTabOrder();
    void buildMenu();
    void connectModel();
    void setLabelText(QLabel* label, const QString& text);
    kv::TextBox* box(int row, Field field) const;
    kv::MultiLineBox* totalBox(Total which) const;

    // --- settings, exit, enterprise type, options (servicefrm_load.cpp) ---
    void storePosition();
    void exitProgram();
    void chooseCivil();
    void choosePower();
    void toggleStudyCap();
    void toggleDismissalDay();
    void showEnterprise(); // title and headings of the enterprise type, stores nothing

    // --- grid entry and modes (servicefrm_entry.cpp) ---
    void showField(int row, Field field);
    void fieldChanged(int row, Field field);
    void startDateChanged(int row);
    void endDateChanged(int row);
    void coefficientChanged(int row);
    void fieldFocused(int row, int dateField);
    void fieldLeft(int row, Field field);
    void showTotalBoxes(bool withNet);
    void showPeriodError();
    void putTodayInCurrentField();
    void recalculate();
    void choosePeriods();
    void chooseIntervals();
    QList<QWidget*> periodsOnly() const;

    // --- rows and notes (servicefrm_rows.cpp) ---
    void insertRow();
    void deleteRow();
    void editNote(int row);
    void colourNoteButton(int row);
    void colourNoteButtons();

    // --- files and printing (servicefrm_files.cpp) ---
    void newCalculation();
    void saveCalculation();
    void openCalculation();
    void printReport();

    // --- language, help and About (servicefrm_lang.cpp) ---
    void chooseRussian();
    void chooseUkrainian();
    void applyLanguage(Language language);
    void applyCaption(const QString& element, const QString& text);
    void showHelp();
    void showHotKeys();
    void showHelpOnline();
    void showAbout();

    Calculation m_calculation;
    SettingsStore m_settings;
    kv::FocusEvents* m_focus = nullptr;
    QWidget* m_client = nullptr;
    bool m_unloaded = false;

    int m_currentRow = 0;
    // 1 start date, 2 end date, 0 none yet: the date button fills the date field that last
    // had the focus, even once the focus moved on to a coefficient.
    int m_currentDateField = 0;
    // The file dialog starts with the name last chosen in it, for saving and loading alike.
    QString m_lastFileName;
    QString m_lastReportName; // the last PDF file a report was saved to instead of printed

    // --- controls; the designed names are their objectNames ---
    // Text1..Text5 by field; Label5 the note buttons, Label8 the row numbers.
    std::array<std::array<kv::TextBox*, kRows>, kFields.size()> m_grid{};
    std::array<kv::ClickLabel*, kRows> m_noteButton{};
    std::array<QLabel*, kRows> m_rowNumber{};
    QLabel* m_startHeading = nullptr;              // Label1
    QLabel* m_endHeading = nullptr;                // Label2
    QLabel* m_coefficientHeading = nullptr;        // Label3
    QLabel* m_lengthHeading = nullptr;             // Label4(0)
    QLabel* m_nameCaption = nullptr;               // Label7
    QLabel* m_totalHeading = nullptr;              // Label6(0)
    QLabel* m_netHeading = nullptr;                // Label6(1)
    QLabel* m_calendarCaption = nullptr;           // Label9(0)
    QLabel* m_preferentialCaption = nullptr;       // Label9(1)
    kv::MultiLineBox* m_nameBox = nullptr;         // Text6
    std::array<kv::MultiLineBox*, 3> m_totalBox{}; // Text7, Text8, Text9 by Total
    QPushButton* m_insertRowButton = nullptr;      // Command1
    QPushButton* m_deleteRowButton = nullptr;      // Command2
    QPushButton* m_todayButton = nullptr;          // Command3
    QPushButton* m_printButton = nullptr;          // Command4
    Menu m_menu;

    // --- layout: the window on screens smaller than its design (servicefrm.cpp) ---
public:
    void setVisible(bool visible) override;

private:
    void showEvent(QShowEvent* event) override;
    // Keeps the window, frame included, within the available area of its screen: moves it
    // there and, only when the design is larger than that area, makes it smaller. The client
    // area keeps its designed size and scrolls.
    void fitToScreen();
    QScrollArea* m_scrollArea = nullptr;
};

} // namespace kavelta
