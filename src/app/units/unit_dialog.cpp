/*
 * Builds the frame shared by the unit editor dialogs and the small helpers they use: named and
 * labelled controls, focus-out and Enter watchers, and carrying out an editor step's Outcome. A
 * subclass fills the grid through addTextRow and addMinutesSecondsRow. It runs each step through
 * act(), which syncs the controls and then passes the Outcome to finish() and carryOut(). The
 * closing_ flag is set by reject() or by a closing outcome; it makes onCancel run at most once and
 * makes later steps do nothing. Plain Esc cancels the dialog and also installs a one-shot
 * application filter that swallows that key's release.
 */
#include "units/unit_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"
#include "widgets/time_entry.h"

namespace trondavel {

namespace {

// Filters one event type on the widget that owns it and runs the action for it; onLeave and
// onEnterKey create it only for FocusOut and KeyPress.
class Watcher : public QObject {
public:
    Watcher(QObject* parent, QEvent::Type type, std::function<void()> action)
        : QObject(parent), type_(type), action_(std::move(action)) {}

protected:
    // Focus loss always returns false, so the widget still handles it. A Return or Enter press
    // returns true, so the widget itself never sees that key; other keys pass through.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != type_) return QObject::eventFilter(watched, event);
        if (type_ == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus taken by a window activation change or by a popup, such as a message box or
            // menu, does not count as leaving.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) action_();
            return false;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            action_();
            return true;
        }
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> action_;
};

// Eats the next release of Esc anywhere in the program, then goes away.
class EscapeReleaseEater : public QObject {
public:
    using QObject::QObject;

protected:
    // Only a real release of Esc is eaten, not an auto-repeat; the filter then unhooks itself from
    // the application and is deleted later.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            deleteLater();
            qApp->removeEventFilter(this);
            return true;
        }
        // Any key press ends the watch, but that press is still passed on.
        if (event->type() == QEvent::KeyPress) {
            // Another key first: the Esc was released elsewhere.
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// Messages are shown first, in order, before the dialog closes or the focus moves. Cancelled calls
// QDialog::reject() directly, which skips UnitDialogFrame::reject and so never runs onCancel a
// second time.
void carryOut(QDialog* dialog, const Outcome& outcome) {
    for (const EditorMessage& m : outcome.messages) dialogs().message(m.icon, m.title, m.text);
    if (outcome.close == Outcome::Close::Accepted) {
        dialog->accept();
        return;
    }
    if (outcome.close == Outcome::Close::Cancelled) {
        dialog->QDialog::reject();
        return;
    }
    // The focus target is looked up by objectName; an empty or unknown name moves nothing.
    if (!outcome.focus.isEmpty())
        if (auto* w = dialog->findChild<QWidget*>(outcome.focus)) w->setFocus(Qt::OtherFocusReason);
}

void onLeave(QWidget* widget, std::function<void()> action) {
    // The watcher is a child of the widget, so it is deleted along with it.
    widget->installEventFilter(new Watcher(widget, QEvent::FocusOut, std::move(action)));
}

void onEnterKey(QWidget* widget, std::function<void()> action) {
    widget->installEventFilter(new Watcher(widget, QEvent::KeyPress, std::move(action)));
}

QLabel* labelFor(QWidget* control, const QString& text) {
    // The label gets the control's parent widget, so the control must already have a parent. For
    // example, control "TextMinutos" with text "&Minutos" gets label "LabelTextMinutos" and, if it
    // has none yet, the accessible name "Minutos".
    auto* label = new QLabel(text, control->parentWidget());
    label->setObjectName(QStringLiteral("Label") + control->objectName());
    label->setBuddy(control);
    if (control->accessibleName().isEmpty()) control->setAccessibleName(QString(text).remove(QLatin1Char('&')).trimmed());
    return label;
}

QLineEdit* namedLineEdit(const QString& name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

QComboBox* namedCombo(const QString& name, QWidget* parent, const QString& accessibleName) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setAccessibleName(accessibleName);
    return c;
}

QLabel* namedLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QPushButton* namedButton(const QString& name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Turning off auto-default keeps Return in a box from pressing whichever button was focused
    // last.
    b->setAutoDefault(false);
    b->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    return b;
}

void setTextQuietly(QLineEdit* edit, const QString& text) {
    // Equal text returns early, so the cursor is not reset. The blocker silences every signal of
    // the box, textChanged included.
    if (edit->text() == text) return;
    const QSignalBlocker block(edit);
    edit->setText(text);
}

void fillLevels(QComboBox* combo, const Settings& settings) {
    combo->clear();
    // Each item's data is its level number, so item i holds level i+1, as levelIndex expects.
    for (int level = 1; level <= 7; ++level) combo->addItem(levelName(settings, level), level);
}

UnitDialogFrame::UnitDialogFrame(const QString& objectName, const QString& caption, const QString& title,
                                 const QString& subtitle, PlanSide side, QWidget* parent)
    : QDialog(parent) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    // Title and subtitle rows are added only when their text is not empty; the title is bold and
    // 1.3 times the default size.
    if (!title.isEmpty()) {
        auto* t = namedLabel(QStringLiteral("LabelTítulo"), title, this);
        QFont f = t->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.3);
        t->setFont(f);
        t->setAlignment(Qt::AlignCenter);
        outer->addWidget(t);
    }
    if (!subtitle.isEmpty()) {
        auto* s = namedLabel(QStringLiteral("LabelSubtítulo"), subtitle, this);
        s->setAlignment(Qt::AlignCenter);
        outer->addWidget(s);
    }
    grid_ = new QGridLayout;
    outer->addLayout(grid_);
    auto* foot = new QHBoxLayout;
    auto* sideLabel = namedLabel(QStringLiteral("LabelTipo"), trondavel::sideLabel(side), this);
    foot->addWidget(sideLabel);
    foot->addStretch();
    auto* help = namedButton(QStringLiteral("Ayuda"), QStringLiteral("Ayuda"), this);
    help->setToolTip(QStringLiteral("Ayuda"));
    help->setEnabled(false);  // until the editor names its help topic
    help_ = help;
    cancel_ = namedButton(QStringLiteral("BotónCancelar"), QStringLiteral("Cancelar"), this);
    accept_ = namedButton(QStringLiteral("BotónAceptar"), QStringLiteral("Aceptar"), this);
    foot->addWidget(help);
    foot->addWidget(cancel_);
    foot->addWidget(accept_);
    outer->addLayout(foot);
    // "Cancelar" goes through reject(), so every way of closing shares one onCancel path.
    connect(accept_, &QPushButton::clicked, this, [this] { onAccept(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
}

void UnitDialogFrame::setHelpTopic(int topic) {
    const QString entryName = entry::helpTopic(topic);
    // Removes the earlier topic's click connection to this dialog, so calling setHelpTopic again
    // leaves exactly one. The button is enabled only if the page is available, but the connection
    // is made either way.
    help_->disconnect(this);
    help_->setEnabled(app().windows.available(entryName));
    connect(help_, &QPushButton::clicked, this, [entryName] { app().windows.open(entryName); });
}

void UnitDialogFrame::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Unit editors open in the middle of the screen.
    if (QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void UnitDialogFrame::keyPressEvent(QKeyEvent* event) {
    // Esc with any modifier falls through to QDialog's own handling. The eater is a child of qApp,
    // so it outlives this dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The release of this Esc would reach the window below once this one has
        // closed (the week grids act on it): it is swallowed.
        qApp->installEventFilter(new EscapeReleaseEater(qApp));
        event->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void UnitDialogFrame::reject() {
    // closing_ is set before onCancel runs, so act() calls made during onCancel or during the
    // close change nothing.
    if (!closing_) {
        closing_ = true;
        onCancel();
    }
    QDialog::reject();
}

void UnitDialogFrame::finish(const Outcome& outcome) {
    // Accepted and Cancelled outcomes set closing_ before the dialog closes, so focus-out steps
    // fired while it closes are dropped.
    if (outcome.close != Outcome::Close::Stay) closing_ = true;
    carryOut(this, outcome);
}

QLineEdit* UnitDialogFrame::addTextRow(int row, const QString& name, const QString& label,
                                       std::function<void(const QString&)> edited, int span) {
    QLineEdit* box = namedLineEdit(name, this);
    grid_->addWidget(labelFor(box, label), row, 0);
    grid_->addWidget(box, row, 1, 1, span);
    // textEdited fires only for user edits, so text the program sets never reaches `edited`.
    connect(box, &QLineEdit::textEdited, this, std::move(edited));
    return box;
}

TimeEntryBox* UnitDialogFrame::addMinutesSecondsRow(int row, const QString& name, const QString& label,
                                                    std::function<void(const QString&)> edited) {
    auto* box = new TimeEntryBox(TimeMask::Kind::MinutesSeconds, this);
    box->setObjectName(name);
    grid_->addWidget(labelFor(box, label), row, 0);
    grid_->addWidget(box, row, 1);
    // timeEdited fires only when a typed digit or colon actually changes the mask.
    connect(box, &TimeEntryBox::timeEdited, this, std::move(edited));
    return box;
}

}  // namespace trondavel
