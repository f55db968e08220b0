/*
 * Puts the summary window's captions, column widths and status line into its current language.
 * setLanguage stores the language, passes it to the model's view and redraws the captions, and
 * showCaptions then redraws the status. showStatus is called while reading, filtering and
 * finishing. During a read it shows rows read against files to read. Otherwise it shows counts of
 * records, shown rows, rows with errors and unreadable files, followed by any scan problems.
 */
#include "summaryfrm.h"
#include "summaryproxy.h"

#include "kavelta/summary/folderreader.h"
#include "kavelta/summary/summarytexts.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace kavelta {

// The window's captions and its status line, in the language the program speaks.

void SummaryFrm::setLanguage(Language language) {
    // Asking for the language already in use changes nothing.
    if (language == m_language) return;
    m_language = language;
    summary::SummaryView view = m_model->view();
    view.language = language;
    m_model->setView(view);
    showCaptions();
}

void SummaryFrm::showCaptions() {
    const Language l = m_language;
    setWindowTitle(inLanguage(l, u"Сводка по папке", u"Зведення по теці"));
    m_folderCaption->setText(inLanguage(l, u"Папка:", u"Тека:"));
    m_choose->setText(inLanguage(l, u"Другая папка…", u"Інша тека…"));
    m_recursive->setText(inLanguage(l, u"С подпапками", u"З підтеками"));
    m_asOfCaption->setText(inLanguage(l, u"Стаж на:", u"Стаж на:"));
    m_dueCaption->setText(inLanguage(l, u"Ступень с:", u"Ступінь з:"));
    m_dueToCaption->setText(inLanguage(l, u"по:", u"по:"));
    for (QLineEdit* box : {m_dueFrom, m_dueTo})
        box->setPlaceholderText(inLanguage(l, u"дд.мм.гггг", u"дд.мм.рррр"));
    m_filterCaption->setText(inLanguage(l, u"Найти:", u"Знайти:"));
    m_filter->setPlaceholderText(inLanguage(l, u"Ф.И.О. или файл", u"П.І.Б. або файл"));
    m_cancel->setText(inLanguage(l, u"Остановить", u"Зупинити"));
    m_export->setText(inLanguage(l, u"Сохранить как…", u"Зберегти як…"));
    m_print->setText(inLanguage(l, u"Печать", u"Друк"));
    const QFontMetrics fm = m_table->horizontalHeader()->fontMetrics();
    // Each column is as wide as its heading plus 24 px; File is at least 120 and Name at least
    // 230. A heading 80 px wide gives 104 px for most columns, but 120 px for File.
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const summary::SummaryColumn column = SummaryModel::columnAt(c);
        int width = fm.horizontalAdvance(summary::columnHeading(column, l)) + 24;
        if (column == summary::SummaryColumn::File) width = std::max(width, 120);
        if (column == summary::SummaryColumn::Name) width = std::max(width, 230);
        m_table->setColumnWidth(c, width);
    }
    showStatus();
}

void SummaryFrm::showStatus() {
    const Language l = m_language;
    QStringList parts;
    // m_toRead is 0 until the scanned signal arrives, so early in a read the count shows rows read
    // out of 0.
    if (m_reader->isRunning()) {
        parts << inLanguage(l, u"Прочитано %1 из %2", u"Прочитано %1 з %2")
                     .arg(m_model->rowCount())
                     .arg(m_toRead);
    } else if (!m_folder.isEmpty()) {
        int errors = 0, unread = 0;
        // A record counts as unreadable or as having errors, never both. An unreadable record is
        // not checked for errors.
        for (const summary::RecordSummary& r : m_model->records()) {
            if (!r.readable())
                ++unread;
            else if (r.errors > 0)
                ++errors;
        }
        if (m_stopped) parts << inLanguage(l, u"Чтение остановлено", u"Читання зупинено");
        parts << inLanguage(l, u"записей: %1, показано: %2, с ошибками: %3, не прочитано: %4",
                            u"записів: %1, показано: %2, з помилками: %3, не прочитано: %4")
                     .arg(m_model->rowCount())
                     .arg(m_proxy->rowCount())
                     .arg(errors)
                     .arg(unread);
    }
    for (const summary::ScanProblem& p : m_problems)
        parts << summary::scanProblemText(p, l);
    // The parts are joined with "; ". The first letter is raised to a capital, because the counts
    // text begins in lower case when it comes first. The text is empty when there is no folder, no
    // read running and no scan problem.
    QString text = parts.join(QStringLiteral("; "));
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    m_status->setText(text);
}

} // namespace kavelta
