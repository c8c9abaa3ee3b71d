/*
 * Declares the modal dialog in which one competition of a CompetitionRegister is entered, built
 * from the register and today's date. It owns a CompetitionDetail through detail_ and hands it out
 * by reference with detail(). It overrides accept, reject, close, show and an event filter, and
 * holds plain pointers to its line edits, labels, RaceTimeBox, remarks box and buttons.
 */
#pragma once
// FrmDetalle: the modal dialog in which one competition of the register is typed.
#include <QDialog>
#include <memory>

#include "competitions/competition_detail.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace trondavel {

class RaceTimeBox;

class DetailDialog : public QDialog {
    Q_OBJECT
public:
    DetailDialog(CompetitionRegister& reg, const QDate& today, QWidget* parent = nullptr);
    ~DetailDialog() override;

    // Dereferences detail_ without a check, so it is only valid while detail_ holds an object.
    CompetitionDetail& detail() { return *detail_; }
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* textBox(const QString& name);
    void sync();
    void carry(const Outcome& outcome);

    // Owned by the dialog and destroyed with it; callers only ever get a reference.
    std::unique_ptr<CompetitionDetail> detail_;
    QLabel* heading_ = nullptr;
    QLineEdit* date_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* place_ = nullptr;
    QLineEdit* description_ = nullptr;
    QLineEdit* distance_ = nullptr;
    RaceTimeBox* time_ = nullptr;
    QLabel* pace_ = nullptr;
    QLineEdit* heartRate_ = nullptr;
    QLabel* index_ = nullptr;
    QLineEdit* difficulty_ = nullptr;
    QLineEdit* overall_ = nullptr;
    QLineEdit* category_ = nullptr;
    QLineEdit* trophy_ = nullptr;
    QPlainTextEdit* remarks_ = nullptr;
    QPushButton* accept_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool finished_ = false;
};

}  // namespace trondavel
