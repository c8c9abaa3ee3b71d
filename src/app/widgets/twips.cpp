#include "widgets/twips.h"

#include <QGuiApplication>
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
    QPixmap p;
    p.load(normalizeStoredPath(path));
    return p;
}

QPixmap programPicture(const QString& name) {
    return pictureAt(joinPath(joinPath(app().stores.ProgramFolder, pictures::folderName()), name));
}

}  // namespace trondavel
