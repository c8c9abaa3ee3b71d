/*
 * Default name lists and small helpers around the open campaign. Each name list is built once on
 * the first call, and the same reference is returned afterwards. CurrentCampaign is a 1-based
 * index into athlete.campaigns. The name and summary lookups check it against the list and give an
 * empty name or null for 0 or for an index past the end.
 */
#include "model/model.h"

namespace trondavel {

const QStringList& defaultTrainingTypeNames() {
    static const QStringList names{QStringLiteral("CONTINUA"),  QStringLiteral("INTERVALOS"),
                                   QStringLiteral("FARTLEK"),   QStringLiteral("PROGRESIVOS"),
                                   QStringLiteral("MODULARES"), QStringLiteral("CUESTAS"),
                                   QStringLiteral("EJERCICIOS")};
    return names;
}

const QStringList& defaultLevelNames() {
    static const QStringList names{QStringLiteral("Aeróbico 1"), QStringLiteral("Aeróbico 2"),
                                   QStringLiteral("Aeróbico 3"), QStringLiteral("Mixto"),
                                   QStringLiteral("Láctico 1"),  QStringLiteral("Láctico 2"),
                                   QStringLiteral("Aláctico")};
    return names;
}

void clearCampaign(Campaign& campaign, Athlete& athlete) {
    // Only the current mesocycle and week survive the reset.
    const byte_t mesocycle = campaign.CurrentMesocycle;
    const byte_t week = campaign.CurrentWeek;
    campaign = Campaign{};
    campaign.CurrentMesocycle = mesocycle;
    campaign.CurrentWeek = week;
    athlete.ProtectProgrammed = 0;
    athlete.ProtectRealized = 0;
}

void ensureCampaign(Stores& stores, int currentYear) {
    if (!stores.athlete.campaigns.empty()) return;
    CampaignSummary entry;
    // The year is padded to four digits: 2025 gives "2025" and 987 gives "0987".
    entry.Name = QStringLiteral("%1").arg(currentYear, 4, 10, QLatin1Char('0'));
    stores.athlete.campaigns.push_back(entry);
    // The index is set only when the list was empty; a non-empty list returns earlier and leaves
    // CurrentCampaign unchanged.
    stores.CurrentCampaign = 1;
}

QString currentCampaignName(const Stores& stores) {
    const int i = stores.CurrentCampaign;
    if (i < 1 || i > static_cast<int>(stores.athlete.campaigns.size())) return {};
    return stores.athlete.campaigns[static_cast<std::size_t>(i - 1)].Name;
}

CampaignSummary* currentCampaignSummary(Stores& stores) {
    const int i = stores.CurrentCampaign;
    if (i < 1 || i > static_cast<int>(stores.athlete.campaigns.size())) return nullptr;
    return &stores.athlete.campaigns[static_cast<std::size_t>(i - 1)];
}

}  // namespace trondavel
