#pragma once
// The running program's one application object: the stores and the shell values,
// the week editor's context, the tips, and the registry through which windows
// offer themselves to the main window's menus, toolbar and buttons.
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

#include "plan/editor_context.h"
#include "shell/shell_state.h"
#include "storage/files.h"

class QWidget;

namespace trondavel {

// Openers by the objectName of the menu entry, toolbar button or picture button
// that opens the window ("MenúEntrenamientos", "ToolNuevo", ...), and hooks run at
// fixed points of the program's life. A window registers itself once at start-up;
// the main window enables an entry only when an opener is registered for it.
class WindowRegistry {
public:
    using Action = std::function<void()>;

    void registerOpener(const QString& entryName, Action opener) { openers_.insert(entryName, std::move(opener)); }
    bool has(const QString& entryName) const { return openers_.contains(entryName); }
    // Whether the entry may be used now: an opener is registered and the rule set
    // with setRule allows it (the campaign it shows has been loaded).
    bool available(const QString& entryName) const { return has(entryName) && (!rule_ || rule_(entryName)); }
    // Runs the opener; false when none is registered or the entry is not available.
    bool open(const QString& entryName) const {
        const auto it = openers_.constFind(entryName);
        if (it == openers_.constEnd() || !*it || !available(entryName)) return false;
        (*it)();
        return true;
    }
    // The rule that says whether an entry may be used at this moment.
    void setRule(std::function<bool(const QString&)> rule) { rule_ = std::move(rule); }

    // After the open campaign has been read (windows prepare their data, hidden).
    void onCampaignLoaded(Action hook) { campaignLoaded_.push_back(std::move(hook)); }
    // Before the open campaign is cleared for another one (windows that show it close).
    void onCampaignClosing(Action hook) { campaignClosing_.push_back(std::move(hook)); }
    // Before the program ends (windows close).
    void onBeforeExit(Action hook) { beforeExit_.push_back(std::move(hook)); }
    // When the program is to end with saving, before anything is written: a window
    // that applies a value only when it closes closes now, so that the value is saved.
    void onExitSaving(Action hook) { exitSaving_.push_back(std::move(hook)); }

    void campaignLoaded() const { run(campaignLoaded_); }
    void campaignClosing() const { run(campaignClosing_); }
    void beforeExit() const { run(beforeExit_); }
    void exitSaving() const { run(exitSaving_); }

    void clear() {
        openers_.clear();
        campaignLoaded_.clear();
        campaignClosing_.clear();
        beforeExit_.clear();
        exitSaving_.clear();
    }

private:
    static void run(const std::vector<Action>& hooks) {
        for (const Action& h : hooks)
            if (h) h();
    }
    QHash<QString, Action> openers_;
    std::function<bool(const QString&)> rule_;
    std::vector<Action> campaignLoaded_;
    std::vector<Action> campaignClosing_;
    std::vector<Action> beforeExit_;
    std::vector<Action> exitSaving_;
};

// ShellState gives: stores (settings, athlete, campaign, change marks,
// ProgramFolder, CurrentCampaign), PendingCampaignLoad, ImportPending,
// DefaultCampaignName.
struct AppContext : ShellState {
    EditorContext editor;
    Tips tips;
    WindowRegistry windows;
    // The week editor sets this while it exists; unit editors refresh through it.
    PlanViews* planViews = nullptr;
    // The main window while it exists (parent of modal windows).
    QWidget* mainWindow = nullptr;
};

// The process-wide application object.
AppContext& app();
// Starts over with an empty application object (tests).
void resetApp();

}  // namespace trondavel
