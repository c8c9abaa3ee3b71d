/*
 * Helpers shared by the cover's windows: they turn twips into pixels at the primary screen's
 * logical resolution, build fonts with fallback families, load pictures from the program folder
 * and centre windows.
 */
#include "shell/cover_support.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "shell/app_context.h"
#include "shell/main_window_rules.h"
#include "shell/picture_names.h"
#include "storage/file_io.h"

namespace trondavel {

int twips(double value) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, 96 dpi is assumed.
    return twipsToPixels(value, screen ? screen->logicalDotsPerInch() : 96.0);
}

QFont shellFont(const QString& family, double pointSize, bool bold) {
    QFont f;
    QStringList families{family};
    // Arial Black falls back to Arial first, then to Liberation Sans and DejaVu Sans like every
    // family.
    if (family == QLatin1String("Arial Black")) families << QStringLiteral("Arial");
    families << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
    f.setFamilies(families);
    f.setPointSizeF(pointSize);
    // Arial Black always gets Black weight, whatever bold says.
    if (family == QLatin1String("Arial Black"))
        f.setWeight(QFont::Black);
    else if (bold)
        f.setBold(true);
    return f;
}

QPixmap shippedPicture(const QString& name) {
    const QString folder = joinPath(app().stores.ProgramFolder, pictures::folderName());
    QPixmap pixmap;
    // A failed load leaves the pixmap null and reports nothing.
    pixmap.load(joinPath(folder, name));
    return pixmap;
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // For an 800x600 area, center() is (399, 299); a 578x403 window is moved to (110, 98).
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

}  // namespace trondavel
