/*
 * Builds the controls and helpers that the analysis windows share: a two-option radio group, three
 * tool buttons wired to snapshot, help and close, sizing and centring helpers for grids and
 * windows, a silent chooser refill, and the ReturnWatch state machine. Each builder parents what
 * it creates to the given widget, so Qt deletes it with that window. ReturnWatch keeps two flags
 * between calls, so it must see every activation and deactivation event of its window, in order.
 */
#include "charts/chart_window_parts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "plan/plan_grid.h"
#include "plan/plan_icons.h"
#include "printing/snapshot.h"
#include "shell/app_context.h"
#include "shell/entry_names.h"

namespace trondavel {

SideOptions makeSideOptions(QWidget* parent) {
    SideOptions o;
    o.programmed = new QRadioButton(QStringLiteral("Programado"), parent);
    o.programmed->setObjectName(QStringLiteral("OptionProgramado"));
    o.realized = new QRadioButton(QStringLiteral("Realizado"), parent);
    o.realized->setObjectName(QStringLiteral("OptionRealizado"));
    o.programmed->setChecked(true);
    // The group is exclusive by default, so checking one option unchecks the other.
    auto* group = new QButtonGroup(parent);
    group->addButton(o.programmed);
    group->addButton(o.realized);
    return o;
}

QToolButton* makeSnapshotButton(QWidget* window, const QString& stem) {
    auto* b = planButton(window, QStringLiteral("Imprimir"), QStringLiteral("Guarda imagen de pantalla"),
                         planIcon(window, QStringLiteral("Imprimir"), QStyle::SP_DialogSaveButton));
    // The lambda holds its own copy of the stem. Because the window is the context object, the
    // connection ends when the window is destroyed.
    QObject::connect(b, &QToolButton::clicked, window, [window, stem] { saveScreenSnapshot(window, stem); });
    return b;
}

QToolButton* makeHelpButton(QWidget* window, AppContext& app, HelpTopic topic) {
    auto* b = planButton(window, QStringLiteral("Ayuda"), QStringLiteral("Ayuda"),
                         planIcon(window, QStringLiteral("Ayuda"), QStyle::SP_DialogHelpButton));
    // The entry name is resolved once, and availability is checked only here, so the button's
    // enabled state does not follow later registrations.
    const QString entryName = entry::helpTopic(static_cast<int>(topic));
    b->setEnabled(app.windows.available(entryName));
    // The lambda captures app by reference, so the AppContext must outlive the window.
    QObject::connect(b, &QToolButton::clicked, window, [&app, entryName] { app.windows.open(entryName); });
    return b;
}

QToolButton* makeExitButton(QWidget* window) {
    auto* b = planButton(window, QStringLiteral("Salir"), QStringLiteral("Salir"),
                         planIcon(window, QStringLiteral("Salir"), QStyle::SP_DialogCloseButton));
    QObject::connect(b, &QToolButton::clicked, window, &QWidget::close);
    return b;
}

void fitGridToCells(PlanGrid* grid) {
    // Each total is the frame on both sides plus every column or row. For example, a 1-pixel frame
    // with columns of 91 and 57 pixels gives a width of 150.
    int w = 2 * grid->frameWidth();
    for (int c = 0; c < grid->columnCount(); ++c) w += grid->columnWidth(c);
    int h = 2 * grid->frameWidth();
    for (int r = 0; r < grid->rowCount(); ++r) h += grid->rowHeight(r);
    grid->setFixedSize(w, h);
    // Once the size matches the content, the scroll bars are switched off so they cannot take
    // space from the cells.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void centreOnScreen(QWidget* window, QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // If there is no primary screen, the window stays where it is.
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The window shrinks first to fit the available area. Otherwise a window larger than the
    // screen would be centred with its top off-screen.
    window->resize(window->size().boundedTo(area.size()));
    // For example, with an area 1920 wide at x 0 and a window 800 wide, the centres are 959 and
    // 399, so the window moves to x 560.
    window->move(area.center() - window->rect().center());
}

void refillChooser(QComboBox* combo, const QStringList& items) {
    // The blocker silences the combo's signals for this scope, so listeners never see the
    // momentary empty list.
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(items);
    // An empty list leaves no current item (-1).
    combo->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

bool ReturnWatch::returned(const QEvent* e) {
    // Deactivation records whether a modal widget is active. Activation counts as a return only
    // after an earlier activation and a deactivation that was not caused by a modal box, and it
    // resets both flags. Every other event returns false.
    if (e->type() == QEvent::WindowDeactivate) {
        // A message box over the window is not a visit to another window.
        leftForModalBox_ = QApplication::activeModalWidget() != nullptr;
    } else if (e->type() == QEvent::WindowActivate) {
        const bool back = activatedBefore_ && !leftForModalBox_;
        activatedBefore_ = true;
        leftForModalBox_ = false;
        return back;
    }
    return false;
}

}  // namespace trondavel
