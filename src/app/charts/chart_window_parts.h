#pragma once
// Controls the four analysis windows share: the side options, the snapshot, help
// and exit buttons, the macrocycle chooser and the watch on the window's return
// from another window.
#include <QString>
#include <QStringList>

#include "printing/help_topics.h"

class QComboBox;
class QEvent;
class QRadioButton;
class QToolButton;
class QWidget;

namespace trondavel {

struct AppContext;
class PlanGrid;

// "Programado" (checked) and "Realizado", one group.
struct SideOptions {
    QRadioButton* programmed = nullptr;
    QRadioButton* realized = nullptr;
};
SideOptions makeSideOptions(QWidget* parent);

// "Imprimir" saves a snapshot of the window under the stem; "Ayuda" opens the help
// topic and is enabled only when a help page is registered; "Salir" closes.
QToolButton* makeSnapshotButton(QWidget* window, const QString& stem);
QToolButton* makeHelpButton(QWidget* window, AppContext& app, HelpTopic topic);
QToolButton* makeExitButton(QWidget* window);

// A grid exactly as large as its columns and rows, without scroll bars.
void fitGridToCells(PlanGrid* grid);
// Centres the window on the screen of its parent (or the primary screen).
void centreOnScreen(QWidget* window, QWidget* parent);

// Refills a chooser without its signals and selects its first item (its prompt).
void refillChooser(QComboBox* combo, const QStringList& items);

// Tells when a window becomes active again after the user was in another window:
// not its first activation, and not the end of a message box over it.
class ReturnWatch {
public:
    // Call from event(); true when the event is such a return.
    bool returned(const QEvent* event);

private:
    bool activatedBefore_ = false;
    bool leftForModalBox_ = false;
};

}  // namespace trondavel
