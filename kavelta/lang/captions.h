#pragma once
// The captions of kavelta's main window in its two interface languages.
//
// Each row names one element of the window by its object name and gives its Russian and
// its Ukrainian text. "(i)" in a name stands for the element of every grid row, and a
// ".ToolTip" suffix means the element's tooltip rather than its caption. The rows are kept
// in the order the language switch applies them: the title, the menu from top to bottom,
// the labels, the totals, the buttons and the grid rows.
//
// The Ukrainian texts keep their historic spelling character for character: most use the
// Latin i (U+0069) where Ukrainian has і, "Cиловi структури" begins with a Latin C and
// "Прiзвище, Iм'я, По батьковi" has a Latin I; only a few carry the Cyrillic і (U+0456)
// or ї (U+0457). Several Ukrainian entries keep the Russian wording. Saved files and
// printed reports compare against these exact texts, so they must not be "corrected".
#include "kavelta/calc/language.h"

#include <QString>
#include <optional>
#include <span>

namespace kavelta::lang {

using kavelta::Language;

struct Caption {
    const char* element;
    const char16_t* russian;
    const char16_t* ukrainian;

    QString text(Language language) const;
};

// Every translatable caption of the main window, in the order they are applied.
std::span<const Caption> captions();

// The captions of the items added to the classic window (preview, PDF, copy, the record
// check), applied after the classic ones.
std::span<const Caption> addedCaptions();

// The row of one element ("Label3", "Label5(i)"), or nullptr.
const Caption* findCaption(QStringView element);

// The headings of the start and end columns. `razmerXY` is the stored heading style as a
// number (nothing when absent or not a number): 1 asks for the full headings, 0 for the
// short ones; anything else gives the short Russian and the full Ukrainian headings.
struct Headings {
    QString start;
    QString end;
};
Headings columnHeadings(Language language, std::optional<double> razmerXY);

} // namespace kavelta::lang
