#pragma once
// The settings of kavelta as typed values. Every key is a line of one table (settings.cpp):
// the name it is stored under in the settings file and the text a missing key reads as.
// Names and value forms are those of the files people already have; new keys are added as
// a line there and a pair of accessors here.
//
// Reads and writes go through the settings file store (settingsstore.h): a read costs one
// stat, so a value edited by hand in the file counts at its next read; a write reaches the
// file when the event loop is next idle.
#include "settingsstore.h"

#include "kavelta/calc/countmethod.h"
#include "kavelta/calc/enterprise.h"
#include "kavelta/calc/language.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace kavelta {

class Settings {
public:
    enum Key {
        WindowLeft,     // the window's left edge, in twips
        WindowTop,      // the window's top edge, in twips
        DismissalDay,   // the day of dismissal counts as a working day
        StudyCap,       // full-time study with coefficient 0.5 is capped
        EnterpriseType, // civil enterprise or power structures
        InterfaceLanguage,
        ColumnHeadings, // the headings of the first two columns: full or short
        ServiceSteps,   // the years of service whose dates are looked for
        DatesInReport,  // the report names the dates of the steps
        TimelineInReport,
        RecentFiles, // the last files opened or saved, newest first
        LastFolder,  // where the last file was opened or saved
        Method,      // how lengths and totals are counted
        KeyCount
    };

    // What the table says of a key.
    static QString storedName(Key key);
    static QString defaultText(Key key);

    // --- window position: "YPol" holds the left edge and "XPol" the top, as they always have ---
    int windowLeft() const;
    int windowTop() const;
    void setWindowPosition(int leftTwips, int topTwips);

    // --- options ---
    // Stored "1" checked, "0" unchecked; any other text (the missing key too) reads checked.
    bool dismissalDayCounts() const;
    void setDismissalDayCounts(bool on);
    // Stored "1" checked, "0" unchecked; only a 1 reads checked.
    bool studyCap() const;
    void setStudyCap(bool on);
    // Stored "1" civil, "0" power structures; any other text reads civil.
    Enterprise enterprise() const;
    void setEnterprise(Enterprise type);
    // Stored "0" Russian, "1" Ukrainian; anything else chooses neither.
    std::optional<Language> language() const;
    void setLanguage(Language language);
    // The number stored under "RazmerXY" (1 full headings, 0 short ones); never written.
    std::optional<double> columnHeadings() const;

    // Stored "360" for the program's 30-day months (also when missing), "calendar" for the
    // calendar method of the insurance-service rules.
    CountMethod method() const;
    void setMethod(CountMethod method);

    // --- for the features to come ---
    // Whole years, stored "1, 3, 5"; a text that is not such a list reads as the default.
    QList<int> serviceSteps() const;
    void setServiceSteps(const QList<int>& years);
    bool datesInReport() const;
    void setDatesInReport(bool on);
    bool timelineInReport() const;
    void setTimelineInReport(bool on);
    // At most kMaxRecentFiles; a path longer than kMaxPathLength is not kept.
    QStringList recentFiles() const;
    void setRecentFiles(const QStringList& paths);
    QString lastFolder() const;
    void setLastFolder(const QString& folder);

    static constexpr int kMaxRecentFiles = 10;
    // Keeps the file well under the size the store reads back whole.
    static constexpr int kMaxPathLength = 1024;

    // The text stored under a key, or the key's default when the key is missing.
    QString text(Key key) const;
    // Whether the key holds a text that is not empty.
    bool holds(Key key) const;
    void setText(Key key, const QString& text);

    SettingsStore& store() { return m_store; }

private:
    SettingsStore m_store;
};

// The number a stored text stands for, when the whole text is a number ("1", " 0 ",
// "1.0", "&H1"); nothing for the empty text and for anything else.
std::optional<double> storedNumber(const QString& text);

} // namespace kavelta
