// File names and messages of the screen snapshots.
#include <gtest/gtest.h>

#include "printing/snapshot_name.h"

using namespace trondavel;

// Day and month are written without a leading zero, and each date part is followed by a dash and
// one blank, so 5 March 2015 gives "5- 3- 2015". The bitmap and JPEG names differ only in their
// extension.
TEST(SnapshotName, EachDatePartHasOneBlankAndNoLeadingZero) {
    const struct {
        const char* stem;
        QDate date;
        const char* bitmap;
        const char* jpeg;
    } cases[] = {
        {"Competiciones", QDate(2015, 3, 5), "Competiciones 5- 3- 2015.bmp", "Competiciones 5- 3- 2015.jpg"},
        {"Competiciones", QDate(2015, 12, 25), "Competiciones 25- 12- 2015.bmp", "Competiciones 25- 12- 2015.jpg"},
        {"Mis marcas", QDate(2009, 1, 1), "Mis marcas 1- 1- 2009.bmp", "Mis marcas 1- 1- 2009.jpg"},
        {"Gráfico rendimiento", QDate(2024, 10, 31), "Gráfico rendimiento 31- 10- 2024.bmp",
         "Gráfico rendimiento 31- 10- 2024.jpg"},
    };
    for (const auto& c : cases) {
        // Stems and expected names are UTF-8 literals, so accented stems such as "Gráfico
        // rendimiento" compare as the same QString the functions build.
        const QString stem = QString::fromUtf8(c.stem);
        EXPECT_EQ(snapshotBitmapName(stem, c.date), QString::fromUtf8(c.bitmap));
        EXPECT_EQ(snapshotJpegName(stem, c.date), QString::fromUtf8(c.jpeg));
    }
}

TEST(SnapshotName, SavedMessageNamesTheJpegWithoutFolder) {
    // The message quotes only the JPEG file name, with no folder, after a fixed sentence.
    EXPECT_EQ(snapshotSavedText(snapshotJpegName(snapshot_stem::competiciones(), QDate(2015, 12, 25))),
              QStringLiteral("La pantalla se guardó como archivo de imagen en la carpeta del programa con el nombre: "
                             "Competiciones 25- 12- 2015.jpg"));
}
