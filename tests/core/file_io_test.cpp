// Whole-file reads and writes, and the paths built from stored or typed names.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>


#include "file_faults.h"
#include "fixtures.h"
#include "storage/binary.h"
#include "storage/file_io.h"

using namespace trondavel;

// Overwrites 5000 bytes with 5 and expects exactly those 5 back through both QFile and
// readWholeFile, so nothing of the old file's tail may remain.
TEST(SaveWholeFile, ShorterContentOverALongerFileReadsBackTheNewContent) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.dat"));
    ASSERT_TRUE(saveWholeFile(path, QByteArray(5000, 'x')));
    ASSERT_TRUE(saveWholeFile(path, QByteArray("corto")));
    EXPECT_EQ(fx::readFile(path), QByteArray("corto"));
    EXPECT_EQ(readWholeFile(path), std::optional<QByteArray>(QByteArray("corto")));
}

// A read-only file must refuse the save, keep its old text, and leave only f.dat in the folder.
// The listing includes hidden files, so anything created along the way would show up.
TEST(SaveWholeFile, ReadOnlyFileIsRefusedAndKeptAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.dat"));
    ASSERT_TRUE(fx::writeFile(path, "antiguo"));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_FALSE(saveWholeFile(path, QByteArray("nuevo")));
    EXPECT_EQ(fx::readFile(path), QByteArray("antiguo"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("f.dat")});
}

// A path under folders that do not exist and a path that names an existing folder are both
// refused, and the folder must still be a folder afterwards.
TEST(SaveWholeFile, MissingFolderAndFolderInTheWayFail) {
    QTemporaryDir dir;
    EXPECT_FALSE(saveWholeFile(dir.filePath(QStringLiteral("no/existe/f.dat")), QByteArray("x")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("carpeta")));
    EXPECT_FALSE(saveWholeFile(dir.filePath(QStringLiteral("carpeta")), QByteArray("x")));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("carpeta"))).isDir());
}

