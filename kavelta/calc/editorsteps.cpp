#include "editor.h"

namespace kavelta {

// Commands as undo steps, and undo and redo. A step keeps the whole calculation before and
// after it; a visit to a field becomes a step when the focus leaves it (or a command or undo
// comes first), and a command becomes one step with everything it rewrote.

void Editor::beginVisit(StepKind kind, int row) {
    if (m_stepDepth > 0) return;
    m_visitKind = kind;
    m_visitRow = row;
    m_visitStart = m_calculation.state();
    m_visitRevision = m_calculation.revision();
    m_visitChanged = false;
}

void Editor::endVisit() {
    if (m_stepDepth > 0 || !m_visitStart) return;
    m_history.record(m_visitKind, m_visitRow, *m_visitStart, m_calculation.state());
    m_visitStart.reset();
    m_visitChanged = false;
    m_historyChanged = true;
}

// After a command, the field that has the focus starts a visit of its own.
void Editor::resumeVisit() {
    if (m_focus.isField())
        beginVisit(StepKind::FieldEdit, m_focus.row);
    else if (m_focus.kind == FocusPlace::Kind::Name)
        beginVisit(StepKind::NameEdit, -1);
}

// A change during a visit makes the visit a step undo can take back, named at once.
void Editor::calculationChanged() {
    if (m_stepDepth > 0 || !m_visitStart || m_visitChanged ||
        m_calculation.revision() == m_visitRevision)
        return;
    m_visitChanged = true;
    if (m_depth > 0)
        m_historyChanged = true;
    else
        emit historyChanged();
}

void Editor::putToday() {
    operation([&] {
        const QString today = m_today().toString(QStringLiteral("dd.MM.yyyy"));
        step(StepKind::Today, m_currentRow, [&] {
            if (m_currentDateField == DateField::Start)
                put(m_currentRow, Field::Start, today);
            else if (m_currentDateField == DateField::End)
                put(m_currentRow, Field::End, today);
            recalculate();
        });
    });
}

void Editor::recalculate() {
    operation([&] { step(StepKind::Recalculation, -1, [&] { m_calculation.recalculateAll(); }); });
}

bool Editor::insertRow() {
    bool inserted = false;
    const int at = qBound(0, m_currentRow, kRows - 1);
    operation(
        [&] { step(StepKind::InsertRow, at, [&] { inserted = m_calculation.insertRow(at); }); });
    return inserted;
}

void Editor::deleteRow() {
    const int at = qBound(0, m_currentRow, kRows - 1);
    operation([&] { step(StepKind::DeleteRow, at, [&] { m_calculation.deleteRow(at); }); });
}

void Editor::setNote(int row, const QString& note) {
    operation([&] { step(StepKind::Note, row, [&] { m_calculation.setNote(row, note); }); });
}

void Editor::newCalculation() {
    operation([&] { step(StepKind::NewCalculation, -1, [&] { m_calculation.clear(); }); });
    m_calculation.markSaved();
}

void Editor::load(const QString& name, const std::array<RowTexts, kRows>& rows) {
    operation([&] { step(StepKind::Load, -1, [&] { m_calculation.load(name, rows); }); });
    m_calculation.markSaved();
}

void Editor::putPeriods(const QList<std::pair<int, RowTexts>>& periods) {
    if (periods.isEmpty()) return;
    operation([&] {
        step(StepKind::Periods, periods.first().first, [&] {
            for (const auto& [row, texts] : periods) {
                m_calculation.setText(row, Field::Start, texts.start);
                m_calculation.setText(row, Field::End, texts.end);
                m_calculation.setText(row, Field::Coefficient, texts.coefficient);
                m_calculation.setNote(row, texts.note);
            }
            // Once every row stands, so that a row is never counted against half the rest.
            for (const auto& [row, texts] : periods)
                m_calculation.evaluateRow(row);
        });
    });
}

void Editor::setEnterprise(Enterprise type) {
    operation([&] {
        step(StepKind::Options, -1, [&] {
            m_calculation.setEnterprise(type);
            recalculate();
        });
    });
}

void Editor::setStudyCap(bool on) {
    operation([&] {
        step(StepKind::Options, -1, [&] {
            m_calculation.setStudyCap(on);
            recalculate();
        });
    });
}

void Editor::setDismissalDayCounts(bool on) {
    operation([&] {
        step(StepKind::Options, -1, [&] {
            m_calculation.setDismissalDayCounts(on);
            recalculate();
        });
    });
}

void Editor::setMethod(CountMethod method) {
    operation([&] {
        step(StepKind::Options, -1, [&] {
            m_calculation.setMethod(method);
            recalculate();
        });
    });
}

void Editor::setMode(EntryMode mode) {
    operation([&] {
        endVisit();
        m_history.clear();
        m_historyChanged = true;
        m_calculation.setMode(mode);
        if (mode == EntryMode::Intervals) {
            // A field about to be hidden hands the focus to its row's interval, where the clerk
            // types now.
            if (m_focus.isField() && m_focus.field != Field::Preferential)
                moveFocus(FocusPlace::at(m_focus.row, Field::Preferential));
            return;
        }
        for (int i = 0; i < kRows; ++i) {
            m_calculation.setText(i, Field::Preferential, QString());
            m_calculation.evaluateRow(i);
        }
    });
}

bool Editor::canUndo() const {
    // What is being typed now is the step that goes first.
    return (m_visitStart && m_visitChanged) || m_history.canUndo();
}

QString Editor::undoName(Language language) const {
    if (m_visitStart && m_visitChanged) return stepName(m_visitKind, m_visitRow, language);
    if (m_history.canUndo())
        return stepName(m_history.nextUndo().kind, m_history.nextUndo().row, language);
    return QString();
}

QString Editor::redoName(Language language) const {
    if (!m_history.canRedo()) return QString();
    return stepName(m_history.nextRedo().kind, m_history.nextRedo().row, language);
}

void Editor::undo() {
    operation([&] {
        endVisit();
        if (!m_history.canUndo()) return;
        m_calculation.restore(m_history.undo());
        resumeVisit();
        m_historyChanged = true;
    });
}

void Editor::redo() {
    operation([&] {
        endVisit();
        if (!m_history.canRedo()) return;
        m_calculation.restore(m_history.redo());
        resumeVisit();
        m_historyChanged = true;
    });
}

} // namespace kavelta
