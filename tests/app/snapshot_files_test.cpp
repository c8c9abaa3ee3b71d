// Screen snapshots: the two files in the program folder with the dated names,
// what they hold, overwriting on the same day, and the messages.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QWidget>

#include "printing/snapshot.h"
#include "printing/snapshot_name.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"

using namespace trondavel;

namespace {

// Each test starts from a fresh application state, with the program folder set to a new temporary
// directory and the scripted dialog service installed, so messages are recorded instead of shown.
class Snapshot : public ::testing::Test {
protected:
    void SetUp() override {
        resetApp();
        ASSERT_TRUE(folder_.isValid());
        // The folder is given with a trailing '/', the same form the unwritable-folder test uses
        // for its missing subfolder.
        app().stores.ProgramFolder = folder_.path() + QLatin1Char('/');
        setDialogs(&dialogs_);
    }
    // The dialog service is unhooked before the state is reset, because `dialogs_` is destroyed
    // with the fixture right after this runs.
    void TearDown() override {
        setDialogs(nullptr);
        resetApp();
    }
    QTemporaryDir folder_;
    ScriptedDialogService dialogs_;
};

// A window of one plain colour.
std::unique_ptr<QWidget> plainWindow(const QColor& colour) {
    // Without `setAutoFillBackground` the widget would not paint its palette's Window colour, and
    // the captured pixels would not carry the test colour.
    auto w = std::make_unique<QWidget>();
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->resize(120, 80);
    return w;
}

// Compares red, green and blue separately, each within `tolerance`, and ignores alpha. With
// tolerance 4, a JPEG pixel of (203, 38, 40) still matches (200, 40, 40).
bool near(QRgb a, QColor b, int tolerance) {
    return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
           std::abs(qBlue(a) - b.blue()) <= tolerance;
}

}  // namespace

TEST_F(Snapshot, WritesBitmapAndJpegWithTheDatedNamesAndTellsTheJpegName) {
    auto w = plainWindow(QColor(200, 40, 40));
    // For 25 December 2015 the expected names show the day and the month without zero padding,
    // each followed by "- ", then the year, and add the .bmp or .jpg extension.
    const SnapshotFiles files = saveScreenSnapshot(w.get(), snapshot_stem::competiciones(), QDate(2015, 12, 25));
    EXPECT_TRUE(files.saved);
    EXPECT_EQ(files.bitmapPath, folder_.filePath(QStringLiteral("Competiciones 25- 12- 2015.bmp")));
    EXPECT_EQ(files.jpegPath, folder_.filePath(QStringLiteral("Competiciones 25- 12- 2015.jpg")));

    QImageReader bmp(files.bitmapPath);
    EXPECT_EQ(bmp.format(), QByteArray("bmp"));
    const QImage bitmap = bmp.read();
    QImageReader jpg(files.jpegPath);
    EXPECT_EQ(jpg.format(), QByteArray("jpeg"));
    const QImage jpeg = jpg.read();
    ASSERT_FALSE(bitmap.isNull());
    ASSERT_FALSE(jpeg.isNull());
    // The size is scaled by the device pixel ratio, so a 120x80 window at ratio 2 must give a
    // 240x160 image.
    EXPECT_EQ(bitmap.size(), w->size() * w->devicePixelRatio());
    EXPECT_EQ(jpeg.size(), bitmap.size());
    EXPECT_TRUE(near(bitmap.pixel(60, 40), QColor(200, 40, 40), 0));
    EXPECT_TRUE(near(jpeg.pixel(60, 40), QColor(200, 40, 40), 4));  // quality 100: nearly exact

    // Only one message is expected, and it gives the JPEG's name, not the bitmap's.
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_EQ(dialogs_.messages()[0].icon, MessageIcon::Information);
    EXPECT_EQ(dialogs_.messages()[0].text,
              QStringLiteral("La pantalla se guardó como archivo de imagen en la carpeta del programa con el nombre: "
                             "Competiciones 25- 12- 2015.jpg"));
}

TEST_F(Snapshot, SecondSnapshotOfTheDayReplacesBothFiles) {
    const QDate day(2024, 3, 5);
    auto first = plainWindow(QColor(0, 0, 255));
    // Both calls use the same stem and day, so they produce the same two names, and the second
    // call has to overwrite the first files.
    saveScreenSnapshot(first.get(), snapshot_stem::misMarcas(), day);
    auto second = plainWindow(QColor(0, 160, 0));
    // The second window has a different size as well as a different colour, so a file left over
    // from the first call would fail the size check and not only the colour check.
    second->resize(90, 60);
    const SnapshotFiles files = saveScreenSnapshot(second.get(), snapshot_stem::misMarcas(), day);
    EXPECT_EQ(QFileInfo(files.bitmapPath).fileName(), QStringLiteral("Mis marcas 5- 3- 2024.bmp"));
    for (const QString& path : {files.bitmapPath, files.jpegPath}) {
        const QImage image(path);
        EXPECT_EQ(image.size(), QSize(90, 60) * second->devicePixelRatio());
        EXPECT_TRUE(near(image.pixel(10, 10), QColor(0, 160, 0), 4));
    }
    // Exactly two files in the folder shows that the second snapshot added no extra copies.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(Snapshot, AFolderThatCannotBeWrittenIsReportedNotAnnounced) {
    // The subfolder does not exist, so neither file can be written inside the temporary directory.
    app().stores.ProgramFolder = folder_.filePath(QStringLiteral("no existe/"));
    auto w = plainWindow(Qt::white);
    const SnapshotFiles files = saveScreenSnapshot(w.get(), snapshot_stem::resumen(), QDate(2020, 1, 2));
    EXPECT_FALSE(files.saved);
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_EQ(dialogs_.messages()[0].icon, MessageIcon::Warning);
    // The warning names the bitmap file, not the JPEG, and no information message is shown
    // alongside it.
    EXPECT_EQ(dialogs_.messages()[0].text, snapshotFailedText(QStringLiteral("Resumen 2- 1- 2020.bmp")));
}
