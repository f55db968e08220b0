#pragma once
// The main window of kavelta. The grid's text fields are the calculation's data; handlers
// call one another directly and synchronously (a text set from code runs its Change
// handling before the statement returns), so every handler keeps its working values local.
//
// The window is split by concern over several files:
//   servicefrm.cpp          controls, layout and tab order
//   servicefrm_menu.cpp     the menu
//   servicefrm_load.cpp     Load, Unload and exit; settings menu (enterprise type, options)
//   servicefrm_entry.cpp    typing in the grid, row evaluation, totals, entry modes
//   servicefrm_rows.cpp     insert and delete rows, notes
//   servicefrm_files.cpp    new, save, load, print
//   servicefrm_lang.cpp     interface language, help and About
#include "settingsstore.h"

#include <QColor>
#include <QMainWindow>
#include <array>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace kv {
class ClickLabel;
class FocusEvents;
class MultiLineBox;
class TextBox;
} // namespace kv

namespace kavelta {

inline constexpr int kRows = 30;

enum class Enterprise { Civil, Power };

class ServiceFrm : public QMainWindow {
    Q_OBJECT
public:
    explicit ServiceFrm(QWidget* parent = nullptr);
    ~ServiceFrm() override;

    // Load: restores position, height, options and language. Runs once, before first show.
    void Load();

    // --- controls (objectName = the name as written, e.g. "Text1(0)") ---
    std::array<kv::TextBox*, kRows> Text1{}, Text2{}, Text3{}, Text4{}, Text5{};
    std::array<kv::ClickLabel*, kRows> Label5{};
    std::array<QLabel*, kRows> Label8{};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QLabel*, 1> Label4{};
    QLabel* Label7 = nullptr;
    std::array<QLabel*, 2> Label6{};
    std::array<QLabel*, 2> Label9{};
    kv::MultiLineBox* Text6 = nullptr;
    kv::MultiLineBox* Text7 = nullptr;
    kv::MultiLineBox* Text8 = nullptr;
    kv::MultiLineBox* Text9 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

    // --- menu (objectName = item name) ---
    QMenu *MyFile = nullptr, *SelectArboiten = nullptr, *Option1 = nullptr, *tippredpr = nullptr,
          *Monit = nullptr, *Shet2 = nullptr, *Lang = nullptr, *EditStr = nullptr,
          *MyHelp = nullptr;
    QAction *NewSchet = nullptr, *SaveFile = nullptr, *OpenFile = nullptr, *Raschet = nullptr,
            *gragd = nullptr, *Sila = nullptr, *monit640 = nullptr, *Monit600 = nullptr,
            *kof05 = nullptr, *dayout = nullptr, *SelPeriod = nullptr, *SelInterval = nullptr,
            *Russian = nullptr, *Ukraine = nullptr, *TekData = nullptr, *AddStr = nullptr,
            *DelStr = nullptr, *StartPrint = nullptr, *MyContestHelp = nullptr,
            *mnuFastKey = nullptr, *HelpOnline = nullptr, *MyAbout = nullptr, *Exit1 = nullptr;

    // --- window state ---
    std::array<QString, kRows> RowNotes;
    std::array<QString, kRows> FileLines;
    Enterprise TipPredpr = Enterprise::Civil;
    int NoteRow = 0;
    int CurRow = 0;   // counts as row 0 before any grid field had the focus
    int CurField = 0; // 1 start date, 2 end date, 0 none yet

    SettingsStore& settings() { return m_settings; }
    kv::FocusEvents* focusEvents() const { return m_focus; }

    // Sets a label's caption; labels that size to their text are sized again.
    void setLabelText(QLabel* label, const QString& text);

    // --- Load, Unload, exit, settings menu (servicefrm_load.cpp) ---
    void Exit1_Click();
    void gragd_Click();
    void Sila_Click();
    void kof05_Click();
    void dayout_Click();
    void applyEnterprise(Enterprise type); // caption and headings, stores nothing

    // --- grid entry, evaluation, totals, modes (servicefrm_entry.cpp) ---
    void connectEntry();
    void Text1_Change(int i);
    void Text2_Change(int i);
    void Text3_Change(int i);
    void Text1_GotFocus(int i);
    void Text2_GotFocus(int i);
    void Text3_GotFocus(int i);
    void Text4_GotFocus(int i);
    void Text5_GotFocus(int i);
    void Text1_LostFocus(int i);
    void Text2_LostFocus(int i);
    void Text3_LostFocus(int i);
    void Text4_LostFocus(int i);
    void EvaluateRow(int i);
    void CalendarRow(int i);
    void PrefTotals(int i);
    void CalTotals();
    void NetTotals();
    void Raschet_Click();
    void Command3_Click();
    void TekData_Click();
    void SelPeriod_Click();
    void SelInterval_Click();
    // (entry section: add members below this line)
    // The totals last carried, as exact decimals: mantissa x 10^exponent (kavelta/calc/
    // decimal.h). Years of any size are kept.
    struct Total {
        qint64 mantissa = 0;
        int exponent = 0;
    };
    Total PrefDays, PrefMonths, PrefYears, CalDays, CalMonths, CalYears;

    // --- row editing and notes (servicefrm_rows.cpp) ---
    void AddStr_Click();
    void DelStr_Click();
    void Command1_Click();
    void Command2_Click();
    void Label5_Click(int i);
    void ColorNotes();
    // (rows section: add members below this line)
    // The background of a note button whose row has a note (&H00C0FFFF).
    static QColor noteColour() { return QColor(255, 255, 192); }

    // --- files and printing (servicefrm_files.cpp) ---
    void NewSchet_Click();
    void SaveFile_Click();
    void OpenFile_Click();
    void StartPrint_Click();
    void Command4_Click();
    // (files section: add members below this line)
    // The file dialog starts with the name last chosen in it, for saving and loading alike.
    QString LastFileName;
    QString LastReportName; // the last PDF file a report was saved to instead of printed
    // Loads a saved calculation as the load command does once its dialog returned `path`
    // (".kav" is appended when the file's name has no "."). Returns false when the file
    // cannot be loaded: a message was shown and nothing changed.
    bool loadCalculation(const QString& path);

    // --- language, help and About (servicefrm_lang.cpp) ---
    void Russian_Click();
    void Ukraine_Click();
    void MyContestHelp_Click();
    void mnuFastKey_Click();
    void HelpOnline_Click();
    void MyAbout_Click();
    // (language section: add members below this line)

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildGrid();
    void buildFixedControls();
    void buildTabOrder();
    void buildMenu();
    void Unload();
    QList<QWidget*> periodsOnly() const;

    SettingsStore m_settings;
    kv::FocusEvents* m_focus = nullptr;
    QWidget* m_client = nullptr;
    bool m_unloaded = false;
};

} // namespace kavelta
