/*
 * Connects the main window's controls, menu items and focus hooks to the editor, file commands,
 * dates and check displays, and redraws the window's parts when the calculation changes.
 * connectParts and connectMenu only make connections. showChanges is the handler for
 * Calculation::changed and uses the flags in Changes to choose which parts redraw. Menu toggles
 * work out their new value from the calculation's or the settings' current state, not from the
 * item's check mark. A reversed-period message is held back on a zero-delay timer, so one action
 * gives at most one message.
 */
#include "checkdisplay.h"
#include "datesdisplay.h"
#include "filecommands.h"
#include "grid.h"
#include "notedialog.h"
#include "servicefrm.h"
#include "totalspanel.h"
#include "undocontroller.h"

#include "common/controls.h"
#include "common/seams.h"
#include "common/window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace kavelta {

// What each menu item and button does, and how a change of the calculation reaches the
// window's parts.

void ServiceFrm::connectParts() {
    // Every change of the calculation comes back through showChanges, whatever caused it: a key, a
    // menu command or a load.
    connect(&m_calculation, &Calculation::changed, this, &ServiceFrm::showChanges);
    // A rule moves the focus only while the window can take it, as a real focus move does.
    m_editor.setFocusAvailable([this] { return isActiveWindow(); });
    connect(m_grid, &Grid::noteClicked, this, &ServiceFrm::editNote);
    // Each edit of the box passes its whole text to the editor. The text comparison in showChanges
    // stops the box's own text from being written back over itself.
    connect(m_nameBox, &kv::MultiLineBox::change, this,
            [this] { m_editor.typeName(m_nameBox->text()); });
    // The editor learns of focus entering and leaving the name box through m_focus, not through
    // the box's own signals.
    m_focus->onGot(m_nameBox, [this] { m_editor.focusMovedTo(FocusPlace::name()); });
    m_focus->onLost(m_nameBox, [this] { m_editor.focusLeft(FocusPlace::name()); });
    connect(m_insertRowButton, &QPushButton::clicked, this, &ServiceFrm::insertRow);
    connect(m_deleteRowButton, &QPushButton::clicked, this, [this] { m_editor.deleteRow(); });
    connect(m_todayButton, &QPushButton::clicked, this, [this] { m_editor.putToday(); });
    connect(m_printButton, &QPushButton::clicked, this, &ServiceFrm::printReport);
    // The serviceDates and datesInReport handlers read m_dates when they fire, so it must exist
    // before those items can be triggered.
    m_dates = new DatesDisplay(this, m_calculation, m_settings, m_menu.datesInReport);
}

void ServiceFrm::connectMenu() {
    // Handlers are connected with this as the context, so they stop when the window is destroyed.
    // A handler that takes a bool receives the item's checked state from triggered.
    const auto on = [this](QAction* item, auto handler) {
        connect(item, &QAction::triggered, this, handler);
    };
    on(m_menu.newCalculation, [this] { m_files->newCalculation(); });
    on(m_menu.save, [this] { m_files->save(); });
    on(m_menu.open, [this] { m_files->open(); });
    on(m_menu.recalculate, [this] { m_editor.recalculate(); });
    on(m_menu.serviceDates, [this] { m_dates->openWindow(); });
    on(m_menu.preview, &ServiceFrm::previewReport);
    on(m_menu.exportPdf, &ServiceFrm::exportReportAsPdf);
    on(m_menu.byName.value(QStringLiteral("FolderSummary")), [this] { openFolderSummary(); });
    on(m_menu.today, [this] { m_editor.putToday(); });
    on(m_menu.insertRow, &ServiceFrm::insertRow);
    on(m_menu.deleteRow, [this] { m_editor.deleteRow(); });
    on(m_menu.checkRecord, [this] { m_check->openCheckWindow(); });
    on(m_menu.copy, &ServiceFrm::copyCalculation);
    on(m_menu.pastePeriods, &ServiceFrm::pastePeriods);
    on(m_menu.openTable, &ServiceFrm::openTable);
    on(m_menu.saveTable, &ServiceFrm::saveAsTable);
    on(m_menu.savePicture, [this] { m_check->savePicture(); });
    // This item takes the checked flag from the click itself, unlike the code-checked items below.
    on(m_menu.timelineInReport, [this](bool on) { m_settings.setTimelineInReport(on); });
    on(m_menu.print, &ServiceFrm::printReport);
    on(m_menu.help, &ServiceFrm::showHelp);
    on(m_menu.hotKeys, &ServiceFrm::showHotKeys);
    on(m_menu.helpOnline, &ServiceFrm::showHelpOnline);
    on(m_menu.about, &ServiceFrm::showAbout);
    // Closed while still shown, so that the last window closing ends the program.
    on(m_menu.exit, [this] { close(); });

    // Check marks follow the calculation, never the click.
    kv::makeCodeChecked(m_menu.civil, [this] { chooseEnterprise(Enterprise::Civil); });
    kv::makeCodeChecked(m_menu.power, [this] { chooseEnterprise(Enterprise::Power); });
    // The new value is the opposite of what the calculation holds now, so every click flips the
    // option whatever the check mark showed.
    kv::makeCodeChecked(m_menu.studyCap,
                        [this] { m_editor.setStudyCap(!m_calculation.studyCapOn()); });
    kv::makeCodeChecked(m_menu.dismissalDay, [this] {
        m_editor.setDismissalDayCounts(!m_calculation.dismissalDayCounts());
    });
    kv::makeCodeChecked(m_menu.method360, [this] { m_editor.setMethod(CountMethod::Days360); });
    kv::makeCodeChecked(m_menu.methodCalendar,
                        [this] { m_editor.setMethod(CountMethod::Calendar); });
    // This option lives in the settings, so its current value is read from m_settings, not from
    // the calculation.
    kv::makeCodeChecked(m_menu.datesInReport,
                        [this] { m_dates->setInReport(!m_settings.datesInReport()); });
    kv::makeCodeChecked(m_menu.periods, [this] { m_editor.setMode(EntryMode::Periods); });
    kv::makeCodeChecked(m_menu.intervals, [this] { m_editor.setMode(EntryMode::Intervals); });
    kv::makeCodeChecked(m_menu.russian, [this] { applyLanguage(Language::Russian); });
    kv::makeCodeChecked(m_menu.ukrainian, [this] { applyLanguage(Language::Ukrainian); });
    for (const char* name : {"monit640", "Monit600"})
        kv::makeCodeChecked(m_menu.byName.value(QString::fromLatin1(name)), nullptr);
}

