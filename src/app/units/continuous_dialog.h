/*
 * Declares the continuous-run dialog, which owns its ContinuousEditor and keeps pointers to the
 * widgets it fills in sync.
 */
#pragma once
// FrmContinua: the continuous-run editor window.
#include <memory>

#include "units/continuous.h"
#include "units/unit_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace trondavel {

class TimeEntryBox;

class ContinuousDialog : public UnitDialogFrame {
    Q_OBJECT
public:
    ContinuousDialog(Stores& stores, EditorContext& ctx, PlanViews* views, QWidget* parent = nullptr);
    // Gives access to the owned editor; the reference is valid while the dialog exists.
    ContinuousEditor& editor() { return *editor_; }

protected:
    void onAccept() override;
    void onCancel() override;

private:
    void sync() override;

    std::unique_ptr<ContinuousEditor> editor_;
    // Handed to the editor on accept and cancel; the dialog never deletes it.
    PlanViews* views_;
    // One button per mode: slot 0 is mode 1 and slot 2 is mode 3.
    QRadioButton* option_[3] = {};
    TimeEntryBox* time_ = nullptr;
    QLineEdit* km_ = nullptr;
    QComboBox* route_ = nullptr;
    QComboBox* level_ = nullptr;
    QLineEdit* heartRate_ = nullptr;
    QCheckBox* progress_ = nullptr;
    QLineEdit* note_ = nullptr;
};

}  // namespace trondavel