TEST(SaveWholeFile, FolderThatForbidsNewFilesKeepsTheOldFileRatherThanWritingInPlace) {
    // Written in place, a kill or a full disk in the middle of the save would leave
    // a cut file; the save fails instead and the old file stays whole.
    QTemporaryDir dir;
    // The user the guard switches to must be able to enter the temporary folder, or it could not
    // reach programa at all.
    ASSERT_TRUE(fx::openToOthers(dir.path()));
    const QString folder = dir.filePath(QStringLiteral("programa"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Datos.dat");
    ASSERT_TRUE(fx::writeFile(path, QByteArray(100, 'x')));
    ASSERT_TRUE(fx::openToOthers(path));
    // From here files in programa can be rewritten but none can be created, so both the rewrite of
    // Datos.dat and the new otro.dat are expected to fail.
    ASSERT_TRUE(fx::closeFolder(folder));
    {
        // Without root the guard does nothing, and the folder's permissions bind on their own.
        fx::AsOrdinaryUser user;
        QString why;
        EXPECT_FALSE(saveWholeFile(path, QByteArray("nuevo"), &why));
        EXPECT_FALSE(why.isEmpty());
        EXPECT_FALSE(saveWholeFile(folder + QStringLiteral("/otro.dat"), QByteArray("x")));
    }
    // Checked after the guard ends: the old 100 bytes are intact and no other entry exists.
    EXPECT_EQ(fx::readFile(path), QByteArray(100, 'x'));
    EXPECT_EQ(fx::listTree(folder), QStringList{QStringLiteral("Datos.dat")});
    // Write permission is given back so the temporary folder and its file can be removed when the
    // test ends.
    ASSERT_TRUE(fx::openToOthers(folder));
}

class FailedWrite : public ::testing::TestWithParam<fx::Fault> {};

// Each save writes 5000 bytes, so with WriteFails 2500 of them reach the device before the error.
// The final listing proves that neither the failed rewrite nor the failed new file left anything
// behind.
TEST_P(FailedWrite, IsReportedAndLeavesTheOldFileAndNoTemporaryFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Atleta 2015.Cmp"));
    ASSERT_TRUE(fx::writeFile(path, QByteArray("contenido anterior")));
    fx::FaultyFileAccess access;
    // Faults are matched by the target's file name alone, the way FaultyFileAccess looks them up.
    access.faults.insert(QStringLiteral("Atleta 2015.Cmp"), {GetParam()});
    access.faults.insert(QStringLiteral("nuevo.Cmp"), {GetParam()});
    // Declared after `access`, so it is destroyed first and the FileAccess is removed before
    // `access` goes away.
    fx::UseFileAccess use(&access);
    QString why;
    EXPECT_FALSE(saveWholeFile(path, QByteArray(5000, 'n'), &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(fx::readFile(path), QByteArray("contenido anterior"));
    EXPECT_FALSE(saveWholeFile(dir.filePath(QStringLiteral("nuevo.Cmp")), QByteArray(5000, 'n')));
    EXPECT_EQ(fx::listTree(dir.path()), QStringList{QStringLiteral("Atleta 2015.Cmp")});
}

INSTANTIATE_TEST_SUITE_P(Faults, FailedWrite, ::testing::Values(fx::Fault::WriteFails, fx::Fault::SyncFails));

// `readBeforeRefusing` says whether the device is read at all before the refusal, and
// `contentSize` is how many bytes the device really holds, whatever it claims.
struct ReadFaultCase {
    const char* name;
    fx::Fault fault;
    qint64 claimedSize;
    ReadStatus status;
    const char* reasonPart;
    bool readBeforeRefusing;
    int contentSize = 100;
};
// gtest prints a case as its name alone in failure messages.
void PrintTo(const ReadFaultCase& c, std::ostream* os) { *os << c.name; }

class FailedRead : public ::testing::TestWithParam<ReadFaultCase> {};

TEST_P(FailedRead, GivesNoDataAndSaysWhy) {
    const ReadFaultCase c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Atleta 2015.Cmp"));
    // The real file holds 300 bytes, but every read of it goes through the faulty device, with a
    // limit of 1000.
    ASSERT_TRUE(fx::writeFile(path, QByteArray(300, 'a')));
    fx::FaultyFileAccess access;
    access.faults.insert(QStringLiteral("Atleta 2015.Cmp"), {c.fault, c.claimedSize});
    access.partialContent = QByteArray(c.contentSize, 'x');
    fx::UseFileAccess use(&access);

    const ReadResult r = readFile(path, 1000);
    EXPECT_EQ(r.status, c.status);
    // No data comes back even when part of the file was read.
    EXPECT_TRUE(r.data.isEmpty());
    EXPECT_TRUE(readFailureReason(r).contains(QString::fromUtf8(c.reasonPart))) << readFailureReason(r).toStdString();
    // The device's read counter shows whether the refusal came before any read.
    EXPECT_EQ(access.reads > 0, c.readBeforeRefusing);
    // Read a piece at a time into a decoder, the file fails the same way, whatever
    // the decoder was given before the failure.
    int decoders = 0;
    // The decoder drains every byte it is given.
    const ReadResult through = readFileThrough(path, 1000, [&](BinaryReader& in) {
        ++decoders;
        while (!in.atEnd()) in.getByte();
    });
    EXPECT_EQ(through.status, c.status);
    EXPECT_EQ(readFailureReason(through), readFailureReason(r));
    // The decoder runs once at most, and not at all when the failure comes before reading.
    EXPECT_EQ(decoders, c.readBeforeRefusing ? 1 : 0);
    // The plain whole-file read (with its own, larger limit) gives nothing rather
    // than what was read so far.
    const bool withinPlainLimit = c.fault == fx::Fault::ClaimsSize && c.claimedSize < kDefaultReadLimit;
    // In the ClaimsSize cases the device really gives contentSize bytes, so the plain read
    // succeeds when the claimed size passes its limit; every other fault gives nothing.
    EXPECT_EQ(readWholeFile(path).has_value(), withinPlainLimit);
}

// too_large claims 3 << 30 = 3221225472 bytes, shown as 3072.0 MB. grows_past_limit claims 10 but
// hands out 2000 bytes, 7 at a time, until the 1000-byte limit is passed.
INSTANTIATE_TEST_SUITE_P(
    Faults, FailedRead,
    ::testing::Values(
        ReadFaultCase{"read_error", fx::Fault::ReadError, -1, ReadStatus::ReadError, "Error de lectura: Error de entrada",
                      true},
        ReadFaultCase{"cannot_open", fx::Fault::CannotOpen, -1, ReadStatus::CannotOpen, "Permiso denegado", false},
        ReadFaultCase{"no_memory", fx::Fault::NoMemory, -1, ReadStatus::OutOfMemory, "memoria", true},
        // A file that says it is larger than the limit is refused before any of it is read.
        ReadFaultCase{"too_large", fx::Fault::ClaimsSize, qint64(3) << 30, ReadStatus::TooLarge, "3072.0 MB", false},
        // One that says it is small but goes on past the limit is cut off there.
        ReadFaultCase{"grows_past_limit", fx::Fault::ClaimsSize, 10, ReadStatus::TooLarge, "no puede ocupar más de 1000 bytes",
                      true, 2000}),
    [](const auto& info) { return std::string(info.param.name); });

// 4096 bytes pass a 4096 limit, and one byte less of limit refuses them.
TEST(ReadFile, ReadsAFileOfExactlyTheLimitAndRefusesOneByteMore) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.dat"));
    ASSERT_TRUE(fx::writeFile(path, QByteArray(4096, 'z')));
    const ReadResult fits = readFile(path, 4096);
    ASSERT_TRUE(fits.ok());
    EXPECT_EQ(fits.data, QByteArray(4096, 'z'));
    const ReadResult over = readFile(path, 4095);
    EXPECT_EQ(over.status, ReadStatus::TooLarge);
    // A refused read still reports the file's real size.
    EXPECT_EQ(over.size, 4096);
    EXPECT_TRUE(over.data.isEmpty());
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("nada.dat")), 10).status, ReadStatus::Missing);

    // Read into a decoder: the decoder that stops early still leaves the rest read
    // and counted, so one byte over the limit is refused all the same.
    const auto firstBytes = [](BinaryReader& in) { in.getInt32(); };
    const ReadResult throughFits = readFileThrough(path, 4096, firstBytes);
    EXPECT_TRUE(throughFits.ok());
    EXPECT_EQ(throughFits.size, 4096);
    const ReadResult throughOver = readFileThrough(path, 4095, firstBytes);
    EXPECT_EQ(throughOver.status, ReadStatus::TooLarge);
    EXPECT_EQ(throughOver.size, 4096);
    EXPECT_EQ(readFileThrough(dir.filePath(QStringLiteral("nada.dat")), 10, firstBytes).status, ReadStatus::Missing);
}

