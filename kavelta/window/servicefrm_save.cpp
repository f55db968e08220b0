#include "common/seams.h"
#include "fileprompts.h"
#include "kavelta/files/kavfile.h"
#include "servicefrm.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <sys/statvfs.h>

namespace kavelta {

// Saving a calculation. Nothing is written unless the whole file can be written and read
// back as the clerk typed it; a failure names its reason and leaves the old file as it was.

namespace {

const QString kFilter = QStringLiteral("kav|*.kav|Все файлы|*.*");
const QString kSaveTitle = QStringLiteral("Сохранить файл");
const QString kCannotSave = QStringLiteral("Сохранение не возможно");
// A message lists this many unsavable fields at most; the clerk mends them and tries again.
constexpr int kListedProblems = 5;

QString characterName(char32_t ch) {
    return QStringLiteral("«%1» (U+%2)")
        .arg(QString::fromUcs4(&ch, 1),
             QString::number(uint(ch), 16).toUpper().rightJustified(4, u'0'));
}

bool noSpaceLeft(const QString& folder, qint64 needed) {
    struct statvfs fs {};
    if (statvfs(QFile::encodeName(folder).constData(), &fs) != 0) return false;
    return qint64(fs.f_bavail) * qint64(fs.f_frsize) < needed;
}

// Why a write failed, in the clerk's words; `error` is the errno of the failing call.
QString failureReason(int error, const QString& folder, qint64 needed, const QString& detail) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("на диске нет места");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("нет прав на запись в папку %1")
            .arg(QDir::toNativeSeparators(folder));
    case ENOENT:
        return QStringLiteral("папка %1 не существует").arg(QDir::toNativeSeparators(folder));
    default:
        break;
    }
    if (noSpaceLeft(folder, needed)) return QStringLiteral("на диске нет места");
    return QStringLiteral("ошибка записи (%1)").arg(detail);
}

// Writes the whole file beside the old one and puts it in place only when complete, so a
// failing write leaves the old file as it was. Returns the reason of a failure, or "".
QString writeWhole(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("папка %1 не существует").arg(QDir::toNativeSeparators(folder));
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failureReason(errno, folder, bytes.size(), file.errorString());
    // commit() does not notice a write that fails while it flushes (a full disk cuts the
    // file short): flush first and check.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int error = errno;
        const QString detail = file.errorString();
        file.cancelWriting();
        return failureReason(error, folder, bytes.size(), detail);
    }
    errno = 0;
    if (!file.commit()) return failureReason(errno, folder, bytes.size(), file.errorString());
    return QString();
}

} // namespace

bool ServiceFrm::saveCalculation() {
    const std::array<RowTexts, kRows> rows = m_calculation.rows();
    const QString name = m_calculation.name();
    // Characters the file's code page has no byte for would be lost: refuse before asking
    // for a name, and write nothing.
    if (const auto bad = files::findUnwritable(name, rows)) {
        kv::MessageBox::tell(this,
                             QStringLiteral("Сохранение не возможно: поле \"%1\" содержит знак %2, "
                                            "которого нет в кодировке файла (Windows-1251). "
                                            "Замените или удалите этот знак и сохраните снова.")
                                 .arg(bad->field, characterName(bad->character)),
                             kSaveTitle, kv::Icon::Warning);
        return false;
    }
    // Texts the file would give back changed: name each, and write nothing.
    const std::vector<files::Unsavable> unsavable = files::findUnsavable(name, rows);
    if (!unsavable.empty()) {
        QStringList lines;
        for (size_t k = 0; k < unsavable.size() && k < size_t(kListedProblems); ++k)
            lines << files::describe(unsavable[k]);
        if (unsavable.size() > size_t(kListedProblems))
            lines << QStringLiteral("и еще %1").arg(unsavable.size() - kListedProblems);
        kv::MessageBox::tell(this,
                             kCannotSave +
                                 QStringLiteral(": файл не сохранит эти тексты такими, как "
                                                "они введены.\r\n") +
                                 lines.join(QStringLiteral("\r\n")) +
                                 QStringLiteral("\r\nИсправьте их и сохраните снова."),
                             kSaveTitle, kv::Icon::Warning);
        return false;
    }
    std::array<QString, kRows> recordLines;
    for (size_t i = 0; i < size_t(kRows); ++i)
        recordLines[i] = files::recordLine(rows[i]);
    const QByteArray bytes = files::fileBytes(files::nameLine(name), recordLines);
    // A file that load would refuse is no save at all.
    if (!files::fitsFileLimit(bytes)) {
        kv::MessageBox::tell(this,
                             kCannotSave + QStringLiteral(": файл расчета был бы больше 16 МБ, и "
                                                          "загрузить его было бы нельзя. Сократите "
                                                          "примечания или имя."),
                             kSaveTitle, kv::Icon::Warning);
        return false;
    }

    for (;;) {
        QString path = kv::FileDialog::getSaveFileName(this, kSaveTitle, kFilter, m_lastFileName);
        if (path.isEmpty()) {
            setWindowTitle(QStringLiteral("Кавелта "));
            return false;
        }
        m_lastFileName = path;
        // A folder chosen as it is gets no ".kav" beside it: the clerk meant a file and is
        // told it is a folder, as for a folder whose name ends in ".kav".
        const QString chosen = path;
        path = files::withKavExtension(path);
        const QString folder = QFileInfo(chosen).isDir() ? chosen
                               : QFileInfo(path).isDir() ? path
                                                         : QString();
        if (!folder.isEmpty()) {
            kv::MessageBox::tell(this,
                                 kCannotSave + QStringLiteral(": %1 - это папка, а не файл. "
                                                              "Выберите другое имя.")
                                                   .arg(QDir::toNativeSeparators(folder)),
                                 kSaveTitle, kv::Icon::Warning);
            continue;
        }
        const kv::Button answer = askOverwrite(this, path, kSaveTitle);
        if (answer == kv::Button::No) continue;
        if (answer != kv::Button::Yes) return false;
        const QString failure = writeWhole(path, bytes);
        if (!failure.isEmpty()) {
            kv::MessageBox::tell(this, kCannotSave + QStringLiteral(": ") + failure, kSaveTitle,
                                 kv::Icon::Warning);
            return false;
        }
        setTitle(QStringLiteral("Кавелта"), path);
        m_calculation.markSaved();
        return true;
    }
}

} // namespace kavelta
