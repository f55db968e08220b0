#include "servicefrm.h"

#include "common/controls.h"
#include "common/window.h"

namespace kavelta {

// Typing in the grid, row evaluation, totals and the two entry modes.

void ServiceFrm::connectEntry() {
    for (int i = 0; i < kRows; ++i) {
        const size_t r = size_t(i);
        connect(Text1[r], &kv::TextBox::change, this, [this, i] { Text1_Change(i); });
        connect(Text2[r], &kv::TextBox::change, this, [this, i] { Text2_Change(i); });
        connect(Text3[r], &kv::TextBox::change, this, [this, i] { Text3_Change(i); });
        m_focus->onGot(Text1[r], [this, i] { Text1_GotFocus(i); });
        m_focus->onGot(Text2[r], [this, i] { Text2_GotFocus(i); });
        m_focus->onGot(Text3[r], [this, i] { Text3_GotFocus(i); });
        m_focus->onGot(Text4[r], [this, i] { Text4_GotFocus(i); });
        m_focus->onGot(Text5[r], [this, i] { Text5_GotFocus(i); });
        m_focus->onLost(Text1[r], [this, i] { Text1_LostFocus(i); });
        m_focus->onLost(Text2[r], [this, i] { Text2_LostFocus(i); });
        m_focus->onLost(Text3[r], [this, i] { Text3_LostFocus(i); });
        m_focus->onLost(Text4[r], [this, i] { Text4_LostFocus(i); });
    }
}

void ServiceFrm::Text1_Change(int) {}
void ServiceFrm::Text2_Change(int) {}
void ServiceFrm::Text3_Change(int) {}
void ServiceFrm::Text1_GotFocus(int i) {
    CurRow = i;
    CurField = 1;
}
void ServiceFrm::Text2_GotFocus(int i) {
    CurRow = i;
    CurField = 2;
}
void ServiceFrm::Text3_GotFocus(int i) { CurRow = i; }
void ServiceFrm::Text4_GotFocus(int i) { CurRow = i; }
void ServiceFrm::Text5_GotFocus(int i) { CurRow = i; }
void ServiceFrm::Text1_LostFocus(int i) { EvaluateRow(i); }
void ServiceFrm::Text2_LostFocus(int i) { EvaluateRow(i); }
void ServiceFrm::Text3_LostFocus(int i) { EvaluateRow(i); }
void ServiceFrm::Text4_LostFocus(int i) { PrefTotals(i); }
void ServiceFrm::EvaluateRow(int) {}
void ServiceFrm::CalendarRow(int) {}
void ServiceFrm::PrefTotals(int) {}
void ServiceFrm::CalTotals() {}
void ServiceFrm::NetTotals() {}
void ServiceFrm::Raschet_Click() {}
void ServiceFrm::Command3_Click() {}
void ServiceFrm::TekData_Click() { Command3_Click(); }
void ServiceFrm::SelPeriod_Click() {}
void ServiceFrm::SelInterval_Click() {}

} // namespace kavelta
