/*
 * Builds the grid's controls at their designed places and wires them to the editor. Each box's
 * change goes to Editor::type unless the grid itself is writing the text. Focus gains and losses
 * report places to the editor, and its focus requests move the caret. show() writes back only the
 * texts and note colours the Changes mark, and showMode switches the columns between the two entry
 * modes. The boxes must all exist before connectBoxes reaches them through box().
 */
#include "grid.h"

#include "look.h"

#include "common/controls.h"
#include "common/window.h"

#include <QEvent>
#include <QLabel>

namespace kavelta {

namespace {

// Rows are 330 twips apart, starting at 210, so row 0 is at 210 and row 2 is at 870.
int rowTop(int i) {
    return 210 + 330 * i;
}

// Row numbers sit a little lower than their row, some of them by hand-placed offsets.
int rowNumberOffset(int shown) {
    // Takes the shown number, which is the row index plus one, so row 0 gets 90 and row 12 (shown
    // as 13) gets 30.
    switch (shown) {
    case 1:
        return 90;
    case 7:
    case 13:
    case 23:
    case 29:
    case 30:
        return 30;
    default:
        return 60;
    }
}

// One column of boxes: its field, the objectName prefix, left and width, the limit handed to
// setLimit, centring and locking; a null tip means no tool tip.
struct GridColumn {
    Field field;
    const char* name;
    int left;
    int width;
    int limit;
    bool centred;
    bool locked;
    const char* tip;
};

// clang-format off
constexpr GridColumn kColumns[] = {
    {Field::Start,        "Text1", 360,  1150, 10, false, false, nullptr},
    {Field::End,          "Text2", 1800, 1150, 10, false, false, nullptr},
    {Field::Coefficient,  "Text3", 3300, 615,  4,  true,  false, nullptr},
    {Field::Calendar,     "Text5", 4200, 975,  0,  true,  true,  "Календарный"},
    {Field::Preferential, "Text4", 5280, 975,  8,  true,  true,  "Льготный"},
};
// clang-format on

QString indexed(const char* name, int i) {
    // indexed("Text1", 3) gives "Text1(3)", the objectName pattern every grid control keeps.
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

} // namespace

Grid::Grid(QWidget* client, Editor& editor, kv::FocusEvents& focus)
    : QObject(client), m_editor(editor), m_calculation(editor.calculation()) {
    build(client);
    buildHeadings(client);
    connectBoxes(focus);
    connect(&m_editor, &Editor::focusRequested, this, &Grid::followFocus);
}

QColor Grid::noteColour() {
    return QColor(255, 255, 192);
}

void Grid::build(QWidget* client) {
    const QFont words = look::gridFont();
    for (int i = 0; i < kRows; ++i) {
        for (const GridColumn& c : kColumns) {
            auto* box = new kv::TextBox(client);
            box->setObjectName(indexed(c.name, i));
            box->setLimit(c.limit);
            box->setLocked(c.locked);
            if (c.centred) box->setAlignment(Qt::AlignCenter);
            if (c.tip) box->setToolTip(QString::fromUtf8(c.tip));
            box->setTextMargins(0, 0, 0, 0);
            // Every box is 285 high; the note button beside it is 255.
            kv::placeTwips(box, c.left, rowTop(i), c.width, 285);
            m_boxes[size_t(c.field)][size_t(i)] = box;
        }
        auto* note = new kv::ClickLabel(QStringLiteral("Примечание"), client);
        note->setObjectName(indexed("Label5", i));
        note->setFont(words);
        note->setAlignment(Qt::AlignCenter);
        note->setFrameShape(QFrame::Panel);
        note->setFrameShadow(QFrame::Raised);
        // Starts in the window's button colour; colourNoteButton later swaps it for noteColour
        // when the row has a note.
        note->setBackground(client->palette().color(QPalette::Button));
        kv::placeTwips(note, 6480, rowTop(i), 1095, 255);
        // i is captured by value, so each button reports its own row.
        connect(note, &kv::ClickLabel::clicked, this, [this, i] { emit noteClicked(i); });
        m_noteButtons[size_t(i)] = note;

        auto* number = new QLabel(QString::number(i + 1), client);
        number->setObjectName(indexed("Label8", i));
        number->setFont(kv::classicFont(QStringLiteral("MS Sans Serif"), 8.25));
        kv::placeTwips(number, 60, rowTop(i) + rowNumberOffset(i + 1), 195, 195);
        m_rowNumbers[size_t(i)] = number;
    }
}

void Grid::buildHeadings(QWidget* client) {
    const QFont bold = look::gridFont();
    m_startHeading = look::makeLabel(
        client, {"Label1", QStringLiteral("Начало периода"), 240, 0, 1470, 195, bold, true});
    m_endHeading = look::makeLabel(
        client, {"Label2", QStringLiteral("Конец периода"), 1800, 0, 1350, 195, bold, true});
    m_coefficientHeading = look::makeLabel(
        client, {"Label3", QStringLiteral("Коэфф."), 3270, 0, 690, 195, bold, true});
    m_lengthHeading =
        look::makeLabel(client, {"Label4(0)", QStringLiteral("Итог (лет, месяцев, дней)"), 4080, 0,
                                 2340, 195, bold, true});
}

void Grid::connectBoxes(kv::FocusEvents& focus) {
    for (Field field : kFields)
        for (int i = 0; i < kRows; ++i) {
            kv::TextBox* b = box(i, field);
            connect(b, &kv::TextBox::change, this, [this, b, i, field] {
                // showText raises m_showing around its setText, so texts the calculation put in
                // are not sent back to the editor as typing.
                if (!m_showing) m_editor.type(i, field, b->text());
            });
            const FocusPlace place = FocusPlace::at(i, field);
            focus.onGot(b, [this, place] { m_editor.focusMovedTo(place); });
            focus.onLost(b, [this, place] { m_editor.focusLeft(place); });
        }
    // Only the coefficient boxes are filtered; eventFilter acts on their mouse releases alone.
    for (int i = 0; i < kRows; ++i)
        box(i, Field::Coefficient)->installEventFilter(this);
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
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
    // The event is never consumed here, so the box still handles the release as usual after the
    // selection.
    return QObject::eventFilter(watched, event);
}

void Grid::showText(int row, Field field) {
    kv::TextBox* b = box(row, field);
    const QString& text = m_calculation.text(row, field);
    // Returns early when the box already shows the calculation's text, so an unchanged box is not
    // rewritten.
    if (b->text() == text) return;
    m_showing = true;
    b->setText(text);
    m_showing = false;
}

void Grid::show(const Changes& what) {
    // The any() checks skip the sweep over all 150 boxes when no text changed, and the 30 note
    // buttons when no note changed.
    if (what.fields.any())
        for (int i = 0; i < kRows; ++i)
            for (Field f : kFields)
                if (what.field(i, f)) showText(i, f);
    if (what.notes.any())
        for (int i = 0; i < kRows; ++i)
            if (what.notes.test(size_t(i))) colourNoteButton(i);
}

void Grid::colourNoteButton(int row) {
    // The face colour is read from the window's palette on each call rather than kept.
    const QColor face = noteButton(row)->window()->palette().color(QPalette::Button);
    const QColor wanted = m_calculation.note(row).isEmpty() ? face : noteColour();
    // Compares first, so a button already in the wanted colour is left alone.
    if (noteButton(row)->background() != wanted) noteButton(row)->setBackground(wanted);
}

void Grid::followFocus() {
    const FocusPlace at = m_editor.focus();
    // Only a field place moves the focus; any other place leaves it where it is.
    if (at.isField()) kv::moveFocus(box(at.row, at.field));
}

void Grid::showMode(EntryMode mode) {
    // Interval entry hides every box but the preferential one and unlocks that box for typing;
    // period entry shows them all and locks it again. The length heading and the row numbers stay
    // as they are in both modes.
    const bool periods = mode == EntryMode::Periods;
    for (QLabel* heading : {m_startHeading, m_endHeading, m_coefficientHeading})
        heading->setVisible(periods);
    for (int i = 0; i < kRows; ++i) {
        for (Field typed : {Field::Start, Field::End, Field::Coefficient, Field::Calendar})
            box(i, typed)->setVisible(periods);
        box(i, Field::Preferential)->setLocked(periods);
        noteButton(i)->setVisible(periods);
    }
}

} // namespace kavelta
