#include "servicefrm.h"

namespace kavelta {

// New calculation, saved-calculation files and the printed report.

void ServiceFrm::NewSchet_Click() {}
void ServiceFrm::SaveFile_Click() {}
void ServiceFrm::OpenFile_Click() {}
void ServiceFrm::StartPrint_Click() {}
void ServiceFrm::Command4_Click() { StartPrint_Click(); }

} // namespace kavelta
