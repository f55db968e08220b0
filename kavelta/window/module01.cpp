/*
 * Makes the main window, restores its settings and shows it, then loads the named calculation if
 * one was given.
 */
#include "module01.h"

#include "servicefrm.h"

namespace kavelta::Module01 {

ServiceFrm* Main(const QString& calculationPath) {
    auto* frm = new ServiceFrm;
    frm->setAttribute(Qt::WA_DeleteOnClose, true);
    frm->restoreSettings();
    frm->show();
    if (!calculationPath.isEmpty()) frm->loadCalculation(calculationPath);
    return frm;
}

} // namespace kavelta::Module01
