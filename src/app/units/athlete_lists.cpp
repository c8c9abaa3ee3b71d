/*
 * Builds and drives the modal dialogs for the athlete's list of routes and list of strength
 * circuits. The base class lays out the widgets from a Texts block and wires the buttons; Add,
 * Modify and Remove call the subclass hooks and, when a hook succeeds, set
 * stores_.AthleteModified, refill the list from names() and clear the boxes. Every index passed to
 * a hook is 1-based, taken from selected(), where 0 means nothing is selected. Checks return
 * Outcome values, and passes() shows their messages through carryOut.
 */
#include "units/athlete_lists.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"
#include "printing/help_topics.h"
#include "units/number_text.h"
#include "units/route_list.h"
#include "units/strength.h"
#include "units/unit_dialog.h"

namespace trondavel {

namespace {

const QString kRemoveQuestion = QStringLiteral("Confirmar la eliminación de este circuito  ¿Esta seguro?");
const QString kFull = QStringLiteral("La lista está completa: no admite más de 255 entradas");

// Shows the outcome's messages; true when there were none.
bool passes(QDialog* dialog, const Outcome& outcome) {
    // Any message counts as a refusal, whatever its kind.
    carryOut(dialog, outcome);
    return outcome.messages.empty();
}

}  // namespace

AthleteListDialog::AthleteListDialog(Stores& stores, const Texts& t, QWidget* parent) : QDialog(parent), stores_(stores) {
    setObjectName(t.objectName);
    setWindowTitle(t.caption);
    setModal(true);
    auto* g = new QGridLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListElige"));
    g->addWidget(labelFor(list_, t.listLabel), 0, 0);
    g->addWidget(list_, 1, 0, 6, 1);

    description_ = new QTextEdit(this);
    description_->setObjectName(QStringLiteral("TextDescripción"));
    description_->setAcceptRichText(false);
    description_->setTabChangesFocus(true);
    g->addWidget(labelFor(description_, t.descriptionLabel), 0, 1, 1, 3);
    g->addWidget(description_, 1, 1, 1, 3);

    name_ = namedLineEdit(QStringLiteral("TextNombre"), this);
    g->addWidget(labelFor(name_, t.nameLabel), 2, 1);
    g->addWidget(name_, 2, 2, 1, 2);
    number_ = namedLineEdit(QStringLiteral("TextDistancia"), this);
    g->addWidget(labelFor(number_, t.numberLabel), 3, 1);
    g->addWidget(number_, 3, 2);
    g->addWidget(namedLabel(QStringLiteral("LabelUnidad"), t.numberAfter, this), 3, 3);

    auto* buttons = new QHBoxLayout;
    auto* addButton = namedButton(QStringLiteral("Añadir"), QStringLiteral("Añadir"), this);
    auto* modifyButton = namedButton(QStringLiteral("Modificar"), QStringLiteral("Modificar"), this);
    auto* removeButton = namedButton(QStringLiteral("Eliminar"), QStringLiteral("Eliminar"), this);
    auto* view = namedButton(QStringLiteral("Ver"), t.viewButton, this);
    // Enabled only if the registry already offers the report's entry when the dialog is built.
    view->setEnabled(app().windows.available(t.viewEntry));
    connect(view, &QPushButton::clicked, this, [entryName = t.viewEntry] { app().windows.open(entryName); });
    for (QPushButton* b : {addButton, modifyButton, removeButton, view}) buttons->addWidget(b);
    if (t.helpButton) {
        auto* help = namedButton(QStringLiteral("Ayuda"), QStringLiteral("Ayuda"), this);
        help->setToolTip(QStringLiteral("Ayuda"));
        const QString helpEntry = entry::helpTopic(t.helpTopic);
        help->setEnabled(app().windows.available(helpEntry));
        connect(help, &QPushButton::clicked, this, [helpEntry] { app().windows.open(helpEntry); });
        buttons->addWidget(help);
    }
    auto* leave = namedButton(QStringLiteral("Salir"), QStringLiteral("Salir"), this);
    buttons->addWidget(leave);
    g->addLayout(buttons, 7, 0, 1, 4);

    connect(list_, &QListWidget::itemClicked, this, [this] {
        // A click that leaves nothing selected gives 0 and changes nothing.
        if (const int i = selected()) {
            showEntry(i);
            description_->setFocus();
        }
    });
    // Walking the list with the keyboard shows each entry too.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Only while the list has focus, so the setCurrentRow(-1) in rebuild or in Add does not
        // fill the boxes; row 0 becomes entry 1.
        if (row >= 0 && list_->hasFocus()) showEntry(row + 1);
    });
    connect(addButton, &QPushButton::clicked, this, [this] {
        // With an entry selected, Add only empties the boxes and the selection for a new entry; a
        // second press then adds it.
        if (selected() > 0) {
            clearBoxes();
            list_->clearSelection();
            list_->setCurrentRow(-1);
            name_->setFocus();
            return;
        }
        // A refused add leaves the store, the list and the boxes as they were, so the user can
        // correct the text.
        if (!add()) return;
        stores_.AthleteModified = true;
        rebuild();
        clearBoxes();
        if (QWidget* w = focusAfterAdd()) w->setFocus();
    });
    connect(modifyButton, &QPushButton::clicked, this, [this] {
        const int i = selected();
        // Nothing happens without a selection, or when the subclass refuses the change.
        if (i == 0 || !modify(i)) return;
        stores_.AthleteModified = true;
        rebuild();
        clearBoxes();
        if (QWidget* w = focusAfterModify()) w->setFocus();
    });
    connect(removeButton, &QPushButton::clicked, this, [this] {
        const int i = selected();
        if (i == 0) return;
        // Cancel is the default answer, and any answer other than Ok keeps the entry.
        if (dialogs().question(MessageIcon::Warning, kWarningTitle, kRemoveQuestion, Buttons::OkCancel,
                               Answer::Cancel) != Answer::Ok)
            return;
        remove(i);
        stores_.AthleteModified = true;
        rebuild();
        clearBoxes();
    });
    connect(leave, &QPushButton::clicked, this, &QDialog::accept);
    onLeave(number_, [this] {
        // Leaving the number box with refused text sends the focus straight back to it.
        if (!checkNumberBox()) number_->setFocus();
    });
    onEnterKey(name_, [this] { number_->setFocus(); });
    // Entering the name or number box selects its whole text.
    for (QLineEdit* box : {name_, number_}) {
        box->installEventFilter(this);
    }
}

