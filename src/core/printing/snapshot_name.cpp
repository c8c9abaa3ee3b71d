#include "printing/snapshot_name.h"

namespace trondavel {

namespace {

// A number as the number-to-text conversion writes it: a place for the sign
// (a blank for positive numbers), no leading zeros.
QString signedPlace(int n) { return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n); }

}  // namespace

QString snapshotBaseName(const QString& stem, const QDate& date) {
    return stem + signedPlace(date.day()) + QLatin1Char('-') + signedPlace(date.month()) + QLatin1Char('-') +
           signedPlace(date.year());
}

QString snapshotBitmapName(const QString& stem, const QDate& date) {
    return snapshotBaseName(stem, date) + QStringLiteral(".bmp");
}

QString snapshotJpegName(const QString& stem, const QDate& date) {
    return snapshotBaseName(stem, date) + QStringLiteral(".jpg");
}

QString snapshotSavedText(const QString& jpegName) {
    return QStringLiteral("La pantalla se guardó como archivo de imagen en la carpeta del programa con el nombre: ") +
           jpegName;
}

QString snapshotFailedText(const QString& fileName) {
    return QStringLiteral("No se pudo guardar la imagen de pantalla \"") + fileName +
           QStringLiteral("\" en la carpeta del programa. Compruebe que la carpeta se puede escribir y que el disco "
                          "no está lleno.");
}

}  // namespace trondavel
