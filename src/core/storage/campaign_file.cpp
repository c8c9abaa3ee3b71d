/*
 * Reads and writes the campaign file, the per-side exchange files and the tips file, all through
 * the layout codec over BinaryReader and BinaryWriter. Loading goes from the settings to a path,
 * then to a decode done while the file is read, and only on success into stores.campaign. Saving
 * runs only when CampaignModified is set; it brings the format stamp in the settings up to date
 * before writing the whole file. An import replaces one plan side of the campaign and recomputes
 * that side's session totals for the current week. Problems are reported through the MessageSink,
 * with a false or an ImportResult for the caller.
 */
#include <optional>

#include "metrics/totals.h"
#include "model/plan_index.h"
#include "storage/binary.h"
#include "storage/file_io.h"
#include "storage/files.h"
#include "storage/layout_codec.h"
#include "storage/unit_codec.h"

namespace trondavel {

using namespace codec;

QByteArray encodeCampaign(const Campaign& c) { return layout::encode(c); }

// The whole buffer is wrapped in a reader and decoded by the same overload that the streamed load
// uses.
Campaign decodeCampaign(const QByteArray& data, bool withNotes) {
    BinaryReader r(data);
    return decodeCampaign(r, withNotes);
}

Campaign decodeCampaign(BinaryReader& r, bool withNotes) {
    Campaign c;
    layout::decodeFrom(r, c, PlanSide::Programmed, withNotes);
    // A damaged or empty file must not leave a week outside the campaign grid.
    c.CurrentMesocycle = static_cast<byte_t>(std::clamp<int>(c.CurrentMesocycle, 1, kMesocycles));
    // For example, a stored week of 0 becomes 1, and one above kWeeksPerMesocycle becomes
    // kWeeksPerMesocycle.
    c.CurrentWeek = static_cast<byte_t>(std::clamp<int>(c.CurrentWeek, 1, kWeeksPerMesocycle));
    return c;
}

QString campaignFilePath(const Stores& stores) {
    const auto name = campaignFileName(stores.settings.AthleteFileName, currentCampaignName(stores));
    // An empty path means the campaign name cannot form a file name; the callers treat it as no
    // file.
    if (!name) return {};
    return joinPath(stores.settings.DataFolder, *name);
}

bool loadCampaign(Stores& stores, MessageSink& sink, const QDate& today) {
    // Without an athlete file, nothing is loaded and no message is shown.
    if (stores.settings.AthleteFileName.isEmpty()) return false;
    // A campaign number of 0 is taken as the first campaign.
    if (stores.CurrentCampaign == 0) stores.CurrentCampaign = 1;
    const QString path = campaignFilePath(stores);
    if (path.isEmpty() || !fileExists(path)) {
        sink.message(MessageIcon::Warning, kWarningTitle,
                     QStringLiteral("No se encuentra el fichero de campaña de la aplicación *.cmp\n"
                                    ". Este fichero debe estar en la carpeta del programa"));
        // Only the current week moves, to the one that holds today; the campaign's contents are
        // left as they were.
        const MesocycleWeek mw = mesocycleWeekForDate(today);
        stores.campaign.CurrentMesocycle = static_cast<byte_t>(mw.mesocycle);
        stores.campaign.CurrentWeek = static_cast<byte_t>(mw.week);
        return false;
    }
    // Whether the file holds notes is decided by the stamp the settings recorded at the last
    // write.
    const bool withNotes = stampHasNotes(stores.settings.CampaignStamp);
    // Decoded while it is read: a full campaign's bytes and the campaign made of them
    // are never both in memory.
    std::optional<Campaign> read;
    if (!readStoreFileThrough(stores, path, kMaxCampaignFileBytes, sink,
                              [&](BinaryReader& in) { read.emplace(decodeCampaign(in, withNotes)); })) {
        // The campaign stays as the caller left it (cleared), on today's week.
        const MesocycleWeek mw = mesocycleWeekForDate(today);
        stores.campaign.CurrentMesocycle = static_cast<byte_t>(mw.mesocycle);
        stores.campaign.CurrentWeek = static_cast<byte_t>(mw.week);
        return false;
    }
    // The campaign is replaced only after a successful read, so a failed read never leaves it
    // partly overwritten.
    stores.campaign = std::move(*read);
    return true;
}

bool writeCampaignFile(Stores& stores, MessageSink& sink, QString* why) {
    const QString path = campaignFilePath(stores);
    if (path.isEmpty()) {
        if (why) *why = QStringLiteral("El nombre de la campaña no puede formar un nombre de fichero.");
        return false;
    }
    // The file is always written in the current format, so the stamp is updated and the settings
    // saved before the write. The next load then decodes with the matching notes flag.
    if (stores.settings.CampaignStamp != kFormatVersion) {
        stores.settings.CampaignStamp = kFormatVersion;
        stores.SettingsModified = true;
        saveSettings(stores, sink);
    }
    return saveWholeFile(path, encodeCampaign(stores.campaign), why);
}

bool saveCampaign(Stores& stores, MessageSink& sink) {
    // With nothing changed, the save counts as done.
    if (!stores.CampaignModified) return true;
    // A path that isUnreadable reports is not written over. The save is refused and
    // CampaignModified stays set.
    if (isUnreadable(stores, campaignFilePath(stores))) {
        sink.message(MessageIcon::Error, QStringLiteral("Trondavel"), unreadFileSaveText(campaignFilePath(stores)));
        return false;
    }
    // The reason is not asked for here; the sink gets a general save-failure text instead.
    if (!writeCampaignFile(stores, sink, nullptr)) {
        sink.message(MessageIcon::Error, QStringLiteral("Trondavel"),
                     saveFailureText(QStringLiteral("fichero de campaña de la aplicación")));
        return false;
    }
    // The flag is cleared only after a successful write, so a failed save is tried again next
    // time.
    stores.CampaignModified = false;
    return true;
}

// ------------------------------------------------------------ exchange

ExchangeSide exchangeSideOf(const Campaign& c, PlanSide side) {
    ExchangeSide x;
    // The side is stored as a byte, which importSide reads back as the file's first byte.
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

QByteArray encodeExchange(const ExchangeSide& x, PlanSide side) { return layout::encode(x, side); }

ExchangeSide decodeExchange(const QByteArray& data, PlanSide side, bool withNotes,
                            const std::function<void(int)>& progress) {
    BinaryReader r(data);
    ExchangeSide x;
    layout::decodeFrom(r, x, side, withNotes, progress);
    return x;
}

bool exportSide(Stores& stores, PlanSide side, const QString& path, MessageSink& sink) {
    // Each side has its own exchange stamp, kept current in the same way as CampaignStamp.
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
    // A file that cannot be read gives CannotOpen with no message, leaving the reporting to the
    // caller.
    if (!read.ok()) return ImportResult::CannotOpen;
    // An empty file gives side 0, which passes both checks below; 1 marks a programmed file and 2
    // a realized one.
    const byte_t fileSide = read.data.isEmpty() ? 0 : static_cast<byte_t>(read.data.front());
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
    ExchangeSide x = decodeExchange(read.data, side, stampHasNotes(stores.settings.exchangeStamp(side)), progress);
    Campaign& c = stores.campaign;
    // The whole side is replaced by the file's data; the other side is not touched.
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
    // The row is kept within 1..14: for example, row 0 becomes 1 and row 20 becomes 14. The week
    // is clamped as in decodeCampaign.
    const int rr = std::clamp(row, 1, 14);
    // Session kilometres and trimps are recomputed after the side is replaced, for the clamped
    // mesocycle, week and row.
    RecomputeSessionKm(stores, side, m, w, rr);
    RecomputeSessionTrimps(stores, side, m, w, rr);
    // The import is only marked as a change; nothing is saved here.
    stores.CampaignModified = true;
    return ImportResult::Imported;
}

// ------------------------------------------------------------ tips

QByteArray encodeTips(const Tips& t) { return layout::encode(t); }

Tips decodeTips(const QByteArray& data) {
    BinaryReader r(data);
    Tips t;
    layout::decodeFrom(r, t);
    return t;
}

Tips loadTips(const QString& programFolder, MessageSink& sink) {
    const QString path = joinPath(programFolder, QStringLiteral("Sugerencias.dat"));
    // A missing or unreadable tips file gives an empty Tips after a warning. tipsOf then returns
    // empty lists, and TipsBrowser leaves its text empty.
    if (!fileExists(path)) {
        sink.message(MessageIcon::Warning, QStringLiteral("¡Aviso de este programa!"),
                     QStringLiteral("El fichero (Sugerencias.dat) no existe, vuelva a ponerlo en la carpeta\n"
                                    "de su programa o pídelo al distribuidor de su producto"));
        return {};
    }
    // The read is capped at kMaxTipsFileBytes, and the failure reason is added to the warning.
    const ReadResult read = readFile(path, kMaxTipsFileBytes);
    if (!read.ok()) {
        sink.message(MessageIcon::Warning, QStringLiteral("¡Aviso de este programa!"), QStringLiteral("No se ha podido leer el fichero (Sugerencias.dat):\n") + readFailureReason(read));
        return {};
    }
    return decodeTips(read.data);
}

}  // namespace trondavel
