/*
 * Declares the interval dialog, which owns its IntervalEditor and holds the input widgets and
 * summary labels that sync writes.
 */
#pragma once
// FrmIntervalo: the interval editor window.
#include <memory>

#include "units/intervals.h"
#include "units/unit_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace trondavel {

class TimeEntryBox;

class IntervalDialog : public UnitDialogFrame {
    Q_OBJECT
public:
    IntervalDialog(Stores& stores, EditorContext& ctx, PlanViews* views, QWidget* parent = nullptr);
    IntervalEditor& editor() { return *editor_; }

protected:
    void onAccept() override;
    void onCancel() override;
    void sync() override;

private:
    // Created in the constructor; editor() dereferences it.
    std::unique_ptr<IntervalEditor> editor_;
    // Given to the editor on accept and cancel.
    PlanViews* views_;
    QLineEdit* distance_ = nullptr;
    QComboBox* level_ = nullptr;
    TimeEntryBox* recovery_ = nullptr;
    QLineEdit* repetitions_ = nullptr;
    // Ticked from the editor's activeRecovery value in sync.
    QCheckBox* active_ = nullptr;
    QLineEdit* series_ = nullptr;
    TimeEntryBox* seriesRecovery_ = nullptr;
    QLineEdit* note_ = nullptr;
    // Output labels for effort, total distance and overall total.
    QLabel* effort_ = nullptr;
    QLabel* distanceTotal_ = nullptr;
    QLabel* total_ = nullptr;
};

}  // namespace trondavel
