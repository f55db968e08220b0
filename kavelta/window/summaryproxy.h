#pragma once
// The folder summary as the clerk looks at it: the rows whose name or file holds the text
// typed, only those due in a range when one is given (the month's bonus order; records that
// could not be read always stay, as nothing says they are not due), sorted by the cells' sort
// keys. A row with nothing to sort by in a column goes after the others.
#include "kavelta/calc/servicedates.h"

#include <QCollator>
#include <QDate>
#include <QSortFilterProxyModel>

namespace kavelta {

class SummaryModel;

class SummaryProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit SummaryProxy(SummaryModel* source, QObject* parent = nullptr);

    // Letter case does not count; "" keeps every row.
    void setText(const QString& text);
    // Keeps the rows with a step dated from `from` to `to`, both included, by the `by` total;
    // an invalid end is open. Both invalid: no selection by date.
    void setDue(const QDate& from, const QDate& to, StepTotal by);
    QDate dueFrom() const { return m_from; }
    QDate dueTo() const { return m_to; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    SummaryModel* m_source;
    QString m_text;
    QDate m_from, m_to;
    StepTotal m_by = StepTotal::Calendar;
    QCollator m_collator;
};

} // namespace kavelta
