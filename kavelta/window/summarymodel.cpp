/*
 * Serves the folder summary's records to views. Each cell yields its display text, tooltip, error
 * colour, alignment and, under SortRole, a key the proxy compares. Display and heading texts come
 * from the summary library with the current SummaryView, so setView announces every header and
 * cell again. Records arrive through addRecords, which appends them as new rows at the end; clear
 * resets the model to no rows.
 */
#include "summarymodel.h"

#include "look.h"

#include "kavelta/summary/summarytexts.h"

#include <QDir>
#include <QFileInfo>

namespace kavelta {

using summary::RecordSummary;
using summary::SummaryColumn;

namespace {

// A step that never comes sorts after every dated one.
constexpr double kNever = 1e12;

// Only these three columns align left; every other column is centred.
bool isText(SummaryColumn column) {
    return column == SummaryColumn::File || column == SummaryColumn::Name ||
           column == SummaryColumn::Failure;
}

} // namespace

SummaryModel::SummaryModel(QObject* parent) : QAbstractTableModel(parent) {}

// The table is flat: any valid parent has no children, as table models must report.
int SummaryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_records.size());
}

int SummaryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(summary::kSummaryColumns.size());
}

// Nothing (an invalid variant) where the record has nothing to sort by: the proxy puts those
// rows after the others.
QVariant SummaryModel::sortKey(const RecordSummary& r, SummaryColumn column) const {
    // The file sorts by its full path, even though its cell shows only the file name.
    if (column == SummaryColumn::File) return r.file;
    // An unread record has only its failure reason: it sorts by that in the Failure column and has
    // no key elsewhere, so the proxy puts it after the keyed rows.
    if (!r.readable())
        return column == SummaryColumn::Failure ? QVariant(summary::cellText(r, column, m_view))
                                                : QVariant();
    // Lengths become a day count as a double, so lessThan compares them as numbers rather than as
    // text.
    if (summary::isLengthColumn(column)) return SpanDays(summary::lengthOf(r, column)).toDouble();
    switch (column) {
    case SummaryColumn::Name:
        return r.name.simplified();
    case SummaryColumn::StepYears:
    case SummaryColumn::StepDate: {
        // With no next step, both step columns have no key. A step with no date sorts as kNever,
        // after every dated one: today's Julian days are about 2.4 million, far below 1e12.
        const auto next = r.nextStep(m_view.asOf, m_view.by);
        if (!next) return QVariant();
        if (column == SummaryColumn::StepYears) return double(next->years);
        return next->date ? double(next->date->toJulianDay()) : kNever;
    }
    case SummaryColumn::Errors:
        return double(r.errors);
    case SummaryColumn::Notices:
        return double(r.notices);
    default:
        return QVariant();
    }
}

QVariant SummaryModel::data(const QModelIndex& index, int role) const {
    // A row past the end gives nothing, which guards against a stale index.
    if (!index.isValid() || index.row() >= rowCount()) return QVariant();
    const RecordSummary& r = m_records[size_t(index.row())];
    const SummaryColumn column = columnAt(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // The folder is the window's; a name of several lines shows as one.
        if (column == SummaryColumn::File) return QFileInfo(r.file).fileName();
        if (column == SummaryColumn::Name) return r.name.simplified();
        return summary::cellText(r, column, m_view);
    case Qt::ToolTipRole:
        if (column == SummaryColumn::File) return QDir::toNativeSeparators(r.file);
        // The full name appears as a tooltip only when simplified() changed it, that is when it
        // had line breaks or extra spaces.
        if (column == SummaryColumn::Name && r.name != r.name.simplified()) return r.name;
        // Checked after the file and name cases, so an unread record shows its failure text on
        // every other cell.
        if (!r.readable()) return summary::failureText(*r.failure, m_view.language);
        return QVariant();
    case Qt::ForegroundRole:
        // Any error count above zero colours the whole row, not just the Errors cell.
        if (!r.readable() || r.errors > 0) return look::errorColour();
        return QVariant();
    case Qt::TextAlignmentRole:
        if (isText(column)) return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant(Qt::AlignCenter);
    case SortRole:
        return sortKey(r, column);
    default:
        return QVariant();
    }
}

QVariant SummaryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and out-of-range sections fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) return summary::columnHeading(columnAt(section), m_view.language);
    return QVariant();
}

void SummaryModel::clear() {
    beginResetModel();
    m_records.clear();
    endResetModel();
}

void SummaryModel::addRecords(const QList<RecordSummary>& records) {
    // An empty batch returns early, since a last row below the first would be an invalid insert
    // range.
    if (records.isEmpty()) return;
    const int first = rowCount();
    // Adding 3 records to 5 rows announces rows 5 to 7 before the vector changes, as
    // beginInsertRows requires.
    beginInsertRows(QModelIndex(), first, first + int(records.size()) - 1);
    m_records.insert(m_records.end(), records.begin(), records.end());
    endInsertRows();
}

void SummaryModel::setView(const summary::SummaryView& view) {
    m_view = view;
    // Headings depend on the view's language, so every horizontal header is announced.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // With no rows, index(rowCount() - 1, …) would be invalid, so no data change is emitted.
    if (!m_records.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace kavelta
