#include "servicefrm.h"

#include "common/seams.h"

#include <QTimer>

namespace kavelta {

// What the window adds to the model's evaluation: the period message, the date button and
// the full recalculation with the note buttons coloured after it.

void ServiceFrm::reportReversedPeriod() {
    // One action (a key, a click, a command) may evaluate a row several times: the clerk is
    // told once, when the action is over, and the evaluation never waits for the message.
    if (m_periodErrorPending || m_loading) return;
    m_periodErrorPending = true;
    QTimer::singleShot(0, this, [this] {
        m_periodErrorPending = false;
        // The evaluation went on and shows the negative result: the message only informs.
        kv::MessageBox::tell(this, QStringLiteral("Ошибка. Неверно введен период."),
                             QStringLiteral("Ошибка!"));
    });
}

void ServiceFrm::recalculate() {
    asStep(StepKind::Recalculation, -1, [this] {
        m_calculation.recalculateAll();
        colourNoteButtons();
    });
}

void ServiceFrm::putTodayInCurrentField() {
    const QString today = kv::Clock::shortDate(kv::Clock::today());
    asStep(StepKind::Today, m_currentRow, [&] {
        if (m_currentDateField == 1)
            m_calculation.setText(m_currentRow, Field::Start, today);
        else if (m_currentDateField == 2)
            m_calculation.setText(m_currentRow, Field::End, today);
        recalculate();
    });
}

} // namespace kavelta
