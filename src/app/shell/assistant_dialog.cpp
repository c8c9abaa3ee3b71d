/*
 * The start-up assistant shows the steps held by nav_: a heading, a read-only text panel, and
 * Exit, action, Back and Next buttons. Each time showStep runs, it reads the buttons' states and
 * captions from nav_. Moving forward or back calls nav_, then showStep, then puts focus where nav_
 * says. The action button either runs one of two naming routines or opens, through the window
 * registry, the window tied to the current step. Clicks in the panel are watched so that focus
 * moves once the panel has handled them.
 */
#include "shell/assistant_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "shell/app_context.h"
#include "shell/cover_support.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"

namespace trondavel {

namespace {

// Every '&' is removed, so "&Siguiente >" becomes "Siguiente >" (a doubled "&&" is removed as
// well).
QString withoutAccessKey(QString caption) { return caption.remove(QLatin1Char('&')); }

}  // namespace

AssistantDialog::AssistantDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmAsistente"));
    setWindowTitle(QStringLiteral("Inicio de Trondavel"));
    setModal(true);
    // This takes the context-help button off the title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    heading_ = new QLineEdit(this);
    heading_->setObjectName(QStringLiteral("TextTitulo"));
    heading_->setReadOnly(true);
    QFont headingFont = shellFont(QStringLiteral("Arial"), 12, true);
    headingFont.setItalic(true);
    headingFont.setUnderline(true);
    heading_->setFont(headingFont);
    // With click focus only, the heading stays out of the Tab chain.
    heading_->setFocusPolicy(Qt::ClickFocus);

    panel_ = new QTextEdit(this);
    panel_->setObjectName(QStringLiteral("TextAsistente"));
    panel_->setReadOnly(true);
    panel_->setAcceptRichText(false);
    panel_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    panel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The filter goes on the viewport because mouse presses are delivered to it, not to the
    // QTextEdit itself.
    panel_->viewport()->installEventFilter(this);

    exit_ = new QPushButton(QStringLiteral("&Salir"), this);
    exit_->setObjectName(QStringLiteral("BotónSalir"));
    action_ = new QPushButton(this);
    action_->setObjectName(QStringLiteral("BotónAcción"));
    back_ = new QPushButton(QStringLiteral("< &Atrás"), this);
    back_->setObjectName(QStringLiteral("BotónAtrás"));
    next_ = new QPushButton(QStringLiteral("&Siguiente >"), this);
    next_->setObjectName(QStringLiteral("BotónSiguiente"));
    // With auto-default off, focusing a button does not make it the one Enter presses.
    for (QPushButton* b : {exit_, action_, back_, next_}) b->setAutoDefault(false);
    exit_->setAccessibleName(QStringLiteral("Salir"));
    back_->setAccessibleName(QStringLiteral("< Atrás"));
    next_->setAccessibleName(QStringLiteral("Siguiente >"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exit_);
    buttons->addStretch(1);
    buttons->addWidget(action_);
    buttons->addWidget(back_);
    buttons->addWidget(next_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(panel_, 1);
    layout->addLayout(buttons);

    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
    connect(action_, &QPushButton::clicked, this, &AssistantDialog::runAction);
    connect(back_, &QPushButton::clicked, this, &AssistantDialog::goBack);
    connect(next_, &QPushButton::clicked, this, &AssistantDialog::goNext);

    // Tab runs from Next, which starts with focus, to Back, the action button, Exit and then the
    // panel.
    setTabOrder(next_, back_);
    setTabOrder(back_, action_);
    setTabOrder(action_, exit_);
    setTabOrder(exit_, panel_);

    // showStep runs before sizing, so minimumSizeHint covers the first step's captions and text.
    showStep();
    // The window's size in twips; a larger font may ask for more.
    const QSize wanted(twips(6015), twips(4065));
    // The twip size is used unless the size hint is larger in a direction, in which case it grows
    // there; the result is fixed, so the user cannot resize the window.
    setFixedSize(wanted.expandedTo(minimumSizeHint()));
    next_->setFocus();
}

// Only steps 3 to 7 are tied to a window. The same mapping decides whether the action button is
// enabled and which window it opens.
QString AssistantDialog::entryForStep(int step) {
    switch (step) {
        case 3: return entry::Macrociclos;
        case 4: return entry::DatosAtleta;
        case 5: return entry::Ritmos;
        case 6: return entry::Circuitos;
        case 7: return entry::Recorridos;
        default: return QString();
    }
}

void AssistantDialog::showStep() {
    panel_->clear();
    back_->setEnabled(nav_.backEnabled());
    next_->setEnabled(nav_.nextEnabled());
    action_->setText(nav_.actionCaption());
    action_->setAccessibleName(withoutAccessKey(nav_.actionCaption()));
    const QString entryName = entryForStep(nav_.step());
    // A step with no window keeps the action button enabled. A step with a window enables it only
    // while the registry has an opener and its rule allows the entry.
    action_->setEnabled(entryName.isEmpty() || app().windows.available(entryName));
    heading_->setText(nav_.heading());
    heading_->setAccessibleName(nav_.heading());
    panel_->setPlainText(nav_.text());
    panel_->setAccessibleName(nav_.heading());
}

void AssistantDialog::applyFocus(AssistantFocus focus) {
    QPushButton* target = nullptr;
    switch (focus) {
        // Unchanged returns at once and leaves focus where it is.
        case AssistantFocus::Unchanged: return;
        case AssistantFocus::Action: target = action_; break;
        case AssistantFocus::Back: target = back_; break;
        case AssistantFocus::Next: target = next_; break;
    }
    // A disabled button cannot take focus, so focus stays put in that case.
    if (target && target->isEnabled()) target->setFocus();
}

void AssistantDialog::goNext() {
    // The check on nav_ keeps a call from moving past the ends even when the button state is not
    // consulted.
    if (!nav_.nextEnabled()) return;
    nav_.next();
    showStep();
    applyFocus(nav_.focusAfterMove());
}

void AssistantDialog::goBack() {
    if (!nav_.backEnabled()) return;
    nav_.back();
    showStep();
    applyFocus(nav_.focusAfterMove());
}

void AssistantDialog::runAction() {
    switch (nav_.action()) {
        case AssistantAction::NameAthleteFile:
            assistantNameAthleteFile(app(), dialogs());
            break;
        case AssistantAction::NameCampaign:
            assistantNameCampaign(app(), dialogs());
            break;
        default:
            // open() does nothing and returns false for an empty name or an entry that is not
            // available.
            app().windows.open(entryForStep(nav_.step()));
            break;
    }
    // Focus is applied after the action, which may have opened a modal window or asked for a name.
    applyFocus(nav_.focusAfterAction());
}

bool AssistantDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel_->viewport() && event->type() == QEvent::MouseButtonPress) {
        // Focus moves on after the click has been handled by the panel.
        const AssistantFocus focus = nav_.focusAfterPanelClick();
        // The queued call runs after the panel has handled the press itself, so the panel does not
        // take focus back afterwards.
        QMetaObject::invokeMethod(this, [this, focus] { applyFocus(focus); }, Qt::QueuedConnection);
    }
    // The base result is returned, so the press still reaches the panel.
    return QDialog::eventFilter(watched, event);
}

}  // namespace trondavel
