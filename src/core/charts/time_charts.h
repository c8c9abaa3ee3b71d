#pragma once
// The charts window: minutes per level of a week, a mesocycle or a range of
// mesocycles, the season's distance and TRIMPS by session, week and mesocycle, and
// the realized-minus-programmed differences. One chart at a time.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "charts/chart_data.h"
#include "charts/level_minutes.h"
#include "model/messages.h"
#include "model/model.h"
#include "plan/editor_context.h"

namespace trondavel {

enum class TimeChart {
    W1, W2, W3,  // one week by day: programmed, realized, difference
    M1, M2, M3,  // one mesocycle
    R1, R2,      // a range of mesocycles: programmed, realized
    S1, S2, S3, S4, S5, S6, S7, S8,  // season: km and TRIMPS by session, week, mesocycle; differences
};

bool isWeeklyChart(TimeChart c);
bool isMesocycleChart(TimeChart c);
bool isRangeChart(TimeChart c);
bool isSeasonChart(TimeChart c);

// The option button of each chart ("TiempoProgramadoSemana", "KmDia", "OptionProg" ...).
QString timeChartOption(TimeChart c);

// Level names of the chart series and of the level table ("AERÓBICO 1" .. "ALÁCTICO").
const QStringList& levelSeriesNames();
// Colour of a level in the level table and of its series.
unsigned levelSeriesColour(int level);
// "Lunes" .. "Domingo".
const QStringList& weekDayNames();

// Charts from the model.
ChartData weeklyTimeChart(const Campaign& campaign, TimeChart chart, int mesocycle, int week);
ChartData mesocycleTimeChart(const Campaign& campaign, TimeChart chart, int mesocycle);
ChartData rangeTimeChart(const Campaign& campaign, PlanSide side, int first, int last);
// `summary` gives the campaign's name and totals of the footnotes.
ChartData seasonChart(const Campaign& campaign, const CampaignSummary& summary, TimeChart chart);

// "Total trabajo mesociclo 5".
QString monthlyWorkLabel(int mesocycle);

// Opening the window recomputes the current session of both sides (a selected row
// or column still 0 becomes 1), distance and TRIMPS.
void recomputeCurrentSessions(Stores& stores, EditorContext& ctx);

// Where the arrow buttons go when a chart is drawn.
enum class ArrowPlacement { Weekly, Mesocycle, Hidden, Unchanged };
ArrowPlacement arrowPlacement(TimeChart c);

extern const QString kBackwardsMonthsText;  // "No ha entrado correctamente los meses"

// The window's state: the week and mesocycle shown, the range of the range charts,
// the chart last drawn and the level table.
class TimeCharts {
public:
    TimeCharts(const Stores& stores, MessageSink& sink);

    int displayedMesocycle() const { return mesocycle_; }
    int displayedWeek() const { return week_; }
    int spanFirst() const { return first_; }
    int spanLast() const { return last_; }
    int spanCount() const { return count_; }
    bool macrocycleMode() const { return macrocycleMode_; }
    std::optional<TimeChart> shown() const { return shown_; }
    const ChartData& chart() const { return chart_; }
    // Whole minutes per level in the level table (empty until a mesocycle or range
    // chart has filled it).
    const std::array<QString, kLevels>& levelTable() const { return levelTable_; }
    // The caption over the level table, naming the mesocycle whose minutes it shows:
    // "Total trabajo mesociclo 5" (the current mesocycle until a chart fills it).
    QString levelTableCaption() const { return monthlyWorkLabel(tableMesocycle_); }

    // Prompt entries of the choosers.
    QStringList macrocycleItems() const;  // " ELIJE MACROCICLO", " Base" ... (empty without macrocycles)
    static QStringList monthItems();      // " MES", " M 1" .. " M 13"

    // The window became active: the choosers back at their prompts and chart S2.
    void activate();
    // An option button: true when a chart was drawn.
    bool draw(TimeChart c);
    // The arrows on the weekly and mesocycle charts: true when a chart was redrawn.
    bool forward() { return step(+1); }
    bool back() { return step(-1); }
    // The choosers: item 0 is the prompt. True when a range chart was redrawn.
    bool chooseMacrocycle(int item);
    bool chooseFirstMonth(int item);
    bool chooseLastMonth(int item);

private:
    bool step(int delta);
    bool drawRange(TimeChart c);
    bool redrawRangeIfShown();

    const Stores& stores_;
    MessageSink& sink_;
    int mesocycle_ = 1;
    int week_ = 1;
    int first_ = 0;
    int last_ = 0;
    int count_ = 0;
    bool macrocycleMode_ = false;
    int macrocycle_ = 0;  // chooser item of the range in macrocycle mode (0 = prompt)
    std::optional<TimeChart> shown_;
    ChartData chart_;
    std::array<QString, kLevels> levelTable_{};
    int tableMesocycle_ = 1;
};

}  // namespace trondavel
