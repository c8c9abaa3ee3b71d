/*
 * Builds the campaign summary window's grids, its campaign list and its mesocycle chart from the
 * open campaign and the athlete's campaign summaries. Free functions give the grid formats, column
 * widths, category names and level colours. They also fill SummaryTable cells: the work table lays
 * out levels against mesocycles, as minutes or km, and the TRIMPS table lays out week of mesocycle
 * against mesocycle. CampaignSummaryView keeps the chosen side, unit and mesocycle range, and
 * rebuilds every table through refreshTables whenever one of them changes. The chart is rebuilt
 * only through chartTrimps. Rebuilding the time table over the whole campaign also writes its
 * total minutes into the open campaign's summary.
 */
#include "charts/campaign_summary.h"

#include <cmath>

#include "metrics/totals.h"
#include "units/number_text.h"

namespace trondavel {

const QString& workGridFormat() {
    // The format is built once, on the first call. It has one right-aligned "MES.m" column per
    // mesocycle, between the category column and the total.
    static const QString format = [] {
        QString f = QStringLiteral("|CATEG.");
        for (int m = 1; m <= kMesocycles; ++m) f += QStringLiteral("|>MES.%1").arg(m);
        return f + QStringLiteral("|TOTAL;|T|R|A|B|A|J|O");
    }();
    return format;
}

const QString& trimpsGridFormat() {
    static const QString format = [] {
        QString f = QStringLiteral("|SEMANA");
        for (int m = 1; m <= kMesocycles; ++m) f += QStringLiteral("|>MES.%1").arg(m);
        return f + QStringLiteral("|TOTAL;|T|R|I|M|P|S");
    }();
    return format;
}

const QString& campaignLinesFormat() {
    static const QString format = QStringLiteral("^CAMPAÑA|>KILÓM.|>TIEMPO|>IMPULSO");
    return format;
}

// Widths are in twips: column 0 is 230, column 1 is 900, the total column is 1000, and every other
// column is 760.
int summaryColumnTwips(int column) {
    // A little wider than the classic 715 and 845 twips, so that "SEMANA" and a
    // campaign's km written with all their digits ("1831.811") are read whole.
    if (column == 0) return 230;
    if (column == 1) return 900;
    if (column == kSummaryTotalColumn) return 1000;
    return 760;
}

const QStringList& workCategories() {
    static const QStringList names = {QStringLiteral("AER.1"), QStringLiteral("AER.2"), QStringLiteral("AER.3"),
                                      QStringLiteral("MIXTO"), QStringLiteral("LÁC.1"), QStringLiteral("LÁC.2"),
                                      QStringLiteral("ALÁC."), QStringLiteral("TOTAL")};
    return names;
}

const QStringList& trimpsCategories() {
    static const QStringList names = {QStringLiteral("SEM.1"), QStringLiteral("SEM.2"), QStringLiteral("SEM.3"),
                                      QStringLiteral("SEM.4"), QStringLiteral("TOTAL")};
    return names;
}

unsigned workCategoryColour(int level) {
    static constexpr unsigned colours[kLevels] = {0xFF0000, 0x00FF00, 0x0000FF, 0x00FFFF, 0xFFFF00, 0xFF00FF, 0x404040};
    // Levels outside 1..kLevels get the last colour listed in this function, 0xFFFFFF.
    return level >= 1 && level <= kLevels ? colours[level - 1] : 0xFFFFFF;
}

namespace {

// An empty table with the total cells painted: column 15 of the data rows and the
// last row from column 2 on.
SummaryTable emptyTable(int rows) {
    SummaryTable t;
    t.rows = rows;
    // Cells are stored 14 per row. Example: for 8 rows, row 8 from column 2 on and rows 1..7 of
    // the total column get the total colour.
    t.cells.resize(static_cast<std::size_t>(rows * 14));
    for (int r = 1; r <= rows; ++r)
        for (int c = 2; c <= kSummaryTotalColumn; ++c)
            if (r == rows || c == kSummaryTotalColumn) t.at(r, c).colour = kSummaryTotalColour;
    return t;
}

void setValue(SummaryCell& cell, const QString& text, bool above0) {
    cell.text = text;
    // A cell whose value is 0 keeps the colour it already had, so only cells above 0 are marked.
    if (above0) cell.colour = kSummaryValueColour;
}

QString minutesText(Hundredths h) { return QString::number(roundedMinutes(h)); }

QString kmText(double km, QChar point) {
    // Example: 3.5 km gives "3.50", or "3,50" when the decimal point is ','.
    QString t = QString::number(roundTwoDecimals(km), 'f', 2);
    if (point != QLatin1Char('.')) t.replace(QLatin1Char('.'), point);
    return t;
}

}  // namespace

WorkTable timeTable(const Campaign& campaign, PlanSide side, int first, int last) {
    WorkTable w;
    w.table = emptyTable(8);
    first = std::max(first, 1);
    // The range is clamped to 1..kMesocycles. Mesocycle m fills column m + 1, and columns outside
    // the range stay empty.
    last = std::min(last, kMesocycles);
    const auto meso = minutesByMesocycle(campaign.units[side]);
    std::array<Hundredths, kLevels> rows{};
    for (int m = first; m <= last; ++m) {
        const LevelMinutes& lm = meso[static_cast<std::size_t>(m - 1)];
        for (int level = 1; level <= kLevels; ++level) {
            const Hundredths a = lm.at(level);
            setValue(w.table.at(level, m + 1), minutesText(a), a > 0);
            rows[static_cast<std::size_t>(level - 1)] += a;
        }
        w.table.at(8, m + 1).text = minutesText(lm.total());
    }
    Hundredths grand = 0;
    for (int level = 1; level <= kLevels; ++level) {
        w.table.at(level, kSummaryTotalColumn).text = minutesText(rows[static_cast<std::size_t>(level - 1)]);
        grand += rows[static_cast<std::size_t>(level - 1)];
    }
    // The grand total is rounded once, from the summed hundredths, so it can differ from adding up
    // the rounded row minutes.
    w.totalMinutes = roundedMinutes(grand);
    w.table.at(8, kSummaryTotalColumn).text = QString::number(w.totalMinutes);
    return w;
}

WorkTable distanceTable(const Campaign& campaign, PlanSide side, int first, int last, float campaignKm, QChar point) {
    WorkTable w;
    w.table = emptyTable(8);
    first = std::max(first, 1);
    last = std::min(last, kMesocycles);
    const auto meso = kmByMesocycle(campaign.units[side]);
    std::array<double, kLevels> rows{};
    // Total cells show a plain "0" rather than "0.00" when their km are not above 0.
    auto totalText = [point](double km) { return km > 0 ? kmText(km, point) : QStringLiteral("0"); };
    for (int m = first; m <= last; ++m) {
        const LevelKm& lk = meso[static_cast<std::size_t>(m - 1)];
        for (int level = 1; level <= kLevels; ++level) {
            const double km = lk.at(level);
            setValue(w.table.at(level, m + 1), kmText(km, point), km > 0);
            rows[static_cast<std::size_t>(level - 1)] += km;
        }
        w.table.at(8, m + 1).text = totalText(lk.total());
    }
    double grand = 0;
    for (int level = 1; level <= kLevels; ++level) {
        w.table.at(level, kSummaryTotalColumn).text = totalText(rows[static_cast<std::size_t>(level - 1)]);
        grand += rows[static_cast<std::size_t>(level - 1)];
    }
    // The whole campaign shows the campaign's km; a macrocycle shows the km of its
    // own mesocycles, like every other total of the table.
    const bool whole = first == 1 && last == kMesocycles;
    if (grand <= 0)
        w.table.at(8, kSummaryTotalColumn).text = QStringLiteral("0");
    else
        w.table.at(8, kSummaryTotalColumn).text = whole ? singleText(campaignKm) : kmText(grand, point);
    return w;
}

SummaryTable trimpsTable(const Campaign& campaign, PlanSide side, int campaignTrimps) {
    SummaryTable t = emptyTable(5);
    std::array<long long, kWeeksPerMesocycle> rows{};
    for (int n = 1; n <= kWeeks; ++n) {
        // Example: week 6 belongs to mesocycle 2 and is its week 2, so it goes to row 2, column 3.
        // Row totals are summed in long long.
        const int m = (n - 1) / 4 + 1;
        const int w = (n - 1) % 4 + 1;
        const int v = campaign.WeekTrimps[side][n];
        setValue(t.at(w, m + 1), QString::number(v), v > 0);
        rows[static_cast<std::size_t>(w - 1)] += v;
    }
    for (int w = 1; w <= kWeeksPerMesocycle; ++w)
        t.at(w, kSummaryTotalColumn).text = QString::number(rows[static_cast<std::size_t>(w - 1)]);
    // The bottom row is not summed from the cells. It comes from shownMesocycleTrimps and
    // shownCampaignTrimps.
    for (int m = 1; m <= kMesocycles; ++m) t.at(5, m + 1).text = QString::number(shownMesocycleTrimps(campaign, side, m));
    t.at(5, kSummaryTotalColumn).text = QString::number(shownCampaignTrimps(campaign, side, campaignTrimps));
    return t;
}

std::vector<std::array<QString, 4>> campaignLines(const Athlete& athlete, PlanSide side) {
    std::vector<std::array<QString, 4>> lines;
    const bool realized = side == PlanSide::Realized;
    for (const CampaignSummary& c : athlete.campaigns) {
        // There is one line per stored campaign summary, with the name preceded by a blank. The
        // figures come from the realized or the programmed side.
        lines.push_back({QLatin1Char(' ') + c.Name, singleText(realized ? c.RealizedKm : c.ProgrammedKm),
                         singleText(realized ? c.RealizedTime : c.ProgrammedTime),
                         QString::number(realized ? c.RealizedTrimps : c.ProgrammedTrimps)});
    }
    return lines;
}

ChartData mesocycleSummaryChart(const Campaign& campaign, bool trimps) {
    ChartData d;
    d.legend = true;
    ChartSeries p{QStringLiteral("Programado"), {}, kBlue};
    ChartSeries r{QStringLiteral("Realizado"), {}, kRed};
    for (int m = 1; m <= kMesocycles; ++m) {
        d.categories << QStringLiteral("M%1").arg(m);
        p.values.push_back(trimps ? static_cast<double>(shownMesocycleTrimps(campaign, PlanSide::Programmed, m))
                                  : static_cast<double>(campaign.MesocycleKm[PlanSide::Programmed][m]));
        r.values.push_back(trimps ? static_cast<double>(shownMesocycleTrimps(campaign, PlanSide::Realized, m))
                                  : static_cast<double>(campaign.MesocycleKm[PlanSide::Realized][m]));
    }
    d.series = {p, r};
    // The axis top is picked by axisStepWithoutCut from the largest plotted value. Each unit has
    // its own list of candidate values.
    d.axisMaximum = trimps ? axisStepWithoutCut(d.largestValue(), {200, 500, 1000, 2000, 3000, 4000, 5000, 6000, 8000, 10000,
                                                          12000, 15000})
                           : axisStepWithoutCut(d.largestValue(), {100, 200, 300, 400, 500, 600, 800, 1000, 1200, 1500});
    return d;
}

QString summaryLegendText(bool trimps) {
    return trimps ? QStringLiteral("TRIMPS REALIZADO") : QStringLiteral("KILÓMETROS REALIZADOS");
}

bool storeCampaignTime(Stores& stores, PlanSide side, long long minutes) {
    CampaignSummary* summary = currentCampaignSummary(stores);
    // The function returns true only when the stored time really changed. There is no change
    // without an open campaign summary, or when the value is already equal.
    if (!summary) return false;
    float& time = side == PlanSide::Realized ? summary->RealizedTime : summary->ProgrammedTime;
    const auto value = static_cast<float>(minutes);
    if (time == value) return false;
    time = value;
    stores.AthleteModified = true;
    return true;
}

// ---------------------------------------------------------------- CampaignSummaryView

CampaignSummaryView::CampaignSummaryView(Stores& stores, QChar decimalPoint) : stores_(stores), point_(decimalPoint) {
    // The totals are rebuilt before the first tables are filled. The chart starts out in TRIMPS
    // mode.
    RebuildCampaignTotals(stores_);
    refreshTables();
    chartTrimps(true);
}

QStringList CampaignSummaryView::macrocycleItems() const {
    return macrocycleChooserItems(stores_.campaign.macrocycles, true);
}

void CampaignSummaryView::activate() {
    // Item 0 falls outside 1..size, so opening with macrocycles selects the whole campaign.
    if (!stores_.campaign.macrocycles.empty()) chooseMacrocycle(0);
}

void CampaignSummaryView::chooseSide(PlanSide side) {
    side_ = side;
    refreshTables();
}

void CampaignSummaryView::chooseTime() {
    time_ = true;
    refreshTables();
}

void CampaignSummaryView::chooseKm() {
    time_ = false;
    refreshTables();
}

void CampaignSummaryView::chooseMacrocycle(int item) {
    const auto& list = stores_.campaign.macrocycles;
    // Items are 1-based into the macrocycle list. Any other item selects the whole campaign.
    if (item >= 1 && item <= static_cast<int>(list.size())) {
        const Macrocycle& m = list[static_cast<std::size_t>(item - 1)];
        first_ = m.FirstMesocycle;
        last_ = m.LastMesocycle;
        byCampaign_ = false;
    } else {
        first_ = 1;
        last_ = kMesocycles;
        byCampaign_ = true;
    }
    refreshTables();
}

void CampaignSummaryView::checkByCampaign() {
    first_ = 1;
    last_ = kMesocycles;
    byCampaign_ = true;
    refreshTables();
}

void CampaignSummaryView::chartTrimps(bool trimps) {
    chartTrimps_ = trimps;
    chart_ = mesocycleSummaryChart(stores_.campaign, trimps);
}

void CampaignSummaryView::refreshTables() {
    const CampaignSummary* summary = currentCampaignSummary(stores_);
    const bool realized = side_ == PlanSide::Realized;
    if (time_) {
        work_ = timeTable(stores_.campaign, side_, first_, last_);
        // Only the whole-campaign time total is written back. A single macrocycle's minutes never
        // reach the summary.
        if (first_ == 1 && last_ == kMesocycles) storeCampaignTime(stores_, side_, work_.totalMinutes);
    } else {
        // With no open campaign summary, the km total passed on is 0.
        const float km = summary ? (realized ? summary->RealizedKm : summary->ProgrammedKm) : 0.0f;
        work_ = distanceTable(stores_.campaign, side_, first_, last_, km, point_);
    }
    const int trimps = summary ? (realized ? summary->RealizedTrimps : summary->ProgrammedTrimps) : 0;
    trimps_ = trimpsTable(stores_.campaign, side_, trimps);
    lines_ = campaignLines(stores_.athlete, side_);
    // The open campaign's line shows its TRIMPS as the table does.
    const auto current = static_cast<std::size_t>(stores_.CurrentCampaign - 1);
    if (summary && current < lines_.size())
        lines_[current][3] = QString::number(shownCampaignTrimps(stores_.campaign, side_, trimps));
}

}  // namespace trondavel
