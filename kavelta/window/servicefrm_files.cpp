#include "common/controls.h"
#include "common/seams.h"
#include "kavelta/files/calculationfile.h"
#include "servicefrm.h"

#include <QLabel>

namespace kavelta {

// A new calculation and loading a saved one; the question before work would be lost.

namespace {

const QString kOpenTitle = QStringLiteral("Открыть файл");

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
    const QString path =
        kv::FileDialog::getOpenFileName(this, kOpenTitle, files::kFileFilter, m_lastFileName);
    if (path.isEmpty()) {
        // Nothing was opened: the title keeps the file it names.
        m_editor.recalculate();
        return;
    }
    m_lastFileName = path;
    loadCalculation(path);
}

bool ServiceFrm::loadCalculation(const QString& chosen) {
    const QString path = files::openPathFor(chosen);
    const files::ReadResult read = files::readCalculationFile(path);
    if (read.failure) {
        kv::MessageBox::tell(this, read.failure->message, kOpenTitle, kv::Icon::Warning);
        return false;
    }
    // Whatever the file holds, the clerk hears of its problems once, when it is shown.
    m_editor.load(read.calculation.name, read.calculation.rows);
    setTitle(QStringLiteral("Кавелта"), path);
    // A file opened from the desktop names the folder the dialogs start in, as one chosen in
    // the open dialog does.
    m_lastFileName = path;
    QList<int> reversed;
    for (int i = 0; i < kRows; ++i)
        if (m_calculation.text(i, Field::Calendar).startsWith(u'-')) reversed << i;
    const QString message = files::loadedMessage(path, read.calculation, reversed);
    if (!message.isEmpty()) kv::MessageBox::tell(this, message, kOpenTitle, kv::Icon::Warning);
    return true;
}

} // namespace kavelta
