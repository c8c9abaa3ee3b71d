/*
 * Builds FrmFecha: a prompt label, a dd/MM/yyyy date box with a calendar popup, and
 * "Aceptar"/"Cancelar" buttons. The caller runs the dialog and reads date() afterwards; date() and
 * setDate() pass straight through to the date box.
 */
#include "widgets/date_dialog.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace trondavel {

DateDialog::DateDialog(const QString& title, const QString& prompt, const QDate& proposed, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FrmFecha"));
    setWindowTitle(title);
    setModal(true);

    prompt_ = new QLabel(prompt, this);
    prompt_->setObjectName(QStringLiteral("LabelFecha"));
    prompt_->setWordWrap(true);
    // An invalid proposed date, such as a default QDate(), falls back to today.
    edit_ = new QDateEdit(proposed.isValid() ? proposed : QDate::currentDate(), this);
    edit_->setObjectName(QStringLiteral("TextFecha"));
    edit_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edit_->setCalendarPopup(true);
    edit_->setAccessibleName(prompt);
    // The box's own text field takes the keys: it speaks with the same name.
    if (auto* field = edit_->findChild<QLineEdit*>()) field->setAccessibleName(prompt);
    prompt_->setBuddy(edit_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BotónAceptar"));
    // Being the default button, "Aceptar" is pressed by Enter.
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("BotónCancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(edit_);
    layout->addWidget(buttons);
    setMinimumWidth(380);
    // Focus starts in the date box, so typing goes straight to the date.
    edit_->setFocus();
}

QDate DateDialog::date() const { return edit_->date(); }

void DateDialog::setDate(const QDate& date) { edit_->setDate(date); }

}  // namespace trondavel
