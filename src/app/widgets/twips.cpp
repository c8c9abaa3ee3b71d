#include "widgets/twips.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

#include "shell/app_context.h"
#include "shell/main_window_rules.h"
#include "shell/picture_names.h"
#include "storage/file_io.h"

namespace trondavel {

double screenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

int tw(double twips) { return twipsToPixels(twips, screenDpi()); }

QRect twRect(double left, double top, double width, double height) {
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

QSize twSize(double width, double height) { return QSize(tw(width), tw(height)); }

QPixmap pictureAt(const QString& path) {
    if (path.isEmpty()) return {};
    const QString file = normalizeStoredPath(path);
    if (!QFileInfo::exists(file)) return {};
    // A PNG or BMP picture is read by the decoder of its kind straight away: left
    // to guess, the reader would first load every image format plugin there is,
    // which costs a start more than all its pictures.
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("png") || suffix == QLatin1String("bmp")) {
        QImageReader reader(file, suffix.toLatin1());
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull()) return QPixmap::fromImage(image);
    }
    // Any other picture, or one whose content is not what its name says.
    QPixmap p;
    p.load(file);
    return p;
}

QPixmap programPicture(const QString& name) {
    return pictureAt(joinPath(joinPath(app().stores.ProgramFolder, pictures::folderName()), name));
}

}  // namespace trondavel
