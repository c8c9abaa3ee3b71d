#pragma once
// FrmCompeticiones: the competition register of the open campaign, with the
// form-index chart, the mean progress index and the photo of the selected race.
#include <QDialog>
#include <functional>

#include "competitions/competition_register.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace trondavel {

struct AppContext;
class DetailDialog;
class IndexChart;
class PlanGrid;

class CompetitionsWindow : public QDialog {
    Q_OBJECT
public:
    explicit CompetitionsWindow(AppContext& app, QWidget* parent = nullptr);

    CompetitionRegister& reg() { return reg_; }
    PlanGrid* grid() const { return grid_; }
    IndexChart* chart() const { return chart_; }
    QLineEdit* meanBox() const { return media_; }
    QLabel* photoFrame() const { return imagen_; }
    QMenu* printMenu() const { return printMenu_; }

    // How the detail dialog runs: modally by default; tests drive it instead.
    using DetailRunner = std::function<void(DetailDialog&)>;
    void setDetailRunner(DetailRunner runner) { runDetail_ = std::move(runner); }

    // What the window does each time it becomes active (also after the dialog).
    void refresh();
    // The commands.
    void addCompetition();
    void modifyCompetition();
    void deleteCompetition();
    void insertPhoto();
    void removePhoto();
    void saveSnapshot();
    void printCompetitions();
    void leave();

    void reject() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openDetail();
    void paint(const CompetitionRegister::Highlight& h);
    void paintRow(int row, bool highlighted);
    void writeRows();
    void showSelected();

    AppContext& app_;
    CompetitionRegister reg_;
    PlanGrid* grid_ = nullptr;
    IndexChart* chart_ = nullptr;
    QLineEdit* media_ = nullptr;
    QLineEdit* nombre_ = nullptr;
    QLabel* imagen_ = nullptr;
    QMenu* printMenu_ = nullptr;
    DetailRunner runDetail_;
    bool left_ = false;
    bool skipNextSave_ = false;
};

}  // namespace trondavel
