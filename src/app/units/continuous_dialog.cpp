/*
 * Builds the continuous-run editor window as a thin view over a ContinuousEditor that holds the
 * values and rules. The constructor lays out three mode radio buttons, time and distance fields,
 * route and level combos, heart rate, a progress tick box and a note, and wires each user signal
 * to an editor call. Mode, leave, Enter, route and level actions go through act. Plain text and
 * tick-box setters are called directly. sync then copies every editor value and enabled state back
 * into the widgets, and accept and cancel are handed to the editor together with the plan views.
 */
#include "units/continuous_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "printing/help_topics.h"
#include "widgets/time_entry.h"

namespace trondavel {

// The base frame gets the window name and caption but empty heading strings, because this window
// builds its own bold title and subtitle in rows 0 and 1 below.
ContinuousDialog::ContinuousDialog(Stores& stores, EditorContext& ctx, PlanViews* views, QWidget* parent)
    : UnitDialogFrame(QStringLiteral("FrmContinua"), QStringLiteral("Carrera continua"), QString(), QString(),
                      ctx.ActiveSide, parent),
      editor_(std::make_unique<ContinuousEditor>(stores, ctx)),
      views_(views) {
    setHelpTopic(static_cast<int>(HelpTopic::Continua));
    QGridLayout* g = grid();
    auto* title = namedLabel(QStringLiteral("TituloContinua"), QStringLiteral("COMPETICIONES"), this);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    auto* subtitle = namedLabel(QStringLiteral("LabelContinua1"), QStringLiteral("(TRABAJO DE VOLUMEN EN KM.)"), this);
    g->addWidget(title, 0, 0, 1, 3, Qt::AlignCenter);
    g->addWidget(subtitle, 1, 0, 1, 3, Qt::AlignCenter);

    // The group makes the three options exclusive, and button ids 1 to 3 match the mode numbers
    // the editor uses, so option_[0] is mode 1.
    auto* group = new QButtonGroup(this);
    const char* optionTexts[3] = {"Entrar tiempo", "Entrar distancia", "Entrar ambos"};
    for (int i = 0; i < 3; ++i) {
        option_[i] = new QRadioButton(QString::fromUtf8(optionTexts[i]), this);
        option_[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        group->addButton(option_[i], i + 1);
        g->addWidget(option_[i], 2, i);
        // i is copied into the inner lambda, so clicking the second button calls chooseMode(2).
        connect(option_[i], &QRadioButton::clicked, this, [this, i] { act([=, this] { return editor_->chooseMode(i + 1); }); });
    }

    time_ = new TimeEntryBox(TimeMask::Kind::HoursMinutesSeconds, this);
    time_->setObjectName(QStringLiteral("TextTiempo"));
    g->addWidget(labelFor(time_, QStringLiteral("Tiempo en (h:mm:ss):")), 3, 0);
    g->addWidget(time_, 3, 1);
    // Each keystroke only stores the text; the work tied to the time runs through leaveTime when
    // the box is left.
    connect(time_, &TimeEntryBox::timeEdited, this, [this](const QString& t) { editor_->setTimeText(t); });
    connect(time_, &TimeEntryBox::left, this, [this] { act([=, this] { return editor_->leaveTime(); }); });

    km_ = namedLineEdit(QStringLiteral("TextKm"), this);
    g->addWidget(labelFor(km_, QStringLiteral("o bien, distancia en (Km):")), 4, 0);
    g->addWidget(km_, 4, 1);
    // textEdited fires only for user typing, so the program's own setText below cannot loop back
    // into this handler.
    connect(km_, &QLineEdit::textEdited, this, [this](const QString& t) {
        editor_->setKmText(t);
        // When the editor keeps a text different from what was typed, the field is rewritten with
        // signals blocked and the cursor moved to the end, so the shown text always matches the
        // stored one.
        if (editor_->kmText() != t) {
            const QSignalBlocker block(km_);
            km_->setText(editor_->kmText());
            km_->setCursorPosition(static_cast<int>(km_->text().size()));
        }
    });
    // Leaving the field and pressing Enter run different editor methods, leaveKm and enterInKm.
    onLeave(km_, [this] { act([=, this] { return editor_->leaveKm(); }); });
    onEnterKey(km_, [this] { act([=, this] { return editor_->enterInKm(); }); });

    route_ = namedCombo(QStringLiteral("ComboRecorrido"), this, QStringLiteral("Recorrido"));
    route_->setToolTip(QStringLiteral("Circuitos, solo para entrenamiento realizado"));
    // Row 0 is a placeholder, so the editor's route rows start at combo row 1 and chooseRoute
    // receives the combo row with that offset included.
    route_->addItem(QStringLiteral(" NOMBRE DEL RECORRIDO"));
    route_->addItems(editor_->routeRows());
    g->addWidget(route_, 5, 0, 1, 2);
    connect(route_, &QComboBox::activated, this, [this](int row) { act([=, this] { return editor_->chooseRoute(row); }); });

    level_ = namedCombo(QStringLiteral("ComboTipo"), this, QStringLiteral("Nivel de entrenamiento"));
    g->addWidget(level_, 6, 0, 1, 2);
    // Each level row carries its level number as item data, filled in sync, so the editor gets the
    // level itself rather than the row; the placeholder row carries 0.
    connect(level_, &QComboBox::activated, this,
            [this](int row) { act([=, this] { return editor_->chooseLevel(level_->itemData(row).toInt()); }); });

    heartRate_ = namedLineEdit(QStringLiteral("TextRc"), this);
    g->addWidget(labelFor(heartRate_, QStringLiteral("Pulsaciones medias:")), 7, 0);
    g->addWidget(heartRate_, 7, 1);
    g->addWidget(namedLabel(QStringLiteral("LabelOpcional"), QStringLiteral("(Opcional)"), this), 7, 2);
    connect(heartRate_, &QLineEdit::textEdited, this, [this](const QString& t) { editor_->setHeartRateText(t); });

    progress_ = new QCheckBox(this);
    progress_->setObjectName(QStringLiteral("CheckProgreso"));
    g->addWidget(labelFor(progress_, QStringLiteral("Marcar para gráfica de progreso:")), 8, 0);
    g->addWidget(progress_, 8, 1);
    connect(progress_, &QCheckBox::clicked, this, [this](bool on) { editor_->setProgressTicked(on); });

    note_ = addTextRow(9, QStringLiteral("TextNota"), QStringLiteral("Nota:"),
        [this](const QString& t) { editor_->setNote(t); }, 2);

    // sync fills every widget, including the level list, before focus is set; only a new unit
    // starts with the cursor in the time box.
    sync();
    if (editor_->isNew()) time_->setFocus();
}

void ContinuousDialog::sync() {
    const ContinuousEditor& e = *editor_;
    for (int i = 0; i < 3; ++i) {
        // Blocked so that checking a button from code is never taken as a user choice.
        const QSignalBlocker block(option_[i]);
        option_[i]->setChecked(e.mode() == i + 1);
    }
    time_->setTime(e.timeText());
    time_->setEnabled(e.timeEnabled());
    {
        const QSignalBlocker block(km_);
        // The text is replaced only when it differs, which leaves the cursor in place while the
        // user types.
        if (km_->text() != e.kmText()) km_->setText(e.kmText());
        km_->setEnabled(e.kmEnabled());
    }
    {
        const QSignalBlocker block(level_);
        // The level list is rebuilt on every sync from the editor's current levelChoices, with the
        // placeholder always first.
        level_->clear();
        level_->addItem(QStringLiteral(" NIVEL DE ENTRENAMIENTO"), 0);
        for (const auto& choice : e.levelChoices()) level_->addItem(choice.name, choice.level);
        // If the editor's level is not among the item data, findData gives -1 and the placeholder
        // row 0 is shown instead; a level of 0 also lands on the placeholder.
        const int row = level_->findData(e.level());
        level_->setCurrentIndex(row < 0 ? 0 : row);
        level_->setEnabled(e.levelEnabled());
    }
    {
        const QSignalBlocker block(route_);
        // A stored route row at or beyond the combo's count, such as 7 with only 5 rows, falls
        // back to the placeholder row 0.
        route_->setCurrentIndex(e.routeRow() < route_->count() ? e.routeRow() : 0);
        route_->setEnabled(e.routeEnabled());
    }
    // No blocker is needed because setText does not emit textEdited, so the editor is not written
    // back.
    heartRate_->setText(e.heartRateText());
    heartRate_->setEnabled(e.heartRateEnabled());
    {
        const QSignalBlocker block(progress_);
        progress_->setChecked(e.progressTicked());
        progress_->setEnabled(e.progressEnabled());
    }
    // Compared first so that an unchanged note keeps its cursor position.
    if (note_->text() != e.note()) note_->setText(e.note());
}

// Accepting goes through act with the plan views, while cancelling below calls the editor
// directly.
void ContinuousDialog::onAccept() { act([this] { return editor_->accept(views_); }); }

void ContinuousDialog::onCancel() { editor_->cancel(views_); }

}  // namespace trondavel
