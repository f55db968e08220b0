#pragma once
// The list of what the record check found, beside the main window. It stays open while the
// clerk types and follows every change; activating a finding selects its row.
#include "kavelta/calc/language.h"
#include "kavelta/calc/recordcheck.h"

#include <QWidget>
#include <functional>
#include <vector>

class QListWidget;

namespace kavelta {

class CheckFrm : public QWidget {
    Q_OBJECT
public:
    // `selectRow` is called with the row (0-29) a chosen finding names first.
    CheckFrm(QWidget* owner, std::function<void(int)> selectRow);

    void showFindings(const std::vector<Finding>& findings, Language language);

private:
    QListWidget* m_list = nullptr; // CheckList
    std::function<void(int)> m_selectRow;
};

} // namespace kavelta
