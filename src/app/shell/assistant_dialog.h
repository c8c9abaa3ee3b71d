#pragma once
// The seven-step assistant "Inicio de Trondavel": a heading, the step's text and
// four buttons. Steps 1 and 2 name the athlete file and the first campaign; steps
// 3 to 7 open the set-up windows through the main window's menu entries (their
// buttons stay disabled until those windows exist).
#include <QDialog>

#include "shell/assistant.h"

class QLineEdit;
class QPushButton;
class QTextEdit;

namespace trondavel {

class AssistantDialog : public QDialog {
    Q_OBJECT
public:
    explicit AssistantDialog(QWidget* parent = nullptr);

    const AssistantNavigator& navigator() const { return nav_; }
    QLineEdit* headingField() const { return heading_; }
    QTextEdit* panel() const { return panel_; }
    QPushButton* exitButton() const { return exit_; }
    QPushButton* actionButton() const { return action_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* nextButton() const { return next_; }

    // The menu entry whose window a step's action opens; empty for steps 1 and 2.
    static QString entryForStep(int step);

    void goNext();
    void goBack();
    void runAction();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showStep();
    void applyFocus(AssistantFocus focus);

    AssistantNavigator nav_;
    QLineEdit* heading_ = nullptr;
    QTextEdit* panel_ = nullptr;
    QPushButton* exit_ = nullptr;
    QPushButton* action_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
};

}  // namespace trondavel
