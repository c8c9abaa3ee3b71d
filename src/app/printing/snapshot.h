#pragma once
// Screen snapshots: a picture of a window saved as "<stem> d- m- yyyy.bmp" and
// ".jpg" in the program folder. Every window with a "Guarda imagen de pantalla"
// command calls saveScreenSnapshot with its stem (see printing/snapshot_name.h).
#include <QDate>
#include <QImage>
#include <QString>

class QWidget;

namespace trondavel {

// The window's client area at its pixel size, as the window draws itself.
QImage ScreenSnapshot(QWidget* window);

struct SnapshotFiles {
    QString bitmapPath;
    QString jpegPath;
    bool saved = false;  // both files were written
};

// Captures the window, writes the bitmap and the JPEG (quality 100) into the
// program folder, replacing files of the same name, and tells the user the JPEG's
// name; a file that cannot be written is reported instead.
SnapshotFiles saveScreenSnapshot(QWidget* window, const QString& stem, const QDate& today = QDate::currentDate());

}  // namespace trondavel
