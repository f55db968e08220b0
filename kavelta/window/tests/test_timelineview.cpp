// The record's picture as drawn: the pixels that tell shared days, gaps and open periods,
// year labels that never overlap, sharp edges at every scale, tooltips and clicks.
#include "common/testing/kvtest.h"
#include "kavelta/calc/recordcheck.h"
#include "kavelta/window/timelinegeometry.h"
#include "kavelta/window/timelinepainter.h"
#include "kavelta/window/timelineview.h"

#include <QHelpEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <set>

using namespace kavelta;

namespace {

constexpr QRgb kError = qRgb(190, 0, 0);
constexpr QRgb kNotice = qRgb(150, 90, 0);
constexpr QRgb kRateOne = qRgb(74, 118, 178);
constexpr QRgb kAxis = qRgb(90, 90, 90);

// Rows 1 and 2 share 01.07.2002-31.12.2002; no period from 01.07.2003 to 31.12.2004; row 4 is
// open and, as of 31.12.2006, reaches the axis's last tick.
std::vector<RowTexts> smallRecord() {
    return {{"01.01.2001", "31.12.2002", "", "02-00-00", "02-00-00"},
            {"01.07.2002", "30.06.2003", "1", "01-00-00", "01-00-00"},
            {"01.01.2005", "31.12.2005", "", "01-00-00", "01-00-00"},
            {"01.01.2006", "", ""}};
}

void show(TimelineView& view, const std::vector<RowTexts>& rows, const QSize& size) {
    view.showRecord(rows, checkRecord(rows, {}), QDate(2006, 12, 31));
    view.resize(size);
}

QImage picture(TimelineView& view) {
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The x of every pixel on row `y` that has `colour`.
std::vector<int> columnsOf(const QImage& image, int y, QRgb colour, int from = 0) {
    std::vector<int> out;
    for (int x = from; x < image.width(); ++x)
        if (image.pixel(x, y) == colour) out.push_back(x);
    return out;
}

// First and one past the last of a run of columns without holes.
std::pair<int, int> run(const std::vector<int>& columns) {
    if (columns.empty()) return {-1, -1};
    for (size_t i = 1; i < columns.size(); ++i)
        if (columns[i] != columns[i - 1] + 1) return {-2, -2};
    return {columns.front(), columns.back() + 1};
}

} // namespace

class TestTimelineView : public QObject {
    Q_OBJECT

private slots:
    // Ticks found on the image give the years; days within a year lie in proportion.
    void sharedDaysGapAndOpenEndInThePixels() {
        TimelineView view;
        show(view, smallRecord(), {600, 220});
        const QImage image = picture(view);
        const TimelineGeometry g = view.geometryNow();
        QCOMPARE(view.layout().bands.size(), size_t(4));

        const int tickRow = qRound(g.axisY) + 3;
        const std::vector<int> ticks = columnsOf(image, tickRow, kAxis);
        QCOMPARE(ticks.size(), size_t(7)); // 2001 to 2007
        const auto dayOf = [&](int year, int daysIn, int yearLength) {
            const int t = ticks[size_t(year - 2001)];
            return t + (ticks[size_t(year - 2000)] - t) * daysIn / double(yearLength);
        };

        // 01.07.2002 is day 181 of 2002; the shared days end with 2002.
        const int bandTop = qRound(g.bar(0).top()), bandBottom = qRound(g.bar(1).bottom());
        std::pair<int, int> shared[2];
        for (int band : {0, 1}) {
            const int y = qRound(g.bar(band).center().y());
            shared[band] = run(columnsOf(image, y, kError));
            QVERIFY2(qAbs(shared[band].first - dayOf(2002, 181, 365)) <= 1.0,
                     qPrintable(QString::number(shared[band].first)));
            QCOMPARE(shared[band].second, ticks[2]);
        }
        QCOMPARE(shared[0], shared[1]);
        // The error colour nowhere else among the bands.
        for (int y = qRound(g.plot.top()); y < qRound(g.axisY); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == kError) {
                    const bool onSharedDays = x >= shared[0].first && x < shared[0].second;
                    const bool onBands = (y >= bandTop && y < qRound(g.bar(0).bottom())) ||
                                         (y >= qRound(g.bar(1).top()) && y < bandBottom);
                    QVERIFY2(onSharedDays && onBands,
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }

        // The gap on the axis: 01.07.2003 (day 181) to the end of 2004, and only there.
        const std::pair<int, int> gap = run(columnsOf(image, qRound(g.axisY) - 2, kNotice));
        QVERIFY2(qAbs(gap.first - dayOf(2003, 181, 365)) <= 1.0,
                 qPrintable(QString::number(gap.first)));
        QCOMPARE(gap.second, ticks[4]);

        // Row 4 runs from 2006 to the as-of date, the last tick, and its arrow goes on.
        const int y = qRound(g.bar(3).center().y());
        QVERIFY(image.pixel(ticks[5] - 2, y) != kRateOne);
        QCOMPARE(image.pixel(ticks[5] + 1, y), kRateOne);
        QCOMPARE(image.pixel(ticks[6] - 1, y), kRateOne);
        QCOMPARE(image.pixel(ticks[6] + 1, y), kRateOne);
        QCOMPARE(run(columnsOf(image, y, kRateOne)).first, ticks[5]);
    }

    // Across many widths the year labels stay apart: each dark run in the label line is one
    // label at most, with blank columns between.
    void yearLabelsNeverOverlap() {
        const std::vector<RowTexts> rows{{"01.01.1950", "31.12.1989"},
                                         {"01.01.1990", "15.06.2024"}};
        TimelineView view;
        const int labelWidth = view.fontMetrics().horizontalAdvance(QStringLiteral("0000"));
        for (int width = 120; width <= 1400; width += 23) {
            show(view, rows, {width, 160});
            const QImage image = picture(view);
            const TimelineGeometry g = view.geometryNow();
            const int top = qRound(g.axisY) + 6, bottom = top + qRound(g.lineHeight);
            std::vector<int> inked;
            for (int x = 0; x < image.width(); ++x)
                for (int y = top; y < bottom; ++y)
                    if (qGray(image.pixel(x, y)) < 160) {
                        inked.push_back(x);
                        break;
                    }
            QVERIFY2(!inked.empty(), qPrintable(QString::number(width)));
            int start = inked.front();
            for (size_t i = 1; i <= inked.size(); ++i) {
                if (i < inked.size() && inked[i] <= inked[i - 1] + 2) continue;
                QVERIFY2(inked[i - 1] + 1 - start <= labelWidth + 1,
                         qPrintable(QStringLiteral("width %1 at x %2").arg(width).arg(start)));
                if (i < inked.size()) start = inked[i];
            }
        }
    }

    // On a bar's middle line every pixel is one of the picture's flat colours: no edge is
    // smeared over two device pixels, whatever the ratio.
    void barsStaySharp_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.25") << 1.25;
        QTest::newRow("2") << 2.0;
    }
    void barsStaySharp() {
        QFETCH(qreal, ratio);
        const std::vector<RowTexts> rows = smallRecord();
        const TimelineLayout layout =
            layOutTimeline(rows, checkRecord(rows, {}), QDate(2006, 12, 31));
        const QSize size(613, 217);
        QImage image(size * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        const QFont font = QApplication::font();
        {
            QPainter painter(&image);
            paintTimeline(painter, QRectF(QPointF(0, 0), QSizeF(size)), layout, Language::Russian,
                          font);
        }
        const TimelineGeometry g = placeTimeline(layout, font, QRectF(QPointF(0, 0), QSizeF(size)));
        const std::set<QRgb> flat{qRgb(255, 255, 255),
                                  qRgb(244, 245, 247),
                                  qRgb(222, 224, 228),
                                  qRgb(252, 241, 222),
                                  kRateOne,
                                  kError};
        for (int band = 0; band < 3; ++band) {
            const int y = int(g.bar(band).center().y() * ratio);
            for (int x = int(g.plot.left() * ratio); x < int(g.plot.right() * ratio); ++x)
                QVERIFY2(flat.count(image.pixel(x, y)) == 1,
                         qPrintable(QStringLiteral("band %1 x %2: %3")
                                        .arg(band)
                                        .arg(x)
                                        .arg(image.pixel(x, y), 0, 16)));
        }
    }

    void tooltipsInBothLanguages() {
        TimelineView view;
        show(view, smallRecord(), {600, 220});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const TimelineGeometry g = view.geometryNow();
        const auto tipAt = [&](const QPointF& at) {
            QHelpEvent help(QEvent::ToolTip, at.toPoint(), view.mapToGlobal(at.toPoint()));
            QCoreApplication::sendEvent(&view, &help);
            // Nothing under the mouse: the event goes on to the parent, no tip of the view's.
            return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(
            tipAt(g.bar(0).center()),
            QStringLiteral(
                "Строка 1\n01.01.2001 – 31.12.2002\nКалендарный: 02-00-00\nЛьготный: 02-00-00"));
        QCOMPARE(
            tipAt(g.gapMark(view.layout().gaps[0]).center()),
            QStringLiteral("Перерыв между строками 2 и 3\n01.07.2003 – 31.12.2004, 1 г. 6 мес."));
        view.setLanguage(Language::Ukrainian);
        QCOMPARE(tipAt(g.bar(3).center()),
                 QStringLiteral(
                     "Рядок 4\nз 01.01.2006, кінець не вказано\nКалендарний: —\nПільговий: —"));
        QCOMPARE(view.accessibleName(), QStringLiteral("Записи на лінії часу"));
        QCOMPARE(tipAt(QPointF(g.plot.right() - 2, g.plot.top() + 2)), QString());
    }

    // A row with a date not in the calendar gets no band; it is listed in a column of its
    // own on the right, which goes once the date is mended. With no band at all the picture
    // says so in its middle.
    void rowsThatCannotBeDrawnAreListedBeside() {
        const auto inkIn = [](const QImage& image, const QRectF& area) {
            int dark = 0;
            for (int y = int(area.top()); y < int(area.bottom()); ++y)
                for (int x = int(area.left()); x < int(area.right()); ++x)
                    dark += qGray(image.pixel(x, y)) < 160;
            return dark;
        };
        std::vector<RowTexts> rows = smallRecord();
        rows[2].start = QStringLiteral("31.02.2005");
        TimelineView view;
        show(view, rows, {700, 220});
        TimelineGeometry g = view.geometryNow();
        QCOMPARE(view.layout().bands.size(), size_t(3));
        QVERIFY(!g.undrawn.isEmpty());
        QVERIFY(g.undrawn.left() > g.plot.right());
        QVERIFY(inkIn(picture(view), g.undrawn) > 100);

        rows[2].start = QStringLiteral("01.01.2005");
        show(view, rows, {700, 220});
        QCOMPARE(view.layout().bands.size(), size_t(4));
        QVERIFY(view.geometryNow().undrawn.isEmpty());

        show(view, {{"31.02.2005", "01.01.2006"}}, {700, 220});
        g = view.geometryNow();
        QVERIFY(view.layout().bands.empty());
        const QRectF middle(0, 80, g.undrawn.left() - 10, 60);
        QVERIFY(inkIn(picture(view), middle) > 100);
        QVERIFY(inkIn(picture(view), g.undrawn) > 100);
    }

    void clickOnABarNamesItsRow() {
        std::vector<RowTexts> rows = smallRecord();
        rows.insert(rows.begin() + 1, RowTexts{}); // an empty row keeps its number
        TimelineView view;
        show(view, rows, {600, 220});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const TimelineGeometry g = view.geometryNow();
        QSignalSpy clicked(&view, &TimelineView::rowClicked);
        QTest::mouseClick(&view, Qt::LeftButton, {}, g.bar(1).center().toPoint());
        QTest::mouseClick(&view, Qt::LeftButton, {},
                          g.numbers.topLeft().toPoint() + QPoint(4, int(g.pitch * 3.5)));
        QTest::mouseClick(&view, Qt::LeftButton, {},
                          QPoint(qRound(g.plot.right()) - 2, qRound(g.plot.top()) + 2));
        QTest::mouseClick(&view, Qt::RightButton, {}, g.bar(0).center().toPoint());
        QCOMPARE(clicked.size(), 2);
        QCOMPARE(clicked[0][0].toInt(), 2);
        QCOMPARE(clicked[1][0].toInt(), 4);
    }
};

KV_TEST_MAIN(TestTimelineView)
#include "test_timelineview.moc"
