/*
 * Declares the progressive-run dialog, which owns its ProgressiveEditor and keeps five-slot arrays
 * of time boxes and level combos.
 */
#pragma once
// FrmProgresivos: the progressive-run editor window.
#include <array>
#include <memory>

#include "units/progressive.h"
#include "units/unit_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace trondavel {

class TimeEntryBox;

class ProgressiveDialog : public UnitDialogFrame {
    Q_OBJECT
public:
    ProgressiveDialog(Stores& stores, EditorContext& ctx, PlanViews* views, QWidget* parent = nullptr);
    ProgressiveEditor& editor() { return *editor_; }

protected:
    void onAccept() override;
    void onCancel() override;
    void sync() override;

private:
    // Created in the constructor; editor() dereferences it.
    std::unique_ptr<ProgressiveEditor> editor_;
    // Passed to the editor on accept and cancel.
    PlanViews* views_;
    // Slot r holds the time box of row r + 1, and level_ uses the same slots.
    std::array<TimeEntryBox*, 5> time_{};
    std::array<QComboBox*, 5> level_{};
    QLineEdit* note_ = nullptr;
    QLabel* labelTR_ = nullptr;
    QLabel* labelDR_ = nullptr;
};

}  // namespace trondavel
