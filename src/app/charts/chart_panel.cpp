/*
 * Wraps one QChart in a chart view, with an optional footnote label below it. The whole chart is
 * rebuilt from a ChartData value on every setData call. Each call discards all series and axes,
 * then creates a category axis and a value axis. It then adds either one bar series with a set per
 * data series, or one line series per data series. The constructor ends with an empty setData, and
 * setColours changes only brushes and palettes.
 */
#include "charts/chart_panel.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>

namespace trondavel {

ChartPanel::ChartPanel(const QString& objectName, QWidget* parent) : QWidget(parent) {
    setObjectName(objectName);
    chart_ = new QChart;
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setBackgroundRoundness(0);
    chart_->setMargins(QMargins(4, 4, 4, 2));
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    QFont titleFont = chart_->titleFont();
    titleFont.setBold(true);
    titleFont.setPointSizeF(10);
    chart_->setTitleFont(titleFont);
    view_ = new QChartView(chart_, this);
    // The view and footnote names derive from the panel's name, so a panel named X gets XVista and
    // XNota.
    view_->setObjectName(objectName + QStringLiteral("Vista"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFrameShape(QFrame::Box);
    view_->setFocusPolicy(Qt::TabFocus);
    view_->setAccessibleName(objectName);
    // Focus given to the panel goes to the chart view, which takes focus only through Tab.
    setFocusProxy(view_);
    footnote_ = new QLabel(this);
    footnote_->setObjectName(objectName + QStringLiteral("Nota"));
    footnote_->setWordWrap(true);
    footnote_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    footnote_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_, 1);
    layout->addWidget(footnote_);
    // An empty ChartData gives the chart its axes, title and footnote state before any real data
    // is set.
    setData(ChartData{});
}

// An invalid colour leaves its area unchanged, so a default QColor can be passed for either
// argument.
void ChartPanel::setColours(const QColor& backdrop, const QColor& plotArea) {
    if (backdrop.isValid()) {
        chart_->setBackgroundBrush(backdrop);
        view_->setBackgroundBrush(backdrop);
    }
    if (plotArea.isValid()) {
        chart_->setPlotAreaBackgroundBrush(plotArea);
        chart_->setPlotAreaBackgroundVisible(true);
    }
    // Once a backdrop is given, the footnote is painted on it with black text.
    if (backdrop.isValid()) {
        QPalette p = footnote_->palette();
        p.setColor(QPalette::Window, backdrop);
        p.setColor(QPalette::WindowText, Qt::black);
        footnote_->setPalette(p);
        footnote_->setAutoFillBackground(true);
    }
}

namespace {

// Takes the font by value and returns the changed copy, leaving the widget's own font as it was.
QFont smaller(QFont f, double points, bool bold = false) {
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace

void ChartPanel::setData(const ChartData& data) {
    data_ = data;
    // Series and axes are both cleared; each axis is detached and then deleted so the next call
    // starts with none.
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }
    chart_->setTitle(data.title);
    const int n = data.pointCount();

    // The category axis: every category named, or one name for each group of
    // labelEvery points.
    QAbstractAxis* xAxis = nullptr;
    // Only bar charts labelled at every point use a plain bar category axis. Line charts, and bar
    // charts grouped by a labelEvery above 1, use a QCategoryAxis with one labelled span per
    // group.
    const bool plainCategories = data.style == ChartStyle::Bars && data.labelEvery <= 1;
    if (plainCategories) {
        auto* axis = new QBarCategoryAxis;
        QStringList names = data.categories;
        // A single empty name keeps the axis from having no categories when none are given.
        if (names.isEmpty()) names << QString();
        axis->append(names);
        axis->setTruncateLabels(false);
        xAxis = axis;
    } else {
        auto* axis = new QCategoryAxis;
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
        axis->setStartValue(-0.5);
        // A labelEvery of 0 or below counts as 1.
        const int every = std::max(1, data.labelEvery);
        QStringList used;
        // Each group's span ends half a unit past its last point. With n = 7 and every = 3 the
        // spans end at 2.5, 5.5 and 6.5 and take the names of points 0, 3 and 6; the last group is
        // cut short at n.
        for (int first = 0; first < n; first += every) {
            // categories needs a name at the index of each group's first point.
            QString label = data.categories.at(first);
            while (used.contains(label)) label += QLatin1Char(' ');  // the axis needs distinct names
            used << label;
            axis->append(label, std::min(first + every, n) - 0.5);
        }
        // Point i sits at x = i, so -0.5 to n - 0.5 gives every point half a unit each side; with
        // no points the range still spans one unit.
        axis->setRange(-0.5, std::max(n, 1) - 0.5);
        axis->setTruncateLabels(false);
        xAxis = axis;
    }
    xAxis->setTitleText(data.categoryAxisTitle);
    xAxis->setLabelsFont(smaller(font(), 8));
    xAxis->setTitleFont(smaller(font(), 8, true));
    chart_->addAxis(xAxis, Qt::AlignBottom);

    auto* yAxis = new QValueAxis;
    // A maximum not above the minimum becomes the minimum plus 1, so 50 and 50 give a range of 50
    // to 51.
    const double top = data.axisMaximum > data.axisMinimum ? data.axisMaximum : data.axisMinimum + 1;
    yAxis->setRange(data.axisMinimum, top);
    // Divisions count the gaps, so 4 divisions need 5 ticks; 0 or fewer count as 1.
    yAxis->setTickCount(std::max(1, data.divisions) + 1);
    yAxis->setLabelFormat(QStringLiteral("%.0f"));
    yAxis->setTitleText(data.valueAxisTitle);
    yAxis->setLabelsFont(smaller(font(), 8));
    yAxis->setTitleFont(smaller(font(), 8, true));
    chart_->addAxis(yAxis, Qt::AlignLeft);

    if (data.style == ChartStyle::Bars) {
        auto* series = new QBarSeries;
        // With several sets per category, the group of bars takes 0.8 of the category's width.
        if (data.series.size() > 1) series->setBarWidth(0.8);
        for (const ChartSeries& s : data.series) {
            auto* set = new QBarSet(s.name);
            for (double v : s.values) set->append(v);
            if (s.colour) {
                const QColor c = QColor::fromRgb(*s.colour);
                set->setColor(c);
                // The border is the fill colour with its brightness divided by 1.5.
                set->setBorderColor(c.darker(150));
            }
            series->append(set);
        }
        chart_->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    } else {
        for (const ChartSeries& s : data.series) {
            auto* series = new QLineSeries;
            series->setName(s.name);
            QList<QPointF> points;
            points.reserve(static_cast<qsizetype>(s.values.size()));
            // Line points use their index as x, which matches the category spans centred on whole
            // numbers.
            for (std::size_t i = 0; i < s.values.size(); ++i) points.append(QPointF(static_cast<double>(i), s.values[i]));
            series->replace(points);
            if (s.colour) {
                QPen pen(QColor::fromRgb(*s.colour));
                pen.setWidthF(1.5);
                series->setPen(pen);
            }
            chart_->addSeries(series);
            series->attachAxis(xAxis);
            series->attachAxis(yAxis);
        }
    }
    // The legend goes under the plot when its names fit in one line, else beside it.
    const QFont legendFont = smaller(font(), 8);
    const QFontMetrics metrics(legendFont);
    int legendWidth = 0;
    // Each legend entry is estimated as its name's width plus three line heights for the marker
    // and spacing.
    for (const ChartSeries& s : data.series) legendWidth += metrics.horizontalAdvance(s.name) + 3 * metrics.height();
    chart_->legend()->setVisible(data.legend);
    chart_->legend()->setFont(legendFont);
    // width() is the panel's width when the data is set, so the legend's side is chosen then and
    // not again on resize.
    chart_->legend()->setAlignment(legendWidth < width() - 40 ? Qt::AlignBottom : Qt::AlignRight);

    footnote_->setText(data.footnote);
    footnote_->setVisible(!data.footnote.isEmpty());
    QString description = data.title;
    // The accessible description is the title, followed by the footnote when there is one.
    if (!data.footnote.isEmpty()) description += QStringLiteral(". ") + data.footnote;
    view_->setAccessibleDescription(description);
}

}  // namespace trondavel
