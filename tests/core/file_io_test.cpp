// Whole-file reads and writes, and the paths built from stored or typed names.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include "fixtures.h"
#include "storage/file_io.h"

using namespace trondavel;

TEST(SaveWholeFile, ShorterContentOverALongerFileReadsBackTheNewContent) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.dat"));
    ASSERT_TRUE(saveWholeFile(path, QByteArray(5000, 'x')));
    ASSERT_TRUE(saveWholeFile(path, QByteArray("corto")));
    EXPECT_EQ(fx::readFile(path), QByteArray("corto"));
    EXPECT_EQ(readWholeFile(path), std::optional<QByteArray>(QByteArray("corto")));
}

TEST(SaveWholeFile, ReadOnlyFileIsRefusedAndKeptAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.dat"));
    ASSERT_TRUE(fx::writeFile(path, "antiguo"));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_FALSE(saveWholeFile(path, QByteArray("nuevo")));
    EXPECT_EQ(fx::readFile(path), QByteArray("antiguo"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("f.dat")});
}

TEST(SaveWholeFile, MissingFolderAndFolderInTheWayFail) {
    QTemporaryDir dir;
    EXPECT_FALSE(saveWholeFile(dir.filePath(QStringLiteral("no/existe/f.dat")), QByteArray("x")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("carpeta")));
    EXPECT_FALSE(saveWholeFile(dir.filePath(QStringLiteral("carpeta")), QByteArray("x")));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("carpeta"))).isDir());
}

TEST(SaveWholeFile, WritableFileInAReadOnlyFolderIsOverwrittenInPlace) {
    if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind root";
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("programa"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Datos.dat");
    ASSERT_TRUE(fx::writeFile(path, QByteArray(100, 'x')));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_TRUE(saveWholeFile(path, QByteArray("nuevo")));
    EXPECT_EQ(fx::readFile(path), QByteArray("nuevo"));
    EXPECT_FALSE(saveWholeFile(folder + QStringLiteral("/otro.dat"), QByteArray("x")));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(ReadWholeFile, MissingFileOrFolderGivesNothing) {
    QTemporaryDir dir;
    EXPECT_FALSE(readWholeFile(dir.filePath(QStringLiteral("nada.dat"))).has_value());
    EXPECT_FALSE(readWholeFile(dir.path()).has_value());
    EXPECT_FALSE(fileExists(dir.path()));
    EXPECT_FALSE(fileExists(dir.filePath(QStringLiteral("nada.dat"))));
    ASSERT_TRUE(fx::writeFile(dir.filePath(QStringLiteral("vacio.dat")), QByteArray()));
    EXPECT_TRUE(fileExists(dir.filePath(QStringLiteral("vacio.dat"))));
    EXPECT_EQ(readWholeFile(dir.filePath(QStringLiteral("vacio.dat"))), std::optional<QByteArray>(QByteArray()));
}

TEST(Paths, StoredBackslashesAndDoubledSeparatorsBecomeOneSlash) {
    // The factory background of an older installation: program folder with a
    // trailing backslash, then "/Imagen/Nubes.bmp".
    EXPECT_EQ(normalizeStoredPath(QStringLiteral("C:\\Trondavel\\/Imagen/Nubes.bmp")),
              QStringLiteral("C:/Trondavel/Imagen/Nubes.bmp"));
    EXPECT_EQ(normalizeStoredPath(QStringLiteral("/opt/trondavel//Imagen/Nubes.bmp")),
              QStringLiteral("/opt/trondavel/Imagen/Nubes.bmp"));
    EXPECT_EQ(joinPath(QStringLiteral("C:\\Datos\\"), QStringLiteral("Atleta.Prg")), QStringLiteral("C:/Datos/Atleta.Prg"));
    EXPECT_EQ(joinPath(QStringLiteral("/datos"), QStringLiteral("Atleta.Prg")), QStringLiteral("/datos/Atleta.Prg"));
    EXPECT_EQ(joinPath(QString(), QStringLiteral("Datos.dat")), QStringLiteral("Datos.dat"));
    // A network path keeps its leading double slash (and the call ends).
    EXPECT_TRUE(normalizeStoredPath(QStringLiteral("\\\\servidor\\\\datos")).startsWith(QStringLiteral("//servidor")));
}

TEST(Paths, CampaignFileNameIsBaseSpaceNameCmp) {
    EXPECT_EQ(athleteBaseName(QStringLiteral("Atleta.Prg")), QStringLiteral("Atleta"));
    EXPECT_EQ(campaignFileName(QStringLiteral("Juan.Prg"), QStringLiteral("2015")),
              std::optional<QString>(QStringLiteral("Juan 2015.Cmp")));
    EXPECT_EQ(campaignFileName(QStringLiteral("Atleta.Prg"), fx::u("Temporada de cross ñ")),
              std::optional<QString>(fx::u("Atleta Temporada de cross ñ.Cmp")));
}

struct NameCase {
    const char* name;
    bool safe;
};
class SafeName : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeName, OnlyNamesThatStayInTheFolder) {
    const NameCase c = GetParam();
    const QString name = QString::fromUtf8(c.name);
    EXPECT_EQ(isSafeFileNamePart(name), c.safe) << c.name;
    EXPECT_EQ(campaignFileName(QStringLiteral("Atleta.Prg"), name).has_value(), c.safe) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, SafeName,
                         ::testing::Values(NameCase{"2015", true}, NameCase{"Temporada 2015-16", true},
                                           NameCase{"Año...", true}, NameCase{"", false}, NameCase{"   ", false},
                                           NameCase{".", false}, NameCase{"..", false}, NameCase{" .. ", false},
                                           NameCase{"../x", false}, NameCase{"a/b", false},
                                           NameCase{"a\\b", false}, NameCase{"..\\..\\x", false},
                                           NameCase{"/etc/passwd", false}, NameCase{"tab\tname", false},
                                           NameCase{"line\nfeed", false}, NameCase{"del\x7F", false},
                                           NameCase{"c1\xC2\x85", false}));

TEST(Paths, UnsafeAthleteBaseNameIsRefused) {
    EXPECT_FALSE(campaignFileName(QStringLiteral("../x.Prg"), QStringLiteral("2015")).has_value());
    EXPECT_FALSE(campaignFileName(QStringLiteral("...Prg"), QStringLiteral("2015")).has_value());  // base ".."
    EXPECT_FALSE(campaignFileName(QStringLiteral(".Prg"), QStringLiteral("2015")).has_value());    // empty base
}
