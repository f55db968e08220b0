/*
 * Builds a modal preview of pasted periods and asks whether to apply them. The constructor keeps
 * copies of the table, the per-row data flags and the focused row, builds a summary label, a
 * read-only list, a replace check box and two buttons, then calls showPlacement. showPlacement
 * gets placement() from files::placePeriods, using the stored state and the check box, and
 * rewrites the summary, the list and the apply button; each toggle of the check box runs it again.
 * After accept, the caller reads replaceChosen() and placement(), which are worked out again from
 * the same state and so match what was last shown.
 */
#include "pastefrm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavelta {

namespace {

// The dialog's texts in both languages.
struct Texts {
    // Both tables are filled by position, so kRussian and kUkrainian must list their strings in
    // this field order; the %n notes give the arguments each string takes.
    const char16_t* title;
    const char16_t* apply;
    const char16_t* cancel;
    const char16_t* replace; // %1 first row
    const char16_t* into;    // %1 count, %2 rows
    const char16_t* refused; // %1 count
    const char16_t* noPeriods;
    const char16_t* tooManyEmpty; // %1 periods, %2 rows, %3 first row
    const char16_t* tooManyRows;  // the same, replacing
    const char16_t* row;          // %1 row
    const char16_t* replaces;
    const char16_t* openEnd;
    const char16_t* coefficient; // %1
    const char16_t* refusedLine; // %1 line, %2 text, %3 reason
};

// clang-format off
constexpr Texts kRussian = {
    u"Вставка периодов", u"Вставить", u"Отмена",
    u"Заменить данные в строках с %1-й",
    u"Периодов: %1. Они будут вставлены в строки %2.",
    u"Строк, которые не удалось прочитать: %1; они не будут вставлены.",
    u"В тексте нет ни одного периода, который можно вставить.",
    u"Периодов (%1) больше, чем свободных строк с %3-й по 30-ю (%2): ничего не будет вставлено.",
    u"Периодов (%1) больше, чем строк с %3-й по 30-ю (%2): ничего не будет вставлено.",
    u"Строка %1", u" (заменит данные)", u"без окончания", u"коэфф. %1",
    u"Не будет вставлена (строка %1 текста): %2 — %3",
};
constexpr Texts kUkrainian = {
    u"Вставлення періодів", u"Вставити", u"Скасування",
    u"Замінити дані в рядках з %1-го",
    u"Періодів: %1. Їх буде вставлено в рядки %2.",
    u"Рядків, які не вдалося прочитати: %1; їх не буде вставлено.",
    u"У тексті немає жодного періоду, який можна вставити.",
    u"Періодів (%1) більше, ніж вільних рядків з %3-го по 30-й (%2): нічого не буде вставлено.",
    u"Періодів (%1) більше, ніж рядків з %3-го по 30-й (%2): нічого не буде вставлено.",
    u"Рядок %1", u" (замінить дані)", u"без закінчення", u"коеф. %1",
    u"Не буде вставлено (рядок %1 тексту): %2 — %3",
};
// clang-format on

constexpr int kShownNoteChars = 40;
// Longer unreadable lines are cut to this many characters in the list.
constexpr int kShownLineChars = 60;
// Unreadable lines are shown in this colour, and periods that would overwrite data in
// kReplacingColour.
const QColor kRefusedColour(170, 0, 0);
const QColor kReplacingColour(140, 80, 0);

QString str(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The result never has more than `chars` characters: a longer text keeps chars - 1 of them plus
// the ellipsis, so a 45-character note cut at 40 becomes 39 characters and "…". `chars` must be at
// least 1.
QString shortened(const QString& text, int chars) {
    return text.size() <= chars ? text : text.left(chars - 1) + u'…';
}

// "5-7, 9": the rows as the clerk numbers them, runs joined.
QString rowRanges(const QList<int>& rows) {
    // Expects ascending rows. For {4,5,6,8}: at k = 0, last climbs to 2 and gives "5–7"; k becomes
    // 3 and gives "9"; the result is "5–7, 9". An empty list gives an empty string.
    QStringList parts;
    for (qsizetype k = 0; k < rows.size();) {
        qsizetype last = k;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        parts << (last == k ? QString::number(rows[k] + 1)
                            : QStringLiteral("%1–%2").arg(rows[k] + 1).arg(rows[last] + 1));
        k = last + 1;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

PasteFrm::PasteFrm(QWidget* parent, const files::PeriodTable& table,
                   const std::array<bool, kRows>& holdsData, int focusedRow, Language language)
    : QDialog(parent), m_table(table), m_holdsData(holdsData), m_focusedRow(focusedRow),
      m_language(language) {
    // Any language other than Russian gets the Ukrainian texts.
    const Texts& t = language == Language::Russian ? kRussian : kUkrainian;
    setObjectName(QStringLiteral("PasteFrm"));
    setWindowTitle(str(t.title));
    setModal(true);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("PasteSummary"));
    m_summary->setWordWrap(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("PasteList"));
    // Nothing in the list is chosen: it only shows.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setAlternatingRowColors(true);
    m_list->setAccessibleName(str(t.title));
    m_replace = new QCheckBox(this);
    m_replace->setObjectName(QStringLiteral("PasteReplace"));
    // A focused row outside 0..kRows-1, such as -1, is named as row 1 in the check box text.
    const int firstRow = focusedRow >= 0 && focusedRow < kRows ? focusedRow + 1 : 1;
    m_replace->setText(str(t.replace).arg(firstRow));
    // Replacing differs only where rows from the focused one on hold data.
    m_replaceOffered = !table.periods.isEmpty() && files::dataFromRow(holdsData, focusedRow);
    m_replace->setVisible(m_replaceOffered);
    m_apply = new QPushButton(str(t.apply), this);
    m_apply->setObjectName(QStringLiteral("PasteApply"));
    m_apply->setDefault(true);
    m_cancel = new QPushButton(str(t.cancel), this);
    m_cancel->setObjectName(QStringLiteral("PasteCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_replace);
    buttons->addStretch();
    buttons->addWidget(m_apply);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(620, 360);

    // Each toggle redoes the summary, the list and the apply button for the new choice.
    connect(m_replace, &QCheckBox::toggled, this, [this] { showPlacement(); });
    connect(m_apply, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Must run after every widget above exists, because it writes to the summary, the list and the
    // apply button.
    showPlacement();
}

bool PasteFrm::replaceChosen() const {
    // A hidden check box is ignored, so no replacing happens where it is not offered.
    return m_replaceOffered && m_replace->isChecked();
}

files::Placement PasteFrm::placement() const {
    // Not cached: each call places the periods again from the stored copies and the current
    // choice.
    return files::placePeriods(m_holdsData, m_focusedRow, int(m_table.periods.size()),
                               replaceChosen());
}

void PasteFrm::showPlacement() {
    const Texts& t = m_language == Language::Russian ? kRussian : kUkrainian;
    const files::Placement place = placement();
    const int count = int(m_table.periods.size());
    const int firstRow = m_focusedRow >= 0 && m_focusedRow < kRows ? m_focusedRow + 1 : 1;

    QString summary;
    // The summary takes the first of these that applies: the table's own problem, no periods, too
    // many periods for the rows, and otherwise the target rows. The count of unreadable lines is
    // appended in every case.
    if (!m_table.problem.isEmpty())
        summary = m_table.problem;
    else if (count == 0)
        summary = str(t.noPeriods);
    else if (!place.fits)
        summary = str(replaceChosen() ? t.tooManyRows : t.tooManyEmpty)
                      .arg(count)
                      .arg(place.rowsLeft)
                      .arg(firstRow);
    else
        summary = str(t.into).arg(count).arg(rowRanges(place.rows));
    if (!m_table.refused.isEmpty()) summary += u' ' + str(t.refused).arg(m_table.refused.size());
    m_summary->setText(summary);
    // Apply is enabled only when there is at least one period and all of them fit.
    m_apply->setEnabled(count > 0 && place.fits);

    m_list->clear();
    for (qsizetype k = 0; k < m_table.periods.size(); ++k) {
        const files::PastedPeriod& p = m_table.periods[k];
        // place.rows is indexed only when place.fits; otherwise each line starts with a bullet
        // instead of a row number.
        const bool overwrites = place.fits && place.overwritten.contains(place.rows[k]);
        QString line = place.fits ? str(t.row).arg(place.rows[k] + 1) : QStringLiteral("•");
        if (overwrites) line += str(t.replaces);
        line += QStringLiteral(":  ") + p.start + QStringLiteral(" – ") +
                (p.end.isEmpty() ? str(t.openEnd) : p.end);
        if (!p.coefficient.isEmpty())
            line += QStringLiteral(", ") + str(t.coefficient).arg(p.coefficient);
        // Only the note's first line, up to the first CRLF, is shown, cut to kShownNoteChars.
        const QString note = p.note.section(QStringLiteral("\r\n"), 0, 0);
        if (!note.isEmpty())
            line += QStringLiteral(", «") + shortened(note, kShownNoteChars) + u'»';
        // Each remark goes on its own indented line under the period.
        for (const QString& remark : p.remarks)
            line += QStringLiteral("\n      ") + remark;
        auto* item = new QListWidgetItem(line, m_list);
        if (overwrites) item->setForeground(kReplacingColour);
    }
    // Unreadable lines come after all the periods, each with its line number, shortened text and
    // reason.
    for (const files::RefusedLine& r : m_table.refused) {
        auto* item = new QListWidgetItem(
            str(t.refusedLine).arg(r.line).arg(shortened(r.text, kShownLineChars), r.reason),
            m_list);
        item->setForeground(kRefusedColour);
    }
}

void PasteFrm::keyPressEvent(QKeyEvent* event) {
    // Esc presses the cancel button itself, as a click would.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_cancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kavelta
