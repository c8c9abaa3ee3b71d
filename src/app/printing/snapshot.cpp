/*
 * Captures a window's pixels and writes them into the program folder as a BMP and a JPEG, named
 * from the stem and the date. Every outcome is told to the user through the dialog service. The
 * bitmap is written first, and a failure there stops before the JPEG is tried.
 */
#include "printing/snapshot.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QWidget>

#include "printing/snapshot_name.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "storage/file_io.h"

namespace trondavel {

QImage ScreenSnapshot(QWidget* window) {
    // A null window gives a null image, which the save reports below as a bitmap that could not be
    // written.
    if (!window) return {};
    return window->grab().toImage();
}

namespace {

bool writeImage(const QImage& image, const QString& path, const char* format, int quality) {
    QImageWriter writer(path, format);
    // A quality of −1 leaves the writer's default quality in place.
    writer.setQuality(quality);
    return writer.write(image);
}

}  // namespace

SnapshotFiles saveScreenSnapshot(QWidget* window, const QString& stem, const QDate& today) {
    SnapshotFiles files;
    const QString folder = app().stores.ProgramFolder;
    files.bitmapPath = joinPath(folder, snapshotBitmapName(stem, today));
    files.jpegPath = joinPath(folder, snapshotJpegName(stem, today));

    const QImage image = ScreenSnapshot(window);
    // The JPEG is made from the same pixels the bitmap holds.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // A null image and a failed bitmap write give the same message, and no JPEG is attempted.
    if (rgb.isNull() || !writeImage(rgb, files.bitmapPath, "bmp", -1)) {
        dialogs().message(MessageIcon::Warning, kWarningTitle, snapshotFailedText(snapshotBitmapName(stem, today)));
        return files;
    }
    // If the bitmap was written but the JPEG fails, the bitmap stays on disk and saved stays
    // false.
    if (!writeImage(rgb, files.jpegPath, "jpeg", 100)) {
        dialogs().message(MessageIcon::Warning, kWarningTitle, snapshotFailedText(snapshotJpegName(stem, today)));
        return files;
    }
    files.saved = true;
    dialogs().message(MessageIcon::Information, kWarningTitle, snapshotSavedText(snapshotJpegName(stem, today)));
    return files;
}

}  // namespace trondavel
