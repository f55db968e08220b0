/*
 * Changes reported through changed() or changedAll() mark rows stale and queue one zero-delay
 * render(). render() rebuilds the two length tooltips of each stale row, then colours and tooltips
 * every row number from the calculation's findings, and refreshes the check window if it is
 * visible. Row tooltips are cached by the texts and settings they come from, so rows moved by an
 * insert or delete reuse known text. The check window is made on first open and calls back to
 * select a row or save the picture; savePicture() lays out the timeline again and writes it at the
 * window's size.
 */
#include "checkdisplay.h"

#include "checkfrm.h"
#include "fileprompts.h"
#include "grid.h"
#include "look.h"
#include "timelinegeometry.h"
#include "timelinesave.h"
#include "timelineview.h"

#include "common/controls.h"
#include "common/seams.h"
#include "kavelta/calc/calculation.h"
#include "kavelta/calc/methodtext.h"
#include "kavelta/calc/monthrule.h"
#include "kavelta/calc/working.h"
#include "kavelta/lang/captions.h"

#include <QFileInfo>
#include <QLabel>
#include <QTimer>

namespace kavelta {

namespace {

const QColor kErrorColour = look::errorColour();
const QColor kNoticeColour(150, 90, 0);

// Wraps workRow in a plain function shaped like workCalendarRow, so showWorking can pick either as
// one function pointer.
RowWorking workRowWithSteps(QStringView start, QStringView end, QStringView coefficient,
                            const RowOptions& options) {
    return workRow(start, end, coefficient, options);
}

// The tooltip caption of the calendar length box for Field::Calendar, and of the preferential box
// for any other field; empty if the caption is not found.
QString lengthWord(Field field, Language language) {
    const lang::Caption* c =
        lang::findCaption(field == Field::Calendar ? u"Text5(i).ToolTip" : u"Text4(i).ToolTip");
    return c ? c->text(language) : QString();
}

QString pick(Language language, const char16_t* russian, const char16_t* ukrainian) {
    return QString::fromUtf16(language == Language::Russian ? russian : ukrainian);
}

// The rows the picture draws: none in the intervals mode, where the grid holds lengths.
std::array<RowTexts, kRows> pictureRows(const Calculation& calculation) {
    if (calculation.mode() != EntryMode::Periods) return {};
    return calculation.rows();
}

// The joined-periods text only in the periods mode with the calendar method; otherwise empty.
QString joinedNow(const Calculation& calculation) {
    if (calculation.mode() != EntryMode::Periods || calculation.method() != CountMethod::Calendar)
        return QString();
    return joinedText(calculation.joinedPeriods(), calculation.language());
}

} // namespace

CheckDisplay::CheckDisplay(QWidget* owner, Grid& grid, const Calculation& calculation,
                           std::function<void(int)> selectRow)
    : QObject(owner), m_owner(owner), m_grid(grid), m_calculation(calculation),
      m_selectRow(std::move(selectRow)) {}

// Rows are marked stale on any row change, but a render is queued only for data changes or a
// restore; other stale rows wait for the next render.
void CheckDisplay::changed(const Changes& what) {
    for (int i = 0; i < kRows; ++i)
        if (what.rowChanged(i)) m_workingStale[size_t(i)] = true;
    if (what.data() || what.restored) schedule();
}

void CheckDisplay::changedAll() {
    m_workingStale.fill(true);
    schedule();
}

void CheckDisplay::schedule() {
    // Many changes before the loop is idle give a single render, since the zero-delay timer fires
    // only after the pending events.
    if (m_pending) return;
    m_pending = true;
    QTimer::singleShot(0, this, &CheckDisplay::render);
}

void CheckDisplay::render() {
    // Cleared first, so a change made while rendering queues another render.
    m_pending = false;
    for (int i = 0; i < kRows; ++i)
        if (m_workingStale[size_t(i)]) showWorking(i);
    showFindings();
}

void CheckDisplay::showWorking(int row) {
    m_workingStale[size_t(row)] = false;
    const Language language = m_calculation.language();
    const bool periods = m_calculation.mode() == EntryMode::Periods;
    const RowOptions options = m_calculation.rowOptions();
    const bool calendarMethod = m_calculation.method() == CountMethod::Calendar;
    const QChar sep(0x1F);
    // The 0x1F separator keeps neighbouring texts apart, so "1" then "23" and "12" then "3" give
    // different keys.
    QString key = QString::number(int(language)) + sep + QString::number(int(periods)) + sep +
                  QString::number(int(options.dismissalDayCounts)) +
                  QString::number(int(options.studyCapOn)) +
                  QString::number(int(options.powerStructures)) +
                  QString::number(int(calendarMethod));
    for (Field f : kFields)
        key += sep + m_calculation.text(row, f);
    auto known = m_workingTips.constFind(key);
    if (known == m_workingTips.constEnd()) {
        QString calendarTip = lengthWord(Field::Calendar, language);
        QString preferentialTip = lengthWord(Field::Preferential, language);
        if (periods) {
            // Both callees take the same start, end, coefficient and options; only the method
            // chooses which one works the row.
            const auto work = calendarMethod ? workCalendarRow : workRowWithSteps;
            const RowWorking w =
                work(m_calculation.text(row, Field::Start), m_calculation.text(row, Field::End),
                     m_calculation.text(row, Field::Coefficient), options);
            // Only a length the evaluation wrote is explained: it is the one shown.
            if (w.evaluated && w.calendarText == m_calculation.text(row, Field::Calendar))
                calendarTip += u'\n' + workingLines(w.calendarLog, language).join(u'\n');
            if (w.evaluated && w.preferentialText == m_calculation.text(row, Field::Preferential))
                preferentialTip += u'\n' + workingLines(w.preferentialLog, language).join(u'\n');
        }
        // The cache is bounded by clearing it whole once it holds more than 4 × kRows entries.
        if (m_workingTips.size() > 4 * kRows) m_workingTips.clear();
        known = m_workingTips.insert(key, {calendarTip, preferentialTip});
    }
    kv::TextBox* calendar = m_grid.box(row, Field::Calendar);
    kv::TextBox* preferential = m_grid.box(row, Field::Preferential);
    // Set only on a change, to skip redundant tooltip updates.
    if (calendar->toolTip() != known->first) calendar->setToolTip(known->first);
    if (preferential->toolTip() != known->second) preferential->setToolTip(known->second);
}

void CheckDisplay::showFindings() {
    const std::vector<Finding>& findings = m_calculation.findings();
    const Language language = m_calculation.language();
    std::array<QStringList, kRows> texts;
    std::array<int, kRows> worst{}; // 0 none, 1 notice, 2 error
    for (const Finding& f : findings) {
        const QString text = findingText(f, language);
        // A row in several findings keeps the heaviest: one error and one notice colour it as an
        // error, and its tooltip lists both texts in findings order.
        const int weight = f.severity == Severity::Error ? 2 : 1;
        for (int r : f.rows) {
            // Row indexes outside the grid are skipped.
            if (r < 0 || r >= kRows) continue;
            texts[size_t(r)] << text;
            worst[size_t(r)] = qMax(worst[size_t(r)], weight);
        }
    }
    for (int i = 0; i < kRows; ++i) {
        QLabel* number = m_grid.rowNumber(i);
        const QColor colour = worst[size_t(i)] == 2   ? kErrorColour
                              : worst[size_t(i)] == 1 ? kNoticeColour
                                                      : QColor(Qt::black);
        if (number->palette().color(QPalette::WindowText) != colour) {
            QPalette p = number->palette();
            p.setColor(QPalette::WindowText, colour);
            number->setPalette(p);
        }
        const QString tip = texts[size_t(i)].join(u'\n');
        if (number->toolTip() != tip) number->setToolTip(tip);
    }
    // A hidden check window is left as it is; openCheckWindow fills it again before showing it.
    if (m_checkWindow && m_checkWindow->isVisible()) showInCheckWindow();
}

void CheckDisplay::showInCheckWindow() {
    const std::array<RowTexts, kRows> rows = pictureRows(m_calculation);
    m_checkWindow->showRecord(rows, m_calculation.findings(), kv::Clock::today(),
                              m_calculation.language(), joinedNow(m_calculation));
}

void CheckDisplay::openCheckWindow() {
    // Made on first open and kept; placeBeside runs only then, so a window the clerk has moved
    // stays where it was.
    if (!m_checkWindow) {
        m_checkWindow = new CheckFrm(
            m_owner,
            [this](int row) {
                // Choosing a finding brings the main window forward before the row is selected in
                // it.
                m_owner->raise();
                m_owner->activateWindow();
                m_selectRow(row);
            },
            [this] { savePicture(); });
        showInCheckWindow();
        m_checkWindow->placeBeside(m_owner);
    } else {
        showInCheckWindow();
    }
    m_checkWindow->show();
    m_checkWindow->raise();
}

void CheckDisplay::savePicture() {
    const Language language = m_calculation.language();
    const QString title = pick(language, u"Сохранить рисунок", u"Зберегти рисунок");
    const std::array<RowTexts, kRows> rows = pictureRows(m_calculation);
    const TimelineLayout layout =
        layOutTimeline(rows, m_calculation.findings(), kv::Clock::today());
    // As the check window shows it; without the window, as wide as it opens.
    QFont font = m_owner->font();
    // Without a visible check window: 640 wide, as high as the layout needs in the owner's font.
    QSize size(640, preferredTimelineHeight(layout, font));
    if (m_checkWindow && m_checkWindow->isVisible()) {
        font = m_checkWindow->timeline()->font();
        size = m_checkWindow->timeline()->size();
    }
    // The file dialog and any message belong to the check window when that is the active one.
    QWidget* parent = m_checkWindow && m_checkWindow->isActiveWindow() ? m_checkWindow : m_owner;
    const QString path = askExportPath(parent, title, pictureFileFilter(), m_lastPictureName,
                                       {QStringLiteral("png"), QStringLiteral("svg")}, language);
    // An empty path means the dialog was cancelled: nothing is written.
    if (path.isEmpty()) return;
    // An empty result means the picture was written; otherwise its text names what failed and is
    // shown in the message.
    const QString failed = saveTimelinePicture(path, layout, language, font, size);
    if (!failed.isEmpty())
        kv::MessageBox::tell(
            parent,
            pick(language, u"Рисунок не сохранен: %1.", u"Рисунок не збережено: %1.").arg(failed),
            title, kv::Icon::Warning);
}

} // namespace kavelta
