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

// The report only chooses size and weight. The face is a narrow one (Arial Narrow or a font
// with its widths): in a wider face the last characters of a 55-character Cyrillic note at
// column 95 run off a landscape A4 page.
QFont reportFont(const QPaintDevice& device) {
    QFont base(QGuiApplication::font(), &device);
    base.setFamilies({QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"),
                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    return base;
}

} // namespace

QList<ReportPrinter::Placed> ReportPrinter::place(const ReportLine& line,
                                                  const QPaintDevice& device) {
    const QFontMetricsF fm(lineFont(reportFont(device), line), &device);
    const qreal column = fm.averageCharWidth();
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
    QPainter p;
    if (!p.begin(&printer)) return false;
    const QFont base = reportFont(printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.logicalDpiY());
    const qreal bottom = page.height();
    qreal y = 0;
    for (const ReportLine& line : report.lines) {
        const QFont font = lineFont(base, line);
        const QFontMetricsF fm(font, &printer);
        const qreal height = fm.lineSpacing();
        if (y + height > bottom && y > 0) {
            if (!printer.newPage()) return false;
            y = 0;
        }
        p.setFont(font);
        const QList<Placed> placed = place(line, printer);
        for (qsizetype k = 0; k < line.items.size(); ++k) {
            if (placed[k].newLine) {
                y += height;
                if (y + height > bottom) {
                    if (!printer.newPage()) return false;
                    y = 0;
                }
            }
            p.drawText(QPointF(placed[k].left, y + fm.ascent()), line.items[k].text);
        }
        y += height;
    }
    return p.end();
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
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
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
void ReportPrinter::clear() {
    testSide().outcomes.clear();
    testSide().printed.clear();
}
void ReportPrinter::useRealPrinter(bool on) {
    testSide().realPrinter = on;
}

} // namespace kavelta::files
