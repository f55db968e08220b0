// The animated face beside the outputs, and the About window it and "Помощь" open.
#include "aboutwindow.h"
#include "intervalwindow.h"
#include "pictures.h"

#include "common/controls.h"
#include "common/window.h"

#include <QTimer>

namespace sek {

void IntervalWindow::buildPicture() {
    const QSize size(kv::twipsToPixelsX(285), kv::twipsToPixelsY(360));
    for (int i = 0; i < 11; ++i) {
        auto* frame = new kv::ClickLabel(this);
        frame->setObjectName(QStringLiteral("Image1(%1)").arg(i));
        kv::placeTwips(frame, 3375, 1140, 285, 360);
        frame->setPixmap(facePicture(faceOfFrame(i), size));
        frame->setCursor(Qt::CrossCursor);
        // The face is a picture; a screen reader says where a click on it leads.
        frame->setAccessibleName(QStringLiteral("О программе"));
        frame->setVisible(i == 0);
        connect(frame, &kv::ClickLabel::clicked, this, &IntervalWindow::showAbout);
        m_frames[size_t(i)] = frame;
    }
    m_frameIndex = 0;
    m_animation = new QTimer(this);
    m_animation->setObjectName(QStringLiteral("Timer1"));
    m_animation->setInterval(250);
    connect(m_animation, &QTimer::timeout, this, &IntervalWindow::nextFrame);
    m_animation->start();
}

void IntervalWindow::nextFrame() {
    m_frames[size_t(m_frameIndex)]->hide();
    m_frameIndex = (m_frameIndex + 1) % int(m_frames.size());
    m_frames[size_t(m_frameIndex)]->show();
}

AboutWindow* IntervalWindow::aboutWindow() const {
    return m_about.data();
}

void IntervalWindow::showAbout() {
    // One About window at a time, beside this one and not owned by it: it may outlive it.
    if (!m_about) m_about = new AboutWindow;
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

} // namespace sek
