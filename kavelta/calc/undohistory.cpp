/*
 * Keeps two deques of whole-state snapshots. record pushes a step onto the done side and empties
 * the redo side; undo moves the newest done step to the undone side and returns its before state;
 * redo moves it back and returns its after state. Because moveLastStep reads back() of its source,
 * callers check canUndo or canRedo before calling undo or redo. stepName gives the menu wording of
 * a step separately.
 */
#include "undohistory.h"

namespace kavelta {

QString stepName(StepKind kind, int row, Language language) {
    const bool ru = language == Language::Russian;
    // Rows are shown from 1; kinds that name no row ignore this text.
    const QString n = QString::number(row + 1);
    switch (kind) {
    case StepKind::FieldEdit:
        return (ru ? QStringLiteral("ввод в строке %1") : QStringLiteral("введення в рядку %1"))
            .arg(n);
    case StepKind::NameEdit:
        return ru ? QStringLiteral("ввод имени") : QStringLiteral("введення імені");
    case StepKind::InsertRow:
        return (ru ? QStringLiteral("вставка строки %1") : QStringLiteral("вставлення рядка %1"))
            .arg(n);
    case StepKind::DeleteRow:
        return (ru ? QStringLiteral("удаление строки %1") : QStringLiteral("видалення рядка %1"))
            .arg(n);
    case StepKind::Note:
        return (ru ? QStringLiteral("примечание строки %1") : QStringLiteral("примітка рядка %1"))
            .arg(n);
    case StepKind::NewCalculation:
        return ru ? QStringLiteral("новый расчет") : QStringLiteral("новий розрахунок");
    case StepKind::Load:
        return ru ? QStringLiteral("загрузка данных") : QStringLiteral("завантаження даних");
    case StepKind::Recalculation:
        return ru ? QStringLiteral("расчет") : QStringLiteral("розрахунок");
    case StepKind::Today:
        return ru ? QStringLiteral("текущая дата") : QStringLiteral("поточна дата");
    case StepKind::Options:
        return ru ? QStringLiteral("изменение настроек") : QStringLiteral("зміна налаштувань");
    case StepKind::Periods:
        return ru ? QStringLiteral("вставка периодов") : QStringLiteral("вставлення періодів");
    }
    // Reached only for a value outside the listed enumerators.
    return QString();
}

void UndoHistory::record(StepKind kind, int row, const CalculationState& before,
                         const CalculationState& after) {
    // Equal snapshots mean nothing changed, so no step is kept and the redo side is left intact.
    if (before == after) return;
    m_done.push_back({kind, row, before, after});
    // Steps are added one at a time, so the size can pass kLimit by at most one; dropping the
    // front forgets the oldest step.
    if (m_done.size() > kLimit) m_done.pop_front();
    // A new step makes the undone steps unreachable, so they are discarded.
    m_undone.clear();
}

namespace {

// Moves the last step of `from` onto `to` and gives the state it leads to.
CalculationState moveLastStep(std::deque<UndoStep>& from, std::deque<UndoStep>& to,
                              CalculationState UndoStep::*leadsTo) {
    // The step is moved before pop_back destroys it; the member pointer picks before or after, so
    // one helper serves both undo and redo.
    to.push_back(std::move(from.back()));
    from.pop_back();
    return to.back().*leadsTo;
}

} // namespace

CalculationState UndoHistory::undo() {
    // Undo hands back the state from before the step; the step itself waits in m_undone for redo.
    return moveLastStep(m_done, m_undone, &UndoStep::before);
}

CalculationState UndoHistory::redo() {
    return moveLastStep(m_undone, m_done, &UndoStep::after);
}

void UndoHistory::clear() {
    m_done.clear();
    m_undone.clear();
}

} // namespace kavelta