// Grid, totals and left-out rows redraw on every change. The other parts redraw only when their
// flag is set.
void ServiceFrm::showChanges(const Changes& what) {
    m_grid->show(what);
    m_totals->show(what);
    // The name is written only when it differs, so the box the clerk is typing in is not reset on
    // each keystroke.
    if (what.name && m_nameBox->text() != m_calculation.name())
        m_nameBox->setText(m_calculation.name());
    if (what.options) showOptions();
    if (what.options || what.language) m_totals->showMethod();
    m_totals->showLeftOut();
    if (what.mode) showMode();
    if (what.restored) m_totals->showRestored();
    // A change of options, mode, restored state or language can affect every row, so the check
    // runs in full. Otherwise it is given just the change.
    if (what.options || what.mode || what.restored || what.language)
        m_check->changedAll();
    else
        m_check->changed(what);
    // A negative reversedRow means no reversed row. Rows reversed in a loaded file bring no
    // message.
    if (what.reversedRow >= 0 && !what.loaded) reportReversedPeriod(what.reversedRow);
}

void ServiceFrm::showMode() {
    const EntryMode mode = m_calculation.mode();
    const bool periods = mode == EntryMode::Periods;
    m_grid->showMode(mode);
    m_totals->showMode(mode);
    // In Intervals mode these file and table commands are disabled. The recent-files menu is
    // enabled only in Periods mode and only when it has entries, so an empty list stays disabled
    // even in Periods mode.
    m_menu.recalculate->setEnabled(periods);
    m_menu.save->setEnabled(periods);
    m_menu.open->setEnabled(periods);
    m_menu.recentFiles->setEnabled(periods && !m_menu.recentFiles->isEmpty());
    m_menu.pastePeriods->setEnabled(periods);
    m_menu.openTable->setEnabled(periods);
    m_menu.periods->setChecked(periods);
    m_menu.intervals->setChecked(!periods);
}

void ServiceFrm::reportReversedPeriod(int row) {
    // One action (a key, a click, a command) may evaluate a row several times: the clerk is
    // told once, when the action is over, and the evaluation never waits for the message.
    if (m_periodErrorPending) return;
    m_periodErrorPending = true;
    // The zero delay shows the message after the current event has finished. Until then the flag
    // drops further reports, so if rows 2 and 5 are reversed in one action, only the first one
    // reported is named. The message adds 1 to the row, so row 0 appears as row 1.
    QTimer::singleShot(0, this, [this, row] {
        m_periodErrorPending = false;
        // The row shows what it makes of the dates, and the totals leave it out: the message
        // only informs.
        kv::MessageBox::tell(
            this, QStringLiteral("Ошибка. Неверно введен период (строка %1).").arg(row + 1),
            QStringLiteral("Ошибка!"));
    });
}

void ServiceFrm::insertRow() {
    // Inserting pushes the last row out of the grid: never lose its data unasked.
    if (m_editor.insertRow()) return;
    // The editor returns false when it refused the insert because the last row is filled. The
    // message names that row by kRows.
    kv::MessageBox::tell(this,
                         QStringLiteral("Строка %1 заполнена, поэтому вставить строку нельзя. "
                                        "Удалите одну из строк, затем вставьте новую.")
                             .arg(kRows),
                         QStringLiteral("Вставить строку"), kv::Icon::Warning);
}

void ServiceFrm::editNote(int row) {
    std::optional<QString> edited;
    {
        // The dialog lives in its own scope, so it is gone before the note reaches the editor. The
        // note is kept only when the dialog is accepted.
        NoteDialog dialog(this, m_calculation.note(row), row, m_calculation.language());
        if (kv::execModal(dialog) == QDialog::Accepted) edited = dialog.note();
    }
    if (edited) m_editor.setNote(row, *edited);
}

void ServiceFrm::setTitle(const QString& word, const QString& file) {
    // With no file, the title is the word alone. With a file "a.kav", it is the word, a space,
    // then "a.kav".
    setWindowTitle(file.isEmpty() ? word : word + u' ' + file);
}

} // namespace kavelta
