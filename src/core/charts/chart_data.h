#pragma once
// What a chart window draws, without any widget: titles, categories, series,
// the value axis and the drawing style. The windows hand it to the chart control.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <vector>

#include "model/model.h"

namespace trondavel {

constexpr unsigned kRed = 0xFF0000;
constexpr unsigned kGreen = 0x00FF00;
constexpr unsigned kBlue = 0x0000FF;
// The realized series beside a programmed one, as in the main window's charts.
constexpr unsigned kRealizedGreen = 0x00A000;

enum class ChartStyle { Bars, Lines };

struct ChartSeries {
    QString name;
    std::vector<double> values;  // one per category
    std::optional<unsigned> colour;  // 0xRRGGBB; nullopt = the chart's default
    bool operator==(const ChartSeries&) const = default;
};

struct ChartData {
    QString title;
    QString footnote;
    QString valueAxisTitle;
    QString categoryAxisTitle;
    QStringList categories;  // one label per point
    int labelEvery = 1;      // a label and a tick every N points, from the first
    std::vector<ChartSeries> series;
    double axisMinimum = 0;
    double axisMaximum = 0;
    int divisions = 5;
    bool legend = false;
    ChartStyle style = ChartStyle::Bars;
    int widthTwips = 0;  // the width the chart asks for; 0 = whatever the window gives

    int pointCount() const { return static_cast<int>(categories.size()); }
    // Largest value of all series (0 when there is none).
    double largestValue() const;
    double largestAbsoluteValue() const;
};

// The step rule of every value axis: the first step that the largest value is
// strictly below, or the last step when it reaches or passes all of them.
double axisStep(double largest, std::initializer_list<double> steps);
// The same rule for an axis that must never cut its values: when the largest value
// reaches the last step, the axis goes on to the first of 1, 1.5, 2, 3, 4, 5, 7.5
// times a power of ten above the last step that the value is below.
double axisStepWithoutCut(double largest, std::initializer_list<double> steps);

// The macrocycle chooser of the chart windows: the prompt " ELIJE MACROCICLO", then
// each macrocycle as a space and its name (the summary: its name and a space).
// Empty without macrocycles.
QStringList macrocycleChooserItems(const std::vector<Macrocycle>& macrocycles, bool spaceAfterName = false);

// "M - 3": the label of a point of mesocycle 3 in the daily charts.
QString mesocycleDashLabel(int mesocycle);

}  // namespace trondavel
