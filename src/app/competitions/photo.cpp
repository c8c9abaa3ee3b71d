#include "competitions/photo.h"

#include <QImageReader>

#include "competitions/competition_register.h"

namespace trondavel {

QImage readPhoto(const QString& path, const QSize& frame) {
    if (path.isEmpty()) return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize natural = reader.size();
    if (!natural.isValid()) {
        // A format that does not say its size first: Qt's own allocation limit
        // guards the reading.
        QImage image = reader.read();
        if (image.isNull() || static_cast<qint64>(image.width()) * image.height() > kMaxPhotoPixels) return {};
        const QSize shown = photoDisplaySize(image.size(), frame);
        return shown == image.size() ? image : image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (natural.isEmpty() || static_cast<qint64>(natural.width()) * natural.height() > kMaxPhotoPixels) return {};
    const QSize shown = photoDisplaySize(natural, frame);
    // A large picture is decoded straight to the frame's size where the format can.
    if (shown != natural) reader.setScaledSize(shown);
    QImage image = reader.read();
    if (image.isNull()) return {};
    if (image.size() != shown) image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

}  // namespace trondavel
