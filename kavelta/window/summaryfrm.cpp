/*
 * Builds the folder summary window and runs a FolderReader over the chosen folder. The records it
 * sends go into SummaryModel, and SummaryProxy filters them by text and due dates for the table.
 * startReading clears the model and restarts the reader when the folder, the subfolder box or the
 * as-of date changes; date edits wait until 300 ms pass with no further change. The reader's
 * scanned, recordsRead, progress and finished signals set the file count, add rows, move the
 * progress bar and hide it again, and each one refreshes the status line. Activating a readable
 * row passes its file to the openRecord callback.
 */
#include "summaryfrm.h"

#include "summaryproxy.h"

#include "common/seams.h"
#include "kavelta/settings/settings.h"
#include "kavelta/summary/folderreader.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace kavelta {

namespace {

// A bound of the due range: dd.mm.yyyy (or yyyy-mm-dd); anything else is no bound.
QDate dueDate(const QLineEdit* box) {
    // Surrounding spaces are ignored. dd.MM.yyyy is tried first, then ISO. A text neither form
    // accepts gives an invalid QDate.
    const QString text = box->text().trimmed();
    QDate date = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    if (!date.isValid()) date = QDate::fromString(text, Qt::ISODate);
    return date;
}

// Naming and returning the control in one call lets each control be created and named in a single
// expression.
template <typename T> T* named(T* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

SummaryFrm::SummaryFrm(QWidget* owner, Language language,
                       std::function<void(const QString&)> openRecord)
    : QWidget(owner, Qt::Window), m_openRecord(std::move(openRecord)), m_language(language) {
    setObjectName(QStringLiteral("SummaryFrm"));
    setAttribute(Qt::WA_DeleteOnClose, true);
    // The model and proxy are created before buildControls, because it hands m_proxy to the table.
    m_model = new SummaryModel(this);
    m_proxy = new SummaryProxy(m_model, this);
    m_reader = new summary::FolderReader(this);
    m_asOfSettles = new QTimer(this);
    m_asOfSettles->setSingleShot(true);
    m_asOfSettles->setInterval(300);
    buildControls();
    showCaptions();
    resize(1100, 560);

    connect(m_reader, &summary::FolderReader::scanned, this,
            [this](int files, const QList<summary::ScanProblem>& problems) {
                m_toRead = files;
                m_problems = problems;
                // An empty folder gets the range 0 to 1, not 0 to 0, which QProgressBar would show
                // as busy.
                m_progress->setRange(0, std::max(1, files));
                showStatus();
            });
    connect(m_reader, &summary::FolderReader::recordsRead, this,
            [this](const QList<summary::RecordSummary>& records) { m_model->addRecords(records); });
    connect(m_reader, &summary::FolderReader::progress, this, [this](int done, int) {
        m_progress->setValue(done);
        // A new text lays the window out again: a few times a second is enough to read it.
        if (m_statusAge.isValid() && !m_statusAge.hasExpired(200)) return;
        m_statusAge.start();
        showStatus();
    });
    connect(m_reader, &summary::FolderReader::finished, this, &SummaryFrm::finishReading);
    connect(m_cancel, &QPushButton::clicked, m_reader, &summary::FolderReader::cancel);
    connect(m_choose, &QPushButton::clicked, this, &SummaryFrm::chooseFolder);
    connect(m_recursive, &QCheckBox::toggled, this, &SummaryFrm::startReading);
    // Each date change restarts the 300 ms timer, so only the last date in a run of edits starts a
    // read.
    connect(m_asOf, &QDateEdit::dateChanged, m_asOfSettles, qOverload<>(&QTimer::start));
    connect(m_asOfSettles, &QTimer::timeout, this, &SummaryFrm::startReading);
    connect(m_dueFrom, &QLineEdit::textChanged, this, &SummaryFrm::dueChanged);
    connect(m_dueTo, &QLineEdit::textChanged, this, &SummaryFrm::dueChanged);
    connect(m_filter, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_proxy->setText(text);
        showStatus();
    });
    connect(m_table, &QTableView::activated, this, &SummaryFrm::openRow);
    connect(m_export, &QPushButton::clicked, this, &SummaryFrm::saveTable);
    connect(m_print, &QPushButton::clicked, this, &SummaryFrm::printTable);
}

SummaryFrm::~SummaryFrm() = default;

void SummaryFrm::buildControls() {
    auto* top = new QHBoxLayout;
    m_folderCaption = new QLabel(this);
    m_folderName = named(new QLabel(this), "SummaryFolder");
    m_folderName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_choose = named(new QPushButton(this), "SummaryChoose");
    m_recursive = named(new QCheckBox(this), "SummaryRecursive");
    top->addWidget(m_folderCaption);
    top->addWidget(m_folderName, 1);
    top->addWidget(m_recursive);
    top->addWidget(m_choose);

    auto* choices = new QHBoxLayout;
    m_asOfCaption = new QLabel(this);
    m_asOf = named(new QDateEdit(kv::Clock::today(), this), "SummaryAsOf");
    m_asOf->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_asOf->setCalendarPopup(true);
    m_dueCaption = new QLabel(this);
    m_dueFrom = named(new QLineEdit(this), "SummaryDueFrom");
    m_dueToCaption = new QLabel(this);
    m_dueTo = named(new QLineEdit(this), "SummaryDueTo");
    for (QLineEdit* box : {m_dueFrom, m_dueTo}) {
        box->setClearButtonEnabled(true);
        // Each box is only as wide as a sample of date digits plus a margin.
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) +
                             40);
    }
    m_filterCaption = new QLabel(this);
    m_filter = named(new QLineEdit(this), "SummaryFilter");
    m_filter->setClearButtonEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{m_asOfCaption, m_asOf, m_dueCaption,
                                                      m_dueFrom, m_dueToCaption, m_dueTo})
        choices->addWidget(w);
    choices->addSpacing(16);
    choices->addWidget(m_filterCaption);
    choices->addWidget(m_filter, 1);

    m_table = named(new QTableView(this), "SummaryTable");
    m_table->setModel(m_proxy);
    m_table->setSortingEnabled(true);
    // The table starts sorted ascending on its first column, and the clerk can re-sort by clicking
    // a header.
    m_table->sortByColumn(0, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->setVisible(false);
    // Rows of one height need no measuring: thousands of them scroll as fast as a few.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(true);

    auto* bottom = new QHBoxLayout;
    m_status = named(new QLabel(this), "SummaryStatus");
    m_progress = named(new QProgressBar(this), "SummaryProgress");
    m_progress->setMaximumWidth(220);
    // The progress bar and the cancel button show only while a read runs; startReading shows them
    // and finishReading hides them.
    m_progress->setVisible(false);
    m_cancel = named(new QPushButton(this), "SummaryCancel");
    m_cancel->setVisible(false);
    m_export = named(new QPushButton(this), "SummaryExport");
    m_print = named(new QPushButton(this), "SummaryPrint");
    bottom->addWidget(m_status, 1);
    bottom->addWidget(m_progress);
    bottom->addWidget(m_cancel);
    bottom->addWidget(m_export);
    bottom->addWidget(m_print);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(choices);
    layout->addWidget(m_table, 1);
    layout->addLayout(bottom);
    setTabOrder(m_filter, m_table);
}

