#pragma once
// The main window of kavelta: the frame that makes the window's parts and wires them.
//
// Data goes one way. A key typed into a grid box goes to the editor (kavelta/calc/editor.h),
// which runs every typing rule on the calculation (kavelta/calc/calculation.h); once the key
// is handled, the calculation says what changed (`Calculation::changed`) and the parts show
// it: the grid its texts (grid.h), the totals panel the totals (totalspanel.h), the check
// display the record check and the working of each row when idle (checkdisplay.h). A focus
// move a rule decided is followed by the grid; undo and redo are the editor's steps
// (undocontroller.h). The parts:
//   servicefrm.cpp        the frame: the client area, the name box and buttons, tab order,
//                         fitting the screen, closing
//   servicefrm_wiring.cpp what each menu item and button does, and showing a change
//   servicefrm_options.cpp the settings restored and stored, enterprise type and options
//   filecommands.cpp      new, open, save, the recent files and the unsaved-work question
//   servicefrm_print.cpp  the report printed, previewed or saved as PDF; copying
//   servicefrm_table.cpp  periods pasted or opened from a table; the calculation as a table
//   servicefrm_lang.cpp   interface language, help and About
//   grid.cpp, totalspanel.cpp, checkdisplay.cpp, undocontroller.cpp, mainmenu.cpp
//
// Every control carries its designed name as its objectName ("Text1(0)", "Command3",
// "SaveFile"); tests and accessibility tools find controls by it.
#include "access_names.h"
#include "mainmenu.h"

#include "kavelta/calc/editor.h"
#include "kavelta/settings/settings.h"

#include <QMainWindow>
#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;

namespace kavelta::files {
struct LoadedCalculation;
struct PeriodTable;
struct Report;
} // namespace kavelta::files

namespace kv {
class FocusEvents;
class MultiLineBox;
} // namespace kv

namespace kavelta {

class CheckDisplay;
class DatesDisplay;
class FileCommands;
class Grid;
class TotalsPanel;
class UndoController;
struct CaptionTargets;

class ServiceFrm : public QMainWindow {
    Q_OBJECT
public:
    explicit ServiceFrm(QWidget* parent = nullptr);
    ~ServiceFrm() override;

    // Restores position, height, options and language from the settings. Runs once,
    // before the window is first shown.
    void restoreSettings();

    Calculation& calculation() { return m_calculation; }
    const Calculation& calculation() const { return m_calculation; }
    Settings& settings() { return m_settings; }

    // The grid row the clerk works in (see Editor::currentRow()).
    int currentRow() const { return m_editor.currentRow(); }
    // Makes `row` the current row and puts the focus in its first field the clerk can type in.
    void selectRow(int row) { m_editor.selectRow(row); }
    std::optional<DateField> currentDateField() const { return m_editor.currentDateField(); }

    // Loads a saved calculation as the load command does once its dialog returned `path`
    // (the file as named when it exists, otherwise with ".kav" added). Returns false when
    // the file cannot be loaded: a message was shown and nothing changed.
    bool loadCalculation(const QString& path);

    // Opens the folder summary window on `folder` (asks for one when empty), or brings the
    // open one forward with it (servicefrm_summary.cpp).
    void openFolderSummary(const QString& folder = QString());

    // Fits the window into its screen before it is first shown.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A ".kav" file dropped on the window opens as the open command would.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // --- the frame (servicefrm.cpp) ---
    void buildClientArea();
    void buildNameAndButtons();
    void buildTabOrder();
    // Keeps the window, frame included, within the available area of its screen: moves it
    // there and, only when the design is larger than that area, makes it smaller. The client
    // area keeps its designed size and scrolls.
    void fitToScreen();
    int designedHeight() const;

    // --- wiring (servicefrm_wiring.cpp) ---
    void connectParts();
    void connectMenu();
    void showChanges(const Changes& what);
    void showMode();
    void reportReversedPeriod(int row);
    void insertRow();
    void editNote(int row);
    // "Кавелта", "Тевиола" or "Кавелта <file>": the last of a file opened or saved, a new
    // calculation, an enterprise type chosen or a language applied decides it.
    void setTitle(const QString& word, const QString& file = QString());

    // --- settings and options (servicefrm_options.cpp) ---
    void storePosition();
    void chooseEnterprise(Enterprise type);
    void showEnterprise(); // title and headings of the enterprise type, stores nothing
    void showOptions();    // check marks follow the calculation; changed options are stored

    // --- report and copy (servicefrm_print.cpp) ---
    void printReport();
    void previewReport();
    void exportReportAsPdf();
    void saveReportAsPdf(const files::Report& report, const QString& title);
    void copyCalculation();

    // --- periods from a table, the calculation as a table (servicefrm_table.cpp) ---
    void pastePeriods();
    void openTable();
    // Shows where the table's periods would go and puts them in when the clerk agrees.
    void putPeriodsFrom(const files::PeriodTable& table);
    void saveAsTable();

    // --- language, help and About (servicefrm_lang.cpp) ---
    void applyLanguage(Language language);
    void nameControlsForSpeech();
    void showHelp();
    void showHotKeys();
    void showHelpOnline();
    void showAbout();

    Calculation m_calculation;
    Editor m_editor;
    Settings m_settings;
    std::optional<AccessibleNames> m_accessibleNames; // found once the controls are made
    kv::FocusEvents* m_focus = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_client = nullptr;
    Grid* m_grid = nullptr;
    TotalsPanel* m_totals = nullptr;
    CheckDisplay* m_check = nullptr;
    DatesDisplay* m_dates = nullptr;
    UndoController* m_undo = nullptr;
    FileCommands* m_files = nullptr;
    MainMenu m_menu;
    kv::MultiLineBox* m_nameBox = nullptr;    // Text6
    QLabel* m_nameCaption = nullptr;          // Label7
    QPushButton* m_insertRowButton = nullptr; // Command1
    QPushButton* m_deleteRowButton = nullptr; // Command2
    QPushButton* m_todayButton = nullptr;     // Command3
    QPushButton* m_printButton = nullptr;     // Command4

    bool m_unloaded = false;
    bool m_periodErrorPending = false;
    QString m_lastReportName; // the last PDF file a report was saved to instead of printed
    QString m_lastTableName;  // the last table opened or saved
};

} // namespace kavelta
