#include "drawingprogress.h"

#include <QApplication>
#include <QProgressDialog>

namespace kavelta::files {

namespace {

std::chrono::milliseconds& delay() {
    static std::chrono::milliseconds d{300};
    return d;
}

constexpr int kScale = 1000; // the bar's steps: totals may pass what an int holds
constexpr qint64 kEventsEveryMs = 50;

} // namespace

DrawingProgress::DrawingProgress(QWidget* parent, const QString& title)
    : m_parent(parent), m_title(title) {
    m_clock.start();
}

DrawingProgress::~DrawingProgress() {
    if (!m_dialog) return;
    QGuiApplication::restoreOverrideCursor();
    m_dialog->hide();
    m_dialog.reset();
    // A dialog shown without exec() leaves the window behind it inactive: give it back the
    // keyboard, as the window's later focus moves expect.
    if (m_wasActive && m_wasActive->isVisible()) QApplication::setActiveWindow(m_wasActive);
}

ReportPrinter::Progress DrawingProgress::hook() {
    return [this](qint64 done, qint64 total) { return step(done, total); };
}

QProgressDialog* DrawingProgress::dialog() const {
    return m_dialog.get();
}

bool DrawingProgress::step(qint64 done, qint64 total) {
    if (m_cancelled) return false;
    if (!m_dialog) {
        if (m_clock.elapsed() < delay().count()) return true;
        m_wasActive = QApplication::activeWindow();
        m_dialog =
            std::make_unique<QProgressDialog>(QStringLiteral("Отчет готовится, подождите..."),
                                              QStringLiteral("Отмена"), 0, kScale, m_parent);
        m_dialog->setWindowTitle(m_title);
        // Nothing else may run meanwhile: the drawing reads the report and the device, and a
        // second print or a page set-up in the preview would draw over it.
        m_dialog->setWindowModality(Qt::ApplicationModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->show();
        // Over an hourglass the Cancel button would not look as if it could be pressed.
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    }
    const int value = total > 0 ? int(qBound<qint64>(0, done * kScale / total, qint64(kScale))) : 0;
    if (value != m_dialog->value()) m_dialog->setValue(value);
    // The dialog answers the mouse and the keyboard only while events are handled; a few
    // times a second is enough and costs the drawing nothing to speak of.
    if (m_clock.elapsed() - m_lastEvents >= kEventsEveryMs) {
        m_lastEvents = m_clock.elapsed();
        QCoreApplication::processEvents();
    }
    m_cancelled = m_dialog->wasCanceled();
    return !m_cancelled;
}

void DrawingProgress::setShowAfter(std::chrono::milliseconds d) {
    delay() = d;
}

std::chrono::milliseconds DrawingProgress::showAfter() {
    return delay();
}

} // namespace kavelta::files
