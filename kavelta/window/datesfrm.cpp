/*
 * Lays out the dates window on a grid: the date field with its note, two read-only totals, the
 * steps field with its note, the step list and the method line. readDate and readSteps read the
 * two fields. They keep m_asOf and m_steps as the last good values and emit a signal only when a
 * value really changes. The owner answers by working out figures and handing them to showFigures.
 * That stores them in m_figures, so setLanguage can redraw them, and it draws each step through
 * showStepRow.
 */
#include "datesfrm.h"

#include "common/window.h"
#include "kavelta/calc/servicedatestext.h"
#include "kavelta/calc/wording.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace kavelta {

namespace {

// Set through the palette's WindowText by makeNote, so every refusal note is drawn in this colour.
const QColor kNoteColour(170, 0, 0);
const QColor kReachedColour(128, 128, 128);
const QColor kNearestBackground(255, 240, 170);

// One set of captions per language; words picks the set.
struct Words {
    const char16_t *title, *date, *calendar, *preferential, *steps, *years, *calendarColumn,
        *preferentialColumn, *datePlaceholder, *intervals;
};
constexpr Words kWords[] = {
    {u"Стаж на дату", u"На дату:", u"Календарный стаж:", u"Льготный стаж:", u"Рубежи, лет:",
     u"Стаж, лет", u"Календарный", u"Льготный", u"дд.мм.гггг",
     u"В режиме ввода интервалов дат нет: стаж на дату не считается"},
    {u"Стаж на дату", u"На дату:", u"Календарний стаж:", u"Пільговий стаж:", u"Рубежі, років:",
     u"Стаж, років", u"Календарний", u"Пільговий", u"дд.мм.рррр",
     u"У режимі введення інтервалів дат немає: стаж на дату не рахується"},
};

const Words& words(Language language) {
    // Every language other than Russian gets the second set.
    return kWords[language == Language::Russian ? 0 : 1];
}

QString text(const char16_t* s) {
    return QString::fromUtf16(s);
}

// A note starts hidden; showNote shows it only while it has text.
QLabel* makeNote(QWidget* parent, const char* name) {
    auto* note = new QLabel(parent);
    note->setObjectName(QString::fromLatin1(name));
    note->setWordWrap(true);
    QPalette p = note->palette();
    p.setColor(QPalette::WindowText, kNoteColour);
    note->setPalette(p);
    note->setVisible(false);
    return note;
}

QLineEdit* makeTotal(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    // Monospaced, so that the years, months and days of the two totals stand in columns.
    box->setFont(kv::classicFont(QStringLiteral("Courier New"), 10, true));
    // At least forty zeros wide in the monospaced font.
    box->setMinimumWidth(QFontMetrics(box->font()).horizontalAdvance(QString(40, u'0')));
    return box;
}

// An empty text hides the note, so passing QString() both clears it and removes it from the
// layout.
void showNote(QLabel* note, const QString& said) {
    note->setText(said);
    note->setVisible(!said.isEmpty());
}

} // namespace

