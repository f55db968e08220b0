#include "drawingprogress.h"
#include "reportprinter.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <memory>

namespace kavelta::files {

namespace {

// The dialog keeps its printer and the report for as long as it is open: the preview
// redraws on every zoom or page set-up change, and printing from it draws once more.
struct PrinterHolder {
    std::unique_ptr<QPrinter> ownPrinter;
};

class ReportPreview : private PrinterHolder, public QPrintPreviewDialog {
public:
    ReportPreview(std::unique_ptr<QPrinter> p, const Report& report, QWidget* parent)
        : PrinterHolder{std::move(p)}, QPrintPreviewDialog(ownPrinter.get(), parent),
          m_report(report) {
        setWindowTitle(QStringLiteral("Предварительный просмотр"));
        ownPrinter->setPageOrientation(report.landscape ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait);
        connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
            DrawingProgress progress(this, windowTitle());
            ReportPrinter::drawAsSetUp(m_report, *target, progress.hook());
            // Half a report is no preview of it: a cancelled drawing closes the window.
            if (progress.cancelled())
                QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        });
        // Big enough to read a whole page: most of the screen the owner is on.
        const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            resize(area.width() * 4 / 5, area.height() * 4 / 5);
            move(area.center() - rect().center());
        }
    }

private:
    Report m_report;
};

} // namespace

QPrintPreviewDialog* ReportPrinter::makePreview(const Report& report, QWidget* parent) {
    // The default printer's page when there is one, as printOnDefault prints; otherwise
    // the page of saveAsPdf.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    std::unique_ptr<QPrinter> printer;
    if (info.isNull()) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        setUpAsPdf(*printer);
    } else {
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    printer->setDocName(QStringLiteral("Кавелта"));
    return new ReportPreview(std::move(printer), report, parent);
}

QPrintPreviewDialog* ReportPrinter::openPreview(const Report& report, QWidget* parent) {
    QPrintPreviewDialog* dialog = makePreview(report, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

bool ReportPrinter::preview(const Report& report, QWidget* parent) {
    if (previewInTestMode(report)) return false;
    const std::unique_ptr<QPrintPreviewDialog> dialog(makePreview(report, parent));
    return dialog->exec() == QDialog::Accepted;
}

} // namespace kavelta::files
