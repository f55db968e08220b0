#include "servicefrm.h"

#include "common/seams.h"

namespace kavelta {

// What the window adds to the model's evaluation: the period message, the date button and
// the full recalculation with the note buttons coloured after it.

void ServiceFrm::showPeriodError() {
    // The evaluation goes on and shows the negative result: the message only informs.
    kv::MessageBox::tell(this, QStringLiteral("Ошибка. Неверно введен период."),
                         QStringLiteral("Ошибка!"));
}

void ServiceFrm::recalculate() {
    m_calculation.recalculateAll();
    colourNoteButtons();
}

void ServiceFrm::putTodayInCurrentField() {
    const QString today = kv::Clock::shortDate(kv::Clock::today());
    if (m_currentDateField == 1)
        m_calculation.setText(m_currentRow, Field::Start, today);
    else if (m_currentDateField == 2)
        m_calculation.setText(m_currentRow, Field::End, today);
    recalculate();
}

} // namespace kavelta
