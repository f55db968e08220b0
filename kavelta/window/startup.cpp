/*
 * Creates the main window, restores its settings before showing it, then loads any given
 * calculation and opens any given summary folder once it is shown.
 */
#include "startup.h"

#include "servicefrm.h"

namespace kavelta {

ServiceFrm* startKavelta(const QString& calculationPath, const QString& summaryFolder) {
    auto* frm = new ServiceFrm;
    frm->setAttribute(Qt::WA_DeleteOnClose, true);
    frm->restoreSettings();
    frm->show();
    if (!calculationPath.isEmpty()) frm->loadCalculation(calculationPath);
    if (!summaryFolder.isEmpty()) frm->openFolderSummary(summaryFolder);
    return frm;
}

} // namespace kavelta
