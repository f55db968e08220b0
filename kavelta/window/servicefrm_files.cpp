#include "common/seams.h"
#include "fileprompts.h"
#include "kavelta/files/kavfile.h"
#include "servicefrm.h"

#include "common/controls.h"
#include <QFile>
#include <QFileInfo>

#include <QLabel>

namespace kavelta {

// A new calculation and loading a saved one; the question before work would be lost.

namespace {

const QString kFilter = QStringLiteral("kav|*.kav|Все файлы|*.*");
const QString kOpenTitle = QStringLiteral("Открыть файл");

// "строка 3" or "строки 3, 5 и 7".
QString rowList(const QList<int>& rows) {
    QStringList numbers;
    for (int r : rows)
        numbers << QString::number(r + 1);
    if (numbers.size() == 1) return QStringLiteral("строка ") + numbers.first();
    const QString last = numbers.takeLast();
    return QStringLiteral("строки ") + numbers.join(QStringLiteral(", ")) + QStringLiteral(" и ") +
           last;
}

} // namespace

bool ServiceFrm::settleUnsavedWork() {
    // Intervals are never saved: there is nothing to offer.
    if (m_calculation.mode() == EntryMode::Intervals || !m_calculation.isModified()) return true;
    switch (kv::MessageBox::ask(this, QStringLiteral("Сохранить изменения в расчете?"),
                                QStringLiteral("Кавелта"), kv::Icon::Question,
                                kv::Buttons::YesNoCancel)) {
    case kv::Button::Yes:
        return saveCalculation();
    case kv::Button::No:
        return true;
    default:
        return false;
    }
}

void ServiceFrm::newCalculation() {
    if (!settleUnsavedWork()) return;
    m_editor.newCalculation();
    setTitle(QStringLiteral("Кавелта"));
}

void ServiceFrm::openCalculation() {
    if (!settleUnsavedWork()) return;
    const QString path = kv::FileDialog::getOpenFileName(this, kOpenTitle, kFilter, m_lastFileName);
    if (path.isEmpty()) {
        setWindowTitle(QStringLiteral("Кавелта "));
        m_editor.recalculate();
        return;
    }
    m_lastFileName = path;
    loadCalculation(path);
}

bool ServiceFrm::loadCalculation(const QString& chosen) {
    // The name as chosen when such a file exists; otherwise with ".kav", as it was saved.
    const QString path = QFileInfo(chosen).isFile() ? chosen : files::withKavExtension(chosen);
    const QFileInfo info(path);
    QFile file(path);
    if (!info.exists() || (info.isFile() && !file.open(QIODevice::ReadOnly))) {
        kv::MessageBox::tell(this, QStringLiteral("Файл не найден"), kOpenTitle, kv::Icon::Warning);
        return false;
    }
    // Only a regular file is read: a folder, a pipe or a device is no calculation, and
    // reading one could wait for ever.
    QByteArray bytes;
    files::ReadProblem problem = files::ReadProblem::NotText;
    if (info.isFile() && info.size() <= files::kMaxFileBytes) {
        bytes = file.read(files::kMaxFileBytes + 1);
        problem = files::checkContent(bytes);
    } else if (info.isFile()) {
        problem = files::ReadProblem::TooLarge;
    }
    file.close();
    if (problem != files::ReadProblem::None) {
        const QString why = problem == files::ReadProblem::TooLarge
                                ? QStringLiteral("он больше 16 МБ")
                                : QStringLiteral("в нем не текст");
        kv::MessageBox::tell(this,
                             QStringLiteral("Файл ") + path +
                                 QStringLiteral(" не является файлом расчета (%1). "
                                                "Данные не загружены.")
                                     .arg(why),
                             kOpenTitle, kv::Icon::Warning);
        return false;
    }

    // Whatever the file holds, the clerk hears of its problems once, when it is shown.
    QList<int> unreadable;
    const files::FileLinesRead lines = files::splitLines(bytes);
    std::array<RowTexts, kRows> rows;
    for (int i = 0; i < kRows; ++i) {
        const files::LoadedRow row = files::parseRowLine(lines.rows[size_t(i)]);
        if (row.unreadable) unreadable << i;
        // A line too short for two dates empties the row's texts but keeps its note.
        if (row.form == files::LoadedRow::Form::Blank)
            rows[size_t(i)] = {.note = row.note};
        else
            rows[size_t(i)] = {row.start, row.end, row.coefficient, {}, {}, row.note};
    }
    m_editor.load(files::nameFromLine(lines.nameLine), rows);
    setTitle(QStringLiteral("Кавелта"), path);

    QList<int> reversed;
    for (int i = 0; i < kRows; ++i)
        if (m_calculation.text(i, Field::Calendar).startsWith(u'-')) reversed << i;
    QStringList problems;
    if (!unreadable.isEmpty())
        problems << QStringLiteral("не удалось прочитать: %1 (они оставлены пустыми или "
                                   "заполнены тем, что удалось прочитать)")
                        .arg(rowList(unreadable));
    if (!reversed.isEmpty())
        problems << QStringLiteral("неверно введен период (конец раньше начала): %1")
                        .arg(rowList(reversed));
    if (!problems.isEmpty())
        kv::MessageBox::tell(this,
                             QStringLiteral("Файл ") + path + QStringLiteral(" загружен, но\r\n") +
                                 problems.join(QStringLiteral(";\r\n")) + u'.',
                             kOpenTitle, kv::Icon::Warning);
    return true;
}

} // namespace kavelta