void SummaryFrm::readFolder(const QString& folder) {
    m_folder = folder;
    m_folderName->setText(QDir::toNativeSeparators(folder));
    startReading();
}

bool SummaryFrm::isReading() const {
    return m_reader->isRunning();
}

void SummaryFrm::startReading() {
    // Stopping the timer first means a date change still waiting cannot start a second read after
    // this one.
    m_asOfSettles->stop();
    if (m_folder.isEmpty()) return;
    // Settings are read anew on each read, so options changed in the main window apply from the
    // next read.
    const Settings settings;
    summary::SummaryOptions options;
    options.count = summary::countOptionsFrom(settings);
    options.asOf = m_asOf->date();
    options.steps = summary::orderedSteps(settings.serviceSteps());
    // The view takes the new as-of date and language before the model is cleared and refilled.
    summary::SummaryView view = m_model->view();
    view.asOf = options.asOf;
    view.language = m_language;
    m_model->setView(view);
    m_model->clear();
    m_problems.clear();
    m_stopped = false;
    // The file count stays 0 until the reader's scanned signal reports it.
    m_toRead = 0;
    m_progress->setRange(0, 0); // the folder is being looked through
    m_progress->setVisible(true);
    m_cancel->setVisible(true);
    m_reader->start({m_folder}, m_recursive->isChecked(), options);
    // Starting the clock here means progress in the first 200 ms does not rewrite the status set
    // just below.
    m_statusAge.start();
    showStatus();
}

void SummaryFrm::finishReading(bool cancelled) {
    m_stopped = cancelled;
    m_progress->setVisible(false);
    m_cancel->setVisible(false);
    showStatus();
}

void SummaryFrm::chooseFolder() {
    const QString folder = kv::FileDialog::getExistingDirectory(
        this, inLanguage(m_language, u"Сводка по папке", u"Зведення по теці"), m_folder);
    // An empty result means the dialog was cancelled, and the current folder is kept.
    if (!folder.isEmpty()) readFolder(folder);
}

void SummaryFrm::dueChanged() {
    for (QLineEdit* box : {m_dueFrom, m_dueTo}) {
        // An empty box is no bound and stays plain. Only text that is not a date turns red.
        const bool wrong = !box->text().trimmed().isEmpty() && !dueDate(box).isValid();
        box->setStyleSheet(wrong ? QStringLiteral("color: rgb(190, 0, 0)") : QString());
    }
    // Both bounds go to the proxy together with the view's by. An invalid date leaves its side of
    // the range open.
    m_proxy->setDue(dueDate(m_dueFrom), dueDate(m_dueTo), m_model->view().by);
    showStatus();
}

void SummaryFrm::openRow(const QModelIndex& index) {
    if (!index.isValid()) return;
    // The table shows the proxy's sorted and filtered rows, so the index is mapped back to the
    // model's row before the record is taken.
    const summary::RecordSummary& r = m_model->record(m_proxy->mapToSource(index).row());
    // A file that could not be read says why in its own line already.
    if (r.readable() && m_openRecord) m_openRecord(r.file);
}

} // namespace kavelta