DatesFrm::DatesFrm(QWidget* owner, const QDate& asOf, const QList<int>& steps, Language language)
    : QWidget(owner, Qt::Tool), m_language(language), m_asOf(asOf), m_steps(steps) {
    setObjectName(QStringLiteral("DatesFrm"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    // Column 2 takes the spare width; the date note and the right part of the totals and steps
    // field sit in it.
    grid->setColumnStretch(2, 1);

    m_dateCaption = new QLabel(this);
    m_date = new QLineEdit(wording::dateText(asOf), this);
    m_date->setObjectName(QStringLiteral("AsOfDate"));
    m_date->setMaxLength(20);
    // Eleven zeros plus a margin.
    m_date->setFixedWidth(m_date->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) +
                          16);
    m_dateCaption->setBuddy(m_date);
    m_dateNote = makeNote(this, "AsOfDateNote");
    grid->addWidget(m_dateCaption, 0, 0);
    grid->addWidget(m_date, 0, 1);
    grid->addWidget(m_dateNote, 0, 2);

    m_calendarCaption = new QLabel(this);
    m_calendar = makeTotal(this, "AsOfCalendar");
    m_preferentialCaption = new QLabel(this);
    m_preferential = makeTotal(this, "AsOfPreferential");
    grid->addWidget(m_calendarCaption, 1, 0);
    grid->addWidget(m_calendar, 1, 1, 1, 2);
    grid->addWidget(m_preferentialCaption, 2, 0);
    grid->addWidget(m_preferential, 2, 1, 1, 2);

    m_stepsCaption = new QLabel(this);
    m_stepsEdit = new QLineEdit(stepListText(steps), this);
    m_stepsEdit->setObjectName(QStringLiteral("StepsEdit"));
    m_stepsEdit->setMaxLength(400);
    m_stepsCaption->setBuddy(m_stepsEdit);
    m_stepsNote = makeNote(this, "StepsNote");
    grid->addWidget(m_stepsCaption, 3, 0);
    grid->addWidget(m_stepsEdit, 3, 1, 1, 2);
    grid->addWidget(m_stepsNote, 4, 1, 1, 2);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("StepsList"));
    m_list->setColumnCount(3);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setStretchLastSection(false);
    // The three columns share the list's width equally.
    m_list->header()->setSectionResizeMode(QHeaderView::Stretch);
    grid->addWidget(m_list, 5, 0, 1, 3);
    // The list takes any height the window gains.
    grid->setRowStretch(5, 1);

    m_method = new QLabel(this);
    m_method->setObjectName(QStringLiteral("DatesMethod"));
    m_method->setWordWrap(true);
    // The method line can be selected with the mouse and copied.
    m_method->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(m_method, 6, 0, 1, 3);

    // A date counts as soon as it reads; half a date typed is named only once it is as long
    // as a date or the clerk leaves the field.
    connect(m_date, &QLineEdit::textChanged, this, [this] { readDate(false); });
    // Leaving the field passes true, so an unreadable date is named however short it is.
    connect(m_date, &QLineEdit::editingFinished, this, [this] { readDate(true); });
    // Steps count when the clerk presses Enter or leaves the field: "15" on its way to "150"
    // is no list to keep.
    connect(m_stepsEdit, &QLineEdit::editingFinished, this, &DatesFrm::readSteps);

    // Called last because it sets text on every widget made above; it also draws the default
    // figures until the owner passes its own.
    setLanguage(language);
    // Room for the steps of a long career and the note of a refused date, within the
    // smallest screens the program is used on.
    resize(600, 460);
    setMinimumSize(440, 340);
    // Keeps the 600 by 460 size on screen, shrinking and moving the window where the screen is
    // smaller.
    kv::keepWithinScreen(this, kv::ScreenFit::ShrinkAndMove);
    // The date is selected, so typing replaces it at once.
    m_date->setFocus(Qt::OtherFocusReason);
    m_date->selectAll();
}

void DatesFrm::setLanguage(Language language) {
    m_language = language;
    const Words& w = words(language);
    setWindowTitle(text(w.title));
    m_dateCaption->setText(text(w.date));
    m_calendarCaption->setText(text(w.calendar));
    m_preferentialCaption->setText(text(w.preferential));
    m_stepsCaption->setText(text(w.steps));
    m_date->setPlaceholderText(text(w.datePlaceholder));
    m_list->setHeaderLabels({text(w.years), text(w.calendarColumn), text(w.preferentialColumn)});
    // Speech reads a field by its caption.
    m_date->setAccessibleName(m_dateCaption->text());
    m_stepsEdit->setAccessibleName(m_stepsCaption->text());
    m_calendar->setAccessibleName(m_calendarCaption->text());
    m_preferential->setAccessibleName(m_preferentialCaption->text());
    // A note already shown is said again in the new language.
    if (!m_dateNote->isHidden()) readDate(true);
    if (!m_stepsNote->isHidden()) readSteps();
    // Redraws the stored figures, whose totals and intervals line are worded in the language.
    showFigures(m_figures);
}

