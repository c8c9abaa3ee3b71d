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

namespace trondavel {

// ------------------------------------------------------------ settings
QByteArray encodeSettings(const Settings& settings);
Settings decodeSettings(const QByteArray& data);
// Path of "Datos.dat".
QString settingsFilePath(const Stores& stores);
// Factory values of every settings field; paths are built on the program folder.
void setFactorySettings(Settings& settings, const QString& programFolder);
// Factory settings and the athlete's body defaults, marked changed and written.
void applyFactorySettings(Stores& stores, MessageSink& sink);
// Reads "Datos.dat"; a missing file gives the factory settings (which are written).
void loadSettings(Stores& stores, MessageSink& sink);
// Writes the settings when marked changed; false after a failure (already reported).
bool saveSettings(Stores& stores, MessageSink& sink);

// ------------------------------------------------------------ athlete
QByteArray encodeAthlete(const Athlete& athlete);
Athlete decodeAthlete(const QByteArray& data);
QString athleteFilePath(const Stores& stores);
// Reads the athlete file named in the settings. A missing file warns and applies
// the factory settings; returns false then (the start goes on as a first start).
bool loadAthlete(Stores& stores, MessageSink& sink);
bool saveAthlete(Stores& stores, MessageSink& sink);

// ------------------------------------------------------------ campaign
QByteArray encodeCampaign(const Campaign& campaign);
// withNotes: the campaign stamp is 2.05 or later.
Campaign decodeCampaign(const QByteArray& data, bool withNotes);
// Full path of the open campaign's file; empty when the names cannot form a safe path.
QString campaignFilePath(const Stores& stores);
// Reads the open campaign into a cleared campaign. A missing file warns and sets the
// current mesocycle and week from today's date; returns false then.
bool loadCampaign(Stores& stores, MessageSink& sink, const QDate& today);
bool saveCampaign(Stores& stores, MessageSink& sink);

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
