#include "filecommands.h"
#include "fileprompts.h"
#include "pastefrm.h"
#include "reportinput.h"
#include "servicefrm.h"

#include "common/seams.h"
#include "common/window.h"
#include "kavelta/files/calculationfile.h"
#include "kavelta/files/calculationsheet.h"
#include "kavelta/files/periodtable.h"
#include "kavelta/files/sheetxlsx.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

namespace kavelta {

// Periods put into the grid from a table the clerk already has (the clipboard or a file),
// after a preview of where they go; and the calculation written as a table for a
// spreadsheet. Putting periods in is one step that one undo takes back.

namespace {

QString pick(Language language, const char16_t* russian, const char16_t* ukrainian) {
    return QString::fromUtf16(language == Language::Russian ? russian : ukrainian);
}

const QString kOpenFilter = QStringLiteral("Таблицы|*.csv;*.txt|Все файлы|*.*");
const QString kSaveFilter = QStringLiteral("Таблица CSV|*.csv|Книга Excel|*.xlsx");

} // namespace

void ServiceFrm::pastePeriods() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString text = data ? data->text() : QString();
    const QString html = data && data->hasHtml() ? data->html() : QString();
    putPeriodsFrom(
        files::readPeriodClipboard(text, html, kv::Clock::today(), m_calculation.language()));
}

void ServiceFrm::openTable() {
    const Language language = m_calculation.language();
    // The last table, or the folder of the last calculation file.
    QString start = m_lastTableName;
    if (start.isEmpty() && !m_files->lastFileName().isEmpty())
        start = QFileInfo(m_files->lastFileName()).path();
    const QString path = kv::FileDialog::getOpenFileName(
        this, pick(language, u"Открыть таблицу", u"Відкрити таблицю"), kOpenFilter, start);
    if (path.isEmpty()) return;
    m_lastTableName = path;
    putPeriodsFrom(files::readPeriodFile(path, kv::Clock::today(), language));
}

void ServiceFrm::putPeriodsFrom(const files::PeriodTable& table) {
    std::array<bool, kRows> holdsData{};
    for (int i = 0; i < kRows; ++i)
        holdsData[size_t(i)] = m_calculation.rowHoldsData(i);
    // From the row the clerk works in while a grid field has the focus, otherwise from row 1.
    const int focusedRow = m_editor.focus().isField() ? m_editor.currentRow() : -1;
    files::Placement place;
    {
        PasteFrm dialog(this, table, holdsData, focusedRow, m_calculation.language());
        if (kv::execModal(dialog) != QDialog::Accepted) return;
        place = dialog.placement();
    }
    if (!place.fits || place.rows.size() != table.periods.size()) return;
    QList<std::pair<int, RowTexts>> periods;
    for (qsizetype k = 0; k < table.periods.size(); ++k) {
        const files::PastedPeriod& p = table.periods[k];
        periods.append({place.rows[k], RowTexts{p.start, p.end, p.coefficient, {}, {}, p.note}});
    }
    m_editor.putPeriods(periods);
}

void ServiceFrm::saveAsTable() {
    const Language language = m_calculation.language();
    const QString title = pick(language, u"Сохранить как таблицу", u"Зберегти як таблицю");
    // The employee's name in the folder of the last table (or of the last calculation file).
    QString start =
        files::suggestedPath(m_lastTableName.isEmpty() ? m_files->lastFileName() : m_lastTableName,
                             m_calculation.name(), QStringLiteral(".csv"));
    if (start.isEmpty()) start = m_lastTableName;
    const QString path = askExportPath(this, title, kSaveFilter, start,
                                       {QStringLiteral("csv"), QStringLiteral("xlsx")}, language);
    m_lastTableName = start;
    if (path.isEmpty()) return;
    const files::Sheet sheet =
        files::calculationSheet(reportInput(m_calculation), m_calculation.totalText(Total::Net));
    const QString failed = files::saveSheet(sheet, path, language);
    if (!failed.isEmpty())
        kv::MessageBox::tell(
            this,
            pick(language, u"Таблица не сохранена: %1.", u"Таблицю не збережено: %1.").arg(failed),
            title, kv::Icon::Warning);
}

} // namespace kavelta