TEST(CopyFileReplacing, AFailedCopyKeepsTheOldTarget) {
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("Datos.dat"));
    const QString to = dir.filePath(QStringLiteral("Datos.seg"));
    ASSERT_TRUE(fx::writeFile(from, QByteArray("nuevo")));
    ASSERT_TRUE(fx::writeFile(to, QByteArray("copia anterior")));
    // The first pass fails the read of the source, the second fails the write of the target. Each
    // pass installs its own access and removes it at the end, so no fault carries into the next
    // one.
    for (const auto& [file, fault] : {std::pair{QStringLiteral("Datos.dat"), fx::Fault::ReadError},
                                      std::pair{QStringLiteral("Datos.seg"), fx::Fault::WriteFails}}) {
        fx::FaultyFileAccess access;
        access.faults.insert(file, {fault});
        fx::UseFileAccess use(&access);
        EXPECT_FALSE(copyFileReplacing(from, to));
        EXPECT_EQ(fx::readFile(to), QByteArray("copia anterior"));
    }
    // No FileAccess is installed any more, so this copy runs against the disk.
    EXPECT_TRUE(copyFileReplacing(from, to));
    EXPECT_EQ(fx::readFile(to), QByteArray("nuevo"));
    // Copying a file onto itself is refused.
    EXPECT_FALSE(copyFileReplacing(from, from));
    // Only the two files remain, so no failed copy left a file of its own.
    EXPECT_EQ(fx::listTree(dir.path()), (QStringList{QStringLiteral("Datos.dat"), QStringLiteral("Datos.seg")}));
}

// A folder counts as no file for both calls, while an empty file exists and reads as an empty
// array rather than as nothing.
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
    // The folder's trailing backslash becomes a slash and is not doubled.
    EXPECT_EQ(joinPath(QStringLiteral("C:\\Datos\\"), QStringLiteral("Atleta.Prg")), QStringLiteral("C:/Datos/Atleta.Prg"));
    EXPECT_EQ(joinPath(QStringLiteral("/datos"), QStringLiteral("Atleta.Prg")), QStringLiteral("/datos/Atleta.Prg"));
    // With no folder the result is the bare name.
    EXPECT_EQ(joinPath(QString(), QStringLiteral("Datos.dat")), QStringLiteral("Datos.dat"));
    // A network path keeps its leading double slash (and the call ends).
    EXPECT_TRUE(normalizeStoredPath(QStringLiteral("\\\\servidor\\\\datos")).startsWith(QStringLiteral("//servidor")));
}

// The name is base + space + campaign name + ".Cmp": "Juan.Prg" with "2015" gives "Juan 2015.Cmp",
// and non-ASCII letters in the campaign name stay.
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

