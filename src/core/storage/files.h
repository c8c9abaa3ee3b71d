#pragma once
// The five file kinds of the program: settings "Datos.dat", athlete "*.Prg",
// campaign "*.Cmp", exchange "*.Cam" and tips "Sugerencias.dat".
//
// Each kind has a pure encoder/decoder over bytes and, for the stores, load and
// save operations that follow the program's rules (change marks, stamps, messages).
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "model/messages.h"
#include "model/model.h"
#include "storage/file_io.h"

namespace trondavel {

// ------------------------------------------------------------ sizes

// The largest file of each kind that is read. Each is far above what years of real
// use make, so that only a file that cannot be one of its kind (a disk image, a
// video, a file run wild) is refused, before it costs memory and time:
// - campaign: an empty season is 24 366 bytes; a season with all 7 280 slots of
//   both sides filled, each unit with a 500-character note, is about 10 MB;
// - exchange: one side of such a season, about 5 MB;
// - athlete: 255 routes, 255 circuits and 255 campaigns with long texts, about 3 MB;
// - settings: under 1 KB; tips: the shipped file, well under 1 MB.
inline constexpr qint64 kMaxCampaignFileBytes = qint64(64) << 20;
inline constexpr qint64 kMaxExchangeFileBytes = qint64(32) << 20;
inline constexpr qint64 kMaxAthleteFileBytes = qint64(16) << 20;
inline constexpr qint64 kMaxSettingsFileBytes = qint64(1) << 20;
inline constexpr qint64 kMaxTipsFileBytes = qint64(4) << 20;

// The message after a file that is there could not be read.
QString readFailureText(const QString& path, const ReadResult& result);
// The message of a save refused because the file could not be read.
QString unreadFileSaveText(const QString& path);
// Whether the file is one that could not be read (see Stores::UnreadableFiles).
bool isUnreadable(const Stores& stores, const QString& path);
// Reads a store's file of at most `limit` bytes and decodes it. A failure (also a
// lack of memory while decoding) is reported and the file is remembered as
// unreadable; a good read forgets that again.
bool readStoreFile(Stores& stores, const QString& path, qint64 limit, MessageSink& sink,
                   const std::function<void(const QByteArray&)>& decode);
// The same, decoding while the file is read (readFileThrough): `decode` fills
// something of the caller's, which the caller keeps only when this says true.
bool readStoreFileThrough(Stores& stores, const QString& path, qint64 limit, MessageSink& sink,
                          const std::function<void(BinaryReader&)>& decode);

// ------------------------------------------------------------ settings
QByteArray encodeSettings(const Settings& settings);
Settings decodeSettings(const QByteArray& data);
// Path of "Datos.dat".
QString settingsFilePath(const Stores& stores);
// Factory values of every settings field; paths are built on the program folder.
void setFactorySettings(Settings& settings, const QString& programFolder);
// The athlete's body as a new athlete starts: age, heart rates, weight, height, sex.
void setFactoryBody(Athlete& athlete);
// Factory settings and the athlete's body defaults, marked changed and written.
void applyFactorySettings(Stores& stores, MessageSink& sink);
// Reads "Datos.dat"; a missing file gives the factory settings (which are written).
// A file that cannot be read is reported and left alone: the factory settings are
// used in memory and never written over it. Stored folders that lost characters the
// file cannot hold are found again (resolveStoredPath).
void loadSettings(Stores& stores, MessageSink& sink);
// Writes the settings when marked changed; false after a failure (already reported).
bool saveSettings(Stores& stores, MessageSink& sink);

// ------------------------------------------------------------ athlete
QByteArray encodeAthlete(const Athlete& athlete);
Athlete decodeAthlete(const QByteArray& data);
QString athleteFilePath(const Stores& stores);
// Reads the athlete file named in the settings. A missing file warns and applies
// the factory settings, keeping the format stamps that the files already on disk
// were written with; returns false then (the start goes on as a first start). A
// file that cannot be read is reported, and the athlete stays as it was.
bool loadAthlete(Stores& stores, MessageSink& sink);
bool saveAthlete(Stores& stores, MessageSink& sink);

// ------------------------------------------------------------ campaign
QByteArray encodeCampaign(const Campaign& campaign);
// withNotes: the campaign stamp is 2.05 or later.
Campaign decodeCampaign(const QByteArray& data, bool withNotes);
Campaign decodeCampaign(BinaryReader& in, bool withNotes);
// Full path of the open campaign's file; empty when the names cannot form a safe path.
QString campaignFilePath(const Stores& stores);
// Reads the open campaign into a cleared campaign. A missing file warns and sets the
// current mesocycle and week from today's date; returns false then. So does a file
// that cannot be read, with its own message.
bool loadCampaign(Stores& stores, MessageSink& sink, const QDate& today);
bool saveCampaign(Stores& stores, MessageSink& sink);
// Writes the open campaign's file (raising the campaign stamp first) without
// reporting its own failure; `why` gets the reason. saveCampaign reports it.
bool writeCampaignFile(Stores& stores, MessageSink& sink, QString* why);

// ------------------------------------------------------------ exchange
// One side of a campaign plan, as carried by an exchange file.
struct ExchangeSide {
    byte_t FileSide = 1;
    SideUnits units;
    std::vector<QString> SlotText = std::vector<QString>(kPositions);
    Table1<float, kSessions> SessionKm;
    Table1<int16, kSessions> SessionTrimps;
    Table1<float, kWeeks> WeekKm;
    Table1<int16, kWeeks> WeekTrimps;
    Table1<QString, kWeeks> WeekNote;
    Table1<float, kMesocycles> MesocycleKm;
    Table1<int16, kMesocycles> MesocycleTrimps;
    bool operator==(const ExchangeSide&) const = default;
};
ExchangeSide exchangeSideOf(const Campaign& campaign, PlanSide side);
QByteArray encodeExchange(const ExchangeSide& data, PlanSide side);
// Records are read in the layout of `side`; progress gets each slot number read.
ExchangeSide decodeExchange(const QByteArray& data, PlanSide side, bool withNotes,
                            const std::function<void(int)>& progress = {});

enum class ImportResult { Imported, WrongSide, CannotOpen };
// Writes the open campaign's side to the path; false after a reported failure.
bool exportSide(Stores& stores, PlanSide side, const QString& path, MessageSink& sink);
// Replaces the open campaign's side with the file's content and recomputes the
// session (mesocycle/week current, `row`) of that side with its rollups.
ImportResult importSide(Stores& stores, PlanSide side, const QString& path, int row, MessageSink& sink,
                        const std::function<void(int)>& progress = {});

// ------------------------------------------------------------ tips
struct Tips {
    QStringList mainWindow;
    QStringList weekEditor;
    QStringList testWindow;
    bool operator==(const Tips&) const = default;
};
QByteArray encodeTips(const Tips& tips);
Tips decodeTips(const QByteArray& data);
// Reads "Sugerencias.dat" of the folder; a missing file warns and gives no tips.
Tips loadTips(const QString& programFolder, MessageSink& sink);

// The three lines of a failed save, for the file kind's words.
QString saveFailureText(const QString& fileWords);

}  // namespace trondavel
