/*
 * Turns a campaign's unit minutes and its stored kilometre and trimp totals into ChartData for the
 * time-chart window. There are four kinds: weekly charts of level minutes per day, one-mesocycle
 * charts, a range of mesocycles, and season charts over sessions, weeks or mesocycles. Level
 * charts come from the LevelMinutes spans, and differences are taken exactly in hundredths before
 * they become minutes. TimeCharts holds the chosen mesocycle, week, month range or macrocycle and
 * the chart shown: draw dispatches on the chart's kind, step moves the week or mesocycle and
 * redraws, and range choices redraw only while a range chart is shown.
 */
#include "charts/time_charts.h"

#include <cmath>

#include "charts/loads_by_day.h"
#include "metrics/totals.h"
#include "model/plan_index.h"

namespace trondavel {

// Shown by drawRange when, in month mode, the last month comes before the first.
const QString kBackwardsMonthsText = QStringLiteral("No ha entrado correctamente los meses");

// These three tests and isSeasonChart split the enum into four kinds, and every value that is not
// weekly, mesocycle or range counts as a season chart.
bool isWeeklyChart(TimeChart c) { return c == TimeChart::W1 || c == TimeChart::W2 || c == TimeChart::W3; }
bool isMesocycleChart(TimeChart c) { return c == TimeChart::M1 || c == TimeChart::M2 || c == TimeChart::M3; }
bool isRangeChart(TimeChart c) { return c == TimeChart::R1 || c == TimeChart::R2; }
bool isSeasonChart(TimeChart c) { return !isWeeklyChart(c) && !isMesocycleChart(c) && !isRangeChart(c); }

// Each chart is paired with the name of its option control; a value outside the enum falls through
// the switch to an empty string.
QString timeChartOption(TimeChart c) {
    switch (c) {
        case TimeChart::W1: return QStringLiteral("TiempoProgramadoSemana");
        case TimeChart::W2: return QStringLiteral("TiempoRealizadoSemana");
        case TimeChart::W3: return QStringLiteral("TiempoDiferenciaSemana");
        case TimeChart::M1: return QStringLiteral("TiempoProgramadoMes");
        case TimeChart::M2: return QStringLiteral("TiempoRealizadoMes");
        case TimeChart::M3: return QStringLiteral("TiempoDiferenciaMes");
        case TimeChart::R1: return QStringLiteral("OptionProg");
        case TimeChart::R2: return QStringLiteral("OptionRealz");
        case TimeChart::S1: return QStringLiteral("KmDia");
        case TimeChart::S2: return QStringLiteral("FuerzaDia");
        case TimeChart::S3: return QStringLiteral("KmSemana");
        case TimeChart::S4: return QStringLiteral("FuerzaSemana");
        case TimeChart::S5: return QStringLiteral("KmMes");
        case TimeChart::S6: return QStringLiteral("FuerzaMes");
        case TimeChart::S7: return QStringLiteral("DiferenciaTrabajo");
        case TimeChart::S8: return QStringLiteral("DiferenciaFuerza");
    }
    return {};
}

const QStringList& levelSeriesNames() {
    static const QStringList names = {
        QStringLiteral("AERÓBICO 1"), QStringLiteral("AERÓBICO 2"), QStringLiteral("AERÓBICO 3"), QStringLiteral("MIXTO"),
        QStringLiteral("LÁCTICO 1"),  QStringLiteral("LÁCTICO 2"),  QStringLiteral("ALÁCTICO"),
    };
    return names;
}

// Levels outside 1..7 get colour 0.
unsigned levelSeriesColour(int level) {
    static constexpr unsigned colours[kLevels] = {0xFF0000, 0x00FF00, 0x0000FF, 0x00FFFF, 0xFFFF00, 0xFF00FF, 0x404040};
    return level >= 1 && level <= kLevels ? colours[level - 1] : 0;
}

const QStringList& weekDayNames() {
    static const QStringList names = {QStringLiteral("Lunes"),   QStringLiteral("Martes"), QStringLiteral("Miércoles"),
                                      QStringLiteral("Jueves"),  QStringLiteral("Viernes"), QStringLiteral("Sábado"),
                                      QStringLiteral("Domingo")};
    return names;
}

QString monthlyWorkLabel(int mesocycle) { return QStringLiteral("Total trabajo mesociclo %1").arg(mesocycle); }

namespace {

// Seven level series over the rows, values in minutes.
template <std::size_t N>
std::vector<ChartSeries> levelSeries(const std::array<LevelMinutes, N>& rows, std::size_t count = N) {
    // Each series is one level and gets one value per row, so the rows become the categories.
    // count lets the range chart pass a full kMesocycles array and use only its first n rows.
    std::vector<ChartSeries> series;
    for (int level = 1; level <= kLevels; ++level) {
        ChartSeries s;
        s.name = levelSeriesNames()[level - 1];
        s.colour = levelSeriesColour(level);
        // minutes() divides the exact hundredths by 100, so 1050 becomes 10.5.
        for (std::size_t r = 0; r < count; ++r) s.values.push_back(rows[r].minutes(level));
        series.push_back(std::move(s));
    }
    return series;
}

template <std::size_t N>
std::array<LevelMinutes, N> difference(const std::array<LevelMinutes, N>& realized,
                                       const std::array<LevelMinutes, N>& programmed) {
    // Realized minus programmed, per row and level, is taken on the integer hundredths, so a
    // difference has no rounding error; it is negative where less was done than planned.
    std::array<LevelMinutes, N> d{};
    for (std::size_t r = 0; r < N; ++r)
        for (std::size_t i = 0; i < kLevels; ++i) d[r].hundredths[i] = realized[r].hundredths[i] - programmed[r].hundredths[i];
    return d;
}

// Out-of-range values fall back to 1, not to the nearest edge: mesocycle 14 becomes 1.
int clampMesocycle(int m) { return m >= 1 && m <= kMesocycles ? m : 1; }
int clampWeek(int w) { return w >= 1 && w <= kWeeksPerMesocycle ? w : 1; }

// Rounds half up, including for negatives: 2.5 gives 3 and -2.5 gives -2.
long long roundHalfUp(double v) { return static_cast<long long>(std::floor(v + 0.5)); }

QString mesocycleLabel(int m) { return QStringLiteral("M%1").arg(m); }

}  // namespace

// Categories are the seven weekday names. Both sides are computed even when only one is drawn,
// because W3 needs both.
ChartData weeklyTimeChart(const Campaign& campaign, TimeChart chart, int mesocycle, int week) {
    mesocycle = clampMesocycle(mesocycle);
    week = clampWeek(week);
    ChartData d;
    d.categories = weekDayNames();
    d.legend = true;
    d.widthTwips = 11880;
    d.valueAxisTitle = QStringLiteral("TIEMPO SEMANAL (Min.)");
    const auto programmed = minutesByDay(campaign.units[PlanSide::Programmed], mesocycle, week);
    const auto realized = minutesByDay(campaign.units[PlanSide::Realized], mesocycle, week);
    if (chart == TimeChart::W3) {
        d.series = levelSeries(difference(realized, programmed));
        d.title = QStringLiteral("DIFERENCIA TIEMPO (REALIZADO-PROGRAMADO)");
        d.categoryAxisTitle = QStringLiteral("semanaact %1- Mesociclo %2").arg(week).arg(mesocycle);
        d.axisMaximum = axisStepWithoutCut(d.largestAbsoluteValue(), {20, 40, 60, 80, 100, 200, 400, 600});
        // A difference can be negative, so the axis is made symmetric around 0.
        d.axisMinimum = -d.axisMaximum;
        d.divisions = 4;
    } else {
        const bool realizedSide = chart == TimeChart::W2;
        d.series = levelSeries(realizedSide ? realized : programmed);
        d.title = realizedSide ? QStringLiteral("TIEMPO DE EJERCICIO REALIZADO POR NIVELES")
                               : QStringLiteral("TIEMPO DE EJERCICIO PROGRAMADO POR NIVELES");
        d.categoryAxisTitle = QStringLiteral("semana %1- Mesociclo %2").arg(week).arg(mesocycle);
        d.axisMaximum = axisStepWithoutCut(d.largestValue(), {20, 30, 40, 60, 80, 100, 200, 300, 400, 500, 800});
    }
    return d;
}

// Both sides' minutes are summed for every mesocycle and one entry is taken from each. Wrapping it
// in a one-element array lets levelSeries and difference serve as they do for the weekly chart,
// giving one category with seven bars.
ChartData mesocycleTimeChart(const Campaign& campaign, TimeChart chart, int mesocycle) {
    mesocycle = clampMesocycle(mesocycle);
    ChartData d;
    d.categories = {QStringLiteral("Mesoc. %1").arg(mesocycle)};
    d.legend = true;
    d.widthTwips = 8570;
    d.valueAxisTitle = QStringLiteral("TIEMPO MENSUAL (Min.)");
    d.categoryAxisTitle = mesocycleCaption(mesocycle);
    const LevelMinutes p = minutesByMesocycle(campaign.units[PlanSide::Programmed])[static_cast<std::size_t>(mesocycle - 1)];
    const LevelMinutes r = minutesByMesocycle(campaign.units[PlanSide::Realized])[static_cast<std::size_t>(mesocycle - 1)];
    if (chart == TimeChart::M3) {
        d.series = levelSeries(difference(std::array<LevelMinutes, 1>{r}, std::array<LevelMinutes, 1>{p}));
        d.title = QStringLiteral("DIFERENCIA TIEMPO REALIZADO - PROGRAMADO");
        d.axisMaximum = axisStepWithoutCut(d.largestAbsoluteValue(), {100, 200, 400, 1000, 2000, 4000, 6000});
        d.axisMinimum = -d.axisMaximum;
        d.divisions = 4;
    } else {
        const bool realizedSide = chart == TimeChart::M2;
        d.series = levelSeries(std::array<LevelMinutes, 1>{realizedSide ? r : p});
        d.title = realizedSide ? QStringLiteral("TIEMPO REALIZADO") : QStringLiteral("TIEMPO PROGRAMADO");
        d.axisMaximum =
            axisStepWithoutCut(d.largestValue(), {100, 200, 500, 1000, 2000, 3000, 4000, 5000, 6000, 8000});
    }
    return d;
}

ChartData rangeTimeChart(const Campaign& campaign, PlanSide side, int first, int last) {
    ChartData d;
    d.title = side == PlanSide::Realized ? QStringLiteral("TIEMPO REALIZADO POR MESES")
                                         : QStringLiteral("TIEMPO PROGRAMADO POR MESES");
    d.valueAxisTitle = QStringLiteral("VOLUMEN MENSUAL EN MINUTOS");
    d.widthTwips = 11700;
    d.divisions = 6;
    // Only the ends are clamped to 1..kMesocycles. If last ends up below first the loop adds no
    // category, n stays 0, and every series is empty.
    first = std::max(first, 1);
    last = std::min(last, kMesocycles);
    const auto all = minutesByMesocycle(campaign.units[side]);
    std::array<LevelMinutes, kMesocycles> rows{};
    std::size_t n = 0;
    // For first 3 and last 5 the categories are M3, M4 and M5, taken from all[2..4], and n ends at
    // 3.
    for (int m = first; m <= last; ++m) {
        d.categories << mesocycleLabel(m);
        rows[n++] = all[static_cast<std::size_t>(m - 1)];
    }
    d.series = levelSeries(rows, n);
    // 0..600 minutes; a mesocycle with more time at one level widens the axis
    // instead of cutting its bar.
    d.axisMaximum = d.largestValue() < 600 ? 600 : axisStepWithoutCut(d.largestValue(), {1200, 1800, 2400, 3000, 3600, 4800, 6000});
    return d;
}

ChartData seasonChart(const Campaign& campaign, const CampaignSummary& summary, TimeChart chart) {
    ChartData d;
    d.categoryAxisTitle = QStringLiteral("TOTAL TEMPORADA");
    d.widthTwips = 11700;
    const QString name = summary.Name;
    // All footnote texts are built up front, with kilometres rounded half up and trimps taken from
    // shownCampaignTrimps, and each case picks the one it needs.
    const auto pKm = QString::number(roundHalfUp(summary.ProgrammedKm));
    const auto rKm = QString::number(roundHalfUp(summary.RealizedKm));
    const auto pTrimps =
        QString::number(shownCampaignTrimps(campaign, PlanSide::Programmed, summary.ProgrammedTrimps));
    const auto rTrimps = QString::number(shownCampaignTrimps(campaign, PlanSide::Realized, summary.RealizedTrimps));
    const QString ft1 = QStringLiteral("TRABAJO TOTAL DE LA TEMPORADA (") + name + QStringLiteral("); ") +
                        QStringLiteral(" Realizado = ") + rKm + QStringLiteral(" Km.  ");
    const QString ft2 = QStringLiteral("GASTO TOTAL DE LA TEMPORADA EN TRIMPS (") + name + QStringLiteral("); ") +
                        QStringLiteral(" Realizado = ") + rTrimps;
    const QString ft3 = QStringLiteral("TRABAJO TOTAL DE LA TEMPORADA (") + name + QStringLiteral("); ") +
                        QStringLiteral(" Programado = ") + pKm + QStringLiteral(" Km.  ") +
                        QStringLiteral(" Realizado = ") + rKm + QStringLiteral(" Km.  ");
    const QString ft4 = QStringLiteral("GASTO TOTAL DE LA TEMPORADA (") + name + QStringLiteral("); ") +
                        QStringLiteral(" Programado = ") + pTrimps + QStringLiteral(" Realizado = ") + rTrimps;

    enum class Span { Session, Week, Mesocycle };
    auto categories = [&](Span span) {
        // Each point gets the label of its mesocycle, for example with 56 sessions per mesocycle,
        // point index 56 is labelled M2. labelEvery equals the points per mesocycle, so one label
        // shows per mesocycle.
        const int points = span == Span::Session ? kSessions : span == Span::Week ? kWeeks : kMesocycles;
        const int perMesocycle = span == Span::Session ? 56 : span == Span::Week ? 4 : 1;
        for (int i = 0; i < points; ++i) d.categories << mesocycleLabel(i / perMesocycle + 1);
        d.labelEvery = perMesocycle;
    };
    // Tables are read from index 1 through size(), each value converted to double.
    auto series = [](const QString& seriesName, auto const& table) {
        ChartSeries s;
        s.name = seriesName;
        for (int i = 1; i <= table.size(); ++i) s.values.push_back(static_cast<double>(table[i]));
        return s;
    };
    auto both = [&](auto const& perSide) {
        // Pushed in this order, so series 0 is always Programado and series 1 Realizado; the S6
        // loop relies on that.
        d.series.push_back(series(QStringLiteral("Programado"), perSide[PlanSide::Programmed]));
        d.series.push_back(series(QStringLiteral("Realizado"), perSide[PlanSide::Realized]));
        // The chart's own second colour, a pale green, is lost on the plot wall.
        d.series.back().colour = kRealizedGreen;
    };
    auto diff = [&](auto const& perSide) {
        ChartSeries s;
        s.name = QStringLiteral("Diferencia");
        // The point count comes from the programmed table, and each value is realized minus
        // programmed.
        for (int i = 1; i <= perSide.programmed.size(); ++i)
            s.values.push_back(static_cast<double>(perSide[PlanSide::Realized][i]) -
                               static_cast<double>(perSide[PlanSide::Programmed][i]));
        d.series.push_back(std::move(s));
    };
    // Set only by the trimp cases, it picks the first series' colour at the end.
    bool trimps = false;
    switch (chart) {
        case TimeChart::S1:
            categories(Span::Session);
            d.series.push_back(series(QStringLiteral("Realizado"), campaign.SessionKm[PlanSide::Realized]));
            d.title = QStringLiteral("TRABAJO DE VOLUMEN REALIZADO EN Km");
            d.valueAxisTitle = QStringLiteral("VOLUMEN DIARIO EN (Km)");
            d.axisMaximum = axisStepWithoutCut(d.largestValue(), {10, 20, 30, 40, 50, 60, 80, 100, 150});
            d.footnote = ft1;
            d.style = ChartStyle::Lines;
            break;
        case TimeChart::S2:
            trimps = true;
            categories(Span::Session);
            d.series.push_back(series(QStringLiteral("Realizado"), campaign.SessionTrimps[PlanSide::Realized]));
            d.title = QStringLiteral("TRIMPS REALIZADO");
            d.valueAxisTitle = QStringLiteral("TRIMPS DIARIO");
            d.axisMaximum = axisStepWithoutCut(d.largestValue(), {200, 300, 400, 500, 600, 800, 1000, 1500});
            d.footnote = ft2;
            d.style = ChartStyle::Lines;
            break;
        case TimeChart::S3:
            categories(Span::Week);
            both(campaign.WeekKm);
            d.title = QStringLiteral("TRABAJO DE VOLUMEN PROGRAMADO Y REALIZADO");
            d.valueAxisTitle = QStringLiteral("VOLUMEN SEMANAL EN (Km)");
            d.axisMaximum = axisStepWithoutCut(d.largestValue(), {20, 30, 40, 60, 80, 100, 150, 200, 300, 400, 500});
            d.footnote = ft3;
            break;
        case TimeChart::S4:
            trimps = true;
            categories(Span::Week);
            both(campaign.WeekTrimps);
            d.title = QStringLiteral("TRIMPS PROGRAMADO Y REALIZADO POR SEMANA");
            d.valueAxisTitle = QStringLiteral("TRIMPS SEMANAL");
            d.axisMaximum = axisStepWithoutCut(d.largestValue(), {200, 500, 1000, 2000, 3000, 4000, 5000, 8000});
            d.footnote = ft4;
            break;
        case TimeChart::S5:
            categories(Span::Mesocycle);
            both(campaign.MesocycleKm);
            d.title = QStringLiteral("TRABAJO DE VOLUMEN PROGRAMADO Y REALIZADO");
            d.valueAxisTitle = QStringLiteral("VOLUMEN MENSUAL EN (Km)");
            d.axisMaximum = axisStepWithoutCut(d.largestValue(), {200, 300, 400, 500, 600, 800, 1000, 1200, 1500});
            d.footnote = ft3;
            break;
        case TimeChart::S6:
            trimps = true;
            categories(Span::Mesocycle);
            both(campaign.MesocycleTrimps);
            // A mesocycle stopped at the files' 32767 shows its real sum, as the footnote does.
            for (PlanSide side : kSides)
                for (int m = 1; m <= kMesocycles; ++m)
                    d.series[side == PlanSide::Programmed ? 0 : 1].values[static_cast<std::size_t>(m - 1)] =
                        static_cast<double>(shownMesocycleTrimps(campaign, side, m));
            d.title = QStringLiteral("TRIMPS PROGRAMADO Y REALIZADO POR MES");
            d.valueAxisTitle = QStringLiteral("TRIMPS MENSUAL");
            d.axisMaximum =
                axisStepWithoutCut(d.largestValue(), {1000, 2000, 3000, 4000, 5000, 6000, 8000, 10000, 12000, 15000});
            d.footnote = ft4;
            break;
        case TimeChart::S7:
            categories(Span::Week);
            diff(campaign.WeekKm);
            d.title = QStringLiteral("DIFERENCIA TRABAJO (REALIZADO-PROGRAMADO)");
            d.valueAxisTitle = QStringLiteral("TRABAJO SEMANAL");
            d.axisMaximum = axisStepWithoutCut(d.largestAbsoluteValue(), {20, 30, 40, 60, 80, 100, 150, 200, 300});
            d.axisMinimum = -d.axisMaximum;
            d.divisions = 4;  // an even count keeps 0 on a grid line
            break;
        case TimeChart::S8:
            trimps = true;
            categories(Span::Week);
            diff(campaign.WeekTrimps);
            d.title = QStringLiteral("DIFERENCIA TRIMPS (REALIZADO-PROGRAMADO)");
            d.valueAxisTitle = QStringLiteral("DIFERENCIA TRIMPS");
            d.axisMaximum = axisStepWithoutCut(d.largestAbsoluteValue(), {200, 500, 1000, 2000, 3000, 4000, 5000, 8000});
            d.axisMinimum = -d.axisMaximum;
            d.divisions = 4;
            break;
        // A non-season chart returns with only the category axis title and the width set.
        default: return d;
    }
    // The first series is red for trimp charts and blue for kilometre charts; in both(), this
    // overrides Programado but leaves Realizado green.
    if (!d.series.empty()) d.series.front().colour = trimps ? kRed : kBlue;
    return d;
}

void recomputeCurrentSessions(Stores& stores, EditorContext& ctx) {
    for (PlanSide side : kSides) {
        // A selection of 0 is treated as row or column 1 and written back into the context before
        // anything is recomputed.
        if (ctx.SelectedRow[side] == 0) ctx.SelectedRow[side] = 1;
        if (ctx.SelectedColumn[side] == 0) ctx.SelectedColumn[side] = 1;
    }
    const int m = stores.campaign.CurrentMesocycle;
    const int w = stores.campaign.CurrentWeek;
    // Kilometres and trimps of the current mesocycle and week are recomputed for each side at that
    // side's selected row.
    RecomputeSessionKm(stores, PlanSide::Programmed, m, w, ctx.SelectedRow[PlanSide::Programmed]);
    RecomputeSessionKm(stores, PlanSide::Realized, m, w, ctx.SelectedRow[PlanSide::Realized]);
    RecomputeSessionTrimps(stores, PlanSide::Programmed, m, w, ctx.SelectedRow[PlanSide::Programmed]);
    RecomputeSessionTrimps(stores, PlanSide::Realized, m, w, ctx.SelectedRow[PlanSide::Realized]);
}

ArrowPlacement arrowPlacement(TimeChart c) {
    if (isWeeklyChart(c)) return ArrowPlacement::Weekly;
    if (isMesocycleChart(c)) return ArrowPlacement::Mesocycle;
    // Range charts leave the arrows as they are; season charts hide them.
    if (isRangeChart(c)) return ArrowPlacement::Unchanged;
    return ArrowPlacement::Hidden;
}

// ---------------------------------------------------------------- TimeCharts

TimeCharts::TimeCharts(const Stores& stores, MessageSink& sink)
    : stores_(stores),
      sink_(sink),
      mesocycle_(clampMesocycle(stores.campaign.CurrentMesocycle)),
      week_(clampWeek(stores.campaign.CurrentWeek)),
      tableMesocycle_(mesocycle_) {}

QStringList TimeCharts::macrocycleItems() const { return macrocycleChooserItems(stores_.campaign.macrocycles); }

// Item 0 is the " MES" heading, so an item index equals its mesocycle number. That is why the
// month choosers accept 0 and drawRange turns 0 into 1.
QStringList TimeCharts::monthItems() {
    QStringList items{QStringLiteral(" MES")};
    for (int m = 1; m <= kMesocycles; ++m) items << QStringLiteral(" M %1").arg(m);
    return items;
}

void TimeCharts::activate() {
    // Clears the range and macrocycle choices but keeps the mesocycle and week, then opens on the
    // realized daily trimp chart.
    macrocycle_ = 0;
    macrocycleMode_ = false;
    first_ = 0;
    last_ = 0;
    draw(TimeChart::S2);
}

bool TimeCharts::draw(TimeChart c) {
    if (isRangeChart(c)) {
        // shown_ is set even if drawRange fails, so later month or macrocycle choices still redraw
        // the range chart.
        shown_ = c;
        return drawRange(c);
    }
    const Campaign& campaign = stores_.campaign;
    if (isWeeklyChart(c)) {
        chart_ = weeklyTimeChart(campaign, c, mesocycle_, week_);
    } else if (isMesocycleChart(c)) {
        chart_ = mesocycleTimeChart(campaign, c, mesocycle_);
        // The table records the mesocycle it shows. A weekly draw leaves the table unchanged.
        tableMesocycle_ = mesocycle_;
        // The table shows the chart's own values, whole minutes.
        for (int level = 1; level <= kLevels; ++level)
            levelTable_[static_cast<std::size_t>(level - 1)] =
                QString::number(roundedMinutes(std::llround(chart_.series[static_cast<std::size_t>(level - 1)].values.at(0) * 100)));
    } else {
        const CampaignSummary* summary = nullptr;
        // CurrentCampaign counts from 1; outside the list, an empty summary is used.
        if (stores_.CurrentCampaign >= 1 && stores_.CurrentCampaign <= static_cast<int>(stores_.athlete.campaigns.size()))
            summary = &stores_.athlete.campaigns[static_cast<std::size_t>(stores_.CurrentCampaign - 1)];
        chart_ = seasonChart(campaign, summary ? *summary : CampaignSummary{}, c);
    }
    shown_ = c;
    return true;
}

bool TimeCharts::drawRange(TimeChart c) {
    if (macrocycleMode_) {
        const auto& list = stores_.campaign.macrocycles;
        // An index outside the macrocycle list returns false and leaves the chart as it was.
        if (macrocycle_ < 1 || macrocycle_ > static_cast<int>(list.size())) return false;  // the prompt: nothing new
        const Macrocycle& m = list[static_cast<std::size_t>(macrocycle_ - 1)];
        first_ = m.FirstMesocycle;
        last_ = m.LastMesocycle;
        count_ = m.MesocycleCount;
    } else {
        // Months still at 0 count as mesocycle 1.
        if (first_ == 0) first_ = 1;
        if (last_ == 0) last_ = 1;
        if (last_ < first_) {
            sink_.message(MessageIcon::Error, kWarningTitle, kBackwardsMonthsText);
            return false;
        }
        // count_ is computed before clamping, and in macrocycle mode it comes from the
        // macrocycle's own stored count.
        count_ = last_ - first_ + 1;
    }
    // Values from a macrocycle are not checked on entry, so they are clamped here; if the clamped
    // range is backwards, nothing is drawn and no message is shown.
    const int first = std::clamp(first_, 1, kMesocycles);
    const int last = std::clamp(last_, 1, kMesocycles);
    if (last < first) return false;
    const PlanSide side = c == TimeChart::R2 ? PlanSide::Realized : PlanSide::Programmed;
    chart_ = rangeTimeChart(stores_.campaign, side, first, last);
    // The table shows the last mesocycle of the range: values.back() of each of the seven series,
    // which is not empty since first <= last here.
    tableMesocycle_ = last;
    for (int level = 1; level <= kLevels; ++level)
        levelTable_[static_cast<std::size_t>(level - 1)] =
            QString::number(roundedMinutes(std::llround(chart_.series[static_cast<std::size_t>(level - 1)].values.back() * 100)));
    return true;
}

bool TimeCharts::redrawRangeIfShown() {
    // With any other chart shown the new choice is only stored, and it takes effect at the next
    // range draw.
    if (!shown_ || !isRangeChart(*shown_)) return false;
    return drawRange(*shown_);
}

bool TimeCharts::chooseMacrocycle(int item) {
    macrocycleMode_ = true;
    // The item is a 1-based index into the macrocycle list, so item 0 fails in drawRange.
    macrocycle_ = item;
    return redrawRangeIfShown();
}

bool TimeCharts::chooseFirstMonth(int item) {
    macrocycleMode_ = false;
    first_ = std::clamp(item, 0, kMesocycles);
    // A backwards pair returns false without the error message. For example, choosing first month
    // 3 while the last is still 0 stops here; the message is shown only if a range chart is then
    // drawn.
    if (last_ < first_) return false;
    return redrawRangeIfShown();
}

bool TimeCharts::chooseLastMonth(int item) {
    macrocycleMode_ = false;
    last_ = std::clamp(item, 0, kMesocycles);
    // For example, first 5 and last 3 stops here silently.
    if (last_ < first_) return false;
    return redrawRangeIfShown();
}

bool TimeCharts::step(int delta) {
    if (!shown_) return false;
    if (isWeeklyChart(*shown_)) {
        int w = week_ + delta;
        int m = mesocycle_;
        // Week 4 plus 1 becomes week 1 of the next mesocycle, and week 1 minus 1 becomes week 4 of
        // the previous one; after mesocycle 13 comes 1.
        if (w > kWeeksPerMesocycle) {
            w = 1;
            m = stepMesocycle(m, +1);
        } else if (w < 1) {
            w = kWeeksPerMesocycle;
            m = stepMesocycle(m, -1);
        }
        week_ = w;
        mesocycle_ = m;
    } else if (isMesocycleChart(*shown_)) {
        mesocycle_ = stepMesocycle(mesocycle_, delta);
    } else {
        // Range and season charts have nothing to step.
        return false;
    }
    return draw(*shown_);
}

}  // namespace trondavel
