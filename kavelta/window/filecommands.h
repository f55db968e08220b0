#pragma once
// The file commands of the main window: a new calculation, opening a saved one (by the
// dialog, from the recent files, dropped on the window, named at start), saving it, and the
// question before unsaved work would be lost. What a file holds and why it cannot be read or
// written is the file format's (kavelta/files/calculationfile.h); here are the dialogs, the
// messages, the recent files and the file the title names.
#include <QObject>
#include <QString>
#include <functional>

class QMenu;
class QWidget;

namespace kavelta {

class Editor;
class Settings;

class FileCommands : public QObject {
    Q_OBJECT
public:
    // `showFile` names the file opened or saved in the window's title ("" for a new one).
    FileCommands(QWidget* window, Editor& editor, Settings& settings, QMenu* recentMenu,
                 std::function<void(const QString&)> showFile);

    // Asks whether to save work that would be lost; false when the clerk cancelled (or the
    // save failed) and the command must not go on.
    bool settleUnsavedWork();
    void newCalculation();
    void open();
    bool save(); // true once the file is written
    // Loads a saved calculation as the open command does once its dialog returned `path`
    // (the file as named when it exists, otherwise with ".kav" added). False when the file
    // cannot be loaded: a message was shown and nothing changed.
    bool load(const QString& path);
    // A file dropped on the window or chosen from the recent files: the unsaved-work question
    // first, then as open.
    void openFile(const QString& path);
    void openRecent(const QString& path);

    // The file last opened or saved, and the folder dialogs start in.
    QString lastFileName() const { return m_lastFileName; }

private:
    void remember(const QString& path);
    void showRecentFiles();

    QWidget* m_window;
    Editor& m_editor;
    Settings& m_settings;
    QMenu* m_recentMenu;
    std::function<void(const QString&)> m_showFile;
    // The file dialog starts with the name last chosen in it, for saving and loading alike.
    QString m_lastFileName;
};

} // namespace kavelta
