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

QString mesocycleDashLabel(int mesocycle) { return QStringLiteral("M - %1").arg(mesocycle); }

}  // namespace trondavel
