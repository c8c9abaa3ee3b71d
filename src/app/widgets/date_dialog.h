#pragma once
// `FrmFecha`: a small modal box that asks for one calendar date, with a calendar
// to pick it from; the dialog service's date question.
#include <QDate>
#include <QDialog>

class QDateEdit;
class QLabel;

namespace trondavel {

class DateDialog : public QDialog {
    Q_OBJECT
public:
    DateDialog(const QString& title, const QString& prompt, const QDate& proposed, QWidget* parent = nullptr);
    QDate date() const;
    void setDate(const QDate& date);

private:
    QLabel* prompt_ = nullptr;
    QDateEdit* edit_ = nullptr;
};

}  // namespace trondavel
