#include "reportprinter.h"

#include "common/seams.h"
#include "kavelta/window/timelinegeometry.h"
#include "kavelta/window/timelinepainter.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <map>

namespace kavelta::files {

namespace {

// The report only chooses size and weight. The face is a narrow one (Arial Narrow or a
// font with its widths): in a wider face the last characters of a 55-character Cyrillic
// note at column 95 run off a landscape A4 page.
const QStringList& reportFamilies() {
    static const QStringList families{QStringLiteral("Arial Narrow"),
                                      QStringLiteral("Liberation Sans Narrow"),
                                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
    return families;
}

QFont reportFont(const QPaintDevice& device) {
    QFont base(QGuiApplication::font(), &device);
    base.setFamilies(reportFamilies());
    return base;
}

QFont footerFont(const QPaintDevice& device) {
    QFont f = reportFont(device);
    f.setPointSizeF(8);
    return f;
}

// A size and weight of the report's face on a device, with its metrics. Columns are as wide
// as an average character of the regular weight, bold lines too: a bold heading at a column
// starts where the texts under it at that column start.
struct Style {
    QFont font;
    QFontMetricsF metrics;
    qreal column;
};

// The styles of a report's lines, each made once: a report of a few styles may have
// hundreds of thousands of lines.
class Styles {
public:
    explicit Styles(const QPaintDevice& device) : m_device(device), m_base(reportFont(device)) {}

    const Style& of(const ReportLine& line) {
        const auto key = std::make_pair(line.points, line.bold);
        auto it = m_styles.find(key);
        if (it == m_styles.end()) {
            QFont font = m_base;
            font.setPointSizeF(line.points);
            QFont regular = font;
            font.setBold(line.bold);
            const QFontMetricsF metrics(font, &m_device);
            const qreal column = QFontMetricsF(regular, &m_device).averageCharWidth();
            it = m_styles.emplace(key, Style{font, metrics, column}).first;
        }
        return it->second;
    }

private:
    const QPaintDevice& m_device;
    QFont m_base;
    std::map<std::pair<double, bool>, Style> m_styles;
};

// The last piece's width moves nothing after it; a note's further lines, most of a long
// report, are single pieces, and measuring a text is what placing costs.
enum class LastWidth { Measured, Skipped };

QList<ReportPrinter::Placed> placeIn(const ReportLine& line, const Style& style,
                                     LastWidth last = LastWidth::Measured) {
    QList<ReportPrinter::Placed> out;
    out.reserve(line.items.size());
    qreal x = 0;
    for (const ReportItem& it : line.items) {
        bool newLine = false;
        if (it.tab > 0) {
            const qreal at = (it.tab - 1) * style.column;
            // Past the column: the piece goes to that column of the next line.
            newLine = x > at;
            x = at;
        }
        const bool skip = last == LastWidth::Skipped && out.size() + 1 == line.items.size();
        const qreal width = skip ? 0 : style.metrics.horizontalAdvance(it.text);
        out.append({x, x + width, newLine});
        x += width;
    }
    return out;
}

// The steps of one drawing as told to a Progress hook: each line once as it is placed, once
// more as it is drawn.
struct Steps {
    const ReportPrinter::Progress& progress;
    qint64 total;
    bool step(qint64 done) const { return !progress || progress(done, total); }
};

// A print job stopped half-way is withdrawn where the printer allows it (a CUPS queue does
// not: it prints what was drawn). A preview, whose pages are pictures, keeps what it has.
void abortPrinting(QPagedPaintDevice& device) {
    auto* printer = dynamic_cast<QPrinter*>(&device);
    if (printer && printer->paintEngine() &&
        printer->paintEngine()->type() != QPaintEngine::Picture)
        printer->abort();
}

// One piece of text where it is drawn: page, font and baseline origin in the text area.
struct PlacedText {
    int page = 0;
    int line = 0; // index of its report line, for the font
    QPointF at;
    QString text;
};

// The record's picture is drawn as on the screen, in units of the screen's pixels, so that
// its words are as large as the report's small print whatever the device's resolution.
struct PictureStyle {
    QFont font;
    qreal unit = 1; // device pixels to a screen pixel
};

PictureStyle pictureStyle(const QPaintDevice& device) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal screenDpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    PictureStyle style;
    style.font = QGuiApplication::font();
    style.font.setFamilies(reportFamilies());
    style.font.setPixelSize(qRound(8 * screenDpi / 72));
    style.unit = device.logicalDpiY() / screenDpi;
    return style;
}

// Where the picture goes: its page, its place in the text area, and the piece of text it is
// drawn before (all of them: after the last).
struct PlacedPicture {
    int page = 0;
    QRectF area;
    qsizetype beforePiece = 0;
};

// As wide as the text area and as tall as its bands want, but never taller than a page.
QSizeF pictureSize(const ReportPicture& picture, const PictureStyle& style, const QSizeF& text) {
    const qreal wanted = preferredTimelineHeight(picture.timeline, style.font) * style.unit;
    return {text.width(), std::min(wanted, text.height())};
}

void drawPicture(QPainter& p, const PlacedPicture& placed, const Report& report,
                 const PictureStyle& style) {
    p.save();
    p.translate(placed.area.topLeft());
    p.scale(style.unit, style.unit);
    paintTimeline(p, QRectF(QPointF(0, 0), placed.area.size() / style.unit),
                  report.picture->timeline, report.language, style.font);
    p.restore();
}

// Where every piece goes. Lines follow one another down the text area; a line that does not
// fit starts the next page. Knowing the pages before drawing lets each footer count them.
// Each line placed is a step; false when the hook stopped the placing.
// The picture, when there is one, is placed as a line of its own height before its line.
bool placeLines(const Report& report, Styles& styles, qreal bottom, const Steps& steps,
                const QSizeF& picture, QList<PlacedText>* out, PlacedPicture* placedPicture,
                int* pages) {
    int page = 0;
    qreal y = 0;
    const auto placePicture = [&] {
        if (y + picture.height() > bottom && y > 0) {
            ++page;
            y = 0;
        }
        *placedPicture = {page, QRectF(QPointF(0, y), picture), out->size()};
        y += picture.height();
    };
    const int pictureLine = report.picture ? report.picture->beforeLine : -1;
    for (int n = 0; n < report.lines.size(); ++n) {
        if (n == pictureLine) placePicture();
        if (!steps.step(n)) return false;
        const ReportLine& line = report.lines[n];
        const Style& style = styles.of(line);
        const qreal height = style.metrics.lineSpacing();
        if (y + height > bottom && y > 0) {
            ++page;
            y = 0;
        }
        const QList<ReportPrinter::Placed> across = placeIn(line, style, LastWidth::Skipped);
        for (qsizetype k = 0; k < line.items.size(); ++k) {
            if (across[k].newLine) {
                y += height;
                if (y + height > bottom) {
                    ++page;
                    y = 0;
                }
            }
            out->append(
                {page, n, QPointF(across[k].left, y + style.metrics.ascent()), line.items[k].text});
        }
        y += height;
    }
    if (pictureLine >= report.lines.size()) placePicture();
    *pages = page + 1;
    return true;
}

// The page layout in points, its margins and the printer's unprintable edges alike.
QPageLayout inPoints(const QPagedPaintDevice& device) {
    QPageLayout layout = device.pageLayout();
    layout.setUnits(QPageLayout::Point);
    return layout;
}

// The footer lives in the bottom margin, under the text area, so that it moves no line and
// no page break. A margin too narrow for it (a printer's default margins are only its
// unprintable edge) grows by what the footer needs; the text area keeps its top.
void makeRoomForFooter(QPagedPaintDevice& device) {
    const QFontMetricsF fm(footerFont(device), &device);
    const qreal lineInPoints = fm.lineSpacing() * 72.0 / device.logicalDpiY();
    const QPageLayout layout = inPoints(device);
    const qreal needed = layout.minimumMargins().bottom() + 1.5 * lineInPoints;
    QMarginsF margins = layout.margins();
    if (margins.bottom() < needed) {
        margins.setBottom(needed);
        device.setPageMargins(margins, QPageLayout::Point);
    }
}

void drawFooter(QPainter& p, QPagedPaintDevice& device, const QRectF& text, const PageFooter& f) {
    const QFont font = footerFont(device);
    const QFontMetricsF fm(font, &device);
    const QPageLayout layout = inPoints(device);
    const qreal dotsPerPoint = device.logicalDpiY() / 72.0;
    const qreal printable =
        (layout.margins().bottom() - layout.minimumMargins().bottom()) * dotsPerPoint;
    // In the middle of the printable part of the margin.
    const qreal baseline = text.height() + (printable - fm.lineSpacing()) / 2 + fm.ascent();
    p.setFont(font);
    p.drawText(QPointF(0, baseline), f.date);
    p.drawText(QPointF(text.width() - fm.horizontalAdvance(f.page), baseline), f.page);
}

} // namespace

QList<ReportPrinter::Placed> ReportPrinter::place(const ReportLine& line,
                                                  const QPaintDevice& device) {
    Styles styles(device);
    return placeIn(line, styles.of(line));
}

bool ReportPrinter::draw(const Report& report, QPagedPaintDevice& printer,
                         const Progress& progress) {
    printer.setPageOrientation(report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return drawAsSetUp(report, printer, progress);
}

bool ReportPrinter::drawAsSetUp(const Report& report, QPagedPaintDevice& printer,
                                const Progress& progress) {
    makeRoomForFooter(printer);
    const QRectF text = printer.pageLayout().paintRectPixels(printer.logicalDpiY());
    const Steps steps{progress, 2 * qint64(report.lines.size())};
    Styles styles(printer);
    const PictureStyle pictureLook = pictureStyle(printer);
    const QSizeF picture =
        report.picture ? pictureSize(*report.picture, pictureLook, text.size()) : QSizeF();
    int pages = 1;
    QList<PlacedText> placed;
    PlacedPicture placedPicture;
    placedPicture.beforePiece = -1;
    if (!placeLines(report, styles, text.height(), steps, picture, &placed, &placedPicture, &pages))
        return false;
    const QDate today = kv::Clock::today();
    QPainter p;
    if (!p.begin(&printer)) return false;
    int page = 0;
    int fontLine = -1;
    drawFooter(p, printer, text, pageFooter(report.language, today, 1, pages));
    const auto turnTo = [&](int target) {
        while (page < target) {
            if (!printer.newPage()) return false;
            ++page;
            drawFooter(p, printer, text, pageFooter(report.language, today, page + 1, pages));
            fontLine = -1;
        }
        return true;
    };
    for (qsizetype k = 0; k < placed.size(); ++k) {
        if (k == placedPicture.beforePiece) {
            if (!turnTo(placedPicture.page)) return false;
            drawPicture(p, placedPicture, report, pictureLook);
            fontLine = -1;
        }
        const PlacedText& piece = std::as_const(placed)[k];
        if (piece.line != fontLine) {
            if (!steps.step(report.lines.size() + piece.line)) {
                abortPrinting(printer);
                return false;
            }
            p.setFont(styles.of(report.lines[piece.line]).font);
            fontLine = piece.line;
        }
        if (page < piece.page) {
            if (!turnTo(piece.page)) return false;
            p.setFont(styles.of(report.lines[piece.line]).font);
            fontLine = piece.line;
        }
        p.drawText(piece.at, piece.text);
    }
    if (placedPicture.beforePiece == placed.size()) {
        if (!turnTo(placedPicture.page)) return false;
        drawPicture(p, placedPicture, report, pictureLook);
    }
    if (!steps.step(steps.total)) {
        abortPrinting(printer);
        return false;
    }
    return p.end();
}

} // namespace kavelta::files
