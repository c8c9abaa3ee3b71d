/*
 * A modal dialog that edits the campaign's macrocycles through a name list, a name field and two
 * mesocycle combos. Selecting a row loads it into the fields and sets selected_ (1-based). Add
 * clears the fields and sets adding_. Accept passes index 0 for a new entry, or selected_ for an
 * existing one, to storeMacrocycle, and on success rebuilds the list from the campaign. The
 * editing controls are enabled only while an entry is selected or being added. The Add button is
 * handled separately by each action.
 */
#include "plan/macrocycles_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QToolButton>

#include "plan/macrocycles.h"
#include "plan/plan_icons.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"

namespace trondavel {

MacrocyclesDialog::MacrocyclesDialog(AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("FrmMacrociclos"));
    setWindowTitle(QStringLiteral("Macrociclos"));
    setModal(true);

    auto* elige = new QLabel(QStringLiteral("Definir macrociclos de entrenamiento:"), this);
    elige->setObjectName(QStringLiteral("LabelElige"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListElige"));
    elige->setBuddy(list_);
    list_->setAccessibleName(elige->text());

    auto* nameLabel = new QLabel(QStringLiteral("Nombre del macrociclo:"), this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("TextAñadir"));
    name_->setAlignment(Qt::AlignCenter);
    name_->setAccessibleName(nameLabel->text());
    nameLabel->setBuddy(name_);
    name_->installEventFilter(this);

    auto* fromLabel = new QLabel(QStringLiteral("Desde:"), this);
    first_ = new QComboBox(this);
    first_->setObjectName(QStringLiteral("Combo1"));
    first_->setToolTip(QStringLiteral(" Mes inicial"));
    first_->setAccessibleName(QStringLiteral("Desde"));
    fromLabel->setBuddy(first_);
    auto* toLabel = new QLabel(QStringLiteral("Hasta:"), this);
    last_ = new QComboBox(this);
    last_->setObjectName(QStringLiteral("Combo2"));
    last_->setToolTip(QStringLiteral("Mes final"));
    last_->setAccessibleName(QStringLiteral("Hasta"));
    toLabel->setBuddy(last_);
    // Both combos hold the same choices; combo index i stands for mesocycle i+1, and select and
    // acceptEntry convert between the two.
    first_->addItems(macrocycleMesocycleChoices());
    last_->addItems(macrocycleMesocycleChoices());

    add_ = planButton(this, QStringLiteral("Añadir"), QStringLiteral("Añadir"), style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    accept_ = planButton(this, QStringLiteral("AceptarEntrada"), QStringLiteral("Aceptar"),
                         style()->standardIcon(QStyle::SP_DialogApplyButton));
    remove_ = planButton(this, QStringLiteral("Eliminar"), QStringLiteral("Eliminar"), style()->standardIcon(QStyle::SP_TrashIcon));
    exit_ = planButton(this, QStringLiteral("Salir"), QStringLiteral("Salir"),
                       planIcon(this, QStringLiteral("Salir"), QStyle::SP_DialogCloseButton));

    auto* grid = new QGridLayout(this);
    grid->addWidget(elige, 0, 0, 1, 4);
    grid->addWidget(list_, 1, 0, 1, 4);
    grid->addWidget(nameLabel, 2, 0, 1, 4);
    grid->addWidget(name_, 3, 0, 1, 4);
    grid->addWidget(fromLabel, 4, 0);
    grid->addWidget(first_, 4, 1);
    grid->addWidget(toLabel, 4, 2);
    grid->addWidget(last_, 4, 3);
    auto* buttons = new QHBoxLayout;
    for (QToolButton* b : {add_, accept_, remove_}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(exit_);
    grid->addLayout(buttons, 5, 0, 1, 4);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { select(row); });
    // itemClicked reloads a row even when it is already current, where currentRowChanged would not
    // fire.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { select(list_->row(item)); });
    connect(add_, &QToolButton::clicked, this, [this] { add(); });
    connect(accept_, &QToolButton::clicked, this, [this] { acceptEntry(); });
    connect(remove_, &QToolButton::clicked, this, [this] { remove(); });
    connect(exit_, &QToolButton::clicked, this, &QDialog::reject);

    fillList();
    setEditing(false);
    adding_ = false;
    first_->setCurrentIndex(0);
    last_->setCurrentIndex(0);
    adjustSize();
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void MacrocyclesDialog::fillList() {
    // Signals are blocked so clearing and refilling do not run select on passing rows; the list
    // ends with no current row and selected_ at 0.
    const QSignalBlocker block(list_);
    list_->clear();
    list_->addItems(macrocycleNames(app_.stores.campaign));
    list_->setCurrentRow(-1);
    selected_ = 0;
}

void MacrocyclesDialog::setEditing(bool on) {
    // add_ is not in this set; each caller enables or disables it itself.
    for (QWidget* w : std::initializer_list<QWidget*>{accept_, name_, first_, last_, remove_}) w->setEnabled(on);
}

void MacrocyclesDialog::select(int row) {
    // Rows out of range, including -1, are ignored and the fields keep their contents.
    if (row < 0 || row >= static_cast<int>(app_.stores.campaign.macrocycles.size())) return;
    selected_ = row + 1;
    adding_ = false;
    add_->setEnabled(false);
    setEditing(true);
    const Macrocycle& m = app_.stores.campaign.macrocycles[static_cast<std::size_t>(row)];
    name_->setText(m.Name);
    // Stored values are clamped to 1..kMesocycles before the 0-based conversion, so bad data still
    // gives a valid combo index. Example: a LastMesocycle of 0 selects index 0.
    first_->setCurrentIndex(std::clamp<int>(m.FirstMesocycle, 1, kMesocycles) - 1);
    last_->setCurrentIndex(std::clamp<int>(m.LastMesocycle, 1, kMesocycles) - 1);
}

void MacrocyclesDialog::add() {
    name_->clear();
    setEditing(true);
    adding_ = true;
    add_->setEnabled(false);
    remove_->setEnabled(false);
    first_->setCurrentIndex(0);
    last_->setCurrentIndex(0);
    name_->setFocus();
}

void MacrocyclesDialog::acceptEntry() {
    // Add is enabled again before validation, so it stays enabled even when storing fails below.
    add_->setEnabled(true);
    // Index 0 makes storeMacrocycle append a new entry; otherwise the 1-based selected_ names the
    // entry to change.
    const int index = adding_ ? 0 : selected_;
    if (const auto error = storeMacrocycle(app_.stores, index, name_->text(), first_->currentIndex() + 1,
                                           last_->currentIndex() + 1)) {
        // On failure the fields keep what was typed, and focus goes to the name field or to the
        // final-month combo, as the error says.
        dialogs().message(MessageIcon::Error, kWarningTitle, error->text);
        (error->focus == MacrocycleField::Name ? static_cast<QWidget*>(name_) : last_)->setFocus();
        return;
    }
    fillList();
    name_->clear();
    setEditing(false);
    adding_ = false;
    list_->setFocus();
    // The list's byte count is full: nothing more can be added.
    add_->setEnabled(static_cast<int>(app_.stores.campaign.macrocycles.size()) < kMaxMacrocycles);
}

void MacrocyclesDialog::remove() {
    const int row = list_->currentRow();
    // Needs a current item that is also selected; otherwise nothing is deleted and focus moves to
    // the name field.
    if (row < 0 || !list_->currentItem() || !list_->currentItem()->isSelected()) {
        name_->setFocus();
        return;
    }
    // removeMacrocycle takes the 1-based position.
    removeMacrocycle(app_.stores, row + 1);
    name_->clear();
    setEditing(false);
    add_->setEnabled(true);
    {
        const QSignalBlocker block(list_);
        delete list_->takeItem(row);
        list_->setCurrentRow(-1);
    }
    selected_ = 0;
}

bool MacrocyclesDialog::event(QEvent* e) {
    // Each activation of the window moves focus to the list while any macrocycle exists.
    if (e->type() == QEvent::WindowActivate && !app_.stores.campaign.macrocycles.empty()) list_->setFocus();
    return QDialog::event(e);
}

bool MacrocyclesDialog::eventFilter(QObject* watched, QEvent* e) {
    // Selection is queued so it runs after the focus-in, and any mouse press that places the
    // cursor, have been handled. While adding, the field keeps its plain cursor.
    if (watched == name_ && e->type() == QEvent::FocusIn && !adding_)
        QMetaObject::invokeMethod(name_, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, e);
}

}  // namespace trondavel
