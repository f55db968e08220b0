/*
 * Converts twips to pixels and gives the help windows fixed sizes, positions and plain
 * backgrounds.
 */
#include "placement.h"

#include "common/window.h"

#include <QWidget>

namespace kavelta::help {

int twipsToPixelsEven(int twips, int twipsPerPixel) {
    if (twipsPerPixel <= 0) return twips;
    int q = twips / twipsPerPixel;
    const int twice = 2 * (twips % twipsPerPixel);
    // Rounds halves to even: at 12 twips per pixel, 18 twips gives 2 and 30 twips also gives 2. A
    // ratio of zero or less returns the twips unchanged.
    if (twice > twipsPerPixel || (twice == twipsPerPixel && q % 2 != 0)) ++q;
    return q;
}

void placeClientArea(QWidget* window, int left, int top, int width, int height, kv::ScreenFit fit) {
    const int tpp = kv::twipsPerPixelX();
    // Both sizes use the horizontal ratio; only the position uses the vertical one.
    window->setFixedSize(twipsToPixelsEven(width, tpp), twipsToPixelsEven(height, tpp));
    window->move(kv::twipsToPixelsX(left), kv::twipsToPixelsY(top));
    kv::keepWithinScreen(window, fit);
}

void fillBackground(QWidget* w, const QColor& colour) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

} // namespace kavelta::help
