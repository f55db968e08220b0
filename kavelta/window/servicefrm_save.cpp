#include "common/seams.h"
#include "fileprompts.h"
#include "kavelta/files/calculationfile.h"
#include "servicefrm.h"

namespace kavelta {

// Saving a calculation: the dialogs and the messages. What is written, and why it could not
// be, is the file's business (kavelta/files/calculationfile.h).

namespace {

const QString kSaveTitle = QStringLiteral("Сохранить файл");

} // namespace

bool ServiceFrm::saveCalculation() {
    // Texts no file could hold as they are: say so before asking for a name, write nothing.
    const files::FileContent content =
        files::calculationFileContent(m_calculation.name(), m_calculation.rows());
    if (!content.refusal.isEmpty()) {
        kv::MessageBox::tell(this, content.refusal, kSaveTitle, kv::Icon::Warning);
        return false;
    }
    // The employee's name in the folder last used, or the name last chosen.
    QString start =
        files::suggestedPath(m_lastFileName, m_calculation.name(), QStringLiteral(".kav"));
    if (start.isEmpty()) start = m_lastFileName;
    for (;;) {
        const QString chosen =
            kv::FileDialog::getSaveFileName(this, kSaveTitle, files::kFileFilter, start);
        // Nothing was saved: the title keeps the file it names.
        if (chosen.isEmpty()) return false;
        m_lastFileName = start = chosen;
        const QString path = files::savePathFor(chosen);
        // A folder, a pipe or a device is no file to save to: the clerk chooses another name.
        if (const auto refused = files::checkSaveTarget(path)) {
            kv::MessageBox::tell(this, refused->message, kSaveTitle, kv::Icon::Warning);
            continue;
        }
        const kv::Button answer = askOverwrite(this, path, kSaveTitle);
        if (answer == kv::Button::No) continue;
        if (answer != kv::Button::Yes) return false;
        if (const auto failed = files::writeCalculationFile(path, content.bytes)) {
            kv::MessageBox::tell(this, failed->message, kSaveTitle, kv::Icon::Warning);
            // Whatever stood there was put in place meanwhile: another name may do.
            if (failed->reason == files::WriteFailure::Reason::NotRegular) continue;
            return false;
        }
        setTitle(QStringLiteral("Кавелта"), path);
        m_calculation.markSaved();
        return true;
    }
}

} // namespace kavelta
