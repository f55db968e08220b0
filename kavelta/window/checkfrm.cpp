#include "checkfrm.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace kavelta {

namespace {

constexpr int kRowRole = Qt::UserRole;

} // namespace

CheckFrm::CheckFrm(QWidget* owner, std::function<void(int)> selectRow)
    : QWidget(owner, Qt::Tool), m_selectRow(std::move(selectRow)) {
    setObjectName(QStringLiteral("CheckFrm"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("CheckList"));
    m_list->setWordWrap(true);
    m_list->setAlternatingRowColors(true);
    layout->addWidget(m_list);
    resize(460, 260);
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QVariant row = item->data(kRowRole);
        if (row.isValid() && m_selectRow) m_selectRow(row.toInt());
    });
}

void CheckFrm::showFindings(const std::vector<Finding>& findings, Language language) {
    const bool ukrainian = language == Language::Ukrainian;
    setWindowTitle(ukrainian ? QStringLiteral("Перевірка записів")
                             : QStringLiteral("Проверка записей"));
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

} // namespace kavelta
