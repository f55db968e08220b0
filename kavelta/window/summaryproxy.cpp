/*
 * Filters and sorts the summary model for the window. setText and setDue store their criteria and
 * re-run the filter only on a change. filterAcceptsRow applies the text match first and then the
 * due range. lessThan orders rows by the model's SortRole keys: numbers as doubles, texts through
 * a Russian collator that ignores case and orders digits by value.
 */
#include "summaryproxy.h"

#include "summarymodel.h"

#include <QFileInfo>
#include <QLocale>

namespace kavelta {

SummaryProxy::SummaryProxy(SummaryModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), m_source(source),
      m_collator(QLocale(QLocale::Russian, QLocale::Russia)) {
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(true); // "n2.kav" before "n10.kav"
    setSourceModel(source);
    setSortRole(SummaryModel::SortRole);
    setDynamicSortFilter(true);
}

void SummaryProxy::setText(const QString& text) {
    const QString trimmed = text.trimmed();
    // The text is compared after trimming, so typing spaces alone does not re-filter.
    if (trimmed == m_text) return;
    m_text = trimmed;
    invalidateFilter();
}

void SummaryProxy::setDue(const QDate& from, const QDate& to, StepTotal by) {
    if (from == m_from && to == m_to && by == m_by) return;
    m_from = from;
    m_to = to;
    m_by = by;
    invalidateFilter();
}

bool SummaryProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const summary::RecordSummary& r = m_source->record(sourceRow);
    if (!m_text.isEmpty() && !r.name.contains(m_text, Qt::CaseInsensitive) &&
        !QFileInfo(r.file).fileName().contains(m_text, Qt::CaseInsensitive))
        return false;
    if (!r.readable() || (!m_from.isValid() && !m_to.isValid())) return true;
    // An open end becomes 1.1.1 or 31.12.9999, so a range given only a start keeps every step
    // dated from then on.
    return r.stepFallsIn(m_from.isValid() ? m_from : QDate(1, 1, 1),
                         m_to.isValid() ? m_to : QDate(9999, 12, 31), m_by);
}

bool SummaryProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(SummaryModel::SortRole);
    const QVariant b = right.data(SummaryModel::SortRole);
    // A row with a key sorts before one without; two rows without keys compare equal.
    if (a.isValid() != b.isValid()) return a.isValid();
    if (!a.isValid()) return false;
    // Both keys must be doubles; a double against a string falls through to the text comparison.
    if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double)
        return a.toDouble() < b.toDouble();
    return m_collator.compare(a.toString(), b.toString()) < 0;
}

} // namespace kavelta
