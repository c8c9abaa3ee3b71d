#pragma once
// Rules of the main window that need no widget: caption, campaign selector order,
// the two mesocycle charts, and sizes given in twips.
#include <QString>
#include <QStringList>
#include <array>

#include "model/model.h"
#include "shell/shell_state.h"

namespace trondavel {

// Whether the window or command behind a menu entry (named by the objectName of
// the entry, as registered in the window registry) shows or changes the open
// campaign. Such entries stay disabled until the campaign has been loaded, so that
// nothing is shown or written into a campaign that the load then replaces. Only
// entries about the athlete, the settings, help and the files themselves are free;
// every other entry, also one that is not known here, waits for the campaign.
bool entryNeedsLoadedCampaign(const QString& entryName);
// The open campaign has been loaded and no other one is waiting to be.
bool campaignReady(const ShellState& state);
// Whether an entry for which a window registered may be used now.
bool entryUsable(const QString& entryName, const ShellState& state);

// "    Fichero:  <base>      Nombre:   <first name> <surnames>".
QString mainWindowCaption(const Stores& stores);

// Campaign names, newest (highest index) first.
QStringList campaignSelectorItems(const Athlete& athlete);
// Campaign number (1-based) of a selector item (0-based, newest first); 0 when out of range.
int campaignForSelectorItem(int campaignCount, int item);
// Selector item that shows the campaign; -1 when none.
int selectorItemForCampaign(int campaignCount, int campaign);

// Upper bound of the value axis of the work chart (km) and the load chart (TRIMPS)
// for the largest plotted value.
double workChartBound(double largest);
double loadChartBound(double largest);
constexpr int kChartMajorDivisions = 5;

// The 13 Programmed and Realized values of one chart, with its axis bound.
struct MesocycleChartData {
    std::array<double, kMesocycles> programmed{};
    std::array<double, kMesocycles> realized{};
    double bound = 0;
};
MesocycleChartData workChartData(const Campaign& campaign);
MesocycleChartData loadChartData(const Campaign& campaign);

// Sizes in twips (1/1440 inch) become pixels at the screen's logical resolution:
// 15 twips per pixel at 96 dots per inch.
int twipsToPixels(double twips, double logicalDpi = 96.0);
double pixelsToTwips(int pixels, double logicalDpi = 96.0);

struct WindowPlacement {
    int left = 0;
    int top = 0;
};
// Screen of at most 12000 twips wide: top edge, centred horizontally; otherwise
// centred both ways. All values in the same unit (pixels).
WindowPlacement mainWindowPlacement(int screenLeft, int screenTop, int screenWidth, int screenHeight,
                                    int windowWidth, int windowHeight, double logicalDpi = 96.0);

}  // namespace trondavel
