#pragma once
// The files that go with a campaign file when it is worked on outside the program:
// the settings file "Datos.dat" of its folder (whose campaign stamp says how the
// campaign file is read, and whose names and paces the editors use) and the
// athlete file it belongs to (the program names a campaign file after its
// athlete file: "Atleta.Prg" and campaign 2015 give "Atleta 2015.Cmp").
#include <QString>
#include <optional>
#include <variant>

#include "model/model.h"

namespace trondavel {

struct CampaignFiles {
    QString campaignPath;
    QString settingsPath;
    QString athletePath;   // empty when no athlete file goes with the campaign
    QString key;           // the campaign file's name without ".Cmp"
    QString campaignName;  // the campaign's name in the athlete's list (or the key's last word)
    // Settings, athlete and campaign as read (the settings' own paths untouched);
    // CurrentCampaign set when an athlete was found.
    Stores stores;
};

struct CampaignFileOptions {
    std::optional<QString> athletePath;   // instead of the one found in the campaign's folder
    std::optional<QString> settingsPath;  // instead of the folder's "Datos.dat"
    bool athleteRequired = true;
};

// Reads the three files; the reason (Spanish) when one is missing or does not fit.
std::variant<CampaignFiles, QString> readCampaignFiles(const QString& campaignPath, const CampaignFileOptions& options);

// Writes what an import changed: the settings first when their campaign stamp must
// rise to the current format, then the campaign and the athlete, each through a
// temporary file. The path that could not be written, empty on success.
QString writeCampaignFiles(CampaignFiles& files);

}  // namespace trondavel
