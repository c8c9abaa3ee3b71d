/*
 * Reads and writes the program's settings file and the athlete file, and keeps every path that
 * failed to read in Stores::UnreadableFiles so that no later save writes over it. Each read goes
 * through readStoreFile or readStoreFileThrough, which record the outcome with noteRead and report
 * failures to the MessageSink under kWarningTitle. Each save first checks that list and the
 * matching modified flag. When a file is missing or unreadable, the code resets to factory values
 * with setFactorySettings and setFactoryBody. loadSettings must run before loadAthlete, because
 * the athlete path is built from the settings' DataFolder and AthleteFileName.
 */
#include <QDir>
#include <QFileInfo>
#include <new>

#include "model/timevalue.h"
#include "storage/binary.h"
#include "storage/layout_codec.h"
#include "storage/file_io.h"
#include "storage/files.h"

namespace trondavel {

// Title of read-failure and missing-file messages; save failures use the plain program name
// instead.
const QString kWarningTitle = QStringLiteral("¡Aviso de Trondavel!");

// The caller's words for the file replace %1, so each save path names its own file in the same
// text.
QString saveFailureText(const QString& fileWords) {
    return QStringLiteral("Se ha producido un error de usuario.\n"
                          "Posiblemente se han modificado las propiedades del %1 como solo lectura.\n"
                          "Modifique las propiedades del mismo como [Modificado] .")
        .arg(fileWords);
}

// The path is shown with native separators, and the reason comes from the ReadResult status
// through readFailureReason.
QString readFailureText(const QString& path, const ReadResult& result) {
    return QStringLiteral("No se ha podido leer el fichero\n") + QDir::toNativeSeparators(path) + QLatin1Char('\n') +
           readFailureReason(result) +
           QStringLiteral("\nPara no perder sus datos, el programa no escribirá en este fichero mientras no se "
                          "pueda leer.");
}

QString unreadFileSaveText(const QString& path) {
    return QStringLiteral("No se guardan los cambios en el fichero\n") + QDir::toNativeSeparators(path) +
           QStringLiteral("\nporque no se pudo leer: los datos que contiene se perderían.");
}

namespace {

// The absolute path is the key in UnreadableFiles, so a relative and an absolute spelling of the
// same file match one entry.
QString fileKey(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

void reportSaveFailure(MessageSink& sink, const QString& words) {
    sink.message(MessageIcon::Error, QStringLiteral("Trondavel"), saveFailureText(words));
}

// True (with the message) when the file must not be written.
bool refuseUnreadable(const Stores& stores, const QString& path, MessageSink& sink) {
    if (!isUnreadable(stores, path)) return false;
    sink.message(MessageIcon::Error, QStringLiteral("Trondavel"), unreadFileSaveText(path));
    return true;
}

}  // namespace

// Resets only the body measurements; other members of the Athlete, such as its routes, keep their
// values.
void setFactoryBody(Athlete& a) {
    a.Age = 30;
    a.MaxHeartRate = 190;
    a.RestHeartRate = 55;
    a.Weight = 70;
    a.Height = 175;
    a.Sex = 1;
}

// An empty path is never treated as unreadable, even if an empty key were in the list.
bool isUnreadable(const Stores& stores, const QString& path) {
    return !path.isEmpty() && stores.UnreadableFiles.contains(fileKey(path));
}

namespace {
// A good read clears the file's mark, and a failed one adds it only if it is not already there, so
// the list holds no duplicates.
void noteRead(Stores& stores, const QString& path, const ReadResult& result) {
    const QString key = fileKey(path);
    if (result.ok())
        stores.UnreadableFiles.removeAll(key);
    else if (!stores.UnreadableFiles.contains(key))
        stores.UnreadableFiles.append(key);
}
}  // namespace

// decode runs only on a successful read. An allocation failure inside it turns the result into
// OutOfMemory and drops the buffer, so the file is then marked unreadable like any other failure.
// Other exceptions from decode are not caught here.
bool readStoreFile(Stores& stores, const QString& path, qint64 limit, MessageSink& sink,
                   const std::function<void(const QByteArray&)>& decode) {
    ReadResult r = readFile(path, limit);
    if (r.ok()) {
        try {
            decode(r.data);
        } catch (const std::bad_alloc&) {
            r.status = ReadStatus::OutOfMemory;
            r.data = QByteArray();
        }
    }
    // The mark is recorded before the message, so the list is current even while the message is
    // shown.
    noteRead(stores, path, r);
    if (!r.ok()) sink.message(MessageIcon::Error, kWarningTitle, readFailureText(path, r));
    return r.ok();
}

// Same as readStoreFile, except the decoder reads through a BinaryReader inside readFileThrough,
// which sets the status itself.
bool readStoreFileThrough(Stores& stores, const QString& path, qint64 limit, MessageSink& sink,
                          const std::function<void(BinaryReader&)>& decode) {
    ReadResult r = readFileThrough(path, limit, decode);
    noteRead(stores, path, r);
    if (!r.ok()) sink.message(MessageIcon::Error, kWarningTitle, readFailureText(path, r));
    return r.ok();
}

QByteArray encodeSettings(const Settings& s) { return layout::encode(s); }

// Decodes into a default-constructed Settings and returns it by value; the caller's settings are
// untouched until it assigns the result.
Settings decodeSettings(const QByteArray& data) {
    BinaryReader r(data);
    Settings s;
    layout::decodeFrom(r, s);
    return s;
}

// The settings file always lives in the program folder, not in the DataFolder it names.
QString settingsFilePath(const Stores& stores) { return joinPath(stores.ProgramFolder, QStringLiteral("Datos.dat")); }

// The athlete file name survives the reset so that loadAthlete can still look for the same file.
void setFactorySettings(Settings& s, const QString& programFolder) {
    const QString athleteFileName = s.AthleteFileName;
    s = Settings{};
    s.AthleteFileName = athleteFileName;
    // DataFolder takes the folder as given; only the copy used for the background image has its
    // trailing slashes removed, so "/prog/" yields "/prog/Imagen/Nubes.bmp" without a doubled
    // slash.
    s.DataFolder = programFolder;
    QString folder = programFolder;
    while (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    s.BackgroundImage = folder + QStringLiteral("/Imagen/Nubes.bmp");
    s.TrainingTypeNames = defaultTrainingTypeNames();
    // Level arrays are indexed from 1, so entry i-1 of these tables fills level i. The paces are
    // seconds turned into time values, and levels 5 to 7 get a zero heart rate.
    static const int paces[kLevels] = {330, 300, 270, 240, 210, 180, 150};
    static const int16 rates[kLevels] = {150, 160, 170, 180, 0, 0, 0};
    for (int i = 1; i <= kLevels; ++i) {
        s.LevelName[i] = defaultLevelNames()[i - 1];
        s.LevelPace[i] = secondsToTimeValue(paces[i - 1]);
        s.LevelHeartRate[i] = rates[i - 1];
    }
    // Ten reference records, also indexed from 1, each given the same first text and a time text.
    static const char* const times[10] = {"0:00:10,36", "0:00:21,12", "0:00:46,74", "0:01:45,82", "0:03:35,11",
                                          "0:07:45,27", "0:13:14,49", "0:28:16,09", "1:04:00,00", "2:11:22,00"};
    for (int i = 1; i <= 10; ++i) s.ReferenceRecord[i] = {QStringLiteral("2006"), QString::fromLatin1(times[i - 1])};
}

// Sets the modified flag first because saveSettings writes nothing while that flag is clear.
void applyFactorySettings(Stores& stores, MessageSink& sink) {
    setFactorySettings(stores.settings, stores.ProgramFolder);
    setFactoryBody(stores.athlete);
    stores.SettingsModified = true;
    saveSettings(stores, sink);
}

// A missing file is replaced by factory values that are saved at once. An unreadable file is
// handled below without saving.
void loadSettings(Stores& stores, MessageSink& sink) {
    const QString path = settingsFilePath(stores);
    if (!fileExists(path)) {
        applyFactorySettings(stores, sink);
        return;
    }
    Settings read;
    if (!readStoreFile(stores, path, kMaxSettingsFileBytes, sink,
                       [&](const QByteArray& data) { read = decodeSettings(data); })) {
        // The program goes on with the factory values, which are never written over
        // the file that could not be read.
        setFactorySettings(stores.settings, stores.ProgramFolder);
        setFactoryBody(stores.athlete);
        return;
    }
    // Folders whose names lost characters in the file are found again; the folder
    // the program runs in wins.
    read.DataFolder = resolveStoredPath(read.DataFolder, stores.ProgramFolder);
    read.BackgroundImage = resolveStoredPath(read.BackgroundImage, stores.ProgramFolder);
    stores.settings = std::move(read);
}

// Returns true with no write when nothing changed. It returns false without writing when the file
// is marked unreadable or the write fails, and then the modified flag stays set so that a later
// call tries again.
bool saveSettings(Stores& stores, MessageSink& sink) {
    if (!stores.SettingsModified) return true;
    if (refuseUnreadable(stores, settingsFilePath(stores), sink)) return false;
    // The stamp is brought to the current format before encoding, so the file always records the
    // layout it was written in.
    if (stores.settings.SettingsStamp != kFormatVersion) stores.settings.SettingsStamp = kFormatVersion;
    if (!saveWholeFile(settingsFilePath(stores), encodeSettings(stores.settings))) {
        reportSaveFailure(sink, QStringLiteral("fichero datos de la aplicación"));
        return false;
    }
    stores.SettingsModified = false;
    return true;
}

// ------------------------------------------------------------ athlete

QByteArray encodeAthlete(const Athlete& a) { return layout::encode(a); }

Athlete decodeAthlete(const QByteArray& data) {
    BinaryReader r(data);
    Athlete a;
    layout::decodeFrom(r, a);
    return a;
}

QString athleteFilePath(const Stores& stores) {
    return joinPath(stores.settings.DataFolder, stores.settings.AthleteFileName);
}

// Returns false quietly when no athlete file is named. An unsafe name or a missing file gives a
// warning and a reset. Otherwise the result of the read is returned, and a read failure leaves
// stores.athlete as it was.
bool loadAthlete(Stores& stores, MessageSink& sink) {
    if (stores.settings.AthleteFileName.isEmpty()) return false;
    const QString path = athleteFilePath(stores);
    if (!isSafeFileNamePart(stores.settings.AthleteFileName) || !fileExists(path)) {
        sink.message(MessageIcon::Warning, kWarningTitle,
                     QStringLiteral("No se encuentra el fichero de la aplicación *.Prg\n"
                                    ". Este fichero debe estar en la carpeta del programa"));
        // The athlete and campaign files already on disk were written with these
        // stamps; a start that finds them again must read them as they are.
        const Settings before = stores.settings;
        // A full factory reset would overwrite the four format stamps, so they are taken from the
        // copy made before it.
        setFactorySettings(stores.settings, stores.ProgramFolder);
        stores.settings.AthleteStamp = before.AthleteStamp;
        stores.settings.CampaignStamp = before.CampaignStamp;
        stores.settings.ProgrammedExchangeStamp = before.ProgrammedExchangeStamp;
        stores.settings.RealizedExchangeStamp = before.RealizedExchangeStamp;
        setFactoryBody(stores.athlete);
        stores.SettingsModified = true;
        // The reset settings are saved at once, so the next start sees the factory values together
        // with the kept stamps.
        saveSettings(stores, sink);
        return false;
    }
    return readStoreFile(stores, path, kMaxAthleteFileBytes, sink,
                         [&](const QByteArray& data) { stores.athlete = decodeAthlete(data); });
}

// The unreadable-file check runs only for a safe name; an unsafe name falls through to the
// save-failure message below, and nothing is written.
bool saveAthlete(Stores& stores, MessageSink& sink) {
    if (!stores.AthleteModified) return true;
    if (isSafeFileNamePart(stores.settings.AthleteFileName) && refuseUnreadable(stores, athleteFilePath(stores), sink))
        return false;
    // When the athlete stamp changes, the settings are saved before the athlete file, so the
    // settings on disk name the format the athlete file is about to use.
    if (stores.settings.AthleteStamp != kFormatVersion) {
        stores.settings.AthleteStamp = kFormatVersion;
        stores.SettingsModified = true;
        saveSettings(stores, sink);
    }
    if (!isSafeFileNamePart(stores.settings.AthleteFileName) ||
        !saveWholeFile(athleteFilePath(stores), encodeAthlete(stores.athlete))) {
        reportSaveFailure(sink, QStringLiteral("fichero general de la aplicación"));
        return false;
    }
    stores.AthleteModified = false;
    return true;
}

}  // namespace trondavel
