#pragma once
// The values of a running program that live beside the three stores.
#include <QString>

#include "model/model.h"

namespace trondavel {

struct ShellState {
    Stores stores;
    // Set when the open campaign must be read from its file on the next tick.
    bool PendingCampaignLoad = false;
    // The campaign in memory is the open campaign: read from its file (or found
    // missing) by the main window's tick, or the new one of a first start. Before
    // that, windows that show or change the campaign stay closed (campaignReady).
    bool CampaignLoaded = true;
    // Set by an exchange import into the open campaign; the exit asks before saving.
    bool ImportPending = false;
    // Campaign name used when a campaign has to be created without asking.
    QString DefaultCampaignName;
};

}  // namespace trondavel
