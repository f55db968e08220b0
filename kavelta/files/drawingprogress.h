#pragma once
// The progress of a long printing, preview or PDF: a "Отмена" dialog that appears only when
// the work has lasted a while (a report of a page or two never shows it) and blocks the
// program's windows while it is up. Its hook() goes to ReportPrinter; once the clerk cancels,
// the hook stops the drawing.
#include "reportprinter.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <chrono>
#include <memory>

class QProgressDialog;
class QWidget;

namespace kavelta::files {

class DrawingProgress {
public:
    DrawingProgress(QWidget* parent, const QString& title);
    ~DrawingProgress();
    DrawingProgress(const DrawingProgress&) = delete;
    DrawingProgress& operator=(const DrawingProgress&) = delete;

    // Valid while this object lives.
    ReportPrinter::Progress hook();
    bool cancelled() const { return m_cancelled; }
    QProgressDialog* dialog() const; // once shown

    // How long the work runs before the dialog appears (tests make it appear at once).
    static void setShowAfter(std::chrono::milliseconds delay);
    static std::chrono::milliseconds showAfter();

private:
    bool step(qint64 done, qint64 total);

    QPointer<QWidget> m_parent;
    QString m_title;
    QElapsedTimer m_clock;
    qint64 m_lastEvents = 0;
    std::unique_ptr<QProgressDialog> m_dialog;
    QPointer<QWidget> m_wasActive;
    bool m_cancelled = false;
};

} // namespace kavelta::files
