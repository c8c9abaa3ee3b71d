/*
 * Reads a campaign file together with a settings file and the athlete file whose name, a space and
 * one of its campaign names give the campaign file's name, and writes them back after an import.
 * readCampaignFiles fills a single Stores in a fixed order. The settings come first, because their
 * campaign stamp decides how the campaign file is decoded; then the athlete and the current
 * campaign index; then the campaign itself. writeCampaignFiles sets the stamps to the current
 * format and saves the settings before the campaign and athlete. The reader reports failure as a
 * Spanish reason, the writer as the path it could not save.
 */
#include "exchange/campaign_files.h"

#include <QDir>
#include <QFileInfo>

#include "storage/file_io.h"
#include "storage/files.h"
#include "storage/unit_codec.h"

namespace trondavel {

namespace {

// Puts a path between guillemets for the Spanish error messages.
QString quoted(const QString& path) { return QStringLiteral("«") + path + QStringLiteral("»"); }

// Index (1-based) of the campaign in the athlete's list, 0 when it is not there.
int campaignIndex(const Athlete& athlete, const QString& name) {
    for (std::size_t i = 0; i < athlete.campaigns.size(); ++i)
        if (athlete.campaigns[i].Name == name) return static_cast<int>(i) + 1;
    return 0;
}

// One athlete file tried against a campaign key: its path, the decoded athlete, the part of the
// key after the athlete's base name and a space, and that name's 1-based place in the athlete's
// campaign list (0 when it is not listed).
struct AthleteMatch {
    QString path;
    Athlete athlete;
    QString campaignName;
    int index = 0;
};

// The athlete file whose name, a space and one of its campaigns make the key.
std::optional<AthleteMatch> matchAthlete(const QString& path, const QString& key) {
    const QString base = athleteBaseName(QFileInfo(path).fileName());
    // An empty base name, or a key that does not start with the base name and a space, rules the
    // file out before it is read.
    if (base.isEmpty() || !key.startsWith(base + QLatin1Char(' '))) return std::nullopt;
    const auto data = readWholeFile(path);
    if (!data) return std::nullopt;
    // For example, base "Atleta" and key "Atleta 2015" give campaign name "2015". A match whose
    // campaign is not listed is still returned with index 0, so the caller can tell "wrong
    // athlete" from "campaign not listed".
    AthleteMatch m{path, decodeAthlete(*data), key.mid(base.size() + 1), 0};
    m.index = campaignIndex(m.athlete, m.campaignName);
    return m;
}

}  // namespace

std::variant<CampaignFiles, QString> readCampaignFiles(const QString& campaignPath, const CampaignFileOptions& options) {
    CampaignFiles f;
    f.campaignPath = campaignPath;
    const QFileInfo info(campaignPath);
    if (!info.isFile()) return QStringLiteral("no se encuentra el fichero de campaña ") + quoted(campaignPath);
    // Strips ".cmp" in any letter case, so "Atleta 2015.Cmp" gives the key "Atleta 2015"; other
    // suffixes fall back to completeBaseName, which drops only the last one.
    f.key = info.fileName().endsWith(QLatin1String(".cmp"), Qt::CaseInsensitive) ? info.fileName().chopped(4)
                                                                                 : info.completeBaseName();
    const QString folder = info.absolutePath();

    f.settingsPath = options.settingsPath.value_or(QDir(folder).filePath(QStringLiteral("Datos.dat")));
    const auto settingsData = readWholeFile(f.settingsPath);
    // Both tests must pass: the path must be a file and its bytes must have been read.
    if (!QFileInfo(f.settingsPath).isFile() || !settingsData)
        return QStringLiteral("no se encuentra el fichero de datos ") + quoted(f.settingsPath) +
               QStringLiteral(" (indíquelo con --settings)");
    Stores& s = f.stores;
    s.settings = decodeSettings(*settingsData);
    // The program folder is the settings file's own folder with a trailing slash, which differs
    // from the campaign's folder when a settings path is given.
    s.ProgramFolder = QFileInfo(f.settingsPath).absolutePath() + QLatin1Char('/');

    std::optional<AthleteMatch> match;
    if (options.athletePath) {
        if (!QFileInfo(*options.athletePath).isFile())
            return QStringLiteral("no se encuentra el fichero de atleta ") + quoted(*options.athletePath);
        // An explicit athlete file only has to fit the key here; a campaign missing from its list
        // is reported further down with its own message.
        match = matchAthlete(*options.athletePath, f.key);
        if (!match)
            return QStringLiteral("el fichero de campaña ") + quoted(info.fileName()) +
                   QStringLiteral(" no es del fichero de atleta ") + quoted(QFileInfo(*options.athletePath).fileName());
    } else {
        // The longest athlete name that, with one of its campaigns, gives the file's name.
        const QStringList athletes = QDir(folder).entryList({QStringLiteral("*.prg")}, QDir::Files);  // any case
        for (const QString& name : athletes) {
            auto m = matchAthlete(QDir(folder).filePath(name), f.key);
            // Only files that list the campaign count, and the shortest campaign name wins, which
            // means the longest athlete name. For example, with key "Ana Ruiz 2015", "Ana
            // Ruiz.prg" (campaign "2015") beats "Ana.prg" (campaign "Ruiz 2015") when both list
            // their campaign.
            if (m && m->index > 0 && (!match || m->campaignName.size() < match->campaignName.size())) match = std::move(m);
        }
        // When athleteRequired is false and nothing matched, the campaign is read with no athlete.
        if (!match && options.athleteRequired)
            return QStringLiteral("no se encuentra el fichero de atleta de la campaña ") + quoted(info.fileName()) +
                   QStringLiteral(" en su carpeta (indíquelo con --athlete)");
    }
    if (match) {
        // Only an explicit athlete path can get here with index 0, since the folder search keeps
        // index > 0.
        if (match->index == 0)
            return QStringLiteral("la campaña ") + quoted(match->campaignName) +
                   QStringLiteral(" no figura en el fichero de atleta ") + quoted(QFileInfo(match->path).fileName());
        f.athletePath = match->path;
        f.campaignName = match->campaignName;
        s.athlete = std::move(match->athlete);
        // CurrentCampaign holds the 1-based index found in the athlete's list.
        s.CurrentCampaign = match->index;
    } else {
        // With no athlete, the name is the key's last space-separated word: "Atleta 2015" gives
        // "2015", and a key with no space gives the whole key.
        f.campaignName = f.key.section(QLatin1Char(' '), -1);
    }

    const auto campaignData = readWholeFile(campaignPath);
    if (!campaignData) return QStringLiteral("no se puede leer el fichero de campaña ") + quoted(campaignPath);
    // Decoded last because whether notes are read depends on the campaign stamp of the settings
    // decoded above.
    s.campaign = decodeCampaign(*campaignData, codec::stampHasNotes(s.settings.CampaignStamp));
    return f;
}

QString writeCampaignFiles(CampaignFiles& f) {
    Stores& s = f.stores;
    const bool athlete = !f.athletePath.isEmpty();
    if (s.settings.CampaignStamp != kFormatVersion || (athlete && s.settings.AthleteStamp != kFormatVersion)) {
        // The stamps say which format wrote the files: from now on the campaign
        // files of this folder are read with every note.
        s.settings.CampaignStamp = kFormatVersion;
        if (athlete) s.settings.AthleteStamp = kFormatVersion;
        s.settings.SettingsStamp = kFormatVersion;
        // When the settings cannot be saved, nothing else is written and the settings path is
        // returned.
        if (!saveWholeFile(f.settingsPath, encodeSettings(s.settings))) return f.settingsPath;
    }
    if (!saveWholeFile(f.campaignPath, encodeCampaign(s.campaign))) return f.campaignPath;
    // Each modified flag is cleared only after its own file is saved. A failed athlete write
    // therefore leaves the campaign saved and CampaignModified false, while AthleteModified stays
    // set.
    s.CampaignModified = false;
    if (athlete) {
        if (!saveWholeFile(f.athletePath, encodeAthlete(s.athlete))) return f.athletePath;
        s.AthleteModified = false;
    }
    return QString();
}

}  // namespace trondavel
