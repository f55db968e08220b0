/*
 * Both prompts use the kv message box and save dialog. askExportPath loops until a name passes its
 * suffix, folder and overwrite checks, and calls askOverwrite for the last of them.
 */
#include "fileprompts.h"

#include <QDir>
#include <QFileInfo>

namespace kavelta {

kv::Button askOverwrite(QWidget* parent, const QString& path, const QString& title) {
    if (!QFileInfo::exists(path)) return kv::Button::Yes;
    return kv::MessageBox::ask(parent,
                               QStringLiteral("Файл ") + path +
                                   QStringLiteral(" существует. Заменить новым файлом?"),
                               title, kv::Icon::Warning, kv::Buttons::YesNoCancel);
}

QString askExportPath(QWidget* parent, const QString& title, const QString& filter, QString& start,
                      const QStringList& suffixes, Language language) {
    for (;;) {
        QString path = kv::FileDialog::getSaveFileName(parent, title, filter, start);
        if (path.isEmpty()) return QString();
        // start takes the name before the suffix is added, so the next dialog reopens at the name
        // as the clerk typed it.
        start = path;
        // With suffixes {"pdf"}, "report.txt" becomes "report.txt.pdf", while "REPORT.PDF" is kept
        // because the suffix is lowered before the check.
        if (!suffixes.contains(QFileInfo(path).suffix().toLower())) path += u'.' + suffixes.first();
        if (QFileInfo(path).isDir()) {
            const QString refusal =
                language == Language::Russian
                    ? QStringLiteral("%1 - это папка, а не файл. Выберите другое имя.")
                    : QStringLiteral("%1 - це папка, а не файл. Виберіть інше ім'я.");
            kv::MessageBox::tell(parent, refusal.arg(QDir::toNativeSeparators(path)), title,
                                 kv::Icon::Warning);
            continue;
        }
        const kv::Button answer = askOverwrite(parent, path, title);
        if (answer == kv::Button::No) continue;
        // Any answer other than Yes or No ends the whole export with an empty path.
        if (answer != kv::Button::Yes) return QString();
        return path;
    }
}

} // namespace kavelta
