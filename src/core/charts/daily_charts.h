#pragma once
// The daily load window: km or TRIMPS of every session over one or more
// mesocycles, the load and recovery curve, and the performance indicator (fitness,
// fatigue and balance curves from the daily TRIMPS).
#include <QString>
#include <QStringList>
#include <array>
#include <utility>

#include "charts/chart_data.h"
#include "model/model.h"

namespace trondavel {

constexpr int kCampaignDays = 364;

// ---------------------------------------------------------------- daily charts

// Sessions of mesocycles first..last of one side; nothing (no points) when the
// span is backwards.
ChartData dailyLoadChart(const Campaign& campaign, PlanSide side, bool trimps, int first, int last);

// ---------------------------------------------------------------- load curve

// The condition factor used by the curves: the athlete's, or 1 when the file holds
// something that is not a positive number.
double curveConditionFactor(float conditionFactor);

// The accumulated load of every session (728 values): it rises on each day with
// TRIMPS and falls on each rest day, never below 0; the scale follows the chart's
// width in twips.
std::array<double, kSessions> loadCurve(const Campaign& campaign, PlanSide side, double widthTwips, double factor);
// First and last mesocycle of the side with at least 1 TRIMPS; {0, 0} when none.
std::pair<int, int> trainedSpan(const Campaign& campaign, PlanSide side);
// The curve over mesocycles first..last (no points for an empty span: first 0).
ChartData loadCurveChart(const Campaign& campaign, PlanSide side, double widthTwips, double factor, int first,
                         int last);

// ---------------------------------------------------------------- performance indicator

struct PerformanceWeights {
    float adaptation = 0;  // 2 / (42 / K + 1)
    float fatigue = 0;     // 2 / (7 K + 1)
};
PerformanceWeights performanceWeights(double factor);

struct PerformanceCurves {
    std::array<double, kCampaignDays> load{};  // daily TRIMPS
    std::array<double, kCampaignDays> ctl{};   // adaptation
    std::array<double, kCampaignDays> atl{};   // fatigue
    std::array<double, kCampaignDays> tsb{};   // balance, drawn around the adaptation level
};
PerformanceCurves performanceCurves(const Campaign& campaign, PlanSide side, double factor);
ChartData performanceChart(const Campaign& campaign, PlanSide side, double factor);

// The window's own legend of the performance indicator.
const QStringList& performanceLegend();  // "CTL (Curva de adaptación)" ...

// ---------------------------------------------------------------- the window's state

enum class DailyView { Daily, LoadCurve, Performance };

// The three views, the span, the side and the km/TRIMPS choice, and what each
// control does to them. Every chart is kept until its view redraws it.
class DailyCharts {
public:
    explicit DailyCharts(const Stores& stores);

    DailyView view() const { return view_; }
    PlanSide side() const { return side_; }
    bool trimps() const { return trimps_; }
    bool byCampaign() const { return byCampaign_; }
    bool macrocycleMode() const { return macrocycleMode_; }
    int spanFirst() const { return first_; }
    int spanLast() const { return last_; }
    int spanCount() const { return last_ - first_ + 1; }

    // Which controls are usable and shown in the current view.
    bool checkBoxesEnabled() const { return view_ == DailyView::Daily; }
    bool spanControlsEnabled() const { return view_ != DailyView::Performance; }  // "Por campaña", macrocycles
    bool legendVisible() const { return view_ == DailyView::Performance; }

    const ChartData& daily() const { return daily_; }
    const ChartData& curve() const { return curve_; }
    const ChartData& performance() const { return performance_; }

    // " ELIJE MACROCICLO", " Base" ...; empty without macrocycles.
    QStringList macrocycleItems() const;

    // The three view buttons; the curve needs the width of its chart in twips.
    void showDaily();
    void showLoadCurve(double widthTwips);
    void showPerformance();
    // The check boxes "Trimps" and "Kilómetros".
    void chooseTrimps(bool trimps);
    // "Programado" / "Realizado".
    void chooseSide(PlanSide side, double widthTwips);
    // "Por campaña" checked or cleared by the user.
    void setByCampaign(bool checked, double widthTwips);
    // A macrocycle chooser item (0 = the prompt).
    void chooseMacrocycle(int item, double widthTwips);
    // The curve's chart has a new width.
    void resized(double widthTwips);

private:
    void drawDaily();
    void drawCurve(double widthTwips);
    void drawPerformance();
    double factor() const;

    const Stores& stores_;
    DailyView view_ = DailyView::Daily;
    PlanSide side_ = PlanSide::Programmed;
    bool trimps_ = true;
    bool byCampaign_ = false;
    bool macrocycleMode_ = false;
    int first_ = 1;
    int last_ = 1;
    ChartData daily_;
    ChartData curve_;
    ChartData performance_;
};

}  // namespace trondavel
