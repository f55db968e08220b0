#pragma once
// The grid of the main window: 30 rows of five text boxes (start, end, coefficient, calendar
// and preferential length), a note button and a row number each, and the column headings.
//
// It shows the calculation and forwards the clerk's keys and focus moves to the editor: a
// typed text goes to `Editor::type`, the texts the calculation changed come back once the
// key is handled, and a focus move a rule decided is followed. It decides nothing itself.
//
// Every control keeps its designed objectName ("Text1(0)", "Label5(3)", "Label8(29)");
// code reaches them through the accessors here.
#include "kavelta/calc/editor.h"

#include <QObject>
#include <array>

class QLabel;
class QWidget;

namespace kv {
class ClickLabel;
class FocusEvents;
class TextBox;
} // namespace kv

namespace kavelta {

class Grid : public QObject {
    Q_OBJECT
public:
    // The boxes are made inside `client`, placed in twips as designed.
    Grid(QWidget* client, Editor& editor, kv::FocusEvents& focus);

    kv::TextBox* box(int row, Field field) const { return m_boxes[size_t(field)][size_t(row)]; }
    kv::ClickLabel* noteButton(int row) const { return m_noteButtons[size_t(row)]; }
    QLabel* rowNumber(int row) const { return m_rowNumbers[size_t(row)]; }
    QLabel* startHeading() const { return m_startHeading; }             // Label1
    QLabel* endHeading() const { return m_endHeading; }                 // Label2
    QLabel* coefficientHeading() const { return m_coefficientHeading; } // Label3
    QLabel* lengthHeading() const { return m_lengthHeading; }           // Label4(0)

    // The texts, notes and mode the calculation changed.
    void show(const Changes& what);
    void showMode(EntryMode mode);
    // The background of a note button whose row has a note.
    static QColor noteColour();

signals:
    void noteClicked(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(QWidget* client);
    void buildHeadings(QWidget* client);
    void connectBoxes(kv::FocusEvents& focus);
    void showText(int row, Field field);
    void colourNoteButton(int row);
    void followFocus();

    Editor& m_editor;
    const Calculation& m_calculation;
    bool m_showing = false; // texts put in by the calculation are no typing
    std::array<std::array<kv::TextBox*, kRows>, kFields.size()> m_boxes{};
    std::array<kv::ClickLabel*, kRows> m_noteButtons{};
    std::array<QLabel*, kRows> m_rowNumbers{};
    QLabel* m_startHeading = nullptr;
    QLabel* m_endHeading = nullptr;
    QLabel* m_coefficientHeading = nullptr;
    QLabel* m_lengthHeading = nullptr;
};

} // namespace kavelta
