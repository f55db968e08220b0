// The animated face beside the outputs, and the About window it and "Помощь" open.
#include "about.h"
#include "form1.h"
#include "pictures.h"

#include "common/controls.h"
#include "common/window.h"

#include <QTimer>

namespace sek {

void Form1::buildPicture() {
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
        connect(frame, &kv::ClickLabel::clicked, this, &Form1::showAbout);
        m_image1[i] = frame;
    }
    m_frameIndex = 0;
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(250);
    connect(m_timer1, &QTimer::timeout, this, &Form1::nextFrame);
    m_timer1->start();
}

void Form1::nextFrame() {
    m_image1[m_frameIndex]->hide();
    m_frameIndex = (m_frameIndex + 1) % 11;
    m_image1[m_frameIndex]->show();
}

About* Form1::aboutWindow() const {
    return m_about.data();
}

void Form1::showAbout() {
    // One About window at a time, beside this one and not owned by it: it may outlive it.
    if (!m_about) m_about = new About;
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

} // namespace sek
