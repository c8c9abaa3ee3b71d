/*
 * Builds the modal detail form for one race around a CompetitionDetail, made from the register and
 * today's date, which holds the record. Free texts are written into it on every edit. Date,
 * distance, heart rate, difficulty and time are passed as raw text while typed and taken on Enter
 * or on leaving the box, each take returning an Outcome. carry() first refreshes every derived box
 * and label through sync(), then applies the Outcome's messages and focus. finished_ lets only the
 * first of accept, cancel or frame close reach the detail, and it stops any later take.
 */
#include "competitions/detail_dialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "competitions/race_time_box.h"
#include "units/unit_dialog.h"

namespace trondavel {

DetailDialog::DetailDialog(CompetitionRegister& reg, const QDate& today, QWidget* parent)
    : QDialog(parent), detail_(std::make_unique<CompetitionDetail>(reg, today)) {
    setObjectName(QStringLiteral("FrmDetalle"));
    setWindowTitle(QStringLiteral("Detalle de competiciones"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);

    heading_ = namedLabel(QStringLiteral("LabelCompeticion"), QString(), this);
    QFont big = heading_->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() + 3);
    heading_->setFont(big);
    heading_->setAlignment(Qt::AlignCenter);
    outer->addWidget(heading_);

    // GENERALES
    auto* general = new QGroupBox(QStringLiteral("GENERALES"), this);
    auto* g = new QGridLayout(general);
    date_ = textBox(QStringLiteral("TextFecha"));
    name_ = textBox(QStringLiteral("TextNombre"));
    place_ = textBox(QStringLiteral("TextLugar"));
    description_ = textBox(QStringLiteral("TextTipo"));
    date_->setMaximumWidth(120);
    date_->setToolTip(QStringLiteral("dd/mm/aaaa"));
    // Each general box goes in column 1 with its tied label in column 0, one row apiece.
    int row = 0;
    for (auto [box, label] : {std::pair{date_, "Fecha:"}, std::pair{name_, "Nombre de la competición:"},
                              std::pair{place_, "Lugar de celebración:"}, std::pair{description_, "Descripción del circuito:"}}) {
        box->setParent(general);
        g->addWidget(labelFor(box, QString::fromUtf8(label)), row, 0);
        g->addWidget(box, row++, 1);
    }
    outer->addWidget(general);

    auto* middle = new QHBoxLayout;
    // ESPECÍFICOS
    auto* specific = new QGroupBox(QStringLiteral("ESPECÍFICOS"), this);
    auto* s = new QGridLayout(specific);
    distance_ = textBox(QStringLiteral("TextDistancia"));
    distance_->setParent(specific);
    time_ = new RaceTimeBox(specific);
    time_->setObjectName(QStringLiteral("TextTiempo"));
    heartRate_ = textBox(QStringLiteral("TextRCMedia"));
    heartRate_->setParent(specific);
    // The time box is a line edit too, so the three boxes share one width cap.
    for (QLineEdit* box : {distance_, static_cast<QLineEdit*>(time_), heartRate_}) box->setMaximumWidth(110);
    s->addWidget(labelFor(distance_, QStringLiteral("Distancia circuito:")), 0, 0);
    s->addWidget(distance_, 0, 1);
    s->addWidget(new QLabel(QStringLiteral("metros"), specific), 0, 2);
    s->addWidget(labelFor(time_, QStringLiteral("Tiempo empleado:")), 1, 0);
    s->addWidget(time_, 1, 1);
    s->addWidget(new QLabel(QStringLiteral("hh:mm:ss"), specific), 1, 2);
    s->addWidget(new QLabel(QStringLiteral("Velocidad = "), specific), 2, 0);
    pace_ = namedLabel(QStringLiteral("LabelVelocidad"), QString(), specific);
    s->addWidget(pace_, 2, 1);
    s->addWidget(new QLabel(QStringLiteral("Min/Km"), specific), 2, 2);
    s->addWidget(labelFor(heartRate_, QStringLiteral("RC Media:")), 3, 0);
    s->addWidget(heartRate_, 3, 1);
    s->addWidget(new QLabel(QStringLiteral("Índice:"), specific), 4, 0);
    index_ = namedLabel(QStringLiteral("LabelÍndice"), QString(), specific);
    QFont bold = index_->font();
    bold.setBold(true);
    index_->setFont(bold);
    pace_->setFont(bold);
    s->addWidget(index_, 4, 1);
    middle->addWidget(specific);

    // CIRCUITO
    auto* circuit = new QGroupBox(QStringLiteral("CIRCUITO"), this);
    auto* c = new QVBoxLayout(circuit);
    difficulty_ = textBox(QStringLiteral("TextCircuito"));
    difficulty_->setParent(circuit);
    difficulty_->setMaximumWidth(60);
    difficulty_->setAccessibleName(QStringLiteral("Puntuación de 1 a 3"));
    c->addWidget(labelFor(difficulty_, QStringLiteral("Puntuación de 1 a 3")));
    c->addWidget(difficulty_);
    for (const char* t : {"(1) llano", "(2) medio", "(3) Dificultoso"}) c->addWidget(new QLabel(QString::fromUtf8(t), circuit));
    c->addStretch();
    middle->addWidget(circuit);

    // PUESTO
    auto* position = new QGroupBox(QStringLiteral("PUESTO"), this);
    auto* p = new QGridLayout(position);
    overall_ = textBox(QStringLiteral("TextPuestoG"));
    category_ = textBox(QStringLiteral("TextPuestoC"));
    trophy_ = textBox(QStringLiteral("TextTrofeo"));
    row = 0;
    for (auto [box, label] : {std::pair{overall_, "General:"}, std::pair{category_, "Mi categoría:"},
                              std::pair{trophy_, "Trofeo:"}}) {
        box->setParent(position);
        p->addWidget(labelFor(box, QString::fromUtf8(label)), row, 0);
        p->addWidget(box, row++, 1);
    }
    // The stretch row under the last box keeps the three position boxes at the top of the group.
    p->setRowStretch(row, 1);
    middle->addWidget(position);
    outer->addLayout(middle);

    remarks_ = new QPlainTextEdit(this);
    remarks_->setObjectName(QStringLiteral("TextObservaciones"));
    // Tab leaves the remarks instead of typing a tab; Enter is handled by the event filter.
    remarks_->setTabChangesFocus(true);
    remarks_->setFixedHeight(70);
    remarks_->setToolTip(QStringLiteral("Mayúsculas + Intro para empezar otra línea"));
    outer->addWidget(labelFor(remarks_, QStringLiteral("Observaciones:")));
    outer->addWidget(remarks_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    accept_ = namedButton(QStringLiteral("BotónAceptar"), QStringLiteral("Aceptar"), this);
    accept_->setToolTip(QStringLiteral("Aceptar"));
    cancel_ = namedButton(QStringLiteral("BotónCancelar"), QStringLiteral("Cancelar"), this);
    cancel_->setToolTip(QStringLiteral("Cancelar"));
    accept_->setAutoDefault(true);  // Enter on it, at the end of the Enter order, accepts
    cancel_->setAutoDefault(false);
    buttons->addWidget(accept_);
    buttons->addWidget(cancel_);
    outer->addLayout(buttons);

    // Free texts go into the record as they are typed.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) { detail_->setName(t); });
    connect(place_, &QLineEdit::textEdited, this, [this](const QString& t) { detail_->setPlace(t); });
    connect(description_, &QLineEdit::textEdited, this, [this](const QString& t) { detail_->setDescription(t); });
    connect(overall_, &QLineEdit::textEdited, this, [this](const QString& t) { detail_->setOverallPosition(t); });
    connect(category_, &QLineEdit::textEdited, this, [this](const QString& t) { detail_->setCategoryPosition(t); });
    connect(trophy_, &QLineEdit::textEdited, this, [this](const QString& t) { detail_->setTrophy(t); });
    // textChanged also fires on changes made from code, which is why the load below blocks it.
    connect(remarks_, &QPlainTextEdit::textChanged, this, [this] { detail_->setRemarks(remarks_->toPlainText()); });
    for (QLineEdit* box : {name_, place_, description_, overall_, category_, trophy_}) {
        // Enter in a free-text box only moves the focus to the box named next in the Enter order;
        // the Outcome carries no messages.
        const QString next = CompetitionDetail::nextInEnterOrder(box->objectName());
        onEnterKey(box, [this, next] { carry(Outcome{{}, next}); });
    }
    remarks_->installEventFilter(this);

    // Boxes taken over on Enter or when left.
    connect(date_, &QLineEdit::textEdited, this, [this](const QString& t) { detail_->setDateText(t); });
    connect(distance_, &QLineEdit::textEdited, this, [this](const QString& t) { detail_->setDistanceText(t); });
    connect(heartRate_, &QLineEdit::textEdited, this, [this](const QString& t) { detail_->setHeartRateText(t); });
    connect(difficulty_, &QLineEdit::textEdited, this, [this](const QString& t) { detail_->setDifficultyText(t); });
    // Each box is paired with its take method. The same method serves leaving (false) and Enter
    // (true).
    const std::pair<QWidget*, Outcome (CompetitionDetail::*)(bool)> takes[] = {
        {date_, &CompetitionDetail::takeDate},
        {distance_, &CompetitionDetail::takeDistance},
        {heartRate_, &CompetitionDetail::takeHeartRate},
        {difficulty_, &CompetitionDetail::takeDifficulty},
    };
    for (const auto& [box, take] : takes) {
        onLeave(box, [this, take = take] {
            // No take runs once the dialog is finished, even when the box loses focus afterwards.
            if (!finished_) carry((detail_.get()->*take)(false));
        });
        onEnterKey(box, [this, take = take] {
            if (!finished_) carry((detail_.get()->*take)(true));
        });
    }
    connect(time_, &RaceTimeBox::timeEdited, this, [this](const QString& t) {
        // Every edit of the time is synced at once, so the speed and index labels are redrawn
        // after each keystroke.
        detail_->timeEdited(t);
        sync();
    });
    connect(time_, &RaceTimeBox::left, this, [this] {
        if (!finished_) carry(detail_->takeTime(false));
    });
    connect(time_, &RaceTimeBox::enterPressed, this, [this] {
        if (!finished_) carry(detail_->takeTime(true));
    });

    connect(accept_, &QPushButton::clicked, this, &DetailDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &DetailDialog::reject);

    // What the record holds.
    const Competition& rec = detail_->record();
    // setText does not emit textEdited, so loading writes nothing back into the record.
    name_->setText(rec.CompetitionName);
    place_->setText(rec.Place);
    description_->setText(rec.CircuitDescription);
    overall_->setText(rec.OverallPosition);
    category_->setText(rec.CategoryPosition);
    trophy_->setText(rec.Trophy);
    {
        // setPlainText does emit textChanged; blocking it keeps the load from calling setRemarks.
        const QSignalBlocker block(remarks_);
        remarks_->setPlainText(rec.Remarks);
    }
    // sync() fills the boxes the detail formats itself: date, distance, heart rate, difficulty,
    // time and the two labels.
    sync();

    // The dialog is sized to its contents, then centred on the parent's screen or on the primary
    // one.
    adjustSize();
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void DetailDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each time the dialog is shown, the date box gets the focus, after the base handling.
    date_->setFocus(Qt::OtherFocusReason);
}

DetailDialog::~DetailDialog() = default;

QLineEdit* DetailDialog::textBox(const QString& name) { return namedLineEdit(name, this); }

void DetailDialog::sync() {
    heading_->setText(detail_->heading());
    setTextQuietly(date_, detail_->dateText());
    setTextQuietly(distance_, detail_->distanceText());
    setTextQuietly(heartRate_, detail_->heartRateText());
    setTextQuietly(difficulty_, detail_->difficultyText());
    // The time box is rewritten only when its text differs from the detail's, so a sync during
    // typing does not replace what is already in it.
    if (time_->text() != detail_->timeText()) time_->setTime(detail_->timeText());
    time_->setStart(detail_->timeStart());
    pace_->setText(detail_->paceLabel());
    index_->setText(detail_->indexLabel());
}

void DetailDialog::carry(const Outcome& outcome) {
    // Syncing first lets the boxes show what the take stored before the focus moves or a message
    // appears.
    sync();
    carryOut(this, outcome);
    // Reaching a box by Enter selects its text, as Tab does, so that typing replaces it.
    if (!outcome.focus.isEmpty())
        if (auto* box = findChild<QLineEdit*>(outcome.focus); box && box != time_ && box->hasFocus()) box->selectAll();
}

bool DetailDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the remarks leads to "Aceptar"; Shift+Enter starts another line.
    if (watched == remarks_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Shift+Enter is let through to the text edit, which starts the new line.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & Qt::ShiftModifier)) {
            accept_->setFocus(Qt::TabFocusReason);
            // Returning true keeps this Enter from reaching the remarks.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DetailDialog::accept() {
    // A second accept does nothing, so the detail is accepted at most once.
    if (finished_) return;
    finished_ = true;
    detail_->accept();
    QDialog::accept();
}

void DetailDialog::reject() {
    // The same guard means the detail gets at most one of accept or cancel.
    if (finished_) return;
    finished_ = true;
    detail_->cancel();
    QDialog::reject();
}

void DetailDialog::closeEvent(QCloseEvent* event) {
    // Closing the window by its frame keeps what was typed.
    event->accept();
    if (finished_) return;
    finished_ = true;
    detail_->accept();
    // done() is used because finished_ is already set here, and accept() would return at once.
    done(QDialog::Accepted);
}

}  // namespace trondavel
