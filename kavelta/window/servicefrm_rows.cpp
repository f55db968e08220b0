#include "servicefrm.h"

namespace kavelta {

// Inserting and deleting rows, and the notes of the rows.

void ServiceFrm::AddStr_Click() {}
void ServiceFrm::DelStr_Click() {}
void ServiceFrm::Command1_Click() { AddStr_Click(); }
void ServiceFrm::Command2_Click() { DelStr_Click(); }
void ServiceFrm::Label5_Click(int) {}
void ServiceFrm::ColorNotes() {}

} // namespace kavelta
