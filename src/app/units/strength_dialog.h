/*
 * Declares the strength circuit editor window built on the unit editor frame. It owns its
 * StrengthEditor, keeps references to the stores and editor context it was built with, and holds
 * the circuit and level lists and the three text boxes that sync() fills.
 */
#pragma once
// FrmFuerza: the strength circuit editor window.
#include <memory>

#include "units/strength.h"
#include "units/unit_dialog.h"

class QComboBox;
class QLineEdit;

namespace trondavel {

class StrengthDialog : public UnitDialogFrame {
    Q_OBJECT
public:
    StrengthDialog(Stores& stores, EditorContext& ctx, PlanViews* views, QWidget* parent = nullptr);
    StrengthEditor& editor() { return *editor_; }

protected:
    void onAccept() override;
    void onCancel() override;
    void sync() override;

private:
    void fillCircuits();

    std::unique_ptr<StrengthEditor> editor_;
    Stores& stores_;
    EditorContext& ctx_;
    PlanViews* views_;
    QComboBox* circuit_ = nullptr;
    QComboBox* level_ = nullptr;
    QLineEdit* minutes_ = nullptr;
    QLineEdit* repetitions_ = nullptr;
    QLineEdit* note_ = nullptr;
};

}  // namespace trondavel
