// The shipped files of a build: every picture the program loads exists in
// bin/Imagen as a readable bitmap or PNG of a sensible size, and "Sugerencias.dat"
// holds the three tip lists.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QtEndian>

#include "shell/picture_names.h"
#include "storage/files.h"

using namespace trondavel;

#ifdef TRONDAVEL_ASSETS_BUILT

namespace {

QString programDir() { return QString::fromUtf8(TRONDAVEL_PROGRAM_DIR); }

struct PictureSize {
    bool valid = false;
    int width = 0, height = 0;
};

// Reads the size from the file header: "BM" bitmaps (BITMAPINFOHEADER) and PNG.
PictureSize headerSize(const QByteArray& b) {
    PictureSize s;
    if (b.size() >= 26 && b.startsWith("BM")) {
        s.width = qFromLittleEndian<qint32>(b.constData() + 18);
        s.height = std::abs(qFromLittleEndian<qint32>(b.constData() + 22));
        s.valid = qFromLittleEndian<quint32>(b.constData() + 2) == static_cast<quint32>(b.size());
    } else if (b.size() >= 24 && b.startsWith("\x89PNG\r\n\x1a\n")) {
        s.width = qFromBigEndian<qint32>(b.constData() + 16);
        s.height = qFromBigEndian<qint32>(b.constData() + 20);
        s.valid = b.endsWith(QByteArray::fromHex("49454e44ae426082"));  // IEND chunk
    }
    return s;
}

}  // namespace

TEST(ShippedPictures, EveryPictureTheProgramLoadsIsThere) {
    const QDir folder(programDir() + QLatin1Char('/') + pictures::folderName());
    for (const QString& name : pictures::all()) {
        SCOPED_TRACE(name.toStdString());
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The content is of the kind the name says.
        EXPECT_EQ(bytes.startsWith("BM"), name.endsWith(QLatin1String(".bmp")));
        const PictureSize s = headerSize(bytes);
        EXPECT_TRUE(s.valid);
        EXPECT_GE(s.width, 16);
        EXPECT_GE(s.height, 16);
        EXPECT_LE(s.width, 1024);
    }
}

TEST(ShippedPictures, BackgroundsFitTheirWindows) {
    const QDir folder(programDir() + QLatin1Char('/') + pictures::folderName());
    auto size = [&](const QString& name) {
        QFile f(folder.filePath(name));
        return f.open(QIODevice::ReadOnly) ? headerSize(f.readAll()) : PictureSize{};
    };
    // Window sizes in twips at 15 twips per pixel; the pictures are drawn at that size.
    const struct {
        QString name;
        int width, height;
    } cases[] = {
        {pictures::background(), 12000 / 15, 8000 / 15},
        {pictures::cover(), 8670 / 15, 6045 / 15},
        {pictures::about(), 5910 / 15, 4335 / 15},
        {pictures::tipsBackground(), 3900 / 15, 1515 / 15},
    };
    for (const auto& c : cases) {
        const PictureSize s = size(c.name);
        EXPECT_EQ(s.width, c.width) << c.name.toStdString();
        EXPECT_EQ(s.height, c.height) << c.name.toStdString();
    }
    // The title strip is a wide band.
    const PictureSize strip = size(pictures::titleStrip());
    EXPECT_GE(strip.width, 10 * strip.height);
}

TEST(ShippedTips, ThreeListsOfSpanishTextsThatSurviveTheCodePage) {
    RecordingMessageSink sink;
    const Tips tips = loadTips(programDir(), sink);
    EXPECT_TRUE(sink.entries.empty());
    EXPECT_GE(tips.mainWindow.size(), 5);
    EXPECT_GE(tips.weekEditor.size(), 5);
    EXPECT_GE(tips.testWindow.size(), 5);
    for (const QStringList* list : {&tips.mainWindow, &tips.weekEditor, &tips.testWindow}) {
        for (const QString& tip : *list) {
            EXPECT_FALSE(tip.contains(QLatin1Char('?')) && !tip.contains(QChar(0x00BF))) << tip.toStdString();
            EXPECT_FALSE(tip.startsWith(QLatin1Char(' ')));
            EXPECT_LT(tip.size(), 400) << "too long for the tips window: " << tip.toStdString();
        }
    }
    // The file is exactly what the writer makes of those lists.
    QFile f(programDir() + QStringLiteral("/Sugerencias.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), encodeTips(tips));
}

#else

TEST(ShippedPictures, NotBuiltWithoutTheProgram) { GTEST_SKIP() << "the shipped files are built with the program"; }

#endif
