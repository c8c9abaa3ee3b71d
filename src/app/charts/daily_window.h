#pragma once
// `FrmGráficoMes`: km or TRIMPS of every session over one or more mesocycles, the
// load and recovery curve and the performance indicator, one view at a time.
#include <QWidget>
#include <array>
#include <memory>

#include "charts/daily_charts.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace trondavel {

struct AppContext;
class ChartPanel;

class DailyWindow : public QWidget {
    Q_OBJECT
public:
    explicit DailyWindow(AppContext& app, QWidget* parent = nullptr);
    ~DailyWindow() override;

    // The daily TRIMPS chart of the Programmed or the Realized side.
    void IniciaGraficoTrimpsProgramado();
    void IniciaGraficoTrimpsRealizado();

    const DailyCharts& state() const { return *state_; }
    // Width of the load curve's chart in twips.
    double curveWidthTwips() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeControls();
    void refresh();

    AppContext& app_;
    std::unique_ptr<DailyCharts> state_;
    ChartPanel* chart_ = nullptr;
    ChartPanel* chartCargas_ = nullptr;
    ChartPanel* chartRendimiento_ = nullptr;
    QPushButton* botonGrafico_ = nullptr;
    QPushButton* botonCargas_ = nullptr;
    QPushButton* botonRendimiento_ = nullptr;
    QComboBox* comboMacrociclo_ = nullptr;
    QCheckBox* optionCampana_ = nullptr;
    QRadioButton* programmed_ = nullptr;
    QRadioButton* realized_ = nullptr;
    QCheckBox* km_ = nullptr;
    QCheckBox* trimps_ = nullptr;
    QToolButton* imprimir_ = nullptr;
    QToolButton* ayuda_ = nullptr;
    QToolButton* salir_ = nullptr;
    std::array<QFrame*, 3> lines_{};
    std::array<QLabel*, 3> labels_{};
};

}  // namespace trondavel
