/*
 * Saves the picture as a PNG or SVG file. saveTimelinePicture checks the suffix and the folder,
 * opens a QSaveFile, draws into it with drawSvg or drawPng, flushes it and commits it. Any failure
 * cancels the write and returns a message built by failure. errno is cleared before each step, so
 * the code read after a failure belongs to that step. The empty text means success.
 */
#include "timelinesave.h"

#include "timelinepainter.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cerrno>

namespace kavelta {

namespace {

QString pick(Language language, const QString& russian, const QString& ukrainian) {
    return language == Language::Russian ? russian : ukrainian;
}

// Disk-full, permission and read-only codes get a message of their own; any other code, zero
// included, falls back to Qt's error string in `detail`.
QString failure(int error, const QString& folder, const QString& detail, Language language) {
    const QString where = QDir::toNativeSeparators(folder);
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return pick(language, QStringLiteral("на диске нет места"),
                    QStringLiteral("на диску немає місця"));
    case EACCES:
    case EPERM:
    case EROFS:
        return pick(language, QStringLiteral("нет прав на запись в папку %1"),
                    QStringLiteral("немає прав на запис у папку %1"))
            .arg(where);
    default:
        return pick(language, QStringLiteral("ошибка записи (%1)"),
                    QStringLiteral("помилка запису (%1)"))
            .arg(detail);
    }
}

bool drawSvg(QSaveFile& file, const TimelineLayout& layout, Language language, const QFont& font,
             const QSize& size) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    // With the view box equal to the size and a resolution of 96, one unit of the SVG is one
    // screen pixel, as paintTimeline expects.
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("Кавелта"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    paintTimeline(painter, QRectF(QPointF(0, 0), QSizeF(size)), layout, language, font);
    return painter.end();
}

bool drawPng(QSaveFile& file, const TimelineLayout& layout, Language language, const QFont& font,
             const QSize& size, qreal pixelRatio) {
    // The image has size times pixelRatio device pixels, for example 640x400 at 2 gives 1280x800.
    // Its device pixel ratio is set so that painting is still done in screen pixels.
    QImage image(size * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    {
        // The painter's scope ends before save, so painting is finished when the image is written.
        QPainter painter(&image);
        paintTimeline(painter, QRectF(QPointF(0, 0), QSizeF(size)), layout, language, font);
    }
    return image.save(&file, "PNG");
}

} // namespace

QString pictureFileFilter() {
    return QStringLiteral("Рисунок PNG (*.png)|*.png|Рисунок SVG (*.svg)|*.svg");
}

QString saveTimelinePicture(const QString& path, const TimelineLayout& layout, Language language,
                            const QFont& font, const QSize& size, qreal pixelRatio) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != u"png" && suffix != u"svg")
        return pick(language, QStringLiteral("имя файла должно кончаться на .png или .svg"),
                    QStringLiteral("ім'я файлу має закінчуватися на .png або .svg"));
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir())
        return pick(language, QStringLiteral("папка %1 не существует"),
                    QStringLiteral("папка %1 не існує"))
            .arg(QDir::toNativeSeparators(folder));
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failure(errno, folder, file.errorString(), language);
    errno = 0;
    const bool drawn = suffix == u"svg" ? drawSvg(file, layout, language, font, size)
                                        : drawPng(file, layout, language, font, size, pixelRatio);
    // commit() does not notice a write that fails while it flushes: flush first.
    if (!drawn || file.error() != QFileDevice::NoError || !file.flush()) {
        // errno and the error string are read before cancelWriting, which could change them.
        const int error = errno;
        const QString detail = file.errorString();
        file.cancelWriting();
        return failure(error, folder, detail, language);
    }
    errno = 0;
    if (!file.commit()) return failure(errno, folder, file.errorString(), language);
    return QString();
}

} // namespace kavelta
