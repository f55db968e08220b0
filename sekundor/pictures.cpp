/*
 * Draws every picture in code. A face with one of three mouths is laid out on a 19 x 24 grid, and
 * a stopwatch is fitted into any box. facePicture scales a face into a transparent pixmap for the
 * animation frames. aboutPicture puts the stopwatch and a face over a gradient. The two icons draw
 * the same shapes at 16, 32 and 48 pixels. faceOfFrame picks which face each animation frame
 * shows.
 */
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

namespace sek {

namespace {

const QColor kFaceRed(214, 38, 38);
const QColor kFaceEdge(128, 16, 16);
const QColor kHornGrey(150, 150, 150);
const QColor kHornEdge(90, 90, 90);
const QColor kMouth(70, 8, 8);

// Transparent, so whatever lies outside the drawn shapes shows through.
QPixmap blank(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    return pm;
}

// Draws on a 19 x 24 grid whatever the pixel size, so the face keeps its shape.
void drawFace(QPainter& p, Face face) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kHornEdge, 0.6));
    p.setBrush(kHornGrey);
    // The horns come first so the face's ellipse covers their bases.
    p.drawPolygon(QPolygonF({{3.0, 10.0}, {3.2, 0.8}, {8.0, 7.0}}));
    p.drawPolygon(QPolygonF({{16.0, 10.0}, {15.8, 0.8}, {11.0, 7.0}}));

    p.setPen(QPen(kFaceEdge, 0.8));
    p.setBrush(kFaceRed);
    // It spans x 0.9 to 18.1 and y 5.6 to 23.4, inside the 19 x 24 grid.
    p.drawEllipse(QPointF(9.5, 14.5), 8.6, 8.9);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(6.4, 11.6), 2.0, 2.2);
    p.drawEllipse(QPointF(12.6, 11.6), 2.0, 2.2);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(6.8, 12.0), 0.95, 1.1);
    p.drawEllipse(QPointF(13.0, 12.0), 0.95, 1.1);

    switch (face) {
    case Face::Rest: {
        QPainterPath smile;
        smile.moveTo(5.5, 17.6);
        smile.quadTo(9.5, 20.0, 13.5, 17.6);
        // Only the smile sets a pen; Open and Wide keep the eyes' NoPen, so their mouths have no
        // outline.
        p.setPen(QPen(kMouth, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(smile);
        break;
    }
    case Face::Open:
        p.setBrush(kMouth);
        p.drawEllipse(QPointF(9.5, 18.4), 3.6, 2.2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7.4, 16.4, 4.2, 1.1));
        break;
    case Face::Wide:
        p.setBrush(kMouth);
        p.drawEllipse(QPointF(9.5, 18.6), 4.4, 3.6);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.9, 15.4, 5.2, 1.2));
        p.drawRect(QRectF(7.6, 20.8, 3.8, 1.0));
        break;
    }
}

// A stopwatch filling `box`: the body, the crown, a dial with twelve marks and two hands.
void drawStopwatch(QPainter& p, const QRectF& box) {
    p.setRenderHint(QPainter::Antialiasing);
    // The width is capped at 85% of the height so the crown fits above the body, which rests on
    // the box's bottom. With r at most 0.425h, the crown top at 2.17r lies within 0.92h.
    const qreal r = qMin(box.width(), box.height() * 0.85) / 2.0;
    const QPointF c(box.center().x(), box.bottom() - r);
    const qreal crownW = r * 0.36;
    p.setPen(QPen(QColor(60, 60, 60), r * 0.05));
    p.setBrush(QColor(170, 170, 175));
    p.drawRect(QRectF(c.x() - crownW / 2, c.y() - r * 1.17, crownW, r * 0.22));
    p.drawRect(QRectF(c.x() - crownW * 0.25, c.y() - r * 1.02, crownW * 0.5, r * 0.1));

    p.setBrush(QColor(40, 90, 170));
    p.drawEllipse(c, r * 0.95, r * 0.95);
    p.setBrush(Qt::white);
    p.drawEllipse(c, r * 0.78, r * 0.78);

    p.setPen(QPen(QColor(40, 40, 40), qMax<qreal>(1.0, r * 0.05), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0);
        // Marks at 12, 3, 6 and 9 start nearer the centre, at 0.55r instead of 0.64r.
        const qreal inner = i % 3 == 0 ? 0.55 : 0.64;
        // (sin a, -cos a) measures the angle clockwise from twelve o'clock, as y grows downward.
        p.drawLine(c + QPointF(qSin(a), -qCos(a)) * r * inner,
                   c + QPointF(qSin(a), -qCos(a)) * r * 0.72);
    }
    const qreal minute = qDegreesToRadians(0.0);
    const qreal second = qDegreesToRadians(125.0);
    p.drawLine(c, c + QPointF(qSin(minute), -qCos(minute)) * r * 0.45);
    p.setPen(QPen(QColor(200, 30, 30), qMax<qreal>(1.0, r * 0.035), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(qSin(second), -qCos(second)) * r * 0.66);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(c, r * 0.07, r * 0.07);
}

} // namespace

Face faceOfFrame(int frame) {
    // Frames 1, 3, 5 and 7 show Open; 2, 4 and 6 show Wide; 0 and 8 to 10 show Rest.
    if (frame >= 1 && frame <= 7) return frame % 2 == 1 ? Face::Open : Face::Wide;
    return Face::Rest;
}

QPixmap facePicture(Face face, QSize size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.scale(size.width() / 19.0, size.height() / 24.0);
    drawFace(p, face);
    return pm;
}

QPixmap aboutPicture(QSize size) {
    // Left unfilled because the gradient covers every pixel.
    QPixmap pm(size);
    QPainter p(&pm);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(232, 240, 252));
    sky.setColorAt(1, QColor(190, 208, 236));
    p.fillRect(pm.rect(), sky);
    const qreal w = size.width(), h = size.height();
    drawStopwatch(p, QRectF(w * 0.06, h * 0.04, w * 0.88, h * 0.62));
    // The face of the animation looks up at the stopwatch from below.
    p.save();
    // The face is 0.38w wide and centred, from 0.5w - 0.19w; it runs from 0.64h to 0.98h.
    p.translate(w * 0.5 - w * 0.19, h * 0.64);
    p.scale(w * 0.38 / 19.0, h * 0.34 / 24.0);
    drawFace(p, Face::Wide);
    p.restore();
    p.setPen(QPen(QColor(90, 110, 150), 1));
    p.setBrush(Qt::NoBrush);
    // Shrunk by one pixel so the 1-pixel frame lies inside the pixmap.
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return pm;
}

namespace {

// One picture drawn at each of the sizes a desktop asks window icons in.
QIcon iconOfSizes(const std::function<void(QPainter&, int)>& draw) {
    QIcon icon;
    for (int s : {16, 32, 48}) {
        QPixmap pm = blank(QSize(s, s));
        QPainter p(&pm);
        draw(p, s);
        // The painter is ended before the pixmap is added, so the drawing is complete.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace

QIcon calculatorIcon() {
    return iconOfSizes([](QPainter& p, int s) { drawStopwatch(p, QRectF(0, 0, s, s)); });
}

QIcon aboutIcon() {
    return iconOfSizes([](QPainter& p, int s) {
        // The face is 19/24 of the icon wide; half of the remaining width is put on each side.
        p.translate((s - s * 19.0 / 24.0) / 2.0, 0);
        p.scale(s / 24.0, s / 24.0);
        drawFace(p, Face::Rest);
    });
}

} // namespace sek
