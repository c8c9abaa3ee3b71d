#pragma once
// `FrmNota`: the free note of the current week on the active side.
#include <QDialog>

#include "model/model.h"

class QLabel;
class QPlainTextEdit;

namespace trondavel {

struct AppContext;

class NoteDialog : public QDialog {
    Q_OBJECT
public:
    NoteDialog(AppContext& app, QWidget* parent);
    // Reads the note of the active side's current week.
    void load();
    void save();

signals:
    void saved();

private:
    AppContext& app_;
    PlanSide side_ = PlanSide::Programmed;
    int week_ = 1;
    QLabel* title_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};

}  // namespace trondavel
