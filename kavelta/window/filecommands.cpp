#include "filecommands.h"

#include "fileprompts.h"

#include "common/seams.h"
#include "kavelta/calc/editor.h"
#include "kavelta/files/calculationfile.h"
#include "kavelta/settings/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace kavelta {

namespace {

const QString kOpenTitle = QStringLiteral("Открыть файл");
const QString kSaveTitle = QStringLiteral("Сохранить файл");

} // namespace

FileCommands::FileCommands(QWidget* window, Editor& editor, Settings& settings, QMenu* recentMenu,
                           std::function<void(const QString&)> showFile)
    : QObject(window), m_window(window), m_editor(editor), m_settings(settings),
      m_recentMenu(recentMenu), m_showFile(std::move(showFile)) {
    // The dialogs start in the folder used last, in this run or the one before.
    const QString folder = m_settings.lastFolder();
    if (!folder.isEmpty()) m_lastFileName = QDir(folder).filePath(QString());
    showRecentFiles();
}

bool FileCommands::settleUnsavedWork() {
    const Calculation& calculation = m_editor.calculation();
    // Intervals are never saved: there is nothing to offer.
    if (calculation.mode() == EntryMode::Intervals || !calculation.isModified()) return true;
    switch (kv::MessageBox::ask(m_window, QStringLiteral("Сохранить изменения в расчете?"),
                                QStringLiteral("Кавелта"), kv::Icon::Question,
                                kv::Buttons::YesNoCancel)) {
    case kv::Button::Yes:
        return save();
    case kv::Button::No:
        return true;
    default:
        return false;
    }
}

void FileCommands::newCalculation() {
    if (!settleUnsavedWork()) return;
    m_editor.newCalculation();
    m_showFile(QString());
}

void FileCommands::open() {
    if (!settleUnsavedWork()) return;
    const QString path =
        kv::FileDialog::getOpenFileName(m_window, kOpenTitle, files::kFileFilter, m_lastFileName);
    if (path.isEmpty()) {
        // Nothing was opened: the title keeps the file it names.
        m_editor.recalculate();
        return;
    }
    m_lastFileName = path;
    load(path);
}

void FileCommands::openFile(const QString& path) {
    if (!settleUnsavedWork()) return;
    load(path);
}

void FileCommands::openRecent(const QString& path) {
    // A file gone since is named once and leaves the list; the work in the window stays.
    if (!QFileInfo::exists(path)) {
        kv::MessageBox::tell(
            m_window,
            QStringLiteral("Файл %1 не найден. Он убран из списка последних файлов.")
                .arg(QDir::toNativeSeparators(path)),
            kOpenTitle, kv::Icon::Warning);
        QStringList recent = m_settings.recentFiles();
        recent.removeAll(path);
        m_settings.setRecentFiles(recent);
        showRecentFiles();
        return;
    }
    openFile(path);
}

bool FileCommands::load(const QString& chosen) {
    const QString path = files::openPathFor(chosen);
    const files::ReadResult read = files::readCalculationFile(path);
    if (read.failure) {
        kv::MessageBox::tell(m_window, read.failure->message, kOpenTitle, kv::Icon::Warning);
        return false;
    }
    // Whatever the file holds, the clerk hears of its problems once, when it is shown.
    m_editor.load(read.calculation.name, read.calculation.rows);
    remember(path);
    const Calculation& calculation = m_editor.calculation();
    QList<int> reversed;
    for (int i = 0; i < kRows; ++i)
        if (calculation.text(i, Field::Calendar).startsWith(u'-')) reversed << i;
    const QString message = files::loadedMessage(path, read.calculation, reversed);
    if (!message.isEmpty()) kv::MessageBox::tell(m_window, message, kOpenTitle, kv::Icon::Warning);
    return true;
}

bool FileCommands::save() {
    Calculation& calculation = m_editor.calculation();
    // Texts no file could hold as they are: say so before asking for a name, write nothing.
    const files::FileContent content =
        files::calculationFileContent(calculation.name(), calculation.rows());
    if (!content.refusal.isEmpty()) {
        kv::MessageBox::tell(m_window, content.refusal, kSaveTitle, kv::Icon::Warning);
        return false;
    }
    // The employee's name in the folder last used, or the name last chosen.
    QString start =
        files::suggestedPath(m_lastFileName, calculation.name(), QStringLiteral(".kav"));
    if (start.isEmpty()) start = m_lastFileName;
    for (;;) {
        const QString chosen =
            kv::FileDialog::getSaveFileName(m_window, kSaveTitle, files::kFileFilter, start);
        // Nothing was saved: the title keeps the file it names.
        if (chosen.isEmpty()) return false;
        m_lastFileName = start = chosen;
        const QString path = files::savePathFor(chosen);
        // A folder, a pipe or a device is no file to save to: the clerk chooses another name.
        if (const auto refused = files::checkSaveTarget(path)) {
            kv::MessageBox::tell(m_window, refused->message, kSaveTitle, kv::Icon::Warning);
            continue;
        }
        const kv::Button answer = askOverwrite(m_window, path, kSaveTitle);
        if (answer == kv::Button::No) continue;
        if (answer != kv::Button::Yes) return false;
        if (const auto failed = files::writeCalculationFile(path, content.bytes)) {
            kv::MessageBox::tell(m_window, failed->message, kSaveTitle, kv::Icon::Warning);
            // Whatever stood there was put in place meanwhile: another name may do.
            if (failed->reason == files::WriteFailure::Reason::NotRegular) continue;
            return false;
        }
        calculation.markSaved();
        remember(path);
        return true;
    }
}

// The file now in the window: the title names it, the dialogs start beside it, and it heads
// the recent files.
void FileCommands::remember(const QString& path) {
    m_lastFileName = path;
    m_showFile(path);
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList recent = m_settings.recentFiles();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    m_settings.setRecentFiles(recent.mid(0, Settings::kMaxRecentFiles));
    m_settings.setLastFolder(QFileInfo(absolute).absolutePath());
    showRecentFiles();
}

void FileCommands::showRecentFiles() {
    m_recentMenu->clear();
    const QStringList recent = m_settings.recentFiles();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        // "&1 Иванов.kav — /home/clerk/Отдел", the shortcut digit for the first nine.
        QString label = QFileInfo(path).fileName() + QStringLiteral(" — ") +
                        QDir::toNativeSeparators(QFileInfo(path).absolutePath());
        label.replace(u'&', QStringLiteral("&&"));
        if (i < 9) label.prepend(QStringLiteral("&%1 ").arg(i + 1));
        QAction* item = m_recentMenu->addAction(label);
        item->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    m_recentMenu->setEnabled(!recent.isEmpty());
}

} // namespace kavelta
