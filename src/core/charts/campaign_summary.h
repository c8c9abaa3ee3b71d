#pragma once
// The campaign summary: time or distance per level and mesocycle, TRIMPS per week
// and mesocycle, a chart by mesocycle, and one line per campaign of the athlete.
// Showing the whole campaign's time stores it in the athlete's campaign entry.
#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "charts/chart_data.h"
#include "charts/level_minutes.h"
#include "model/model.h"

namespace trondavel {

// ---------------------------------------------------------------- grid layout

constexpr int kSummaryColumns = 16;   // letters, category, 13 mesocycles, total
constexpr int kSummaryTotalColumn = 15;
constexpr int kWorkRows = 9;          // header, 7 levels, total
constexpr int kTrimpsRows = 6;        // header, 4 weeks, total
constexpr unsigned kSummaryTotalColour = 0xFFC080;
constexpr unsigned kSummaryValueColour = 0xFFFF80;

const QString& workGridFormat();    // "|CATEG.|>MES.1 ... |TOTAL;|T|R|A|B|A|J|O"
const QString& trimpsGridFormat();  // "|SEMANA|>MES.1 ... |TOTAL;|T|R|I|M|P|S"
const QString& campaignLinesFormat();  // "^CAMPAÑA|>KILÓM.|>TIEMPO|>IMPULSO"
// Column widths in twips of both tables and of the campaign lines.
int summaryColumnTwips(int column);
constexpr std::array<int, 4> kCampaignLineTwips{1060, 840, 860, 945};
constexpr int kCampaignLinesHeaderTwips = 300;

// "AER.1" .. "ALÁC.", "TOTAL" (rows 1..8 of the work table); "SEM.1" .. "SEM.4", "TOTAL".
const QStringList& workCategories();
const QStringList& trimpsCategories();
unsigned workCategoryColour(int level);

// ---------------------------------------------------------------- tables

struct SummaryCell {
    QString text;
    std::optional<unsigned> colour;  // nullopt: the grid's white
    bool operator==(const SummaryCell&) const = default;
};

// Rows 1..rows and columns 2..15 of a table (the category column and the header
// are fixed texts).
struct SummaryTable {
    int rows = 0;
    std::vector<SummaryCell> cells;  // row-major, 14 per row
    const SummaryCell& at(int row, int column) const {
        return cells.at(static_cast<std::size_t>((row - 1) * 14 + (column - 2)));
    }
    SummaryCell& at(int row, int column) { return cells.at(static_cast<std::size_t>((row - 1) * 14 + (column - 2))); }
};

struct WorkTable {
    SummaryTable table;
    long long totalMinutes = 0;  // the grand total of the time table, rounded
};
// Minutes per level of mesocycles first..last; the others stay empty.
WorkTable timeTable(const Campaign& campaign, PlanSide side, int first, int last);
// Km per level of mesocycles first..last; the bottom-right cell is the campaign's
// km of the side (`campaignKm`) when the whole campaign is shown.
WorkTable distanceTable(const Campaign& campaign, PlanSide side, int first, int last, float campaignKm,
                        QChar decimalPoint = QLatin1Char('.'));
// TRIMPS per week of the mesocycle and per mesocycle, with the campaign's TRIMPS
// (`campaignTrimps`, the stored figure); totals stopped at 32767 show the real sums.
SummaryTable trimpsTable(const Campaign& campaign, PlanSide side, int campaignTrimps);

// One line per campaign of the athlete: " name", km, minutes, TRIMPS of the side.
std::vector<std::array<QString, 4>> campaignLines(const Athlete& athlete, PlanSide side);

// Programmed and realized TRIMPS or km per mesocycle.
ChartData mesocycleSummaryChart(const Campaign& campaign, bool trimps);
// "TRIMPS REALIZADO" or "KILÓMETROS REALIZADOS".
QString summaryLegendText(bool trimps);

// Stores the whole campaign's time of the side in the open campaign's entry; the
// athlete is marked changed when the figure changes. False when nothing changed.
bool storeCampaignTime(Stores& stores, PlanSide side, long long minutes);

// ---------------------------------------------------------------- the window's state

class CampaignSummaryView {
public:
    // Opening: the whole campaign, "Tiempo", "Programado", the TRIMPS chart. The
    // open campaign's totals in the athlete's entry are brought up to date first.
    CampaignSummaryView(Stores& stores, QChar decimalPoint = QLatin1Char('.'));

    int first() const { return first_; }
    int last() const { return last_; }
    PlanSide side() const { return side_; }
    bool showsTime() const { return time_; }
    bool byCampaign() const { return byCampaign_; }
    bool chartsTrimps() const { return chartTrimps_; }
    const WorkTable& work() const { return work_; }
    const SummaryTable& trimps() const { return trimps_; }
    const std::vector<std::array<QString, 4>>& lines() const { return lines_; }
    const ChartData& chart() const { return chart_; }
    QString legendText() const { return summaryLegendText(chartTrimps_); }
    // " ELIJE MACROCICLO" followed by each macrocycle's name and a space; empty
    // without macrocycles.
    QStringList macrocycleItems() const;

    // The window became active: with macrocycles, the chooser goes back to its prompt.
    void activate();
    void chooseSide(PlanSide side);
    void chooseTime();
    void chooseKm();
    // A chooser item: 0 = the whole campaign.
    void chooseMacrocycle(int item);
    // "Por campaña" checked by the user.
    void checkByCampaign();
    // "&Trimps" / "&Km.".
    void chartTrimps(bool trimps);

private:
    void refreshTables();

    Stores& stores_;
    QChar point_;
    int first_ = 1;
    int last_ = kMesocycles;
    PlanSide side_ = PlanSide::Programmed;
    bool time_ = true;
    bool byCampaign_ = true;
    bool chartTrimps_ = true;
    WorkTable work_;
    SummaryTable trimps_;
    std::vector<std::array<QString, 4>> lines_;
    ChartData chart_;
};

}  // namespace trondavel
