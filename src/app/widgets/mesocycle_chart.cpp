/*
 * Paints the mesocycle chart by hand from the MesocycleChartLayout that layoutMesocycleChart
 * returns. relayout() measures the fonts and the widest tick label and requests a layout for the
 * widget minus a strip kNumberHeight pixels tall at the bottom. It then places the numbered
 * QLabels in that strip under each column. relayout runs on construction, on resize and in
 * setData, and paintEvent only reads layout_. Painting goes background, grid, axes and tick marks,
 * bars, tick labels, then the heading.
 */
#include "widgets/mesocycle_chart.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace trondavel {

namespace {
// Height in pixels of the bottom strip that holds the mesocycle numbers.
constexpr int kNumberHeight = 16;
// The colours of a light chart: a white, slightly see-through background, dark
// grey texts, light grey grid and axis lines.
const QColor kBackground(255, 255, 255, 215);
const QColor kText(0x40, 0x40, 0x44);
const QColor kGrid(0xe2, 0xe2, 0xe2);
const QColor kAxis(0xd6, 0xd6, 0xd6);
const QColor kProgrammed(Qt::blue);
const QColor kRealized(0, 160, 0);
}  // namespace

MesocycleChart::MesocycleChart(const QString& heading, QWidget* parent) : QWidget(parent), heading_(heading) {
    setAccessibleName(heading);
    headingFont_ = font();
    headingFont_.setBold(true);
    headingFont_.setPointSizeF(9);
    labelFont_ = font();
    labelFont_.setPointSizeF(7);

    for (int m = 1; m <= kMesocycles; ++m) {
        auto* label = new QLabel(QString::number(m), this);
        label->setObjectName(QStringLiteral("LabelMesociclo%1").arg(m));
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        QPalette p = label->palette();
        p.setColor(QPalette::Window, QColor(180, 180, 255));
        p.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(p);
        label->setFont(labelFont_);
        numbers_[static_cast<std::size_t>(m - 1)] = label;
    }
    // A bound of 50 before any data arrives gives the first layout tick labels to measure.
    data_.bound = 50;
    relayout();
}

void MesocycleChart::setData(const MesocycleChartData& data) {
    data_ = data;
    relayout();
    update();
}

void MesocycleChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void MesocycleChart::relayout() {
    const QFontMetricsF heading(headingFont_);
    const QFontMetricsF labels(labelFont_);
    ChartTextSizes text;
    text.headingHeight = heading.height();
    text.labelHeight = labels.height();
    for (const QString& label : mesocycleTickLabels(data_.bound))
        text.widestLabel = std::max(text.widestLabel, labels.horizontalAdvance(label));
    layout_ = layoutMesocycleChart(data_, width(), height() - kNumberHeight, text);

    // The mesocycle numbers stand under their columns.
    const double step = layout_.plot.width() / kMesocycles;
    const int top = height() - kNumberHeight + 1;
    for (int i = 0; i < kMesocycles; ++i) {
        const int x = static_cast<int>(layout_.columnEdges[static_cast<std::size_t>(i)] + 1);
        numbers_[static_cast<std::size_t>(i)]->setGeometry(x, top, std::max(8, static_cast<int>(step) - 2), kNumberHeight - 2);
    }
}

void MesocycleChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(layout_.background, kBackground);
    const QRectF& plot = layout_.plot;

    // Grid and axes on whole pixels, so that one-pixel lines stay sharp.
    const auto px = [](double v) { return std::floor(v) + 0.5; };
    p.setPen(QPen(kGrid, 1));
    for (const ChartTick& tick : layout_.ticks) p.drawLine(QPointF(plot.left(), px(tick.y)), QPointF(plot.right(), px(tick.y)));
    for (double x : layout_.columnEdges) p.drawLine(QPointF(px(x), plot.top()), QPointF(px(x), plot.bottom()));
    p.setPen(QPen(kAxis, 1));
    p.drawLine(QPointF(px(plot.left()), plot.top()), QPointF(px(plot.left()), plot.bottom()));
    p.drawLine(QPointF(plot.left(), px(plot.bottom())), QPointF(plot.right(), px(plot.bottom())));
    // Tick marks stick out kChartTickLength to the left of the axis, and column marks stick out
    // the same length below it.
    for (const ChartTick& tick : layout_.ticks)
        p.drawLine(QPointF(plot.left() - kChartTickLength, px(tick.y)), QPointF(plot.left(), px(tick.y)));
    for (double x : layout_.columnEdges)
        p.drawLine(QPointF(px(x), plot.bottom()), QPointF(px(x), plot.bottom() + kChartTickLength));

    // Realized bars are drawn over programmed ones of the same index; the realized list must be at
    // least as long as the programmed list.
    for (std::size_t i = 0; i < layout_.programmed.size(); ++i) {
        p.fillRect(layout_.programmed[i], kProgrammed);
        p.fillRect(layout_.realized[i], kRealized);
    }

    p.setPen(kText);
    p.setFont(labelFont_);
    // Each label ends kChartLabelGap before its tick mark and is centred vertically on the tick's
    // y.
    const double labelRight = plot.left() - kChartTickLength - kChartLabelGap;
    const double labelHeight = QFontMetricsF(labelFont_).height();
    for (const ChartTick& tick : layout_.ticks)
        p.drawText(QRectF(0, tick.y - labelHeight / 2, labelRight, labelHeight), Qt::AlignRight | Qt::AlignVCenter, tick.label);
    p.setFont(headingFont_);
    p.drawText(layout_.heading, Qt::AlignCenter, heading_);
}

}  // namespace trondavel
