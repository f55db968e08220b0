#pragma once
// The program's own pictures, drawn here rather than shipped as files: the icons of the
// help, hot-key and About windows, the About banner and the pointer over links.
#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace kavelta::help {

QIcon helpIcon();     // a question mark on a page
QIcon hotKeysIcon();  // a key cap
QIcon aboutIcon();    // an oval with an "i"
QPixmap banner();     // the program's name on a calendar strip, 116 x 40
QCursor linkCursor(); // a pointing hand

} // namespace kavelta::help
