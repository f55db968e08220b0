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

void ServiceFrm::showFile(const files::LoadedCalculation& loaded, const QString& path) {
    m_loading = true;
    m_calculation.setName(loaded.name);
    for (int i = 0; i < kRows; ++i)
        m_calculation.setNote(i, QString());
    for (int i = 0; i < kRows; ++i) {
        const RowTexts& row = loaded.rows[size_t(i)];
        m_calculation.setText(i, Field::Start, row.start);
        m_calculation.setText(i, Field::End, row.end);
        m_calculation.setNote(i, row.note);
        m_calculation.setText(i, Field::Coefficient, row.coefficient);
        // The lengths are worked out anew below.
        m_calculation.setText(i, Field::Preferential, QString());
    }
    setWindowTitle(QStringLiteral("Кавелта ") + path);
    recalculate();
    m_loading = false;
}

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
    asStep(StepKind::NewCalculation, -1, [this] {
        m_calculation.clear();
        const QList<QWidget*> totals{totalBox(Total::Preferential), totalBox(Total::Calendar),
                                     m_totalHeading, m_calendarCaption, m_preferentialCaption};
        for (QWidget* w : totals)
            w->hide();
        colourNoteButtons();
        setWindowTitle(QStringLiteral("Кавелта"));
    });
    m_calculation.markSaved();
}

void ServiceFrm::openCalculation() {
    if (!settleUnsavedWork()) return;
    const QString path =
        kv::FileDialog::getOpenFileName(this, kOpenTitle, files::kFileFilter, m_lastFileName);
    if (path.isEmpty()) {
        // Nothing was opened: the title keeps the file it names.
        recalculate();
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
    asStep(StepKind::Load, -1, [&] { showFile(read.calculation, path); });
    m_calculation.markSaved();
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
