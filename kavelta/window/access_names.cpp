/*
 * Builds the spoken names that screen readers use for the main window's controls, in both Russian
 * and Ukrainian. The constructor walks the grid's rows, the name box, the total boxes and the
 * buttons once. For each control it keeps the widget together with its Russian and its Ukrainian
 * text. apply then sets the names for one language. The today button is kept apart, because its
 * name includes the button's own text, which is read again on each call.
 */
#include "access_names.h"

#include "grid.h"
#include "totalspanel.h"

#include "common/controls.h"

#include <QPushButton>

namespace kavelta {

namespace {

// Spoken names are written in plain Cyrillic: a speech engine reads a Latin letter inside a
// Cyrillic word as a letter of another language.
struct Words {
    // Each field holds one spoken text per kind of control; row is the word that goes before a
    // grid row's number.
    const char16_t* row;
    const char16_t* start;
    const char16_t* end;
    const char16_t* coefficient;
    const char16_t* calendar;
    const char16_t* preferential;
    const char16_t* note;
    const char16_t* name;
    const char16_t* calendarTotal;
    const char16_t* preferentialTotal;
    const char16_t* netTotal;
    const char16_t* insertRow;
    const char16_t* deleteRow;
    const char16_t* today;
    const char16_t* print;
};

// Both language tables fill the fields in the same order, so one pointer to a member picks
// matching texts from either table.
const Words kRussian = {u"строка",
                        u"Начало периода",
                        u"Конец периода",
                        u"Коэффициент",
                        u"Календарный",
                        u"Льготный",
                        u"Примечание",
                        u"Фамилия, имя, отчество",
                        u"Итог календарный",
                        u"Итог льготный",
                        u"Чистая льготная выслуга",
                        u"Вставить строку",
                        u"Удалить строку",
                        u"Текущая дата",
                        u"Печать"};

const Words kUkrainian = {u"рядок",
                          u"Початок періоду",
                          u"Кінець періоду",
                          u"Коефіцієнт",
                          u"Календарний",
                          u"Пільговий",
                          u"Примітка",
                          u"Прізвище, ім'я, по батькові",
                          u"Підсумок календарний",
                          u"Підсумок пільговий",
                          u"Чиста пільгова вислуга",
                          u"Вставити рядок",
                          u"Видалити рядок",
                          u"Поточна дата",
                          u"Друк"};

// Turns one of the zero-terminated UTF-16 literals above into a QString.
QString text(const char16_t* s) {
    return QString::fromUtf16(s);
}

} // namespace

// m_today is not added to m_targets, because its name is only built in apply, where the button's
// current text is appended.
AccessibleNames::AccessibleNames(const Grid& grid, const TotalsPanel& totals,
                                 kv::MultiLineBox* name, const Buttons& buttons)
    : m_today(buttons.today) {
    using Heading = const char16_t* Words::*;
    // The five grid columns that have a box in every row; each row's note button is added on its
    // own below, since it comes from noteButton rather than box.
    const struct {
        Field field;
        Heading heading;
    } columns[] = {
        {Field::Start, &Words::start},
        {Field::End, &Words::end},
        {Field::Coefficient, &Words::coefficient},
        {Field::Calendar, &Words::calendar},
        {Field::Preferential, &Words::preferential},
    };
    // Each grid control's name ends with its row number counted from 1: row index 2 gives "Начало
    // периода, строка 3" in Russian and "Початок періоду, рядок 3" in Ukrainian.
    for (int i = 0; i < kRows; ++i) {
        const QString russianRow = QStringLiteral(", %1 %2").arg(text(kRussian.row)).arg(i + 1);
        const QString ukrainianRow = QStringLiteral(", %1 %2").arg(text(kUkrainian.row)).arg(i + 1);
        // The lambda takes the row suffixes of the current row by reference, so it must only be
        // used inside this loop pass.
        const auto add = [&](QWidget* w, Heading heading) {
            m_targets.push_back({w, text(kRussian.*heading) + russianRow,
                                 text(kUkrainian.*heading) + ukrainianRow});
        };
        for (const auto& c : columns)
            add(grid.box(i, c.field), c.heading);
        add(grid.noteButton(i), &Words::note);
    }
    // These controls have a single instance each, so their names carry no row number.
    const struct {
        QWidget* control;
        Heading name;
    } singles[] = {
        {name, &Words::name},
        {totals.box(Total::Calendar), &Words::calendarTotal},
        {totals.box(Total::Preferential), &Words::preferentialTotal},
        {totals.box(Total::Net), &Words::netTotal},
        {buttons.insertRow, &Words::insertRow},
        {buttons.deleteRow, &Words::deleteRow},
        {buttons.print, &Words::print},
    };
    for (const auto& s : singles)
        m_targets.push_back({s.control, text(kRussian.*s.name), text(kUkrainian.*s.name)});
}

// Each stored target gets the text for the chosen language; the today button is named last, from
// its current text.
void AccessibleNames::apply(bool ukrainian) const {
    // A language switch names a hundred and eighty controls; most names stay as they are
    // when the language does.
    auto name = [](QWidget* w, const QString& n) {
        if (w->accessibleName() != n) w->setAccessibleName(n);
    };
    for (const Target& t : m_targets)
        name(t.widget, ukrainian ? t.ukrainian : t.russian);
    // The date button shows the day the program started; the name says what it is for.
    name(m_today,
         text(ukrainian ? kUkrainian.today : kRussian.today) + QLatin1Char(' ') + m_today->text());
}

} // namespace kavelta
