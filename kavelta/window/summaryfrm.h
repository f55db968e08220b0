#pragma once
// The folder summary window: one line per saved record of a folder (its totals, its service as
// of a date, the next step and its date, the check's errors and notices, or why the file could
// not be read), read off the window's thread so that the clerk can sort, filter and scroll
// while it fills. A double click or Enter on a line opens the record in the main window; the
// table as shown goes to a spreadsheet, a delimited text, a PDF file or the printer.
//   summaryfrm.cpp         the controls and reading
//   summaryfrm_lang.cpp    the captions and the status line in the language of the moment
//   summaryfrm_output.cpp  saving and printing the table
#include "summarymodel.h"

#include "kavelta/calc/language.h"

#include <QElapsedTimer>
#include <QWidget>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace kavelta {

namespace summary {
class FolderReader;
struct ScanProblem;
} // namespace summary
class SummaryProxy;

// The window's own words in either language.
inline QString inLanguage(Language language, const char16_t* russian, const char16_t* ukrainian) {
    return QString::fromUtf16(language == Language::Russian ? russian : ukrainian);
}

class SummaryFrm : public QWidget {
    Q_OBJECT
public:
    // `openRecord` opens a record's file in the main window (asking about unsaved work first).
    SummaryFrm(QWidget* owner, Language language, std::function<void(const QString&)> openRecord);
    ~SummaryFrm() override;

    // Reads the folder's records anew (a read under way stops first).
    void readFolder(const QString& folder);
    QString folder() const { return m_folder; }
    bool isReading() const;
    void setLanguage(Language language);

private:
    void buildControls();
    void startReading();
    void chooseFolder();
    void dueChanged();
    void openRow(const QModelIndex& index);
    void finishReading(bool cancelled);

    // --- summaryfrm_lang.cpp ---
    void showCaptions();
    void showStatus();

    // --- summaryfrm_output.cpp ---
    // The records as the table shows them: filtered and in its order.
    std::vector<const summary::RecordSummary*> shownRecords() const;
    QStringList titleLines() const;
    void saveTable();
    void printTable();

    std::function<void(const QString&)> m_openRecord;
    Language m_language = Language::Russian;
    QString m_folder;
    QList<summary::ScanProblem> m_problems;
    bool m_stopped = false; // the last read was cancelled
    int m_toRead = 0;
    QElapsedTimer m_statusAge; // since the status was last written while reading

    SummaryModel* m_model = nullptr;
    SummaryProxy* m_proxy = nullptr;
    summary::FolderReader* m_reader = nullptr;
    QTimer* m_asOfSettles = nullptr; // a date being typed is read once it stands still

    QLabel* m_folderCaption = nullptr;
    QLabel* m_folderName = nullptr;   // SummaryFolder
    QPushButton* m_choose = nullptr;  // SummaryChoose
    QCheckBox* m_recursive = nullptr; // SummaryRecursive
    QLabel* m_asOfCaption = nullptr;
    QDateEdit* m_asOf = nullptr; // SummaryAsOf
    QLabel* m_dueCaption = nullptr;
    QLineEdit* m_dueFrom = nullptr; // SummaryDueFrom
    QLabel* m_dueToCaption = nullptr;
    QLineEdit* m_dueTo = nullptr; // SummaryDueTo
    QLabel* m_filterCaption = nullptr;
    QLineEdit* m_filter = nullptr;      // SummaryFilter
    QTableView* m_table = nullptr;      // SummaryTable
    QLabel* m_status = nullptr;         // SummaryStatus
    QProgressBar* m_progress = nullptr; // SummaryProgress
    QPushButton* m_cancel = nullptr;    // SummaryCancel
    QPushButton* m_export = nullptr;    // SummaryExport
    QPushButton* m_print = nullptr;     // SummaryPrint
};

} // namespace kavelta
