/*
 * Turns shell state and model data into the main window's decisions and values without touching a
 * widget. Menu entries are gated by matching their names against a fixed free list and numbered
 * help topics, then checking whether the campaign has loaded. The campaign selector lists
 * campaigns newest first, and two index conversions map between selector rows and 1-based campaign
 * numbers. Chart data copies the per-mesocycle programmed and realized values and picks an axis
 * bound from a step table, while twip conversions feed the centring of the main window on its
 * screen.
 */
#include "shell/main_window_rules.h"

#include <algorithm>
#include <cmath>

#include "storage/file_io.h"

namespace trondavel {

bool entryNeedsLoadedCampaign(const QString& entryName) {
    // The objectNames of the menu entries (and other openers) whose windows and
    // commands only touch the athlete, the settings, the help and the files.
    static const QStringList free = {
        QStringLiteral("MenúArchivoNuevo"),     QStringLiteral("MenúArchivoAbrir"),
        QStringLiteral("MenúArchivoGuardar"),   QStringLiteral("MenúNuevaCampaña"),
        QStringLiteral("MenúCopiaSeguridad"),   QStringLiteral("MenúSalirSinGuardar"),
        QStringLiteral("MenúSalirGuardar"),     QStringLiteral("MenúConfiguración"),
        QStringLiteral("MenúCircuitos"),        QStringLiteral("MenúRecorridos"),
        QStringLiteral("MenúInsertarImagen"),   QStringLiteral("MenúQuitarImagen"),
        QStringLiteral("MenúRutaFicheros"),     QStringLiteral("MenúDatosAtleta"),
        QStringLiteral("MenúMisMarcas"),        QStringLiteral("MenúSugerencias"),
        QStringLiteral("MenúContenido"),        QStringLiteral("MenúAyudaLínea"),
        QStringLiteral("MenúAsistente"),        QStringLiteral("MenúAcercaDe"),
        QStringLiteral("MenúWebPrograma"),      QStringLiteral("MenúComprobarActualizaciones"),
        QStringLiteral("MenúActualizarAhora"),  QStringLiteral("MenúCálculoRitmos"),
        QStringLiteral("SugerenciasEntrenamientos"), QStringLiteral("SugerenciasTest"),
        QStringLiteral("VerRecorridos"),        QStringLiteral("VerCircuitos"),
    };
    // Exact, case-sensitive match; a name not in the list falls through to the help-topic test and
    // otherwise ends at true.
    if (free.contains(entryName)) return false;
    // The help pages of every topic ("AyudaTema<n>").
    static const QString helpTopic = QStringLiteral("AyudaTema");
    // The size test rejects the bare prefix, and the rest must parse as an integer, so
    // "AyudaTema12" is free while "AyudaTemaX" still waits for the campaign.
    if (entryName.startsWith(helpTopic) && entryName.size() > helpTopic.size()) {
        bool number = false;
        entryName.mid(helpTopic.size()).toInt(&number);
        if (number) return false;
    }
    return true;
}

// A pending load makes this false even when a campaign is already loaded, since that campaign is
// about to be replaced.
bool campaignReady(const ShellState& state) { return state.CampaignLoaded && !state.PendingCampaignLoad; }

bool entryUsable(const QString& entryName, const ShellState& state) {
    return campaignReady(state) || !entryNeedsLoadedCampaign(entryName);
}

QString mainWindowCaption(const Stores& stores) {
    return QStringLiteral("    Fichero:  ") + athleteBaseName(stores.settings.AthleteFileName) +
           QStringLiteral("      Nombre:   ") + stores.athlete.FirstName + QLatin1Char(' ') + stores.athlete.Surnames;
}

QStringList campaignSelectorItems(const Athlete& athlete) {
    QStringList items;
    // Walking the campaigns backwards puts the last one in the list at row 0.
    for (auto it = athlete.campaigns.rbegin(); it != athlete.campaigns.rend(); ++it) items << it->Name;
    return items;
}

int campaignForSelectorItem(int campaignCount, int item) {
    // Row 0 of N campaigns is campaign N; with 5 campaigns row 1 gives campaign 4. Out-of-range
    // rows, and every row when the count is 0, give 0.
    if (item < 0 || item >= campaignCount) return 0;
    return campaignCount - item;
}

int selectorItemForCampaign(int campaignCount, int campaign) {
    // Inverse of campaignForSelectorItem: with 5 campaigns, campaign 4 is row 1 and campaign 5 is
    // row 0.
    if (campaign < 1 || campaign > campaignCount) return -1;
    return campaignCount - campaign;
}

namespace {
// Returns the first step strictly greater than largest, so a value equal to a step moves on to the
// next one; anything at or above the final step gets last.
double firstStepAbove(double largest, std::initializer_list<double> steps, double last) {
    for (double s : steps)
        if (largest < s) return s;
    return last;
}
}  // namespace

double workChartBound(double largest) {
    // E.g. 100 km gives 200, 999 gives 1000, and 1000 or more gives 1500; zero or negative values
    // give 50.
    return firstStepAbove(largest, {50, 100, 200, 300, 400, 500, 600, 800, 1000}, 1500);
}

double loadChartBound(double largest) {
    return firstStepAbove(largest, {200, 500, 1000, 2000, 3000, 4000, 5000, 6000, 8000, 10000}, 15000);
}

namespace {
template <class Table>
MesocycleChartData chartData(const PerSide<Table>& values, double (*bound)(double)) {
    MesocycleChartData d;
    double largest = 0;
    // The campaign tables are indexed from 1 and the chart arrays from 0. Because largest starts
    // at 0, all-negative data still gets the smallest step as its bound.
    for (int m = 1; m <= kMesocycles; ++m) {
        d.programmed[m - 1] = values.programmed[m];
        d.realized[m - 1] = values.realized[m];
        largest = std::max({largest, d.programmed[m - 1], d.realized[m - 1]});
    }
    d.bound = bound(largest);
    return d;
}
}  // namespace

MesocycleChartData workChartData(const Campaign& campaign) { return chartData(campaign.MesocycleKm, workChartBound); }

MesocycleChartData loadChartData(const Campaign& campaign) {
    return chartData(campaign.MesocycleTrimps, loadChartBound);
}

int twipsToPixels(double twips, double logicalDpi) {
    // Rounds to the nearest pixel: 1500 twips at 96 dpi is exactly 100 pixels.
    return static_cast<int>(std::lround(twips * logicalDpi / 1440.0));
}

double pixelsToTwips(int pixels, double logicalDpi) { return pixels * 1440.0 / logicalDpi; }

WindowPlacement mainWindowPlacement(int screenLeft, int screenTop, int screenWidth, int screenHeight,
                                    int windowWidth, int windowHeight, double logicalDpi) {
    WindowPlacement p;
    p.left = screenLeft + (screenWidth - windowWidth) / 2;
    // 12000 twips is 800 pixels at 96 dpi, so screens that narrow put the window at their top edge
    // instead of centring it vertically.
    if (pixelsToTwips(screenWidth, logicalDpi) <= 12000.0)
        p.top = screenTop;
    else
        p.top = screenTop + (screenHeight - windowHeight) / 2;
    // A window larger than the screen gets a negative offset from the centring; clamping keeps its
    // top-left corner on the screen.
    p.left = std::max(p.left, screenLeft);
    p.top = std::max(p.top, screenTop);
    return p;
}

}  // namespace trondavel
