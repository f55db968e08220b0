#include "reportprinter.h"

#include "common/seams.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QQueue>
#include <QSaveFile>

namespace kavelta::files {

namespace {

struct TestSide {
    QQueue<QString> outcomes;
    QList<Report> printed;
    QList<Report> previewed;
    bool realPrinter = false;
};

TestSide& testSide() {
    static TestSide t;
    return t;
}

QFont lineFont(const QFont& base, const ReportLine& line) {
    QFont f = base;
    f.setPointSizeF(line.points);
    f.setBold(line.bold);
    return f;
}

// The report only chooses size and weight. The face is a narrow one (Arial Narrow or a
// font with its widths): in a wider face the last characters of a 55-character Cyrillic
// note at column 95 run off a landscape A4 page.
QFont reportFont(const QPaintDevice& device) {
    QFont base(QGuiApplication::font(), &device);
    base.setFamilies({QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"),
                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    return base;
}

QFont footerFont(const QPaintDevice& device) {
    QFont f = reportFont(device);
    f.setPointSizeF(8);
    return f;
}

// One piece of text where it is drawn: page, font and baseline origin in the text area.
struct PlacedText {
    int page = 0;
    int line = 0; // index of its report line, for the font
    QPointF at;
    QString text;
};

// Where every piece goes. Lines follow one another down the text area; a line that does not
// fit starts the next page. Knowing the pages before drawing lets each footer count them.
QList<PlacedText> placeLines(const Report& report, QPaintDevice& device, qreal bottom, int* pages) {
    const QFont base = reportFont(device);
    QList<PlacedText> out;
    int page = 0;
    qreal y = 0;
    for (int n = 0; n < report.lines.size(); ++n) {
        const ReportLine& line = report.lines[n];
        const QFontMetricsF fm(lineFont(base, line), &device);
        const qreal height = fm.lineSpacing();
        if (y + height > bottom && y > 0) {
            ++page;
            y = 0;
        }
        const QList<ReportPrinter::Placed> across = ReportPrinter::place(line, device);
        for (qsizetype k = 0; k < line.items.size(); ++k) {
            if (across[k].newLine) {
                y += height;
                if (y + height > bottom) {
                    ++page;
                    y = 0;
                }
            }
            out.append({page, n, QPointF(across[k].left, y + fm.ascent()), line.items[k].text});
        }
        y += height;
    }
    *pages = page + 1;
    return out;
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
    const QFont base = reportFont(device);
    const QFontMetricsF fm(lineFont(base, line), &device);
    // Columns are as wide as an average character of the regular weight, bold lines too:
    // a bold heading at a column starts where the texts under it at that column start.
    const qreal column =
        QFontMetricsF(lineFont(base, {line.points, false, {}}), &device).averageCharWidth();
    QList<Placed> out;
    qreal x = 0;
    for (const ReportItem& it : line.items) {
        bool newLine = false;
        if (it.tab > 0) {
            const qreal at = (it.tab - 1) * column;
            // Past the column: the piece goes to that column of the next line.
            newLine = x > at;
            x = at;
        }
        const qreal width = fm.horizontalAdvance(it.text);
        out.append({x, x + width, newLine});
        x += width;
    }
    return out;
}

bool ReportPrinter::draw(const Report& report, QPagedPaintDevice& printer) {
    printer.setPageOrientation(report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return drawAsSetUp(report, printer);
}

bool ReportPrinter::drawAsSetUp(const Report& report, QPagedPaintDevice& printer) {
    makeRoomForFooter(printer);
    const QRectF text = printer.pageLayout().paintRectPixels(printer.logicalDpiY());
    int pages = 1;
    const QList<PlacedText> placed = placeLines(report, printer, text.height(), &pages);
    const QDate today = kv::Clock::today();
    const QFont base = reportFont(printer);
    QPainter p;
    if (!p.begin(&printer)) return false;
    int page = 0;
    int fontLine = -1;
    drawFooter(p, printer, text, pageFooter(report.language, today, 1, pages));
    for (const PlacedText& piece : placed) {
        while (page < piece.page) {
            if (!printer.newPage()) return false;
            ++page;
            fontLine = -1;
            drawFooter(p, printer, text, pageFooter(report.language, today, page + 1, pages));
        }
        if (piece.line != fontLine) {
            p.setFont(lineFont(base, report.lines[piece.line]));
            fontLine = piece.line;
        }
        p.drawText(piece.at, piece.text);
    }
    return p.end();
}

void ReportPrinter::setUpAsPdf(QPagedPaintDevice& device) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

bool ReportPrinter::previewInTestMode(const Report& report) {
    TestSide& t = testSide();
    if (!kv::testMode() || t.realPrinter) return false;
    t.previewed.append(report);
    return true;
}

QString ReportPrinter::printOnDefault(const Report& report) {
    TestSide& t = testSide();
    if (kv::testMode() && !t.realPrinter) {
        t.printed.append(report);
        return t.outcomes.isEmpty() ? QString() : t.outcomes.dequeue();
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return QStringLiteral("Принтер по умолчанию не назначен.");
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Кавелта"));
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat)
        return QStringLiteral("Принтер \"%1\" недоступен.").arg(info.printerName());
    if (!draw(report, printer) || printer.printerState() == QPrinter::Error)
        return QStringLiteral("Принтер \"%1\" сообщил об ошибке.").arg(info.printerName());
    return QString();
}

QString ReportPrinter::saveAsPdf(const Report& report, const QString& path) {
    const QString failed = QStringLiteral("Файл %1 не удалось записать.").arg(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return failed;
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(QStringLiteral("Кавелта"));
        pdf.setCreator(QStringLiteral("Кавелта"));
        setUpAsPdf(pdf);
        if (!draw(report, pdf)) return failed;
    }
    // commit() does not notice a write that fails while it flushes: flush first.
    if (!file.flush() || !file.commit()) return failed;
    return QString();
}

void ReportPrinter::queueOutcome(const QString& error) {
    testSide().outcomes.enqueue(error);
}
QList<Report> ReportPrinter::printed() {
    return testSide().printed;
}
QList<Report> ReportPrinter::previewed() {
    return testSide().previewed;
}
void ReportPrinter::clear() {
    testSide().outcomes.clear();
    testSide().printed.clear();
    testSide().previewed.clear();
}
void ReportPrinter::useRealPrinter(bool on) {
    testSide().realPrinter = on;
}

} // namespace kavelta::files
