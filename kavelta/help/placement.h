#pragma once
// Placing the help windows as designed: client areas given in twips on the screen.
#include "common/window.h"

#include <QColor>

class QWidget;

namespace kavelta::help {

// Twips to whole pixels, halves to the even number (as window sizes were always rounded).
int twipsToPixelsEven(int twips, int twipsPerPixel);

// Puts a window's client area at (left, top) on the screen with a fixed size, all in twips,
// and keeps the window within the screen's available area as `fit` says.
void placeClientArea(QWidget* window, int left, int top, int width, int height, kv::ScreenFit fit);

// A plain background colour for a window or label.
void fillBackground(QWidget* w, const QColor& colour);

} // namespace kavelta::help
