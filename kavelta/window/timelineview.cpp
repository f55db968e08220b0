/*
 * A widget that holds the layout built by layOutTimeline, plus a copy of the rows for tooltips.
 * Painting, hit tests and tooltips each recompute the geometry from the current rect and font
 * through geometryNow, so what is drawn and what is hit always match. A row is emitted only when
 * the left button is pressed and released over the same row.
 */
#include "timelineview.h"

#include "kavelta/calc/timelinetext.h"
#include "timelinegeometry.h"
#include "timelinepainter.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace kavelta {

namespace {

QString spokenName(Language language) {
    return language == Language::Russian ? QStringLiteral("Записи на линии времени")
                                         : QStringLiteral("Записи на лінії часу");
}

} // namespace

TimelineView::TimelineView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TimelineView"));
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(spokenName(m_language));
}

void TimelineView::showRecord(std::span<const RowTexts> rows, const std::vector<Finding>& findings,
                              const QDate& asOf) {
    const size_t before = m_layout.bands.size();
    // The rows are copied so that tooltips can read their texts after the caller's span is gone.
    m_rows.assign(rows.begin(), rows.end());
    m_layout = layOutTimeline(rows, findings, asOf);
    // The size hint is taken from the layout; the widget asks for new geometry only when the
    // number of bands changed.
    if (m_layout.bands.size() != before) updateGeometry();
    update();
}

void TimelineView::setLanguage(Language language) {
    if (language == m_language) return;
    m_language = language;
    setAccessibleName(spokenName(language));
    update();
}

TimelineGeometry TimelineView::geometryNow() const {
    return placeTimeline(m_layout, font(), QRectF(rect()));
}

QSize TimelineView::sizeHint() const {
    return {640, preferredTimelineHeight(m_layout, font())};
}

QSize TimelineView::minimumSizeHint() const {
    return {240, fontMetrics().height() * 6};
}

void TimelineView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintTimeline(painter, geometryNow(), m_language, font());
}

int TimelineView::rowAt(const QPointF& point) const {
    const int band = geometryNow().bandAt(point);
    // Turns a band index into its grid row, or -1 when nothing is under the point.
    return band < 0 ? -1 : m_layout.bands[size_t(band)].row;
}

bool TimelineView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const TimelineGeometry g = geometryNow();
    const int band = g.bandAt(help->pos());
    if (band >= 0) {
        const TimelineBand& b = m_layout.bands[size_t(band)];
        // A band whose row lies outside the copied rows gets empty texts in its tooltip.
        const RowTexts row = size_t(b.row) < m_rows.size() ? m_rows[size_t(b.row)] : RowTexts{};
        // Passing the bar's rectangle makes the tooltip go away once the mouse leaves it.
        QToolTip::showText(help->globalPos(), barTip(b, row, m_language), this,
                           g.bar(band).toAlignedRect());
        return true;
    }
    const int gap = g.gapAt(help->pos());
    if (gap >= 0) {
        const TimelineGap& it = m_layout.gaps[size_t(gap)];
        QToolTip::showText(help->globalPos(), gapTip(it, m_language), this,
                           g.gapMark(it).toAlignedRect());
        return true;
    }
    // Hides any earlier tooltip over empty space, then returns true with the event ignored.
    QToolTip::hideText();
    event->ignore();
    return true;
}

void TimelineView::mousePressEvent(QMouseEvent* event) {
    // Only a left press over a row is remembered; any other press clears it.
    m_pressedRow = event->button() == Qt::LeftButton ? rowAt(event->position()) : -1;
    QWidget::mousePressEvent(event);
}

void TimelineView::mouseReleaseEvent(QMouseEvent* event) {
    const int pressed = m_pressedRow;
    m_pressedRow = -1;
    // The press is cleared first, so a release without a matching press never emits.
    if (event->button() == Qt::LeftButton && pressed >= 0 && rowAt(event->position()) == pressed)
        emit rowClicked(pressed);
    QWidget::mouseReleaseEvent(event);
}

void TimelineView::mouseMoveEvent(QMouseEvent* event) {
    // The pointing hand shows over the same bars and numbers that a click would act on.
    if (rowAt(event->position()) >= 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(event);
}

} // namespace kavelta
