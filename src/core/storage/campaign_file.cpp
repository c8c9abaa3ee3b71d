#include "metrics/totals.h"
#include "model/plan_index.h"
#include "storage/binary.h"
#include "storage/file_io.h"
#include "storage/files.h"
#include "storage/unit_codec.h"

namespace trondavel {

using namespace codec;

namespace {

template <class Unit>
void writeListPair(BinaryWriter& w, const UnitList<Unit>& programmed, const UnitList<Unit>& realized) {
    w.putInt16(static_cast<int16>(std::min(programmed.count(), 32767)));
    w.putInt16(static_cast<int16>(std::min(realized.count(), 32767)));
    writeRecords(w, programmed, PlanSide::Programmed);
    writeRecords(w, realized, PlanSide::Realized);
}

template <class Unit>
void readListPair(BinaryReader& r, UnitList<Unit>& programmed, UnitList<Unit>& realized, bool withNotes) {
    const int p = r.getCount16();
    const int q = r.getCount16();
    readRecords(r, programmed, p, PlanSide::Programmed, withNotes);
    readRecords(r, realized, q, PlanSide::Realized, withNotes);
}

void writeCompetition(BinaryWriter& w, const Competition& c) {
    w.putDouble(c.CompetitionDate);
    w.putCodedString(c.CompetitionName);
    w.putCodedString(c.Place);
    w.putCodedString(c.CircuitDescription);
    w.putSingle(c.Difficulty);
    w.putSingle(c.DistanceMetres);
    w.putCodedString(c.TimeText);
    w.putInt16(c.AverageHeartRate);
    w.putDouble(c.PacePerKm);
    w.putSingle(c.MinutesPerKm);
    w.putSingle(c.ProgressIndex);
    w.putCodedString(c.OverallPosition);
    w.putCodedString(c.CategoryPosition);
    w.putCodedString(c.Trophy);
    w.putCodedString(c.Remarks);
    w.putCodedString(c.PhotoPath);
}

Competition readCompetition(BinaryReader& r) {
    Competition c;
    c.CompetitionDate = r.getDouble();
    c.CompetitionName = r.getCodedString();
    c.Place = r.getCodedString();
    c.CircuitDescription = r.getCodedString();
    c.Difficulty = r.getSingle();
    c.DistanceMetres = r.getSingle();
    c.TimeText = r.getCodedString();
    c.AverageHeartRate = r.getInt16();
    c.PacePerKm = r.getDouble();
    c.MinutesPerKm = r.getSingle();
    c.ProgressIndex = r.getSingle();
    c.OverallPosition = r.getCodedString();
    c.CategoryPosition = r.getCodedString();
    c.Trophy = r.getCodedString();
    c.Remarks = r.getCodedString();
    c.PhotoPath = r.getCodedString();
    return c;
}

}  // namespace

QByteArray encodeCampaign(const Campaign& c) {
    BinaryWriter w;
    w.reserve(64 * 1024);
    w.putByte(c.CurrentMesocycle);
    w.putByte(c.CurrentWeek);
    const SideUnits& p = c.units.programmed;
    const SideUnits& q = c.units.realized;
    writeListPair(w, p.continuous, q.continuous);
    writeListPair(w, p.intervals, q.intervals);
    writeListPair(w, p.fartlek, q.fartlek);
    writeListPair(w, p.progressive, q.progressive);
    writeListPair(w, p.modular, q.modular);
    writeListPair(w, p.hills, q.hills);
    writeListPair(w, p.strength, q.strength);
    for (int i = 1; i <= kPositions; ++i) {
        w.putCodedString(c.slotText(PlanSide::Programmed, i));
        w.putCodedString(c.slotText(PlanSide::Realized, i));
    }
    for (int i = 1; i <= kSessions; ++i) {
        w.putSingle(c.SessionKm.programmed[i]);
        w.putInt16(c.SessionTrimps.programmed[i]);
        w.putSingle(c.SessionKm.realized[i]);
        w.putInt16(c.SessionTrimps.realized[i]);
    }
    for (int i = 1; i <= kWeeks; ++i) {
        w.putSingle(c.WeekKm.programmed[i]);
        w.putInt16(c.WeekTrimps.programmed[i]);
        w.putSingle(c.WeekKm.realized[i]);
        w.putInt16(c.WeekTrimps.realized[i]);
        w.putCodedString(c.WeekNote.programmed[i]);
        w.putCodedString(c.WeekNote.realized[i]);
    }
    for (int i = 1; i <= kMesocycles; ++i) {
        w.putSingle(c.MesocycleKm.programmed[i]);
        w.putInt16(c.MesocycleTrimps.programmed[i]);
        w.putSingle(c.MesocycleKm.realized[i]);
        w.putInt16(c.MesocycleTrimps.realized[i]);
    }
    const int competitions = static_cast<int>(std::min<std::size_t>(c.competitions.size(), 32767));
    w.putInt16(static_cast<int16>(competitions));
    for (int i = 0; i < competitions; ++i) writeCompetition(w, c.competitions[static_cast<std::size_t>(i)]);
    w.putSingle(c.Vo2Max);
    const int t = std::min<int>(c.TestCount, kMaxTests);
    w.putByte(static_cast<byte_t>(t));
    for (int test = 1; test <= t; ++test)
        for (int level = 1; level <= kLevels; ++level) w.putInt16(c.tests[test].LevelPercent[level]);
    for (int test = 1; test <= kMaxTests; ++test) {
        w.putCodedString(c.tests[test].StartPaceText);
        w.putByte(c.tests[test].StepSeconds);
        w.putDouble(c.tests[test].TestDate);
    }
    for (int stage = 1; stage <= kTestStages; ++stage)
        for (int test = 1; test <= t; ++test) w.putInt16(c.tests[test].StageHeartRate[stage]);
    for (int level = 1; level <= kLevels; ++level)
        for (int test = 1; test <= t; ++test) w.putDouble(c.tests[test].LevelPace[level]);
    const int macrocycles = static_cast<int>(std::min<std::size_t>(c.macrocycles.size(), 255));
    w.putByte(static_cast<byte_t>(macrocycles));
    for (int i = 0; i < macrocycles; ++i) {
        const Macrocycle& m = c.macrocycles[static_cast<std::size_t>(i)];
        w.putCodedString(m.Name);
        w.putByte(m.FirstMesocycle);
        w.putByte(m.LastMesocycle);
        w.putByte(m.MesocycleCount);
    }
    return w.data();
}

Campaign decodeCampaign(const QByteArray& data, bool withNotes) {
    BinaryReader r(data);
    Campaign c;
    // A damaged or empty file must not leave a week outside the campaign grid.
    c.CurrentMesocycle = static_cast<byte_t>(std::clamp<int>(r.getByte(), 1, kMesocycles));
    c.CurrentWeek = static_cast<byte_t>(std::clamp<int>(r.getByte(), 1, kWeeksPerMesocycle));
    SideUnits& p = c.units.programmed;
    SideUnits& q = c.units.realized;
    readListPair(r, p.continuous, q.continuous, withNotes);
    readListPair(r, p.intervals, q.intervals, withNotes);
    readListPair(r, p.fartlek, q.fartlek, withNotes);
    readListPair(r, p.progressive, q.progressive, withNotes);
    readListPair(r, p.modular, q.modular, withNotes);
    readListPair(r, p.hills, q.hills, withNotes);
    readListPair(r, p.strength, q.strength, withNotes);
    for (int i = 1; i <= kPositions; ++i) {
        c.slotText(PlanSide::Programmed, i) = r.getCodedString();
        c.slotText(PlanSide::Realized, i) = r.getCodedString();
    }
    for (int i = 1; i <= kSessions; ++i) {
        c.SessionKm.programmed[i] = r.getSingle();
        c.SessionTrimps.programmed[i] = r.getInt16();
        c.SessionKm.realized[i] = r.getSingle();
        c.SessionTrimps.realized[i] = r.getInt16();
    }
    for (int i = 1; i <= kWeeks; ++i) {
        c.WeekKm.programmed[i] = r.getSingle();
        c.WeekTrimps.programmed[i] = r.getInt16();
        c.WeekKm.realized[i] = r.getSingle();
        c.WeekTrimps.realized[i] = r.getInt16();
        c.WeekNote.programmed[i] = r.getCodedString();
        c.WeekNote.realized[i] = r.getCodedString();
    }
    for (int i = 1; i <= kMesocycles; ++i) {
        c.MesocycleKm.programmed[i] = r.getSingle();
        c.MesocycleTrimps.programmed[i] = r.getInt16();
        c.MesocycleKm.realized[i] = r.getSingle();
        c.MesocycleTrimps.realized[i] = r.getInt16();
    }
    const int competitions = r.getCount16();
    for (int i = 0; i < competitions && !r.atEnd(); ++i) c.competitions.push_back(readCompetition(r));
    c.Vo2Max = r.getSingle();
    c.TestCount = r.getByte();
    // Tables beyond four tests cannot be held; such a count only comes from a damaged
    // file, and the campaign keeps the four tests that were read.
    const int t = std::min<int>(c.TestCount, kMaxTests);
    c.TestCount = static_cast<byte_t>(t);
    for (int test = 1; test <= t; ++test)
        for (int level = 1; level <= kLevels; ++level) c.tests[test].LevelPercent[level] = r.getInt16();
    for (int test = 1; test <= kMaxTests; ++test) {
        c.tests[test].StartPaceText = r.getCodedString();
        c.tests[test].StepSeconds = r.getByte();
        c.tests[test].TestDate = r.getDouble();
    }
    for (int stage = 1; stage <= kTestStages; ++stage)
        for (int test = 1; test <= t; ++test) c.tests[test].StageHeartRate[stage] = r.getInt16();
    for (int level = 1; level <= kLevels; ++level)
        for (int test = 1; test <= t; ++test) c.tests[test].LevelPace[level] = r.getDouble();
    const int macrocycles = r.getCount8();
    for (int i = 0; i < macrocycles && !r.atEnd(); ++i) {
        Macrocycle m;
        m.Name = r.getCodedString();
        m.FirstMesocycle = r.getByte();
        m.LastMesocycle = r.getByte();
        m.MesocycleCount = r.getByte();
        c.macrocycles.push_back(m);
    }
    return c;
}

QString campaignFilePath(const Stores& stores) {
    const auto name = campaignFileName(stores.settings.AthleteFileName, currentCampaignName(stores));
    if (!name) return {};
    return joinPath(stores.settings.DataFolder, *name);
}

bool loadCampaign(Stores& stores, MessageSink& sink, const QDate& today) {
    if (stores.settings.AthleteFileName.isEmpty()) return false;
    if (stores.CurrentCampaign == 0) stores.CurrentCampaign = 1;
    const QString path = campaignFilePath(stores);
    if (path.isEmpty() || !fileExists(path)) {
        sink.message(MessageIcon::Warning, kWarningTitle,
                     QStringLiteral("No se encuentra el fichero de campaña de la aplicación *.cmp\n"
                                    ". Este fichero debe estar en la carpeta del programa"));
        const MesocycleWeek mw = mesocycleWeekForDate(today);
        stores.campaign.CurrentMesocycle = static_cast<byte_t>(mw.mesocycle);
        stores.campaign.CurrentWeek = static_cast<byte_t>(mw.week);
        return false;
    }
    const bool withNotes = stampHasNotes(stores.settings.CampaignStamp);
    if (!readStoreFile(stores, path, kMaxCampaignFileBytes, sink,
                       [&](const QByteArray& data) { stores.campaign = decodeCampaign(data, withNotes); })) {
        // The campaign stays as the caller left it (cleared), on today's week.
        const MesocycleWeek mw = mesocycleWeekForDate(today);
        stores.campaign.CurrentMesocycle = static_cast<byte_t>(mw.mesocycle);
        stores.campaign.CurrentWeek = static_cast<byte_t>(mw.week);
        return false;
    }
    return true;
}

bool writeCampaignFile(Stores& stores, MessageSink& sink, QString* why) {
    const QString path = campaignFilePath(stores);
    if (path.isEmpty()) {
        if (why) *why = QStringLiteral("El nombre de la campaña no puede formar un nombre de fichero.");
        return false;
    }
    if (stores.settings.CampaignStamp != kFormatVersion) {
        stores.settings.CampaignStamp = kFormatVersion;
        stores.SettingsModified = true;
        saveSettings(stores, sink);
    }
    return saveWholeFile(path, encodeCampaign(stores.campaign), why);
}

bool saveCampaign(Stores& stores, MessageSink& sink) {
    if (!stores.CampaignModified) return true;
    if (isUnreadable(stores, campaignFilePath(stores))) {
        sink.message(MessageIcon::Error, QStringLiteral("Trondavel"), unreadFileSaveText(campaignFilePath(stores)));
        return false;
    }
    if (!writeCampaignFile(stores, sink, nullptr)) {
        sink.message(MessageIcon::Error, QStringLiteral("Trondavel"),
                     saveFailureText(QStringLiteral("fichero de campaña de la aplicación")));
        return false;
    }
    stores.CampaignModified = false;
    return true;
}

// ------------------------------------------------------------ exchange

ExchangeSide exchangeSideOf(const Campaign& c, PlanSide side) {
    ExchangeSide x;
    x.FileSide = static_cast<byte_t>(side);
    x.units = c.units[side];
    x.SlotText = c.SlotText[side];
    x.SessionKm = c.SessionKm[side];
    x.SessionTrimps = c.SessionTrimps[side];
    x.WeekKm = c.WeekKm[side];
    x.WeekTrimps = c.WeekTrimps[side];
    x.WeekNote = c.WeekNote[side];
    x.MesocycleKm = c.MesocycleKm[side];
    x.MesocycleTrimps = c.MesocycleTrimps[side];
    return x;
}

QByteArray encodeExchange(const ExchangeSide& x, PlanSide side) {
    BinaryWriter w;
    w.reserve(32 * 1024);
    w.putByte(x.FileSide);
    forEachList(x.units, [&](const auto& list) {
        w.putInt16(static_cast<int16>(std::min(list.count(), 32767)));
        writeRecords(w, list, side);
    });
    for (int i = 1; i <= kPositions; ++i) w.putCodedString(x.SlotText[static_cast<std::size_t>(i - 1)]);
    for (int i = 1; i <= kSessions; ++i) {
        w.putSingle(x.SessionKm[i]);
        w.putInt16(x.SessionTrimps[i]);
    }
    for (int i = 1; i <= kWeeks; ++i) {
        w.putSingle(x.WeekKm[i]);
        w.putInt16(x.WeekTrimps[i]);
        w.putCodedString(x.WeekNote[i]);
    }
    for (int i = 1; i <= kMesocycles; ++i) {
        w.putSingle(x.MesocycleKm[i]);
        w.putInt16(x.MesocycleTrimps[i]);
    }
    return w.data();
}

namespace {
void decodeExchangeBody(BinaryReader& r, ExchangeSide& x, PlanSide side, bool withNotes,
                        const std::function<void(int)>& progress) {
    forEachList(x.units, [&](auto& list) {
        const int n = r.getCount16();
        readRecords(r, list, n, side, withNotes);
    });
    for (int i = 1; i <= kPositions; ++i) {
        if (progress) progress(i);
        x.SlotText[static_cast<std::size_t>(i - 1)] = r.getCodedString();
    }
    for (int i = 1; i <= kSessions; ++i) {
        x.SessionKm[i] = r.getSingle();
        x.SessionTrimps[i] = r.getInt16();
    }
    for (int i = 1; i <= kWeeks; ++i) {
        x.WeekKm[i] = r.getSingle();
        x.WeekTrimps[i] = r.getInt16();
        x.WeekNote[i] = r.getCodedString();
    }
    for (int i = 1; i <= kMesocycles; ++i) {
        x.MesocycleKm[i] = r.getSingle();
        x.MesocycleTrimps[i] = r.getInt16();
    }
}
}  // namespace

ExchangeSide decodeExchange(const QByteArray& data, PlanSide side, bool withNotes,
                            const std::function<void(int)>& progress) {
    BinaryReader r(data);
    ExchangeSide x;
    x.FileSide = r.getByte();
    decodeExchangeBody(r, x, side, withNotes, progress);
    return x;
}

bool exportSide(Stores& stores, PlanSide side, const QString& path, MessageSink& sink) {
    float& stamp = stores.settings.exchangeStamp(side);
    if (stamp != kFormatVersion) {
        stamp = kFormatVersion;
        stores.SettingsModified = true;
        saveSettings(stores, sink);
    }
    if (!saveWholeFile(path, encodeExchange(exchangeSideOf(stores.campaign, side), side))) {
        sink.message(MessageIcon::Error, QStringLiteral("Trondavel"),
                     saveFailureText(QStringLiteral("fichero de campaña de la aplicación")));
        return false;
    }
    return true;
}

ImportResult importSide(Stores& stores, PlanSide side, const QString& path, int row, MessageSink& sink,
                        const std::function<void(int)>& progress) {
    const ReadResult read = readFile(path, kMaxExchangeFileBytes);
    if (!read.ok()) return ImportResult::CannotOpen;
    BinaryReader r(read.data);
    const byte_t fileSide = r.getByte();
    if (side == PlanSide::Programmed && fileSide == 2) {
        sink.message(MessageIcon::Information, QStringLiteral("Aviso de Trondavel"),
                     QStringLiteral("Ha importado un entrenamiento realizado, cuando debe importar uno programado."));
        return ImportResult::WrongSide;
    }
    if (side == PlanSide::Realized && fileSide == 1) {
        sink.message(MessageIcon::Information, QStringLiteral("Aviso de Trondavel"),
                     QStringLiteral("Ha importado un entrenamiento programado, cuando debe importar uno realizado."));
        return ImportResult::WrongSide;
    }
    ExchangeSide x;
    x.FileSide = fileSide;
    decodeExchangeBody(r, x, side, stampHasNotes(stores.settings.exchangeStamp(side)), progress);
    Campaign& c = stores.campaign;
    c.units[side] = std::move(x.units);
    c.SlotText[side] = std::move(x.SlotText);
    c.SessionKm[side] = x.SessionKm;
    c.SessionTrimps[side] = x.SessionTrimps;
    c.WeekKm[side] = x.WeekKm;
    c.WeekTrimps[side] = x.WeekTrimps;
    c.WeekNote[side] = x.WeekNote;
    c.MesocycleKm[side] = x.MesocycleKm;
    c.MesocycleTrimps[side] = x.MesocycleTrimps;
    const int m = std::clamp<int>(c.CurrentMesocycle, 1, kMesocycles);
    const int w = std::clamp<int>(c.CurrentWeek, 1, kWeeksPerMesocycle);
    const int rr = std::clamp(row, 1, 14);
    RecomputeSessionKm(stores, side, m, w, rr);
    RecomputeSessionTrimps(stores, side, m, w, rr);
    stores.CampaignModified = true;
    return ImportResult::Imported;
}

// ------------------------------------------------------------ tips

QByteArray encodeTips(const Tips& t) {
    BinaryWriter w;
    w.putInt16(static_cast<int16>(t.mainWindow.size()));
    w.putInt16(static_cast<int16>(t.weekEditor.size()));
    w.putInt16(static_cast<int16>(t.testWindow.size()));
    for (const QStringList* l : {&t.mainWindow, &t.weekEditor, &t.testWindow})
        for (const QString& s : *l) w.putCodedString(s);
    return w.data();
}

Tips decodeTips(const QByteArray& data) {
    BinaryReader r(data);
    Tips t;
    const int a = r.getCount16();
    const int b = r.getCount16();
    const int c = r.getCount16();
    for (auto [list, n] : {std::pair{&t.mainWindow, a}, std::pair{&t.weekEditor, b}, std::pair{&t.testWindow, c}})
        for (int i = 0; i < n && !r.atEnd(); ++i) list->append(r.getCodedString());
    return t;
}

Tips loadTips(const QString& programFolder, MessageSink& sink) {
    const QString path = joinPath(programFolder, QStringLiteral("Sugerencias.dat"));
    if (!fileExists(path)) {
        sink.message(MessageIcon::Warning, QStringLiteral("¡Aviso de este programa!"),
                     QStringLiteral("El fichero (Sugerencias.dat) no existe, vuelva a ponerlo en la carpeta\n"
                                    "de su programa o pídelo al distribuidor de su producto"));
        return {};
    }
    const ReadResult read = readFile(path, kMaxTipsFileBytes);
    if (!read.ok()) {
        sink.message(MessageIcon::Warning, QStringLiteral("¡Aviso de este programa!"), QStringLiteral("No se ha podido leer el fichero (Sugerencias.dat):\n") + readFailureReason(read));
        return {};
    }
    return decodeTips(read.data);
}

}  // namespace trondavel
