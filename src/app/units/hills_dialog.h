/*
 * Declares the hill intervals dialog, which owns its HillEditor and keeps the widgets that sync
 * fills.
 */
#pragma once
// FrmCuestas: the hill intervals editor window.
#include <memory>

#include "units/hills.h"
#include "units/unit_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace trondavel {

class TimeEntryBox;

class HillDialog : public UnitDialogFrame {
    Q_OBJECT
public:
    HillDialog(Stores& stores, EditorContext& ctx, PlanViews* views, QWidget* parent = nullptr);
    HillEditor& editor() { return *editor_; }

protected:
    void onAccept() override;
    void onCancel() override;
    void sync() override;

private:
    // Created in the constructor; editor() returns a reference into it.
    std::unique_ptr<HillEditor> editor_;
    // Passed to the editor on accept and cancel.
    PlanViews* views_;
    TimeEntryBox* effort_ = nullptr;
    QComboBox* level_ = nullptr;
    TimeEntryBox* recovery_ = nullptr;
    QLineEdit* repetitions_ = nullptr;
    QLineEdit* series_ = nullptr;
    TimeEntryBox* seriesRecovery_ = nullptr;
    QLineEdit* note_ = nullptr;
    // Output-only labels, written by sync.
    QLabel* effortLabel_ = nullptr;
    QLabel* totalLabel_ = nullptr;
};

}  // namespace trondavel
