/*
 * Chooses value-axis maxima for the chart builders and builds the label lists the chart windows
 * share. The axis rule takes a ceiling from a fixed list and, where values must not be cut, goes
 * past the list by round multiples of powers of ten.
 */
#include "charts/chart_data.h"

#include <algorithm>
#include <cmath>

namespace trondavel {

double ChartData::largestValue() const {
    double m = 0;
    for (const ChartSeries& s : series)
        for (double v : s.values) m = std::max(m, v);
    return m;
}

double ChartData::largestAbsoluteValue() const {
    double m = 0;
    for (const ChartSeries& s : series)
        for (double v : s.values) m = std::max(m, std::fabs(v));
    return m;
}

double axisStep(double largest, std::initializer_list<double> steps) {
    double last = 0;
    for (double step : steps) {
        if (largest < step) return step;
        last = step;
    }
    return last;
}

double axisStepWithoutCut(double largest, std::initializer_list<double> steps) {
    const double step = axisStep(largest, steps);
    // A value below the step, NaN, infinity or an empty list keeps the plain step. Otherwise, for
    // largest 1700 and last step 1500, the search starts at power 1000, skips 1000 and 1500
    // because they are not above the step, and returns 2000.
    if (!(largest >= step) || !std::isfinite(largest) || step <= 0) return step;
    static constexpr double kMultiples[] = {1, 1.5, 2, 3, 4, 5, 7.5};
    for (double power = std::pow(10.0, std::floor(std::log10(step))); power < 1e300; power *= 10)
        for (double m : kMultiples)
            if (const double bound = m * power; bound > step && largest < bound) return bound;
    return step;
}

QStringList macrocycleChooserItems(const std::vector<Macrocycle>& macrocycles, bool spaceAfterName) {
    QStringList items;
    if (macrocycles.empty()) return items;
    items << QStringLiteral(" ELIJE MACROCICLO");
    for (const Macrocycle& m : macrocycles)
        items << (spaceAfterName ? m.Name + QLatin1Char(' ') : QLatin1Char(' ') + m.Name);
    return items;
}

QString mesocycleDashLabel(int mesocycle) { return QStringLiteral("M - %1").arg(mesocycle); }

}  // namespace trondavel
