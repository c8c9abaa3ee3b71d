/*
 * Dialog over a PaceTableEditor that it owns, created on the given stores. The list shows the
 * editor's lines. The pace, heart-rate, VO2max and distance boxes feed their text to the editor as
 * it is typed. List clicks, Enter in the list and the four action buttons call editor commands
 * that return an Outcome. run() resyncs every widget from the editor and then passes the outcome
 * to carryOut. Enter in an entry box only moves the focus to the button that applies it, and
 * Cancel rejects without reaching the editor.
 */
#include "athlete/pace_table_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "athlete/athlete_widgets.h"
#include "units/unit_dialog.h"
#include "widgets/time_entry.h"

namespace trondavel {

PaceTableDialog::PaceTableDialog(Stores& stores, QWidget* parent)
    : QDialog(parent), editor_(std::make_unique<PaceTableEditor>(stores)) {
    setObjectName(QStringLiteral("FormRitmos"));
    setWindowTitle(QStringLiteral("Ritmos de carrera"));
    setModal(true);

    auto* outer = new QVBoxLayout(this);
    auto* title = namedLabel(QStringLiteral("LabelTítulo"), QStringLiteral("Ritmo de carrera según niveles"), this);
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSizeF(tf.pointSizeF() * 1.3);
    title->setFont(tf);
    title->setAlignment(Qt::AlignCenter);
    outer->addWidget(title);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListaCategoría"));
    list_->setAccessibleName(QStringLiteral("Ritmo y pulsaciones por nivel"));
    // At least sixty '0' characters wide and eight lines tall in the list's own font, so level
    // lines fit without scrolling sideways.
    list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QString(60, QLatin1Char('0'))));
    list_->setMinimumHeight(list_->fontMetrics().height() * 8);
    outer->addWidget(list_);

    auto* boxes = new QHBoxLayout;
    // The pace box uses the LevelPace time mask. Its text reaches the editor through timeEdited.
    pace_ = new TimeEntryBox(TimeMask::Kind::LevelPace, this);
    pace_->setObjectName(QStringLiteral("TextRitmo"));
    pace_->setToolTip(QStringLiteral(" Velocidad en Min./Km."));
    pace_->setAccessibleName(QStringLiteral("Ritmo en minutos por kilómetro"));
    heartRate_ = namedLineEdit(QStringLiteral("TextPulsaciones"), this);
    heartRate_->setToolTip(QStringLiteral("Ritmo cardíaco (Pulsaciones)"));
    heartRate_->setAccessibleName(QStringLiteral("Pulsaciones"));
    // Room for five digits plus 16 pixels of frame and margin.
    heartRate_->setMaximumWidth(heartRate_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    modify_ = namedButton(QStringLiteral("BotónAñadir"), QStringLiteral("&Modificar de la lista"), this);
    auto* paceLabel = new QLabel(QStringLiteral("Ritmo = "), this);
    paceLabel->setBuddy(pace_);
    auto* hrLabel = new QLabel(QStringLiteral("Fc = "), this);
    hrLabel->setBuddy(heartRate_);
    boxes->addWidget(paceLabel);
    boxes->addWidget(pace_);
    boxes->addWidget(new QLabel(QStringLiteral("Min/Km."), this));
    boxes->addSpacing(12);
    boxes->addWidget(hrLabel);
    boxes->addWidget(heartRate_);
    boxes->addStretch();
    boxes->addWidget(modify_);
    outer->addLayout(boxes);

    note_ = namedLabel(QStringLiteral("LabelTest"), QString(), this);
    note_->setWordWrap(true);
    outer->addWidget(note_);

    auto* grid = new QGridLayout;
    vo2_ = namedLineEdit(QStringLiteral("TextVo2max"), this);
    vo2_->setAccessibleName(QStringLiteral("VO2Max"));
    adjustVo2_ = namedButton(QStringLiteral("CommandAjustar"), QStringLiteral("&Ajustar valores"), this);
    adjustVo2_->setAccessibleName(QStringLiteral("Ajustar valores según el VO2Max"));
    auto* vo2Label = new QLabel(QStringLiteral("VO2Max = "), this);
    vo2Label->setBuddy(vo2_);
    grid->addWidget(vo2Label, 0, 0);
    grid->addWidget(vo2_, 0, 1);
    grid->addWidget(adjustVo2_, 0, 2);
    auto* cooper = namedLabel(QStringLiteral("LabelCooper"),
                              QStringLiteral("También puede calcular su VO2Max mediante el test de de Cooper o distancia "
                                             "máxima recorrida en 12 minutos"),
                              this);
    cooper->setWordWrap(true);
    grid->addWidget(cooper, 1, 0, 1, 3);
    distance_ = namedLineEdit(QStringLiteral("TextDist"), this);
    distance_->setAccessibleName(QStringLiteral("Distancia recorrida en metros"));
    adjustCooper_ = namedButton(QStringLiteral("CommandValores"), QStringLiteral("&Ajustar valores"), this);
    adjustCooper_->setAccessibleName(QStringLiteral("Ajustar valores según la distancia"));
    auto* distLabel = new QLabel(QStringLiteral("Distancia recorrida (metros)= "), this);
    distLabel->setBuddy(distance_);
    grid->addWidget(distLabel, 2, 0);
    grid->addWidget(distance_, 2, 1);
    grid->addWidget(adjustCooper_, 2, 2);
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);

    auto* foot = new QHBoxLayout;
    auto* cancel = namedButton(QStringLiteral("BotónCancelar"), QStringLiteral("Cancelar"), this);
    auto* help = namedButton(QStringLiteral("Ayuda"), QStringLiteral("Ayuda"), this);
    auto* accept = namedButton(QStringLiteral("BotónAceptar"), QStringLiteral("Aceptar"), this);
    foot->addStretch();
    foot->addWidget(cancel);
    foot->addWidget(help);
    foot->addWidget(accept);
    outer->addLayout(foot);
    bindHelpButton(help, HelpTopic::Ritmos);
    // Enter on a focused button presses it.
    for (QPushButton* b : {modify_, adjustVo2_, adjustCooper_, cancel, help, accept}) b->setAutoDefault(true);

    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { run(editor_->chooseLine(list_->row(item) + 1)); });
    // Enter chooses the current line (and goes no further: it presses no button).
    onEnterKey(list_, [this] { run(editor_->chooseLine(list_->currentRow() + 1)); });
    connect(pace_, &TimeEntryBox::timeEdited, this, [this](const QString& t) { editor_->setPaceText(t); });
    // Enter in the pace or heart-rate box only focuses "Modificar". Because that button is
    // autoDefault, a second Enter presses it.
    connect(pace_, &TimeEntryBox::enterPressed, this, [this] { modify_->setFocus(Qt::OtherFocusReason); });
    connect(heartRate_, &QLineEdit::textEdited, this, [this](const QString& t) { editor_->setHeartRateText(t); });
    onEnterKey(heartRate_, [this] { modify_->setFocus(Qt::OtherFocusReason); });
    connect(vo2_, &QLineEdit::textEdited, this, [this](const QString& t) { editor_->setVo2Text(t); });
    // The same two-step Enter applies to VO2max and its "Ajustar valores" button.
    onEnterKey(vo2_, [this] { adjustVo2_->setFocus(Qt::OtherFocusReason); });
    connect(distance_, &QLineEdit::textEdited, this, [this](const QString& t) { editor_->setDistanceText(t); });
    onEnterKey(distance_, [this] { adjustCooper_->setFocus(Qt::OtherFocusReason); });
    connect(modify_, &QPushButton::clicked, this, [this] { run(editor_->modify()); });
    connect(adjustVo2_, &QPushButton::clicked, this, [this] { run(editor_->adjustFromVo2Max()); });
    connect(adjustCooper_, &QPushButton::clicked, this, [this] { run(editor_->adjustFromCooper()); });
    connect(accept, &QPushButton::clicked, this, [this] { run(editor_->accept()); });
    // Cancel goes straight to reject and issues no editor command.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Fills the list and boxes from the editor before the user touches anything.
    sync();
    list_->setFocus();
}

