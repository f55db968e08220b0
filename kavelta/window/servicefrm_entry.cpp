#include "servicefrm.h"

#include "common/controls.h"
#include "common/window.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>
#include <cmath>

namespace kavelta {

// Typing in the grid and the two entry modes. The clerk types row after row without the Tab
// key: full dates and coefficients send the cursor on, a few keys put dates in, and leaving
// a field evaluates its row (entry_evaluate.cpp).

namespace {

// "d" in either layout: the Russian layout has "в" on the D key.
bool isDateLetter(QChar c) {
    return c == u'd' || c == u'D' || c == QChar(0x0412) || c == QChar(0x0432);
}

// The character at a position of the text as it is now; handlers in between may have
// changed or shortened it.
QChar charAt(const QString& text, int p) {
    return p < text.size() ? text[p] : QChar();
}

// A total text is one line whose runs of blanks are meant to push the months and the days
// onto lines of their own in its narrow box ("12 лет", "03 месяцев", "05 дней"). The
// desktop's fonts are not the ones the texts were padded for, so the borderless box is made
// just as wide as its widest group, and each group stands on a line of its own again.
void fitTotalLines(kv::MultiLineBox* box) {
    static const QRegularExpression gaps(QStringLiteral(" {2,}"));
    // A width set from elsewhere since the last fit (another screen size) is the new design.
    int design = box->property("designWidth").toInt();
    if (box->width() != box->property("fittedWidth").toInt()) {
        design = box->width();
        box->setProperty("designWidth", design);
    }
    const QString text = box->text();
    const QStringList groups = text.split(gaps, Qt::SkipEmptyParts);
    int width = design;
    if (groups.size() > 1 && !text.contains(u'\n')) {
        const QFontMetricsF metrics(box->font());
        qreal widest = 0;
        for (const QString& g : groups)
            widest = qMax(widest, metrics.horizontalAdvance(g));
        const int margins =
            2 * (int(std::ceil(box->document()->documentMargin())) + box->frameWidth() + 1);
        width = qMin(design, int(std::ceil(widest)) + margins);
    }
    if (box->width() != width) box->resize(width, box->height());
    box->setProperty("fittedWidth", width);
}

} // namespace

void ServiceFrm::connectModel() {
    // Texts typed (or set by the window) reach the model; every text the model changes comes
    // back to its box and runs the field's change handling.
    for (Field field : kFields)
        for (int i = 0; i < kRows; ++i) {
            kv::TextBox* b = box(i, field);
            connect(b, &kv::TextBox::change, this,
                    [this, b, i, field] { m_calculation.setText(i, field, b->text()); });
        }
    connect(&m_calculation, &Calculation::fieldChanged, this, &ServiceFrm::fieldChanged);
    // Whatever changed is worked out again once the event loop is idle, and a change made
    // during a visit makes the visit a step that undo can take back.
    const auto changed = [this] {
        if (m_stepDepth == 0 && m_visitStart && !m_visitChanged) {
            m_visitChanged = true;
            refreshUndoItems();
        }
        scheduleRender();
    };
    connect(&m_calculation, &Calculation::fieldChanged, this, [this, changed](int row) {
        m_workingStale[size_t(row)] = true;
        changed();
    });
    connect(&m_calculation, &Calculation::nameChanged, this, changed);
    connect(&m_calculation, &Calculation::noteChanged, this, changed);
    connect(&m_calculation, &Calculation::restored, this, &ServiceFrm::showRestored);

    for (Total which : {Total::Calendar, Total::Preferential, Total::Net}) {
        kv::MultiLineBox* b = totalBox(which);
        // Outputs: the clerk selects and copies them but never types into them.
        b->setLocked(true);
        b->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        b->setProperty("designWidth", b->width());
        b->setProperty("fittedWidth", b->width());
        // A bulk command (loading, inserting a row, the full recalculation) sets the totals
        // once per row it touches; Qt's text layout and the fitting run once, when shown.
        b->setDeferredLayout(true);
        connect(b, &kv::MultiLineBox::laidOut, this, [b] { fitTotalLines(b); });
        connect(b, &kv::MultiLineBox::change, this,
                [this, b, which] { m_calculation.setTotalText(which, b->text()); });
        m_calculation.setTotalText(which, b->text());
    }
    connect(&m_calculation, &Calculation::totalChanged, this, [this](Total which) {
        kv::MultiLineBox* b = totalBox(which);
        if (b->text() != m_calculation.totalText(which)) b->setText(m_calculation.totalText(which));
    });
    connect(m_nameBox, &kv::MultiLineBox::change, this,
            [this] { m_calculation.setName(m_nameBox->text()); });
    m_focus->onGot(m_nameBox, [this] { beginVisit(StepKind::NameEdit, -1); });
    m_focus->onLost(m_nameBox, [this] { endVisit(); });
    connect(&m_calculation, &Calculation::nameChanged, this, [this] {
        if (m_nameBox->text() != m_calculation.name()) m_nameBox->setText(m_calculation.name());
    });
    connect(&m_calculation, &Calculation::noteChanged, this, &ServiceFrm::colourNoteButton);
    connect(&m_calculation, &Calculation::totalsShown, this, &ServiceFrm::showTotalBoxes);
    connect(&m_calculation, &Calculation::reversedPeriod, this, &ServiceFrm::reportReversedPeriod);
    connect(&m_calculation, &Calculation::rowsMoved, this, [this](int from) {
        for (int i = from; i < kRows; ++i) {
            for (Field f : kFields)
                showField(i, f);
            m_workingStale[size_t(i)] = true;
        }
        colourNoteButtons();
        scheduleRender();
    });

    for (int i = 0; i < kRows; ++i) {
        m_focus->onGot(box(i, Field::Start), [this, i] { fieldFocused(i, 1); });
        m_focus->onGot(box(i, Field::End), [this, i] { fieldFocused(i, 2); });
        for (Field other : {Field::Coefficient, Field::Preferential, Field::Calendar})
            m_focus->onGot(box(i, other), [this, i] { fieldFocused(i, 0); });
        for (Field left : {Field::Start, Field::End, Field::Coefficient, Field::Preferential})
            m_focus->onLost(box(i, left), [this, i, left] { fieldLeft(i, left); });
        // The calendar length has no handling of its own when left; its visit still ends.
        m_focus->onLost(box(i, Field::Calendar), [this] { endVisit(); });
        box(i, Field::Coefficient)->installEventFilter(this);
    }
}

bool ServiceFrm::eventFilter(QObject* watched, QEvent* event) {
    // A click into a coefficient the evaluation filled in selects it, so typing replaces the
    // "1" instead of adding to it.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < kRows; ++i) {
            kv::TextBox* coefficient = box(i, Field::Coefficient);
            if (watched == coefficient && m_calculation.coefficientWrittenByEvaluation(i) &&
                !coefficient->hasSelectedText()) {
                coefficient->selectAll();
                break;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void ServiceFrm::showField(int row, Field field) {
    kv::TextBox* b = box(row, field);
    const QString& text = m_calculation.text(row, field);
    if (b->text() != text) b->setText(text);
}

void ServiceFrm::fieldChanged(int row, Field field) {
    showField(row, field);
    // A file's texts are no typing: the keys that help the clerk type (a blank, the date
    // letter, the focus moving on) would change what the file holds. The load evaluates
    // every row once it is read.
    if (m_loading) return;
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

void ServiceFrm::startDateChanged(int i) {
    // A focus move to a hidden field (intervals mode) is skipped.
    if (m_calculation.text(i, Field::Start).size() == 10) kv::moveFocus(box(i, Field::End));
    const int letters = int(m_calculation.text(i, Field::Start).size());
    for (int p = 0; p < letters; ++p)
        if (isDateLetter(charAt(m_calculation.text(i, Field::Start), p))) putTodayInCurrentField();
    m_calculation.startDateEdited(i);
}

void ServiceFrm::endDateChanged(int i) {
    if (m_calculation.text(i, Field::End).size() == 10 && i < kRows - 1)
        kv::moveFocus(box(i + 1, Field::Start));
    const int length = int(m_calculation.text(i, Field::End).size());
    for (int p = 0; p < length; ++p) {
        const QChar c = charAt(m_calculation.text(i, Field::End), p);
        if (c == u' ' || isDateLetter(c)) putTodayInCurrentField();
    }
}

void ServiceFrm::coefficientChanged(int i) {
    if (m_calculation.text(i, Field::Coefficient).size() == 4 && i < kRows - 1)
        kv::moveFocus(box(i + 1, Field::Start));
    m_calculation.coefficientEdited(i);
}

void ServiceFrm::fieldFocused(int row, int dateField) {
    m_currentRow = row;
    if (dateField != 0) m_currentDateField = dateField;
    beginVisit(StepKind::FieldEdit, row);
}

void ServiceFrm::selectRow(int row) {
    m_currentRow = qBound(0, row, kRows - 1);
    const Field first =
        m_calculation.mode() == EntryMode::Periods ? Field::Start : Field::Preferential;
    kv::moveFocus(box(m_currentRow, first));
}

void ServiceFrm::fieldLeft(int row, Field field) {
    // Typed intervals reach the totals here; in the periods mode it only refreshes them.
    if (field == Field::Preferential)
        m_calculation.preferentialTotals(row);
    else
        m_calculation.evaluateRow(row);
    endVisit();
}

void ServiceFrm::showTotalBoxes(bool withNet) {
    QList<QWidget*> shown{totalBox(Total::Preferential), m_totalHeading,    m_netHeading,
                          totalBox(Total::Calendar),     m_calendarCaption, m_preferentialCaption};
    if (withNet) shown << totalBox(Total::Net);
    for (QWidget* w : shown)
        w->setVisible(true);
}

// The headings and the calendar total, shown in periods mode only.
QList<QWidget*> ServiceFrm::periodsOnly() const {
    return {m_startHeading,    m_endHeading,          m_coefficientHeading,
            m_calendarCaption, m_preferentialCaption, totalBox(Total::Calendar)};
}

void ServiceFrm::choosePeriods() {
    // A change of mode rewrites the grid's meaning: the steps before it cannot be taken back.
    endVisit();
    m_history.clear();
    refreshUndoItems();
    m_menu.recalculate->setEnabled(true);
    m_menu.save->setEnabled(true);
    m_menu.open->setEnabled(true);
    m_calculation.setMode(EntryMode::Periods);
    m_menu.intervals->setChecked(false);
    m_menu.periods->setChecked(true);
    for (QWidget* w : periodsOnly())
        w->setVisible(true);
    for (int i = 0; i < kRows; ++i) {
        box(i, Field::Start)->setVisible(true);
        box(i, Field::End)->setVisible(true);
        box(i, Field::Coefficient)->setVisible(true);
        box(i, Field::Preferential)->setLocked(true);
        m_calculation.setText(i, Field::Preferential, QString());
        box(i, Field::Calendar)->setVisible(true);
        m_calculation.evaluateRow(i);
        m_noteButton[size_t(i)]->setVisible(true);
    }
}

void ServiceFrm::chooseIntervals() {
    endVisit();
    m_history.clear();
    refreshUndoItems();
    totalBox(Total::Preferential)->setVisible(true);
    m_menu.recalculate->setEnabled(false);
    m_menu.save->setEnabled(false);
    m_menu.open->setEnabled(false);
    m_calculation.setMode(EntryMode::Intervals);
    m_menu.periods->setChecked(false);
    m_menu.intervals->setChecked(true);
    for (QWidget* w : periodsOnly())
        w->setVisible(false);
    // A field about to be hidden hands the focus to its row's interval, where the clerk
    // types now; otherwise the toolkit would pass it along the fields as they disappear.
    QWidget* focused = QApplication::focusWidget();
    for (int i = 0; i < kRows; ++i)
        for (Field hidden : {Field::Start, Field::End, Field::Coefficient, Field::Calendar})
            if (focused == box(i, hidden)) kv::moveFocus(box(i, Field::Preferential));
    for (int i = 0; i < kRows; ++i) {
        for (Field hidden : {Field::Start, Field::End, Field::Coefficient, Field::Calendar})
            box(i, hidden)->setVisible(false);
        box(i, Field::Preferential)->setLocked(false);
        m_noteButton[size_t(i)]->setVisible(false);
    }
}

} // namespace kavelta
