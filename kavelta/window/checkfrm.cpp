#include "checkfrm.h"

#include "timelineview.h"

#include "common/window.h"
#include "kavelta/calc/timelinetext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace kavelta {

namespace {

constexpr int kRowRole = Qt::UserRole;

QString pick(Language language, const char16_t* russian, const char16_t* ukrainian) {
    return QString::fromUtf16(language == Language::Russian ? russian : ukrainian);
}

} // namespace

CheckFrm::CheckFrm(QWidget* owner, std::function<void(int)> selectRow,
                   std::function<void()> savePicture)
    : QWidget(owner, Qt::Tool), m_selectRow(std::move(selectRow)) {
    setObjectName(QStringLiteral("CheckFrm"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // The picture and the list share the height; the clerk may move the line between them.
    auto* split = m_split = new QSplitter(Qt::Vertical, this);
    split->setChildrenCollapsible(false);
    m_timeline = new TimelineView(split);
    m_list = new QListWidget(split);
    m_list->setObjectName(QStringLiteral("CheckList"));
    m_list->setWordWrap(true);
    m_list->setAlternatingRowColors(true);
    // Long findings wrap at the list's width instead of running past its edge.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A taller window gives the picture more room than the list.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);
    m_joined = new QLabel(this);
    m_joined->setObjectName(QStringLiteral("CheckJoined"));
    m_joined->setWordWrap(true);
    m_joined->hide();
    layout->addWidget(m_joined);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("CheckSavePicture"));
    buttons->addWidget(m_save);
    layout->addLayout(buttons);

    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QVariant row = item->data(kRowRole);
        if (row.isValid() && m_selectRow) m_selectRow(row.toInt());
    });
    connect(m_timeline, &TimelineView::rowClicked, this, [this](int row) {
        if (m_selectRow) m_selectRow(row);
    });
    connect(m_save, &QPushButton::clicked, this, [save = std::move(savePicture)] {
        if (save) save();
    });
}

void CheckFrm::showRecord(std::span<const RowTexts> rows, const std::vector<Finding>& findings,
                          const QDate& asOf, Language language, const QString& joined) {
    setWindowTitle(pick(language, u"Проверка записей", u"Перевірка записів"));
    m_save->setText(timelineWord(TimelineWord::SavePicture, language));
    m_timeline->setLanguage(language);
    m_timeline->showRecord(rows, findings, asOf);
    showFindings(findings, language);
    m_joined->setText(joined);
    m_joined->setVisible(!joined.isEmpty());
}

void CheckFrm::showFindings(const std::vector<Finding>& findings, Language language) {
    m_list->clear();
    if (findings.empty()) {
        auto* none = new QListWidgetItem(noFindingsText(language), m_list);
        none->setFlags(Qt::ItemIsEnabled);
        return;
    }
    for (const Finding& f : findings) {
        auto* item = new QListWidgetItem(findingText(f, language), m_list);
        item->setData(kRowRole, f.rows[0]);
        item->setForeground(f.severity == Severity::Error ? QColor(170, 0, 0) : QColor(140, 80, 0));
    }
}

void CheckFrm::placeBeside(const QWidget* owner) {
    const QRect ownerFrame = owner->frameGeometry();
    const QRect area = kv::availableAreaAt(ownerFrame.center());
    const QSize frame = kv::frameExtent(this);
    // Wide enough for a record of several decades, tall enough for the picture and a few
    // findings; never more than the screen holds.
    const int tall = qBound(420, m_timeline->sizeHint().height() + 240, 600);
    const QSize wanted = QSize(640, tall).boundedTo(area.size() - frame);
    resize(wanted);
    // The room for both less the button's row, roughly: the splitter scales what it is given.
    const int shared = wanted.height() - 3 * fontMetrics().height();
    const int picture = qBound(m_timeline->minimumSizeHint().height(),
                               m_timeline->sizeHint().height(), shared * 2 / 3);
    m_split->setSizes({picture, shared - picture});
    // Beside the main window where there is room, so that it does not hide the grid;
    // otherwise at the screen's right edge.
    QPoint at = ownerFrame.topRight() + QPoint(8, 0);
    if (at.x() + wanted.width() + frame.width() > area.right() + 1)
        at.setX(area.right() + 1 - wanted.width() - frame.width());
    kv::moveWithin(this, at, area);
    kv::keepWithinScreen(this, kv::ScreenFit::ShrinkAndMove);
}

} // namespace kavelta
