/*
 * Builds the daily load window's three charts from a campaign's per-session km and TRIMPS, and
 * holds the window's state. Sessions are numbered from 1, two per day and 56 per mesocycle.
 * dailyTrimps sums a day's pair of sessions and feeds both the load curve and the performance
 * curves. DailyCharts keeps the view, side, span and km/TRIMPS choice; each control handler
 * updates them and then redraws only the chart of the current view, so the other charts keep their
 * last contents.
 */
#include "charts/daily_charts.h"

#include <algorithm>
#include <cmath>

namespace trondavel {

namespace {

constexpr int kSessionsPerMesocycle = 56;
constexpr int kDaysPerMesocycle = 28;

int currentMesocycle(const Campaign& c) {
    // A stored mesocycle outside 1..kMesocycles falls back to 1, so the span starts valid.
    return c.CurrentMesocycle >= 1 && c.CurrentMesocycle <= kMesocycles ? c.CurrentMesocycle : 1;
}

QString spanText(int first, int last) {
    QString t = QString::number(first);
    if (last != first) t += QStringLiteral(" - ") + QString::number(last);
    return t;
}

int dailyTrimps(const Campaign& c, PlanSide side, int day) {
    // Day d holds sessions 2d-1 and 2d of the 1-based session arrays, so day 1 sums sessions 1 and
    // 2.
    return c.SessionTrimps[side][2 * day - 1] + c.SessionTrimps[side][2 * day];
}

}  // namespace

ChartData dailyLoadChart(const Campaign& campaign, PlanSide side, bool trimps, int first, int last) {
    ChartData d;
    d.valueAxisTitle = trimps ? QStringLiteral("TRIMPS DIARIO") : QStringLiteral("KILÓMETROS DIARIOS");
    d.categoryAxisTitle = QStringLiteral("SESIONES DIARIAS");
    d.labelEvery = kSessionsPerMesocycle;
    const bool realized = side == PlanSide::Realized;
    d.title = trimps ? (realized ? QStringLiteral("TRIMPS REALIZADO DEL MES ") : QStringLiteral("TRIMPS PROGRAMADO DEL MES "))
                     : (realized ? QStringLiteral("KILÓMETROS REALIZADOS DEL MES ")
                                 : QStringLiteral("KILÓMETROS PROGRAMADOS DEL MES "));
    // Out-of-range ends are clamped. A span that is still backwards after clamping leaves the
    // title without a number and the series empty.
    first = std::max(first, 1);
    last = std::min(last, kMesocycles);
    ChartSeries s;
    s.name = trimps ? QStringLiteral("Trimps") : QStringLiteral("Kilómetros");
    s.colour = kRed;
    if (last >= first) {
        d.title += spanText(first, last);
        // For mesocycles 2..3 this runs over sessions 57..168, giving 112 points. Each point is
        // labelled with its mesocycle, so the label shown every 56 points marks the start of each
        // mesocycle.
        for (int session = (first - 1) * kSessionsPerMesocycle + 1; session <= last * kSessionsPerMesocycle; ++session) {
            d.categories << mesocycleDashLabel((session - 1) / kSessionsPerMesocycle + 1);
            s.values.push_back(trimps ? static_cast<double>(campaign.SessionTrimps[side][session])
                                      : static_cast<double>(campaign.SessionKm[side][session]));
        }
    }
    d.series.push_back(std::move(s));
    // Four or more mesocycles (224 points or more) draw as lines; three (168 points) still draw as
    // bars.
    d.style = d.pointCount() > 200 ? ChartStyle::Lines : ChartStyle::Bars;
    d.axisMaximum = trimps ? axisStepWithoutCut(d.largestValue(), {200, 300, 400, 500, 600, 800, 1000, 1500})
                           : axisStepWithoutCut(d.largestValue(), {10, 20, 30, 40, 50, 60, 80, 100, 150});
    return d;
}

double curveConditionFactor(float conditionFactor) {
    const double k = conditionFactor;
    // NaN, infinity, zero and negative factors become 1, which keeps the divisions by the factor
    // in loadCurve and performanceWeights finite.
    return std::isfinite(k) && k > 0 ? k : 1.0;
}

std::array<double, kSessions> loadCurve(const Campaign& campaign, PlanSide side, double widthTwips, double factor) {
    std::array<double, kSessions> curve{};
    const double w = widthTwips;
    const double k = factor;
    double level = 0;
    for (int day = 1; day <= kCampaignDays; ++day) {
        const double t = dailyTrimps(campaign, side, day);
        // The programmed load multiplies by k, while the realized load divides by k and falls by
        // half as much per rest day. With w 10000, k 1 and 100 TRIMPS, the programmed level rises
        // by about 18.3, and a rest day lowers it by about 27.5.
        if (side == PlanSide::Programmed)
            level = t > 0 ? level + w * t * k / 54600.0 : std::max(0.0, level - w * k / 364.0);
        else
            level = t > 0 ? level + w * t / (72800.0 * k) : std::max(0.0, level - w / (728.0 * k));
        // The curve is 0-based: day d fills entries 2d-2 and 2d-1, so session s of the 1-based
        // arrays reads curve[s-1].
        curve[static_cast<std::size_t>(2 * day - 2)] = level;
        curve[static_cast<std::size_t>(2 * day - 1)] = level;
    }
    return curve;
}

std::pair<int, int> trainedSpan(const Campaign& campaign, PlanSide side) {
    int first = 0;
    int last = 0;
    for (int m = 1; m <= kMesocycles; ++m) {
        // Mesocycles with less than 1 TRIMPS inside the span do not split it; only the first and
        // last trained ones count.
        if (campaign.MesocycleTrimps[side][m] >= 1) {
            if (first == 0) first = m;
            last = m;
        }
    }
    return {first, last};
}

ChartData loadCurveChart(const Campaign& campaign, PlanSide side, double widthTwips, double factor, int first,
                         int last) {
    ChartData d;
    d.title = QStringLiteral(" CURVA DE CARGAS Y DESCANSO MES ");
    d.labelEvery = kSessionsPerMesocycle;
    d.style = ChartStyle::Lines;
    const auto curve = loadCurve(campaign, side, widthTwips, factor);
    ChartSeries s;
    s.name = QStringLiteral("Carga");
    s.colour = kRed;
    first = std::max(first, 1);
    last = std::min(last, kMesocycles);
    if (last >= first) {
        d.title += spanText(first, last);
        for (int session = (first - 1) * kSessionsPerMesocycle + 1; session <= last * kSessionsPerMesocycle; ++session) {
            d.categories << mesocycleDashLabel((session - 1) / kSessionsPerMesocycle + 1);
            s.values.push_back(curve[static_cast<std::size_t>(session - 1)]);
        }
    }
    d.series.push_back(std::move(s));
    // The axis comes from the largest value of the whole campaign, not of the shown span, so every
    // span of one side shares the same scale.
    const double largest = *std::max_element(curve.begin(), curve.end());
    // A season of daily training climbs past 5000 (a hundred TRIMPS a day on six days
    // a week reach it in the eleventh mesocycle): the axis grows instead of cutting
    // the curve off.
    d.axisMaximum =
        axisStepWithoutCut(largest, {100, 200, 300, 400, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000});
    return d;
}

PerformanceWeights performanceWeights(double factor) {
    // These are exponential-average weights of the form 2/(N+1), with N = 42/K and N = 7K days.
    // With K 1, adaptation is 2/43 (about 0.047) and fatigue is 2/8 (0.25).
    return {static_cast<float>(2.0 / (42.0 / factor + 1.0)), static_cast<float>(2.0 / (7.0 * factor + 1.0))};
}

PerformanceCurves performanceCurves(const Campaign& campaign, PlanSide side, double factor) {
    PerformanceCurves c;
    const PerformanceWeights w = performanceWeights(factor);
    const double a = w.adaptation;
    const double b = w.fatigue;
    double ctl = 0;
    double atl = 0;
    for (int day = 1; day <= kCampaignDays; ++day) {
        const auto i = static_cast<std::size_t>(day - 1);
        const double load = dailyTrimps(campaign, side, day);
        ctl = ctl * (1 - a) + load * a;
        atl = atl * (1 - b) + load * b;
        c.load[i] = load;
        c.ctl[i] = ctl;
        c.atl[i] = atl;
        // With ctl 50 and atl 60, tsb is 50 + 1.5 * (-10) = 35.
        c.tsb[i] = ctl + 1.5 * (ctl - atl);
    }
    return c;
}

ChartData performanceChart(const Campaign& campaign, PlanSide side, double factor) {
    ChartData d;
    d.title = QStringLiteral(" INDICADOR DE RENDIMIENTO DEPORTIVO ");
    d.labelEvery = kDaysPerMesocycle;
    d.style = ChartStyle::Lines;
    const PerformanceCurves c = performanceCurves(campaign, side, factor);
    for (int day = 1; day <= kCampaignDays; ++day) d.categories << mesocycleDashLabel((day - 1) / kDaysPerMesocycle + 1);
    d.series = {
        {QStringLiteral("CTL"), {c.ctl.begin(), c.ctl.end()}, kRed},
        {QStringLiteral("ATL"), {c.atl.begin(), c.atl.end()}, kBlue},
        {QStringLiteral("TSB"), {c.tsb.begin(), c.tsb.end()}, 0xFFFF00u},
    };
    const double largestLoad = *std::max_element(c.load.begin(), c.load.end());
    // The axis follows the largest daily load rather than the three curves.
    d.axisMaximum = axisStepWithoutCut(largestLoad, {50, 100, 200, 300, 400, 500, 600, 800, 1000, 1500});
    return d;
}

const QStringList& performanceLegend() {
    static const QStringList texts = {QStringLiteral("CTL (Curva de adaptación)"),
                                      QStringLiteral("ATL (Curva de agotamiento)"),
                                      QStringLiteral("TSB (Balance o rendimiento)")};
    return texts;
}

// ---------------------------------------------------------------- DailyCharts

DailyCharts::DailyCharts(const Stores& stores) : stores_(stores) {
    // Only the daily chart is built here; the curve and performance charts stay empty until their
    // views are shown.
    first_ = last_ = currentMesocycle(stores.campaign);
    drawDaily();
}

double DailyCharts::factor() const { return curveConditionFactor(stores_.athlete.ConditionFactor); }

QStringList DailyCharts::macrocycleItems() const { return macrocycleChooserItems(stores_.campaign.macrocycles); }

void DailyCharts::drawDaily() {
    // A backwards span keeps the previous daily chart.
    if (last_ < first_) return;
    daily_ = dailyLoadChart(stores_.campaign, side_, trimps_, first_, last_);
}

void DailyCharts::drawCurve(double widthTwips) {
    if (!macrocycleMode_) {
        // Outside macrocycle mode the span follows the side's trained mesocycles. When there are
        // none, a chart with no points is drawn and the span is kept.
        const auto [first, last] = trainedSpan(stores_.campaign, side_);
        if (first == 0) {
            curve_ = loadCurveChart(stores_.campaign, side_, widthTwips, factor(), 0, 0);
            return;
        }
        first_ = first;
        last_ = last;
    }
    curve_ = loadCurveChart(stores_.campaign, side_, widthTwips, factor(), first_, last_);
}

void DailyCharts::drawPerformance() { performance_ = performanceChart(stores_.campaign, side_, factor()); }

void DailyCharts::showDaily() {
    view_ = DailyView::Daily;
    // Returning to the daily view clears "Por campaña" and shows only the current mesocycle.
    byCampaign_ = false;
    first_ = last_ = currentMesocycle(stores_.campaign);
    drawDaily();
}

void DailyCharts::showLoadCurve(double widthTwips) {
    view_ = DailyView::LoadCurve;
    drawCurve(widthTwips);
}

void DailyCharts::showPerformance() {
    view_ = DailyView::Performance;
    drawPerformance();
}

void DailyCharts::chooseTrimps(bool trimps) {
    trimps_ = trimps;
    if (view_ == DailyView::Daily) drawDaily();
}

void DailyCharts::chooseSide(PlanSide side, double widthTwips) {
    side_ = side;
    switch (view_) {
        case DailyView::Daily: drawDaily(); break;
        case DailyView::LoadCurve:
            // The curve starts from the whole campaign; outside macrocycle mode, drawCurve narrows
            // it again to the trained span.
            first_ = 1;
            last_ = kMesocycles;
            drawCurve(widthTwips);
            break;
        case DailyView::Performance: drawPerformance(); break;
    }
}

void DailyCharts::setByCampaign(bool checked, double widthTwips) {
    byCampaign_ = checked;
    // Clearing the box returns to the current mesocycle but leaves macrocycle mode as it was. In
    // the performance view nothing is redrawn.
    if (checked) {
        first_ = 1;
        last_ = kMesocycles;
        macrocycleMode_ = false;
    } else {
        first_ = last_ = currentMesocycle(stores_.campaign);
    }
    if (view_ == DailyView::Daily) drawDaily();
    if (view_ == DailyView::LoadCurve) drawCurve(widthTwips);
}

void DailyCharts::chooseMacrocycle(int item, double widthTwips) {
    const auto& list = stores_.campaign.macrocycles;
    // Item 0 (the prompt) or any item past the list leaves macrocycle mode and resets the span to
    // the whole campaign, without redrawing.
    if (item < 1 || item > static_cast<int>(list.size())) {
        macrocycleMode_ = false;
        first_ = 1;
        last_ = kMesocycles;
        return;
    }
    const Macrocycle& m = list[static_cast<std::size_t>(item - 1)];
    macrocycleMode_ = true;
    first_ = m.FirstMesocycle;
    last_ = m.LastMesocycle;
    if (view_ == DailyView::Daily) drawDaily();
    if (view_ == DailyView::LoadCurve) drawCurve(widthTwips);
}

void DailyCharts::resized(double widthTwips) {
    if (view_ == DailyView::LoadCurve) drawCurve(widthTwips);
}

}  // namespace trondavel
