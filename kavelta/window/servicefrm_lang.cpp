#include "servicefrm.h"

#include <QAction>

namespace kavelta {

// Interface language, help and About.

void ServiceFrm::Russian_Click() {
    Ukraine->setChecked(false);
    Russian->setChecked(true);
    settings().WriteSetting(QStringLiteral("Lang"), QStringLiteral("0"));
}
void ServiceFrm::Ukraine_Click() {
    Russian->setChecked(false);
    Ukraine->setChecked(true);
    settings().WriteSetting(QStringLiteral("Lang"), QStringLiteral("1"));
}
void ServiceFrm::MyContestHelp_Click() {}
void ServiceFrm::mnuFastKey_Click() {}
void ServiceFrm::HelpOnline_Click() {}
void ServiceFrm::MyAbout_Click() {}

} // namespace kavelta