PaceTableDialog::~PaceTableDialog() = default;

void PaceTableDialog::sync() {
    const PaceTableEditor& e = *editor_;
    {
        // Signals stay blocked while items are rebuilt and the row is restored, so the list's own
        // change signals do not fire during sync.
        const QSignalBlocker block(list_);
        const int row = list_->currentRow();
        const QStringList lines = e.lines();
        // The list is rebuilt only when the line count changes. Otherwise each item's text is
        // rewritten in place, so the current row and the scroll position stay. For example,
        // modifying one level keeps the count and only rewrites texts.
        if (list_->count() != lines.size()) {
            list_->clear();
            list_->addItems(lines);
        } else {
            for (int i = 0; i < lines.size(); ++i) list_->item(i)->setText(lines[i]);
        }
        // The row is saved before clear() drops it and is put back afterwards. When nothing was
        // current (-1), nothing is restored.
        if (row >= 0) list_->setCurrentRow(row);
    }
    pace_->setTime(e.paceText());
    // Only the pace and heart-rate boxes follow boxesEnabled. The VO2max and distance boxes stay
    // enabled.
    pace_->setEnabled(e.boxesEnabled());
    setTextQuietly(heartRate_, e.heartRateText());
    heartRate_->setEnabled(e.boxesEnabled());
    setTextQuietly(vo2_, e.vo2Text());
    setTextQuietly(distance_, e.distanceText());
    // The note label is rewritten on every sync, so it is emptied whenever the editor's note is
    // empty.
    note_->setText(e.note());
}

void PaceTableDialog::run(const Outcome& outcome) {
    // The widgets show the editor's new state before carryOut acts on the outcome.
    sync();
    carryOut(this, outcome);
}

}  // namespace trondavel