bool AthleteListDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == name_ || watched == number_)) {
        auto* box = static_cast<QLineEdit*>(watched);
        // Done on the next turn of the event loop, because the line edit's own focus handling, and
        // a click placing the caret, come after FocusIn and would undo an immediate selectAll.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    return QDialog::eventFilter(watched, event);
}

void AthleteListDialog::rebuild() {
    list_->clear();
    list_->addItems(names());
    // No row is current after a refill, so selected() gives 0 until the user picks one.
    list_->setCurrentRow(-1);
}

void AthleteListDialog::clearBoxes() {
    description_->clear();
    name_->clear();
    number_->clear();
}

int AthleteListDialog::selected() const {
    const auto items = list_->selectedItems();
    if (items.isEmpty()) return 0;
    // Row 1 of the list, the second row, gives 2.
    return list_->row(items.front()) + 1;
}

void AthleteListDialog::focusBox(const QString& objectName) {
    if (auto* w = findChild<QWidget*>(objectName)) w->setFocus();
}

// ------------------------------------------------------------------ routes

RouteListDialog::RouteListDialog(Stores& stores, QWidget* parent)
    : AthleteListDialog(stores,
                        {QStringLiteral("FrmLista"),
                         QStringLiteral("Circuitos que normalmente utilizas para tus entrenamientos de carrera continua"),
                         QStringLiteral("Recorridos añadidos:"), QStringLiteral("Descripción del recorrido:"),
                         QStringLiteral("Nombre del recorrido:"), QStringLiteral("Distancia = "), QStringLiteral("m."),
                         QStringLiteral("Ver recorridos"), false, entry::VerRecorridos},
                        parent) {
    // Filled here rather than in the base constructor, where the virtual names() cannot reach this
    // class's version.
    rebuild();
}

QStringList RouteListDialog::names() const {
    QStringList out;
    for (const Route& r : stores_.athlete.routes) out << r.Name;
    return out;
}

void RouteListDialog::showEntry(int i) {
    // i comes from selected(), so it is at least 1 and within the list that rebuild filled.
    const Route& r = stores_.athlete.routes[static_cast<std::size_t>(i - 1)];
    name_->setText(r.Name);
    description_->setPlainText(r.Description);
    number_->setText(QString::number(r.LengthMetres));
}

