/*
 * Works out what the form-index chart and the training progress table show. formIndexChart
 * computes each competition's index with race_time's competitionIndex, fits the axis and computes
 * the mean of the stored indices. redrawFormIndex then copies that mean into the open campaign's
 * summary in Stores. trainingProgress walks the realized continuous runs whose ProgressChartFlag
 * is 1 and builds up to 30 table rows and chart points from pace, heart rate and distance. Both
 * displays size their value axis with fitIndexAxis.
 */
#include "competitions/progress_charts.h"

#include <algorithm>
#include <cmath>

#include "competitions/race_time.h"
#include "model/timevalue.h"
#include "units/number_text.h"
#include "units/route_list.h"

namespace trondavel {

namespace {

QStringList numberLabels(int count) {
    QStringList labels;
    for (int i = 1; i <= count; ++i) labels << QString::number(i);
    return labels;
}

}  // namespace

void fitIndexAxis(const std::vector<std::optional<double>>& points, double& minimum, double& maximum) {
    // Starting at 0 and 100 keeps both values on the axis. Missing and non-finite points are
    // skipped.
    double low = 0;
    double high = 100;
    for (const auto& p : points) {
        if (!p || !std::isfinite(*p)) continue;
        low = std::min(low, *p);
        high = std::max(high, *p);
    }
    // The axis is first rounded outward to tens, then to twenties beyond 0..100. Points 35 and 127
    // give 130, then 140, so the axis is 0..140. A point at -25 gives -30, then -40.
    minimum = std::floor(low / 10.0) * 10.0;
    maximum = std::ceil(high / 10.0) * 10.0;
    // Above 100 the axis runs in steps of 20.
    if (maximum > 100) maximum = std::ceil(maximum / 20.0) * 20.0;
    if (minimum < 0) minimum = std::floor(minimum / 20.0) * 20.0;
}

std::optional<float> meanProgressIndex(const std::vector<Competition>& competitions) {
    const std::size_t n = competitions.size();
    if (n == 0) return std::nullopt;
    double sum = 0;
    for (const Competition& c : competitions) sum += c.ProgressIndex;
    std::optional<float> mean;
    // The mean first divides by n-1, and replaces that with n only when the last index is above 0.
    // For indices 70, 80, 0 the sum is 150/2=75. With a last index of 90 it is 240/3=80. A single
    // competition whose index is not above 0 gives nullopt.
    if (n > 1) mean = static_cast<float>(sum / static_cast<double>(n - 1));
    if (competitions.back().ProgressIndex > 0) mean = static_cast<float>(sum / static_cast<double>(n));
    return mean;
}

FormIndexChart formIndexChart(Campaign& campaign, const Athlete& athlete, QChar point) {
    FormIndexChart out;
    auto& list = campaign.competitions;
    const int places = std::max(kRegisterPlaces, static_cast<int>(list.size()));
    std::vector<std::optional<double>> points(static_cast<std::size_t>(places));
    for (std::size_t i = 0; i < list.size(); ++i) {
        Competition& c = list[i];
        // One competition without valid inputs stops the whole redraw with redrawn false.
        // Difficulties already set to 1 on earlier competitions stay changed.
        if (!hasIndexInputs(c)) return out;
        if (c.Difficulty == 0) c.Difficulty = 1;
        // These points are not written back to ProgressIndex. The mean below uses the stored
        // ProgressIndex values.
        points[i] = competitionIndex(c, athlete);
    }
    out.redrawn = true;
    out.points = std::move(points);
    out.labels = numberLabels(places);
    fitIndexAxis(out.points, out.axisMinimum, out.axisMaximum);
    out.mean = meanProgressIndex(list);
    double sum = 0;
    for (const Competition& c : list) sum += c.ProgressIndex;
    // The box text is set only when the stored indices sum above 0. It is cut to 5 characters, so
    // "75.1612" becomes "75.16".
    if (sum > 0 && out.mean) {
        QString text = singleText(*out.mean).left(5);
        text.replace(QLatin1Char('.'), point);
        out.meanText = QStringLiteral("Media de progreso = ") + text;
    }
    return out;
}

FormIndexChart redrawFormIndex(Stores& stores, QChar point) {
    FormIndexChart chart = formIndexChart(stores.campaign, stores.athlete, point);
    // The summary is left untouched when the redraw stopped or no mean could be worked out.
    if (!chart.redrawn || !chart.mean) return chart;
    CampaignSummary* summary = currentCampaignSummary(stores);
    if (summary && summary->AverageProgressIndex != *chart.mean) {
        // The athlete file keeps the campaign's mean.
        summary->AverageProgressIndex = *chart.mean;
        stores.AthleteModified = true;
    }
    return chart;
}

// ---------------------------------------------------------------- training runs

const QString& trainingGridFormat() {
    static const QString format =
        QStringLiteral("Nº|>MES.|<NOMBRE CARRERA|>DISTANCIA|^ TIEMPO |^Min/Km|^RCmed|^Trimps|^Índice");
    return format;
}

std::optional<double> trainingIndex(double pace, int heartRate, double km, int maxHeartRate, int restHeartRate) {
    if (km <= 0 || maxHeartRate <= restHeartRate) return std::nullopt;
    // The reserve takes 4 beats off the heart rate. For pace 5.0, heart rate 150, rest 50, max 190
    // and 10 km: reserve 96/140≈0.686, divisor≈51.43, and 77.78+5+4≈86.78.
    const double reserve = (heartRate - restHeartRate - 4.0) / static_cast<double>(maxHeartRate - restHeartRate);
    const double divisor = pace * heartRate * reserve / 10.0;
    if (divisor == 0.0 || !std::isfinite(divisor)) return std::nullopt;
    return 4000.0 / divisor + 5.0 * std::log10(km) + 4.0;
}

TrainingProgress trainingProgress(const Campaign& campaign, const Athlete& athlete, const NumberStyle& style) {
    TrainingProgress out;
    out.points.resize(kTrainingRows);
    out.labels = numberLabels(kTrainingRows);
    // For the first run without distance, this gives a pace of 0.
    double secondsPerKm = 0;  // a run without distance keeps the pace before it
    for (const ContinuousRunUnit& run : campaign.units.realized.continuous) {
        if (run.ProgressChartFlag != 1) continue;
        // Only the first 30 marked runs are listed, and later ones are ignored.
        if (static_cast<int>(out.rows.size()) == kTrainingRows) break;
        const long long seconds = timeValueToSeconds(run.Duration);
        if (run.Km > 0) secondsPerKm = static_cast<double>(seconds) / run.Km;
        // The pace uses whole seconds per km: 335 s/km gives 5 min 35 s, which is 5.583 minutes.
        const long long minutes = static_cast<long long>(std::floor(secondsPerKm / 60.0));
        const long long restSeconds = static_cast<long long>(std::trunc(secondsPerKm - 60.0 * static_cast<double>(minutes)));
        const double pace = static_cast<double>(minutes) + static_cast<double>(restSeconds) / 60.0;
        // A heart rate of 0 counts as 170 for the index, but its cell still shows 0.
        const int heartRate = run.AverageHeartRate != 0 ? run.AverageHeartRate : kAssumedHeartRate;
        const auto index = trainingIndex(pace, heartRate, run.Km, athlete.MaxHeartRate, athlete.RestHeartRate);

        const int number = static_cast<int>(out.rows.size()) + 1;
        // Positions 1..280 fall in M-1 and 281 starts M-2.
        const int mesocycle = (run.Position - 1) / 280 + 1;
        QString route;
        // RouteIndex is 1-based. An index outside the athlete's routes leaves the route cell
        // empty.
        if (run.RouteIndex >= 1 && run.RouteIndex <= athlete.routes.size())
            route = routeRowText(athlete.routes[run.RouteIndex - 1u]);
        TrainingRow row;
        row.cells << QString::number(number) << QStringLiteral("M-") + QString::number(mesocycle) << route
                  << groupedMetres(static_cast<double>(run.Km) * 1000.0, style.groupSeparator, 2)
                  << formatHms(run.Duration)
                  << QStringLiteral("0:%1:%2").arg(minutes).arg(restSeconds)
                  << QString::number(run.AverageHeartRate) << QString::number(run.Trimps)
                  << (index ? indexText(*index, style.decimalPoint) : QString());
        row.index = index;
        out.points[static_cast<std::size_t>(number - 1)] = index;
        out.rows.push_back(std::move(row));
    }
    fitIndexAxis(out.points, out.axisMinimum, out.axisMaximum);
    return out;
}

}  // namespace trondavel
