/*
 * Opens the folder summary for a given or chosen folder, reusing the summary already among the
 * window's direct children or creating one. Records chosen in the summary raise the main window
 * and go to m_files->openFile. A language change in the calculation is passed on to the summary.
 */
#include "filecommands.h"
#include "servicefrm.h"
#include "summaryfrm.h"

#include "common/seams.h"

#include <QFileInfo>

namespace kavelta {

// The folder summary beside the main window: one per window, following its language, its
// records opened here as the open command would.

void ServiceFrm::openFolderSummary(const QString& folder) {
    SummaryFrm* frm = findChild<SummaryFrm*>(QString(), Qt::FindDirectChildrenOnly);
    QString chosen = folder;
    if (chosen.isEmpty()) {
        const bool ukrainian = m_calculation.language() == Language::Ukrainian;
        QString start = frm ? frm->folder() : QString();
        // With no folder in a summary yet, the dialog starts in the folder of the last calculation
        // file.
        if (start.isEmpty() && !m_files->lastFileName().isEmpty())
            start = QFileInfo(m_files->lastFileName()).path();
        chosen = kv::FileDialog::getExistingDirectory(this,
                                                      ukrainian ? QStringLiteral("Зведення по теці")
                                                                : QStringLiteral("Сводка по папке"),
                                                      start);
        // Cancelling the dialog leaves any summary as it was.
        if (chosen.isEmpty()) return;
    }
    if (!frm) {
        frm = new SummaryFrm(this, m_calculation.language(), [this](const QString& path) {
            raise();
            activateWindow();
            m_files->openFile(path);
        });
        // The summary is the context, so this connection ends with it.
        connect(&m_calculation, &Calculation::changed, frm, [this, frm](const Changes& what) {
            if (what.language) frm->setLanguage(m_calculation.language());
        });
    }
    frm->readFolder(chosen);
    frm->show();
    frm->raise();
    frm->activateWindow();
}

} // namespace kavelta