bool RouteListDialog::add() {
    if (!passes(this, checkNewRoute(description_->toPlainText(), name_->text(), number_->text()))) return false;
    // The texts are checked first; the size limit is only tested for an entry that passed those
    // checks.
    if (!roomForAnother(stores_.athlete.routes.size())) {
        carryOut(this, [] { Outcome o; o.error(kFull); return o; }());
        return false;
    }
    stores_.athlete.routes.push_back(makeRoute(name_->text(), description_->toPlainText(), number_->text()));
    return true;
}

bool RouteListDialog::modify(int i) {
    // Modifying only checks the distance text; the name and description are taken as they stand.
    if (!passes(this, checkRouteChange(number_->text()))) return false;
    stores_.athlete.routes[static_cast<std::size_t>(i - 1)] =
        makeRoute(name_->text(), description_->toPlainText(), number_->text());
    return true;
}

void RouteListDialog::remove(int i) { stores_.athlete.routes.erase(stores_.athlete.routes.begin() + (i - 1)); }

bool RouteListDialog::checkNumberBox() { return passes(this, checkRouteLengthBox(number_->text())); }

QWidget* RouteListDialog::focusAfterAdd() const { return description_; }
QWidget* RouteListDialog::focusAfterModify() const { return name_; }

// ------------------------------------------------------------------ circuits

CircuitListDialog::CircuitListDialog(Stores& stores, QWidget* parent)
    : AthleteListDialog(stores,
                        {QStringLiteral("FrmListaFuerza"), QString(),
                         QStringLiteral("Lista de circuitos de ejercicios generales:"),
                         QStringLiteral("Descripción del circuito para desarrollo de fuerza"), QStringLiteral("Nombre:"),
                         QStringLiteral("Tiemplo aproximado en completarse:"),
                         QStringLiteral("(Minutos en formato de número entero)"),
                         QStringLiteral("Ver circuitos de ejercicios de fuerza"), true, entry::VerCircuitos,
                         static_cast<int>(HelpTopic::Circuitos)},
                        parent) {
    // Renamed so the box matches the "TextTiempo" focus name used by this dialog's checks; the
    // label lookup relies on the base having created it as "LabelTextDistancia".
    number_->setObjectName(QStringLiteral("TextTiempo"));
    findChild<QLabel*>(QStringLiteral("LabelTextDistancia"))->setObjectName(QStringLiteral("LabelTextTiempo"));
    rebuild();
}

QStringList CircuitListDialog::names() const {
    QStringList out;
    for (const StrengthCircuit& c : stores_.athlete.circuits) out << c.Name;
    return out;
}

void CircuitListDialog::showEntry(int i) {
    const StrengthCircuit& c = stores_.athlete.circuits[static_cast<std::size_t>(i - 1)];
    // The minutes are kept as the text typed, not as a number.
    number_->setText(c.MinutesText);
    name_->setText(c.Name);
    description_->setPlainText(c.Description);
}

bool CircuitListDialog::add() {
    const Outcome check = checkNewCircuit(name_->text(), description_->toPlainText(), number_->text());
    // When the check points at the time box, its text is wiped before the messages show.
    if (check.focus == QStringLiteral("TextTiempo")) number_->clear();
    if (!passes(this, check)) return false;
    if (!roomForAnother(stores_.athlete.circuits.size())) {
        carryOut(this, [] { Outcome o; o.error(kFull); return o; }());
        return false;
    }
    addCircuit(stores_.athlete.circuits, {name_->text(), description_->toPlainText(), number_->text()});
    return true;
}

bool CircuitListDialog::modify(int i) {
    // Stored without any check, so this modify always reports success.
    stores_.athlete.circuits[static_cast<std::size_t>(i - 1)] = {name_->text(), description_->toPlainText(),
                                                                 number_->text()};
    list_->clearSelection();
    return true;
}

void CircuitListDialog::remove(int i) { stores_.athlete.circuits.erase(stores_.athlete.circuits.begin() + (i - 1)); }

bool CircuitListDialog::checkNumberBox() {
    // Only minute separators refuse the text; any other text, empty included, passes here.
    if (!hasMinuteSeparators(number_->text())) return true;
    Outcome o;
    o.error(QStringLiteral("Entrar el tiempo en formato de número entero"));
    o.focus = QStringLiteral("TextTiempo");
    carryOut(this, o);
    return false;
}

QWidget* CircuitListDialog::focusAfterAdd() const { return name_; }
QWidget* CircuitListDialog::focusAfterModify() const { return name_; }

}  // namespace trondavel