// The check and campaignFileName must agree on every name.
TEST_P(SafeName, OnlyNamesThatStayInTheFolder) {
    const NameCase c = GetParam();
    const QString name = QString::fromUtf8(c.name);
    EXPECT_EQ(isSafeFileNamePart(name), c.safe) << c.name;
    EXPECT_EQ(campaignFileName(QStringLiteral("Atleta.Prg"), name).has_value(), c.safe) << c.name;
}

// Names with spaces, hyphens and trailing dots pass. Empty or blank names, names of only dots
// (even with spaces around), any slash or backslash, and control characters are refused.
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
    // The base "../x" holds a separator.
    EXPECT_FALSE(campaignFileName(QStringLiteral("../x.Prg"), QStringLiteral("2015")).has_value());
    EXPECT_FALSE(campaignFileName(QStringLiteral("...Prg"), QStringLiteral("2015")).has_value());  // base ".."
    EXPECT_FALSE(campaignFileName(QStringLiteral(".Prg"), QStringLiteral("2015")).has_value());    // empty base
}

TEST(StoredNames, CharactersOutsideTheCodePageComeBackAsQuestionMarks) {
    EXPECT_EQ(storedForm(fx::u("Año € “x” Œ")), fx::u("Año € “x” Œ"));
    EXPECT_EQ(storedForm(fx::u("Año 日本")), fx::u("Año ??"));
    EXPECT_EQ(storedForm(fx::u("prog_Ωμέγα")), fx::u("prog_?????"));
    EXPECT_EQ(charactersFilesCannotStore(fx::u("Año 日本 日")), fx::u("日本"));
    EXPECT_EQ(charactersFilesCannotStore(fx::u("Maratón 🏃")), fx::u("🏃"));
    EXPECT_TRUE(charactersFilesCannotStore(fx::u("Temporada 2015-16 ¿ñ?")).isEmpty());
    // Five characters give 6 bytes, so ñ counts as two.
    EXPECT_EQ(fileNameBytes(fx::u("ñ.Cmp")), 6);
}

TEST(StoredNames, FolderNamesThatLostCharactersAreFoundAgain) {
    QTemporaryDir dir;
    const QString root = dir.path();
    // Folder names whose storedForm loses every non-Latin letter.
    const QString program = root + fx::u("/prog_Ωμέγα");
    const QString data = root + fx::u("/Дмитрий/datos");
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QDir().mkpath(data));
    // Two folders of the same stored form cannot be told apart.
    ASSERT_TRUE(QDir().mkpath(root + fx::u("/Ωa")));
    ASSERT_TRUE(QDir().mkpath(root + fx::u("/Ψa")));

    // A trailing slash in the stored path is kept in the result.
    EXPECT_EQ(resolveStoredPath(storedForm(program + QLatin1Char('/')), program + QLatin1Char('/')),
              program + QLatin1Char('/'));
    // The second argument is the program's folder.
    EXPECT_EQ(resolveStoredPath(storedForm(data), program), data);
    EXPECT_EQ(resolveStoredPath(storedForm(data + QStringLiteral("/")), program), data + QStringLiteral("/"));
    EXPECT_EQ(resolveStoredPath(storedForm(program + QStringLiteral("/Imagen/Nubes.bmp")), program),
              program + QStringLiteral("/Imagen/Nubes.bmp"));
    // "?a" matches both Ωa and Ψa, so it is left as given.
    EXPECT_EQ(resolveStoredPath(root + QStringLiteral("/?a/"), program), root + QStringLiteral("/?a/"));
    // ... unless it is the folder the program runs in.
    EXPECT_EQ(resolveStoredPath(root + QStringLiteral("/?a/"), root + fx::u("/Ψa/")), root + fx::u("/Ψa/"));
    // A path that exists as stored, or names nothing, stays as it is.
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/de verdad?")));
    // Here "de verdad?" exists as written, so the question mark is not treated as a lost
    // character.
    EXPECT_EQ(resolveStoredPath(root + QStringLiteral("/de verdad?"), program), root + QStringLiteral("/de verdad?"));
    // A path that names nothing comes back unchanged.
    EXPECT_EQ(resolveStoredPath(root + QStringLiteral("/no/hay?"), program), root + QStringLiteral("/no/hay?"));
    // A Windows path that does not exist here keeps its backslashes, with no normalizing.
    EXPECT_EQ(resolveStoredPath(QStringLiteral("C:\\Datos\\"), program), QStringLiteral("C:\\Datos\\"));
}
