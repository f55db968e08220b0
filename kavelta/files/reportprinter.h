#pragma once
// Draws a report (report.h) on the system's default printer, into a PDF file or into a
// print preview. Each line uses its own font size and weight; column n of a line starts
// n - 1 average character widths of that size's regular weight from the left margin, so
// that bold and regular lines of a size share their columns. The record's picture, when the
// report carries one, takes the text's width and the height its bands want (a page at
// most), and starts a page of its own when it does not fit below the line before. Pages
// break by themselves. Every page carries a footer in its bottom margin: the date of printing (from
// kv::Clock) and "Страница N из M".
//
// In test mode (kv::testMode()) printing to the default printer draws nothing: the report
// is recorded and the queued outcome is returned, unless a test asks for the real printer.
#include "report.h"

#include <QList>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPaintDevice;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace kavelta::files {

class ReportPrinter {
public:
    // Told, while a report is drawn, how far it has come (`done` of `total` steps); returns
    // false to stop the drawing. A report of many pages takes seconds.
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    // Prints on the default printer. Returns the empty text on success or when `progress`
    // stopped it, otherwise what went wrong, for the user.
    static QString printOnDefault(const Report& report, const Progress& progress = {});
    // Writes the report as a PDF file. The file is written completely beside an existing
    // one and replaces it only then; a drawing that `progress` stopped writes nothing.
    // Returns the empty text on success or when stopped.
    static QString saveAsPdf(const Report& report, const QString& path,
                             const Progress& progress = {});
    // Shows the report as it will print, in a modal "Предварительный просмотр" with Qt's
    // print and page set-up buttons; works with no printer installed (then the pages are
    // those of saveAsPdf and printing from it writes a PDF file). Returns whether the user
    // printed from it.
    static bool preview(const Report& report, QWidget* parent);
    // The same window opened without waiting (it deletes itself when closed).
    static QPrintPreviewDialog* openPreview(const Report& report, QWidget* parent);
    // Draws on a printer or PDF writer that is already set up (orientation is set here).
    // False when the device failed or `progress` stopped the drawing.
    static bool draw(const Report& report, QPagedPaintDevice& device,
                     const Progress& progress = {});
    // Draws keeping the device's orientation (the user's choice in a page set-up).
    static bool drawAsSetUp(const Report& report, QPagedPaintDevice& device,
                            const Progress& progress = {});

    // Where draw() puts each piece of a line on `device`: its left and right edge in the
    // device's pixels from the left margin, and whether it starts a new line because the
    // piece before ran past its column.
    struct Placed {
        qreal left = 0;
        qreal right = 0;
        bool newLine = false;
    };
    static QList<Placed> place(const ReportLine& line, const QPaintDevice& device);

    // Test side.
    static void queueOutcome(const QString& error); // "" succeeds
    static QList<Report> printed();
    static QList<Report> previewed(); // preview() in test mode only records the report
    static void clear();
    static void useRealPrinter(bool on);

private:
    static void setUpAsPdf(QPagedPaintDevice& device); // A4, 10 mm margins
    static bool previewInTestMode(const Report& report);
    static QPrintPreviewDialog* makePreview(const Report& report, QWidget* parent);
};

} // namespace kavelta::files
