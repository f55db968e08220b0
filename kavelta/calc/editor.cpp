#include "editor.h"

namespace kavelta {

// Typing into the grid and the focus that goes with it. The clerk types row after row without
// the Tab key: full dates and coefficients send the focus on, a few keys put dates in, and
// leaving a field evaluates its row.

namespace {

// "d" in either layout: the Russian layout has "в" on the D key.
bool isDateLetter(QChar c) {
    return c == u'd' || c == u'D' || c == QChar(0x0412) || c == QChar(0x0432);
}

// The character at a position of the text as it is now; rules in between may have changed
// or shortened it.
QChar charAt(const QString& text, qsizetype p) {
    return p < text.size() ? text[p] : QChar();
}

} // namespace

Editor::Editor(Calculation& calculation, std::function<QDate()> today, QObject* parent)
    : QObject(parent), m_calculation(calculation), m_today(std::move(today)) {
    connect(&m_calculation, &Calculation::changed, this, &Editor::calculationChanged);
}

void Editor::type(int row, Field field, const QString& text) {
    if (m_calculation.text(row, field) == text) return;
    operation([&] { put(row, field, text); });
}

void Editor::typeName(const QString& name) {
    operation([&] { m_calculation.setName(name); });
}

// A text set by a rule runs the field's typing rules as a typed one does.
void Editor::put(int row, Field field, const QString& text) {
    if (m_calculation.text(row, field) == text) return;
    m_calculation.setText(row, field, text);
    textChanged(row, field);
}

void Editor::textChanged(int row, Field field) {
    switch (field) {
    case Field::Start:
        startDateChanged(row);
        break;
    case Field::End:
        endDateChanged(row);
        break;
    case Field::Coefficient:
        coefficientChanged(row);
        break;
    case Field::Preferential:
    case Field::Calendar:
        break;
    }
}

void Editor::startDateChanged(int i) {
    if (m_calculation.text(i, Field::Start).size() == 10) moveFocus(FocusPlace::at(i, Field::End));
    const qsizetype letters = m_calculation.text(i, Field::Start).size();
    for (qsizetype p = 0; p < letters; ++p)
        if (isDateLetter(charAt(m_calculation.text(i, Field::Start), p))) putToday();
    blankRepeatsEndAbove(i);
}

// Each blank repeats the end date above, whatever the start date holds by then.
void Editor::blankRepeatsEndAbove(int i) {
    if (i == 0) return;
    const qsizetype length = m_calculation.text(i, Field::Start).size();
    for (qsizetype p = 0; p < length; ++p)
        if (charAt(m_calculation.text(i, Field::Start), p) == u' ')
            put(i, Field::Start, m_calculation.text(i - 1, Field::End));
}

void Editor::endDateChanged(int i) {
    if (m_calculation.text(i, Field::End).size() == 10 && i < kRows - 1)
        moveFocus(FocusPlace::at(i + 1, Field::Start));
    const qsizetype length = m_calculation.text(i, Field::End).size();
    for (qsizetype p = 0; p < length; ++p) {
        const QChar c = charAt(m_calculation.text(i, Field::End), p);
        if (c == u' ' || isDateLetter(c)) putToday();
    }
}

void Editor::coefficientChanged(int i) {
    if (m_calculation.text(i, Field::Coefficient).size() == 4 && i < kRows - 1)
        moveFocus(FocusPlace::at(i + 1, Field::Start));
    m_calculation.evaluateRow(i);
    QString t = m_calculation.text(i, Field::Coefficient);
    if (t.endsWith(u',')) {
        t[t.size() - 1] = u'.';
        put(i, Field::Coefficient, t);
    }
}

// Only the interval of a row can be typed in the intervals mode; the other fields are hidden.
bool Editor::canTakeFocus(const FocusPlace& target) const {
    if (target.isField() && m_calculation.mode() == EntryMode::Intervals &&
        target.field != Field::Preferential)
        return false;
    return !m_focusAvailable || m_focusAvailable();
}

// As a real focus move: the old field is left (its row evaluated) before the new one is
// entered, and a move made while leaving wins.
void Editor::moveFocus(const FocusPlace& target) {
    if (m_focus == target || !canTakeFocus(target)) return;
    const FocusPlace old = std::exchange(m_focus, target);
    m_focusMoved = true;
    leave(old);
    if (m_focus == target) enter(target);
}

void Editor::focusMovedTo(const FocusPlace& place) {
    if (m_focus == place) return;
    operation([&] {
        const FocusPlace old = std::exchange(m_focus, place);
        leave(old);
        if (m_focus == place) enter(place);
    });
}

void Editor::focusLeft(const FocusPlace& place) {
    if (m_focus != place) return;
    operation([&] {
        m_focus = {};
        leave(place);
    });
}

void Editor::enter(const FocusPlace& place) {
    switch (place.kind) {
    case FocusPlace::Kind::Field:
        m_currentRow = place.row;
        if (place.field == Field::Start) m_currentDateField = DateField::Start;
        if (place.field == Field::End) m_currentDateField = DateField::End;
        beginVisit(StepKind::FieldEdit, place.row);
        break;
    case FocusPlace::Kind::Name:
        beginVisit(StepKind::NameEdit, -1);
        break;
    case FocusPlace::Kind::Elsewhere:
        break;
    }
}

void Editor::leave(const FocusPlace& place) {
    if (place.isField()) {
        // Typed intervals reach the totals here; in the periods mode it only refreshes them.
        if (place.field == Field::Preferential)
            m_calculation.preferentialTotals(place.row);
        else if (place.field != Field::Calendar)
            m_calculation.evaluateRow(place.row);
    }
    if (place.kind != FocusPlace::Kind::Elsewhere) endVisit();
}

void Editor::selectRow(int row) {
    operation([&] {
        m_currentRow = qBound(0, row, kRows - 1);
        const Field first =
            m_calculation.mode() == EntryMode::Periods ? Field::Start : Field::Preferential;
        moveFocus(FocusPlace::at(m_currentRow, first));
    });
}

} // namespace kavelta
