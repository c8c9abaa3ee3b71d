#pragma once
// Window sizes and positions are given in twips; these give pixels on the screen
// the program runs on (15 twips per pixel at 96 dots per inch).
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

namespace trondavel {

double screenDpi();
int tw(double twips);
QRect twRect(double left, double top, double width, double height);
QSize twSize(double width, double height);

// A picture of the program folder's "Imagen" folder, loaded now; null when it
// cannot be loaded.
QPixmap programPicture(const QString& name);
// A picture at a full path; null when it cannot be loaded.
QPixmap pictureAt(const QString& path);

}  // namespace trondavel
