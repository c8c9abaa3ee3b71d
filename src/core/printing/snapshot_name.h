#pragma once
// File names of the screen snapshots: the window's stem, then the day, month and
// year of the date, each number preceded by one blank ("Competiciones 5- 3- 2015").
#include <QDate>
#include <QString>

namespace trondavel {

// "<stem> d- m- yyyy" without an extension.
QString snapshotBaseName(const QString& stem, const QDate& date);
// The bitmap and JPEG file names of a snapshot.
QString snapshotBitmapName(const QString& stem, const QDate& date);  // ... ".bmp"
QString snapshotJpegName(const QString& stem, const QDate& date);    // ... ".jpg"
// The message shown once the snapshot is saved; names the JPEG file.
QString snapshotSavedText(const QString& jpegName);
// The message shown when a snapshot file could not be written.
QString snapshotFailedText(const QString& fileName);

// Stems of the windows that save snapshots.
namespace snapshot_stem {
inline QString competiciones() { return QStringLiteral("Competiciones"); }
inline QString progresos() { return QStringLiteral("Progresos"); }
inline QString misMarcas() { return QStringLiteral("Mis marcas"); }
inline QString test() { return QStringLiteral("Test"); }
inline QString cargas() { return QStringLiteral("Cargas"); }
inline QString grafico() { return QStringLiteral("Gráfico"); }
inline QString graficoRendimiento() { return QStringLiteral("Gráfico rendimiento"); }
inline QString resumen() { return QStringLiteral("Resumen"); }
inline QString listaCargas() { return QStringLiteral("Lista cargas"); }
}  // namespace snapshot_stem

}  // namespace trondavel
