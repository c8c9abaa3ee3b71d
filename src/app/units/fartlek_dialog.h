/*
 * Declares the fartlek dialog, which owns its FartlekEditor and keeps five-slot arrays of row
 * widgets indexed by row number minus one.
 */
#pragma once
// FrmFarklet: the fartlek editor window.
#include <array>
#include <memory>

#include "units/fartlek.h"
#include "units/unit_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace trondavel {

class TimeEntryBox;

class FartlekDialog : public UnitDialogFrame {
    Q_OBJECT
public:
    FartlekDialog(Stores& stores, EditorContext& ctx, PlanViews* views, QWidget* parent = nullptr);
    FartlekEditor& editor() { return *editor_; }

protected:
    void onAccept() override;
    void onCancel() override;
    void sync() override;

private:
    // Created in the constructor; editor() dereferences it.
    std::unique_ptr<FartlekEditor> editor_;
    // Passed to the editor's accept and cancel.
    PlanViews* views_;
    // Slot r holds the widget of row r + 1, so fast_[0] is the first fast time; level_ and slow_
    // use the same slots.
    std::array<TimeEntryBox*, 5> fast_{};
    std::array<QComboBox*, 5> level_{};
    std::array<TimeEntryBox*, 5> slow_{};
    QLineEdit* repetitions_ = nullptr;
    QLineEdit* note_ = nullptr;
    // Output-only summary labels, written by sync.
    QLabel* labelTR_ = nullptr;
    QLabel* labelTL_ = nullptr;
    QLabel* labelDR_ = nullptr;
    QLabel* labelDL_ = nullptr;
};

}  // namespace trondavel
