#pragma once
// The folder summary as a table model: one row per record read, the columns of the summary
// (kavelta/summary/summarytable.h) in the language of the moment, a sort key per cell (lengths
// by their length, dates by date, counts by number, names as a reader sorts them), and rows
// with errors or not read at all in the check's error colour. Records are added in batches as
// they are read; the model keeps their summary lines and nothing else.
#include "kavelta/summary/summarytable.h"

#include <QAbstractTableModel>
#include <vector>

namespace kavelta {

class SummaryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // What a cell sorts by: a number or a text the proxy compares.
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit SummaryModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void clear();
    void addRecords(const QList<summary::RecordSummary>& records);
    const summary::RecordSummary& record(int row) const { return m_records[size_t(row)]; }
    const std::vector<summary::RecordSummary>& records() const { return m_records; }

    const summary::SummaryView& view() const { return m_view; }
    // The date of the next step and the language; every cell is shown anew.
    void setView(const summary::SummaryView& view);

    static summary::SummaryColumn columnAt(int column) {
        return summary::kSummaryColumns[size_t(column)];
    }

private:
    QVariant sortKey(const summary::RecordSummary& record, summary::SummaryColumn column) const;

    std::vector<summary::RecordSummary> m_records;
    summary::SummaryView m_view;
};

} // namespace kavelta
