#pragma once
// What the two progress displays show: the form-index chart of the register with
// the campaign's mean progress index, and the training progress table of the
// realized continuous runs marked for it, with its chart.
#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "competitions/competition_register.h"
#include "model/model.h"

namespace trondavel {

// ---------------------------------------------------------------- form index

inline QString formIndexHeading() { return QStringLiteral("ÍNDICE DEL ESTADO DE FORMA DE LAS CARRERAS"); }
inline QString formIndexAxisTitle() { return QStringLiteral("Índice >> buen estado forma"); }
inline QString formIndexFootnote() {
    return QStringLiteral("Índice = 4000 / ((RCMed * FcDelta)/10) V + 5 Log(D) + C * 4");
}

struct FormIndexChart {
    // False when a competition with incomplete data stopped the redraw: the chart,
    // the mean box and the campaign's mean keep what they had.
    bool redrawn = false;
    // One point per place (and per competition beyond them); empty where no index.
    std::vector<std::optional<double>> points;
    QStringList labels;  // "1" .. "50"
    // The new mean of the campaign, when one was worked out.
    std::optional<float> mean;
    // "Media de progreso = 75.16"; empty when the box keeps its text.
    QString meanText;
    // Value axis from the points.
    double axisMinimum = 0;
    double axisMaximum = 100;
};

// The chart of the register's competitions. A difficulty of 0 met on the way
// becomes 1 and is stored, as the index of the competition would do.
FormIndexChart formIndexChart(Campaign& campaign, const Athlete& athlete, QChar decimalPoint = QLatin1Char('.'));
// Redraws the chart data and stores the mean in the open campaign's summary (a
// new value marks the athlete, whose file holds it).
FormIndexChart redrawFormIndex(Stores& stores, QChar decimalPoint = QLatin1Char('.'));

// The mean of the stored indices: over all of them, or leaving the last out of
// the divisor when its index is not above 0. nullopt when none can be worked out.
std::optional<float> meanProgressIndex(const std::vector<Competition>& competitions);

// ---------------------------------------------------------------- training runs

constexpr int kTrainingRows = 30;

inline QString trainingWindowCaption() { return QStringLiteral("Progresos en entrenamientos"); }
inline QString trainingFormulaText() {
    return QStringLiteral("Índice de progreso = (4000 / ((RCMed * RcDelta/10)V) + 5 Log(D) + 4");
}
const QString& trainingGridFormat();

// The heart rate counted for a marked run without one.
constexpr int kAssumedHeartRate = 170;

struct TrainingRow {
    QStringList cells;             // the 9 cells of the table row
    std::optional<double> index;   // the chart point
};

struct TrainingProgress {
    std::vector<TrainingRow> rows;  // at most 30
    std::vector<std::optional<double>> points;  // 30
    QStringList labels;                          // "1" .. "30"
    double axisMinimum = 0;
    double axisMaximum = 100;
};

// The training index of a run: its pace (whole seconds per km), heart rate and
// distance; nullopt when the divisor is 0 or the distance is not above 0.
std::optional<double> trainingIndex(double paceMinutes, int heartRate, double km, int maxHeartRate, int restHeartRate);
// The realized continuous runs marked for the progress chart, first 30 in list order.
TrainingProgress trainingProgress(const Campaign& campaign, const Athlete& athlete, const NumberStyle& style = {});

// A value axis that holds every point, in steps of 10, 0 and 100 at least.
void fitIndexAxis(const std::vector<std::optional<double>>& points, double& minimum, double& maximum);

}  // namespace trondavel
