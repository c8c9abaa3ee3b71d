#include "widgets/mesocycle_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QValueAxis>

namespace trondavel {

namespace {
constexpr int kNumberHeight = 16;
}

MesocycleChart::MesocycleChart(const QString& heading, QWidget* parent) : QWidget(parent) {
    setAccessibleName(heading);
    chart_ = new QChart;
    chart_->setTitle(heading);
    QFont titleFont = chart_->titleFont();
    titleFont.setBold(true);
    titleFont.setPointSizeF(9);
    chart_->setTitleFont(titleFont);
    chart_->legend()->hide();
    chart_->setMargins(QMargins(2, 0, 2, 0));
    chart_->setBackgroundRoundness(0);
    chart_->setBackgroundBrush(QColor(255, 255, 255, 215));
    chart_->setAnimationOptions(QChart::NoAnimation);

    programmed_ = new QBarSet(QStringLiteral("Programado"));
    programmed_->setColor(Qt::blue);
    programmed_->setBorderColor(Qt::blue);
    realized_ = new QBarSet(QStringLiteral("Realizado"));
    realized_->setColor(QColor(0, 160, 0));
    realized_->setBorderColor(QColor(0, 160, 0));
    for (int i = 0; i < kMesocycles; ++i) {
        programmed_->append(0);
        realized_->append(0);
    }
    auto* series = new QBarSeries;
    series->append(programmed_);
    series->append(realized_);
    chart_->addSeries(series);

    // Every category is a mesocycle "M"; the numbers stand under the chart.
    auto* categories = new QBarCategoryAxis;
    QStringList names;
    for (int m = 1; m <= kMesocycles; ++m) names << QStringLiteral("M%1").arg(m);
    categories->append(names);
    categories->setLabelsVisible(false);
    chart_->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);

    valueAxis_ = new QValueAxis;
    valueAxis_->setRange(0, 50);
    valueAxis_->setTickCount(kChartMajorDivisions + 1);
    valueAxis_->setLabelFormat(QStringLiteral("%.0f"));
    QFont axisFont = valueAxis_->labelsFont();
    axisFont.setPointSizeF(7);
    valueAxis_->setLabelsFont(axisFont);
    chart_->addAxis(valueAxis_, Qt::AlignLeft);
    series->attachAxis(valueAxis_);

    view_ = new QChartView(chart_, this);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setStyleSheet(QStringLiteral("background: transparent"));
    view_->setFocusPolicy(Qt::NoFocus);

    for (int m = 1; m <= kMesocycles; ++m) {
        auto* label = new QLabel(QString::number(m), this);
        label->setObjectName(QStringLiteral("LabelMesociclo%1").arg(m));
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        QPalette p = label->palette();
        p.setColor(QPalette::Window, QColor(180, 180, 255));
        p.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(p);
        QFont f = label->font();
        f.setPointSizeF(7);
        label->setFont(f);
        numbers_[static_cast<std::size_t>(m - 1)] = label;
    }
    connect(chart_, &QChart::plotAreaChanged, this, [this] { placeNumbers(); });
}

void MesocycleChart::setData(const MesocycleChartData& data) {
    for (int i = 0; i < kMesocycles; ++i) {
        programmed_->replace(i, data.programmed[static_cast<std::size_t>(i)]);
        realized_->replace(i, data.realized[static_cast<std::size_t>(i)]);
    }
    valueAxis_->setRange(0, data.bound);
    valueAxis_->setTickCount(kChartMajorDivisions + 1);
}

void MesocycleChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    view_->setGeometry(0, 0, width(), height() - kNumberHeight);
    placeNumbers();
}

void MesocycleChart::placeNumbers() {
    const QRectF plot = chart_->plotArea();
    const double left = plot.width() > 0 ? plot.left() : 30;
    const double width = plot.width() > 0 ? plot.width() : this->width() - 34;
    const double step = width / kMesocycles;
    const int top = height() - kNumberHeight + 1;
    for (int i = 0; i < kMesocycles; ++i) {
        const int x = view_->x() + static_cast<int>(left + i * step + 1);
        numbers_[static_cast<std::size_t>(i)]->setGeometry(x, top, std::max(8, static_cast<int>(step) - 2), kNumberHeight - 2);
    }
}

}  // namespace trondavel
