#pragma once
// The program's own pictures, drawn in code: the three faces of the animation, the About
// picture and the two window icons.
#include <QIcon>
#include <QPixmap>

namespace sek {

enum class Face { Rest, Open, Wide };

// The face a frame of the animation shows: the mouth opens and shuts on frames 1-7 and
// rests on 0 and 8-10.
Face faceOfFrame(int frame);

// A face of `size` pixels (19 x 24 on the window), transparent around it.
QPixmap facePicture(Face face, QSize size);
QPixmap aboutPicture(QSize size);
QIcon calculatorIcon();
QIcon aboutIcon();

} // namespace sek