void DatesFrm::readDate(bool finished) {
    const std::optional<QDate> date = readAsOfDate(m_date->text());
    // While typing, "01.02" (5 characters, under the 10 of a full date) gets no note, while
    // "01.02.20244" does; once a note shows, every keystroke updates it.
    const bool named = finished || !m_dateNote->isHidden() ||
                       m_date->text().trimmed().size() >= QStringLiteral("dd.mm.yyyy").size();
    showNote(m_dateNote,
             date || !named ? QString() : asOfDateProblem(m_date->text(), m_asOf, m_language));
    // An unreadable or unchanged date emits nothing, and m_asOf keeps the last good date.
    if (!date || *date == m_asOf) return;
    m_asOf = *date;
    emit asOfDateChanged(m_asOf);
}

void DatesFrm::readSteps() {
    const StepList read = readStepList(m_stepsEdit->text());
    showNote(m_stepsNote, stepListProblem(read, m_steps, m_language));
    // On a problem the note shows, m_steps stays, and the field keeps what the clerk typed so it
    // can be corrected.
    if (read.problem != StepList::Problem::None) return;
    // Shown as counted: sorted, each step once.
    m_stepsEdit->setText(stepListText(read.years));
    // The same list, for example retyped in another order, emits nothing.
    if (read.years == m_steps) return;
    m_steps = read.years;
    emit stepsChanged(m_steps);
}

void DatesFrm::showFigures(const DatesFigures& figures) {
    // Stored before drawing, so that setLanguage can redraw the same figures.
    m_figures = figures;
    m_list->clear();
    // In the intervals mode the totals are emptied, the list stays empty and the method line gives
    // the intervals note instead.
    if (!figures.periods) {
        m_calendar->clear();
        m_preferential->clear();
        m_method->setText(text(words(m_language).intervals));
        return;
    }
    m_calendar->setText(TotalSpanText(figures.calendar, m_language));
    m_preferential->setText(TotalSpanText(figures.preferential, m_language));
    m_method->setText(figures.method);
    // Only the row whose index equals nearest is highlighted; if it equals no index, none is.
    const int nearest = nearestStepAhead(figures.steps, m_asOf);
    for (size_t i = 0; i < figures.steps.size(); ++i)
        showStepRow(figures.steps[i], int(i) == nearest);
}

void DatesFrm::showStepRow(const StepDates& step, bool nearest) {
    auto* item = new QTreeWidgetItem(m_list);
    item->setText(0, QString::number(step.years));
    item->setTextAlignment(0, Qt::AlignCenter);
    const std::optional<QDate> dates[] = {step.calendar, step.preferential};
    bool allReached = true;
    // Columns 1 and 2 take dates[0] and dates[1], the calendar and the preferential date.
    for (int column = 1; column <= 2; ++column) {
        const std::optional<QDate>& date = dates[column - 1];
        item->setText(column, stepDateText(date, m_asOf, m_language));
        const bool reached = stepReached(date, m_asOf);
        allReached = allReached && reached;
        if (reached) item->setForeground(column, kReachedColour);
    }
    // The years column is greyed only when both of its dates are reached.
    if (allReached) item->setForeground(0, kReachedColour);
    if (nearest) {
        // The nearest step is bold on a coloured background in all three columns.
        for (int column = 0; column < 3; ++column) {
            QFont bold = item->font(column);
            bold.setBold(true);
            item->setFont(column, bold);
            item->setBackground(column, kNearestBackground);
        }
    }
}

void DatesFrm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // With WA_DeleteOnClose off, close only hides the window; its date, steps and figures stay
        // for the next time it is shown.
        close();
        return;
    }
    // Every other key goes to the base class.
    QWidget::keyPressEvent(event);
}

} // namespace kavelta
