#include "common/controls.h"
#include "common/seams.h"
#include "kavelta/files/kavfile.h"
#include "kavelta/files/report.h"
#include "kavelta/files/reportprinter.h"
#include "servicefrm.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QSaveFile>

namespace kavelta {

// New calculation, saved-calculation files and the printed report.

namespace {

const QString kFilter = QStringLiteral("kav|*.kav|Все файлы|*.*");
const QString kSaveTitle = QStringLiteral("Сохранить файл");
const QString kOpenTitle = QStringLiteral("Открыть файл");
const QString kPrintTitle = QStringLiteral("Печать");

std::array<files::RowRecord, kRows> rowRecords(const Calculation& calculation) {
    std::array<files::RowRecord, kRows> records;
    const auto rows = calculation.rows();
    for (size_t i = 0; i < size_t(kRows); ++i)
        records[i] = {rows[i].start,        rows[i].end,      rows[i].coefficient,
                      rows[i].preferential, rows[i].calendar, rows[i].note};
    return records;
}

QString characterName(char32_t ch) {
    return QStringLiteral("«%1» (U+%2)")
        .arg(QString::fromUcs4(&ch, 1),
             QString::number(uint(ch), 16).toUpper().rightJustified(4, u'0'));
}

// Writes the whole file beside the old one and puts it in place only when complete, so a
// failing write leaves the old file as it was.
bool writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // commit() does not notice a write that fails while it flushes (a full disk cuts the
    // file short): flush first and check.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Asks the program's own overwrite question when the chosen file exists.
// Returns Yes (write), No (choose another name) or Cancel (stop).
kv::Button askOverwrite(QWidget* parent, const QString& path, const QString& title) {
    if (!QFileInfo::exists(path)) return kv::Button::Yes;
    return kv::MessageBox::ask(parent,
                               QStringLiteral("Файл ") + path +
                                   QStringLiteral(" существует. Заменить новым файлом?"),
                               title, kv::Icon::Warning, kv::Buttons::YesNoCancel);
}

} // namespace

void ServiceFrm::newCalculation() {
    m_calculation.clear();
    for (QWidget* w :
         {static_cast<QWidget*>(totalBox(Total::Preferential)),
          static_cast<QWidget*>(totalBox(Total::Calendar)), static_cast<QWidget*>(m_totalHeading),
          static_cast<QWidget*>(m_calendarCaption), static_cast<QWidget*>(m_preferentialCaption)})
        w->hide();
    colourNoteButtons();
    setWindowTitle(QStringLiteral("Кавелта"));
}

void ServiceFrm::saveCalculation() {
    const std::array<files::RowRecord, kRows> rows = rowRecords(m_calculation);
    const QString name = m_calculation.name();
    // Characters the file's code page has no byte for would be lost: refuse before asking
    // for a name, and write nothing.
    if (const auto bad = files::findUnwritable(name, rows)) {
        kv::MessageBox::tell(this,
                             QStringLiteral("Сохранение не возможно: поле \"%1\" содержит знак %2, "
                                            "которого нет в кодировке файла (Windows-1251). "
                                            "Замените или удалите этот знак и сохраните снова.")
                                 .arg(bad->field, characterName(bad->character)),
                             kSaveTitle, kv::Icon::Warning);
        return;
    }
    std::array<QString, kRows> lines;
    for (size_t i = 0; i < size_t(kRows); ++i)
        lines[i] = files::recordLine(rows[i]);

    QString path;
    for (;;) {
        path = kv::FileDialog::getSaveFileName(this, kSaveTitle, kFilter, m_lastFileName);
        if (path.isEmpty()) break;
        m_lastFileName = path;
        path = files::withKavExtension(path);
        const kv::Button answer = askOverwrite(this, path, kSaveTitle);
        if (answer == kv::Button::No) continue;
        if (answer != kv::Button::Yes) return;
        if (!writeWhole(path, files::fileBytes(files::nameLine(name), lines))) {
            kv::MessageBox::tell(this, QStringLiteral("Сохранение не возможно"), kSaveTitle,
                                 kv::Icon::Warning);
            return;
        }
        break;
    }
    setWindowTitle(QStringLiteral("Кавелта ") + path);
}

void ServiceFrm::openCalculation() {
    const QString path = kv::FileDialog::getOpenFileName(this, kOpenTitle, kFilter, m_lastFileName);
    if (path.isEmpty()) {
        setWindowTitle(QStringLiteral("Кавелта "));
        recalculate();
        colourNoteButtons();
        return;
    }
    m_lastFileName = path;
    loadCalculation(path);
}

bool ServiceFrm::loadCalculation(const QString& chosen) {
    const QString path = files::withKavExtension(chosen);
    const QFileInfo info(path);
    QFile file(path);
    if (!info.exists() || (info.isFile() && !file.open(QIODevice::ReadOnly))) {
        kv::MessageBox::tell(this, QStringLiteral("Файл не найден"), kOpenTitle, kv::Icon::Warning);
        return false;
    }
    // Only a regular file is read: a folder, a pipe or a device is no calculation, and
    // reading one could wait for ever.
    QByteArray bytes;
    files::ReadProblem problem = files::ReadProblem::NotText;
    if (info.isFile() && info.size() <= files::kMaxFileBytes) {
        bytes = file.read(files::kMaxFileBytes + 1);
        problem = files::checkContent(bytes);
    } else if (info.isFile()) {
        problem = files::ReadProblem::TooLarge;
    }
    file.close();
    if (problem != files::ReadProblem::None) {
        const QString why = problem == files::ReadProblem::TooLarge
                                ? QStringLiteral("он больше 16 МБ")
                                : QStringLiteral("в нем не текст");
        kv::MessageBox::tell(this,
                             QStringLiteral("Файл ") + path +
                                 QStringLiteral(" не является файлом расчета (%1). "
                                                "Данные не загружены.")
                                     .arg(why),
                             kOpenTitle, kv::Icon::Warning);
        return false;
    }

    const files::FileLinesRead lines = files::splitLines(bytes);
    m_calculation.setName(files::nameFromLine(lines.nameLine));
    for (int i = 0; i < kRows; ++i)
        m_calculation.setNote(i, QString());
    for (int i = 0; i < kRows; ++i) {
        const files::LoadedRow row = files::parseRowLine(lines.rows[size_t(i)]);
        m_calculation.setText(i, Field::Start, row.start);
        m_calculation.setText(i, Field::End, row.end);
        switch (row.form) {
        case files::LoadedRow::Form::Short:
            m_calculation.setText(i, Field::Coefficient, row.coefficient);
            break;
        case files::LoadedRow::Form::Long:
            m_calculation.setNote(i, row.note);
            m_calculation.setText(i, Field::Coefficient, row.coefficient);
            break;
        case files::LoadedRow::Form::Blank:
            m_calculation.setNote(i, row.note);
            m_calculation.setText(i, Field::Start, QString());
            m_calculation.setText(i, Field::End, QString());
            m_calculation.setText(i, Field::Coefficient, QString());
            m_calculation.setText(i, Field::Preferential, QString());
            break;
        }
    }
    setWindowTitle(QStringLiteral("Кавелта ") + path);
    recalculate();
    return true;
}

void ServiceFrm::printReport() {
    files::ReportInput in;
    in.periods = m_calculation.mode() == EntryMode::Periods;
    in.language = m_calculation.language() == Language::Ukrainian ? files::ReportLanguage::Ukrainian
                                                                  : files::ReportLanguage::Russian;
    in.name = m_calculation.name();
    in.calendarTotal = m_calculation.totalText(Total::Calendar);
    in.preferentialTotal = m_calculation.totalText(Total::Preferential);
    const auto rows = m_calculation.rows();
    for (size_t i = 0; i < size_t(kRows); ++i)
        in.rows[i] = {rows[i].start,    rows[i].end,          rows[i].coefficient,
                      rows[i].calendar, rows[i].preferential, rows[i].note};
    const files::Report report = files::buildReport(in);

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString error = files::ReportPrinter::printOnDefault(report);
    QGuiApplication::restoreOverrideCursor();
    if (error.isEmpty()) return;

    // Nothing printed is lost silently: say why, and offer the report as a PDF file.
    if (kv::MessageBox::ask(
            this, error + QStringLiteral("\r\nОтчет не напечатан. Сохранить его в файл PDF?"),
            kPrintTitle, kv::Icon::Warning, kv::Buttons::YesNo) != kv::Button::Yes)
        return;
    for (;;) {
        QString path = kv::FileDialog::getSaveFileName(this, QStringLiteral("Сохранить отчет"),
                                                       QStringLiteral("PDF|*.pdf|Все файлы|*.*"),
                                                       m_lastReportName);
        if (path.isEmpty()) return;
        m_lastReportName = path;
        if (!QFileInfo(path).fileName().contains(u'.')) path += QStringLiteral(".pdf");
        const kv::Button answer = askOverwrite(this, path, kPrintTitle);
        if (answer == kv::Button::No) continue;
        if (answer != kv::Button::Yes) return;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const QString failed = files::ReportPrinter::saveAsPdf(report, path);
        QGuiApplication::restoreOverrideCursor();
        if (!failed.isEmpty())
            kv::MessageBox::tell(this, failed + QStringLiteral("\r\nОтчет не сохранен."),
                                 kPrintTitle, kv::Icon::Warning);
        return;
    }
}

} // namespace kavelta
