/*
 * Draws the program's pictures with QPainter at run time. Each of the three icon functions paints
 * in a 32-unit square, and iconFrom scales the painter to render it at 16, 32 and 48 pixels into
 * one QIcon. The banner and the link cursor are painted once at their own sizes. Every picture
 * starts from a transparent canvas.
 */
#include "pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kavelta::help {

namespace {

const QColor kInk(24, 40, 96);
const QColor kPaper(250, 248, 236);
const QColor kAccent(200, 48, 40);

QPixmap canvas(int w, int h) {
    QPixmap pm(w, h);
    // A new QPixmap's pixels are undefined, so the canvas is cleared to transparent first.
    pm.fill(Qt::transparent);
    return pm;
}

QIcon iconFrom(void (*draw)(QPainter&, int), std::initializer_list<int> sizes) {
    QIcon icon;
    for (int s : sizes) {
        QPixmap pm = canvas(s, s);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // At 16 pixels the factor is 0.5 and at 48 it is 1.5, so the coordinates and font pixel
        // sizes in the draw functions are all in 32-unit design space.
        p.scale(s / 32.0, s / 32.0);
        draw(p, 32);
        // The painter is ended before the pixmap is copied into the icon.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

void centredText(QPainter& p, const QRectF& r, const QString& text, int pixelSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, text);
}

void drawHelp(QPainter& p, int) {
    // A page with a folded corner and a question mark.
    QPainterPath page;
    page.moveTo(6, 2);
    page.lineTo(20, 2);
    page.lineTo(27, 9);
    page.lineTo(27, 30);
    page.lineTo(6, 30);
    page.closeSubpath();
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawPath(page);
    // These two lines draw the folded flap in the corner that the outline cuts off between (20, 2)
    // and (27, 9).
    p.drawLine(QPointF(20, 2), QPointF(20, 9));
    p.drawLine(QPointF(20, 9), QPointF(27, 9));
    // drawText takes its colour from the pen, so this line sets the question mark's colour.
    p.setPen(kAccent);
    centredText(p, QRectF(6, 8, 21, 22), QStringLiteral("?"), 18, true);
}

void drawFastKey(QPainter& p, int) {
    // A raised key cap with "F1" on it.
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(210, 210, 210));
    p.drawRoundedRect(QRectF(2, 5, 28, 24), 4, 4);
    p.setBrush(QColor(245, 245, 245));
    p.drawRoundedRect(QRectF(5, 7, 22, 17), 3, 3);
    p.setPen(kInk);
    centredText(p, QRectF(5, 7, 22, 17), QStringLiteral("F1"), 11, true);
}

void drawAbout(QPainter& p, int) {
    // The oval of the About window with an "i".
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, QColor(60, 120, 220));
    g.setColorAt(1, QColor(20, 60, 150));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 4, 28, 24));
    p.setPen(QColor(128, 255, 255));
    centredText(p, QRectF(2, 4, 28, 24), QStringLiteral("i"), 18, true);
}

} // namespace

QIcon helpIcon() {
    return iconFrom(drawHelp, {16, 32, 48});
}
QIcon hotKeysIcon() {
    return iconFrom(drawFastKey, {16, 32, 48});
}
QIcon aboutIcon() {
    return iconFrom(drawAbout, {16, 32, 48});
}

QPixmap banner() {
    // A strip of calendar leaves under the program's name; the label stretches it.
    const int w = 116, h = 40;
    QPixmap pm = canvas(w, h);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(255, 250, 220));
    g.setColorAt(1, QColor(255, 214, 120));
    p.setPen(QPen(kInk, 1));
    p.setBrush(g);
    // The half-pixel offset puts the one-pixel outline on whole pixels.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
    for (int k = 0; k < 3; ++k) {
        // Each leaf sits 9 to the right of and 2 below the one before, with tops at (6, 9), (15,
        // 11) and (24, 13). The last leaf ends at x = 40, where the name's rectangle starts.
        const QRectF leaf(6 + k * 9, 9 + k * 2, 16, 20);
        p.setBrush(kPaper);
        p.setPen(QPen(kInk, 1));
        p.drawRect(leaf);
        p.setBrush(kAccent);
        // The band across the top 5 units of each leaf is filled without an outline of its own.
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(leaf.left(), leaf.top(), leaf.width(), 5));
    }
    p.setPen(kInk);
    centredText(p, QRectF(40, 4, w - 44, h - 8), QStringLiteral("Кавелта"), 14, true);
    p.end();
    return pm;
}

QCursor linkCursor() {
    // A hand with the index finger up; its tip is the hot spot.
    QPixmap pm = canvas(32, 32);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(9, 2, 6, 18), 3, 3);          // index finger
    hand.addRoundedRect(QRectF(14.5, 10, 5, 10), 2.5, 2.5);  // middle finger
    hand.addRoundedRect(QRectF(19, 11.5, 5, 9), 2.5, 2.5);   // ring finger
    hand.addRoundedRect(QRectF(23.5, 13, 4.5, 8), 2.2, 2.2); // little finger
    hand.addRoundedRect(QRectF(9, 14, 19, 14), 5, 5);        // palm
    QPainterPath thumb;
    thumb.moveTo(10, 20);
    thumb.lineTo(4, 15);
    thumb.quadTo(2, 17, 4, 20);
    thumb.lineTo(10, 27);
    thumb.closeSubpath();
    // Uniting and simplifying merges the overlapping fingers, palm and thumb into one outline, so
    // no inner edges are stroked.
    hand = hand.united(thumb).simplified();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.end();
    // The hot spot (12, 2) is the top middle of the index finger, which spans x 9 to 15 from y 2.
    return QCursor(pm, 12, 2);
}

} // namespace kavelta::help
