#pragma once
// Small helpers of the cover screen, the assistant, the about box and the
// configuration panel: sizes in twips, the fonts they name and the shipped pictures.
#include <QFont>
#include <QPixmap>
#include <QString>

class QWidget;

namespace trondavel {

// Twips to pixels at the primary screen's logical resolution.
int twips(double value);
// A font of the family (with metric-compatible fallbacks) at the point size.
QFont shellFont(const QString& family, double pointSize, bool bold = false);
// A picture of the folder "Imagen" of the program folder; a null pixmap when it
// cannot be loaded.
QPixmap shippedPicture(const QString& name);
// Centres a top-level window on its screen.
void centreOnScreen(QWidget* window);

}  // namespace trondavel
