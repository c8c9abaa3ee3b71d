#pragma once
// The main window: menus, toolbar, campaign selector, title strip, background,
// the six picture buttons and the two mesocycle charts. It loads the open
// campaign on its first timer tick and runs the file and campaign commands.
#include <QMainWindow>
#include <QPointer>
#include <vector>

#include "model/model.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QTimer;
class QToolBar;
class QToolButton;

namespace trondavel {

class MainWindowOnline;
class MesocycleChart;
class TitleStrip;

class Principal : public QMainWindow {
    Q_OBJECT
public:
    explicit Principal(QWidget* parent = nullptr);
    ~Principal() override;

    // What waits until the window is on the screen: the settings written at its
    // load, the pictures not shown at first (program icon, background, the buttons
    // that wait for the campaign, the runner) and the runner's start. Runs once,
    // after the first paint or at the first tick, whichever comes first.
    void finishLoading();
    // The loading and the hidden windows' work after a campaign load are done.
    bool idleWorkDone() const;

    // The one-second tick: loads a pending campaign.
    void timerTick();
    // The 40 ms tick of the runner.
    void runnerTick();

    // Caption from the athlete file and the athlete's name.
    void refreshCaption();
    // Both charts from the open campaign's mesocycle totals.
    void redrawCharts();
    // Entries are enabled when a window has registered for them.
    void refreshEntries();
    // Campaign names newest first; the open campaign selected.
    void fillCampaignSelector();
    // The label under the title strip ("" hides the notice).
    void setUpdateNotice(const QString& text);
    // Places the window by the screen rule.
    void place();

    // The exits. exitWithSaving returns false when the program stays open.
    bool exitWithSaving();
    bool exitWithoutSaving();

    // File and campaign commands (the menu entries and toolbar buttons).
    void commandNew();
    void commandOpen();
    void commandSave();
    void commandSaveAs();
    void commandNewCampaign();
    void commandDeleteCampaign();
    void commandRenameCampaign();
    void commandBackupCopy();
    void commandDataFolder();
    void commandImport(PlanSide side);
    void commandExport(PlanSide side);
    void commandInsertPicture();
    void commandRemovePicture();
    void campaignChosen(int item);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildSurface();
    void buildToolbar();
    void buildMenus();
    QAction* addCommand(QMenu* menu, const QString& caption, const QString& name, void (Principal::*handler)());
    QAction* addWindowEntry(QMenu* menu, const QString& caption, const QString& name);
    QToolButton* addPictureButton(const QString& caption, const QString& entryName, const QString& picture,
                                  double leftTwips, double topTwips);
    void showBackground();
    void campaignPending();
    void endProgram();
    void showProgress(int maximum);
    void hideProgress();
    void setToolWidgetVisible(QWidget* widget, bool visible);

    QWidget* surface_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QComboBox* selector_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLineEdit* status_ = nullptr;
    TitleStrip* strip_ = nullptr;
    QLabel* background_ = nullptr;
    QLabel* notice_ = nullptr;
    QLabel* banner_ = nullptr;
    MesocycleChart* workChart_ = nullptr;
    MesocycleChart* loadChart_ = nullptr;
    QTimer* secondTimer_ = nullptr;
    QTimer* runnerTimer_ = nullptr;
    // Version check, banner and the month's contact with the server.
    MainWindowOnline* online_ = nullptr;
    // Menu entries, toolbar buttons and picture buttons that open other windows,
    // with the entry name they open.
    std::vector<std::pair<QPointer<QObject>, QString>> windowEntries_;
    // The window's own commands, with their entry names.
    std::vector<std::pair<QPointer<QObject>, QString>> commandEntries_;
    // Picture buttons and the pictures finishLoading gives them.
    std::vector<std::pair<QPointer<QToolButton>, QString>> buttonPictures_;
    bool titleRedraw_ = false;
    bool closingByProgram_ = false;
    bool loadingFinished_ = false;
    bool finishQueued_ = false;
};

}  // namespace trondavel
