#pragma once
// The record's picture as a widget: one band per row on a time axis, redrawn at any size.
// Hovering a bar tells its row, dates and lengths; clicking it asks for that row.
#include "kavelta/calc/language.h"
#include "kavelta/calc/recordcheck.h"
#include "kavelta/calc/rowtexts.h"
#include "kavelta/calc/timeline.h"

#include <QWidget>
#include <span>
#include <vector>

namespace kavelta {

struct TimelineGeometry;

class TimelineView : public QWidget {
    Q_OBJECT
public:
    explicit TimelineView(QWidget* parent = nullptr);

    // The grid's rows from the top with the record check's findings for them; open periods
    // run to `asOf`.
    void showRecord(std::span<const RowTexts> rows, const std::vector<Finding>& findings,
                    const QDate& asOf);
    void setLanguage(Language language);
    Language language() const { return m_language; }
    const TimelineLayout& layout() const { return m_layout; }
    // Where everything is drawn at the view's present size.
    TimelineGeometry geometryNow() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A click on a bar or on its row number: the grid row index (0-29).
    void rowClicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int rowAt(const QPointF& point) const;

    TimelineLayout m_layout;
    std::vector<RowTexts> m_rows;
    Language m_language = Language::Russian;
    int m_pressedRow = -1;
};

} // namespace kavelta
