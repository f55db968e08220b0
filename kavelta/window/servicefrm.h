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
//   servicefrm_today.cpp    the period message, the date button, the full recalculation
//   servicefrm_rows.cpp     insert and delete rows, notes
//   servicefrm_files.cpp    new, load, the question before unsaved work is lost
//   servicefrm_save.cpp     saving a calculation
//   servicefrm_print.cpp    the report printed, previewed or saved as PDF; copying
//   servicefrm_lang.cpp     interface language, help and About
#include "access_names.h"
#include "settingsstore.h"

#include "kavelta/calc/calculation.h"
#include "kavelta/calc/undohistory.h"

#include <QColor>
#include <QHash>
#include <QMainWindow>
#include <array>
#include <optional>
#include <utility>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;

namespace kavelta::files {
struct LoadedCalculation;
struct Report;
} // namespace kavelta::files

namespace kv {
class ClickLabel;
class FocusEvents;
class MultiLineBox;
class TextBox;
} // namespace kv

namespace kavelta {

class CheckFrm;
struct CaptionTargets;

class ServiceFrm : public QMainWindow {
    Q_OBJECT
public:
    explicit ServiceFrm(QWidget* parent = nullptr);
    ~ServiceFrm() override;

    // The menu items that act; each carries its designed name as its objectName ("NewSchet",
    // "UndoEdit"), by which the caption tables and the tests know it.
    struct Menu {
        QAction *newCalculation = nullptr, *save = nullptr, *open = nullptr, *recalculate = nullptr,
                *civil = nullptr, *power = nullptr, *studyCap = nullptr, *dismissalDay = nullptr,
                *periods = nullptr, *intervals = nullptr, *russian = nullptr, *ukrainian = nullptr,
                *today = nullptr, *insertRow = nullptr, *deleteRow = nullptr, *print = nullptr,
                *help = nullptr, *hotKeys = nullptr, *helpOnline = nullptr, *about = nullptr,
                *exit = nullptr, *preview = nullptr, *exportPdf = nullptr, *copy = nullptr,
                *undo = nullptr, *redo = nullptr, *checkRecord = nullptr;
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
    // (the file as named when it exists, otherwise with ".kav" added). Returns false when
    // the file cannot be loaded: a message was shown and nothing changed.
    bool loadCalculation(const QString& path);

    // The background of a note button whose row has a note.
    static QColor noteColour() { return QColor(255, 255, 192); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    void reportReversedPeriod();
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

    // --- files (servicefrm_files.cpp, servicefrm_save.cpp) ---
    // Asks whether to save work that would be lost; false when the clerk cancelled (or the
    // save failed) and the command must not go on.
    bool settleUnsavedWork();
    void newCalculation();
    bool saveCalculation(); // true once the file is written
    // Puts a file's calculation into the grid.
    void showFile(const files::LoadedCalculation& loaded, const QString& path);
    void openCalculation();

    // --- report and copy (servicefrm_print.cpp) ---
    void printReport();
    void previewReport();
    void exportReportAsPdf();
    void saveReportAsPdf(const files::Report& report, const QString& title);
    void copyCalculation();

    // --- undo and redo (servicefrm_undo.cpp) ---
    // A visit to a grid field or the name box is one step, however many keys it took.
    void beginVisit(StepKind kind, int row);
    void endVisit();
    // Runs a command as one step; commands inside it belong to it.
    template <typename Action> void asStep(StepKind kind, int row, Action action);
    // After a command, the field that has the focus starts a visit of its own.
    void resumeVisit();
    void undoStep();
    void redoStep();
    void showRestored();
    void refreshUndoItems();

    // --- what is worked out after each change, shown once the event loop is idle
    //     (servicefrm_check.cpp): the record check and the working of each row ---
    void scheduleRender();
    void renderPending();
    void showFindings();
    void showWorking(int row);
    void openCheckWindow();

    // --- language, help and About (servicefrm_lang.cpp) ---
    void chooseRussian();
    void chooseUkrainian();
    void applyLanguage(Language language);
    void applyCaption(const CaptionTargets& targets, const QString& element, const QString& text);
    void nameControlsForSpeech();
    void showHelp();
    void showHotKeys();
    void showHelpOnline();
    void showAbout();

    Calculation m_calculation;
    SettingsStore m_settings;
    std::optional<AccessibleNames> m_accessibleNames; // found once the controls are made
    kv::FocusEvents* m_focus = nullptr;
    QWidget* m_client = nullptr;
    bool m_unloaded = false;
    bool m_periodErrorPending = false;
    bool m_loading = false; // a file is being read: its problems are told once, at the end

    UndoHistory m_history;
    std::optional<CalculationState> m_visitStart; // the calculation when the visit began
    StepKind m_visitKind = StepKind::FieldEdit;
    int m_visitRow = -1;
    int m_stepDepth = 0; // commands running inside one another
    bool m_visitChanged = false;

    bool m_renderPending = false;
    std::array<bool, kRows> m_workingStale{};
    // The tooltips of a row's two lengths by what they are worked out from: inserting or
    // deleting a row moves rows whose working is already known.
    QHash<QString, std::pair<QString, QString>> m_workingTips;
    CheckFrm* m_checkWindow = nullptr;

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

template <typename Action> void ServiceFrm::asStep(StepKind kind, int row, Action action) {
    if (m_stepDepth > 0) {
        action();
        return;
    }
    endVisit();
    const CalculationState before = m_calculation.state();
    ++m_stepDepth;
    action();
    --m_stepDepth;
    m_history.record(kind, row, before, m_calculation.state());
    resumeVisit();
    refreshUndoItems();
}

} // namespace kavelta
