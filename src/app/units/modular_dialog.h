/*
 * Declares the modular dialog, which owns its ModularEditor and keeps eight-slot arrays of block
 * widgets.
 */
#pragma once
// FrmModulares: the modular intervals editor window.
#include <array>
#include <memory>

#include "units/modular.h"
#include "units/unit_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace trondavel {

class TimeEntryBox;

class ModularDialog : public UnitDialogFrame {
    Q_OBJECT
public:
    ModularDialog(Stores& stores, EditorContext& ctx, PlanViews* views, QWidget* parent = nullptr);
    ModularEditor& editor() { return *editor_; }

protected:
    void onAccept() override;
    void onCancel() override;
    void sync() override;

private:
    // Created in the constructor; editor() dereferences it.
    std::unique_ptr<ModularEditor> editor_;
    // Passed to the editor on accept and cancel.
    PlanViews* views_;
    // Slot r belongs to block r + 1 in distance_, level_ and recovery_ alike.
    std::array<QLineEdit*, 8> distance_{};
    std::array<QComboBox*, 8> level_{};
    std::array<TimeEntryBox*, 8> recovery_{};
    QLineEdit* series_ = nullptr;
    TimeEntryBox* seriesRecovery_ = nullptr;
    QLineEdit* note_ = nullptr;
    // Output-only labels, written by sync.
    QLabel* effort_ = nullptr;
    QLabel* distanceTotal_ = nullptr;
    QLabel* total_ = nullptr;
};

}  // namespace trondavel
