// The week editor's context menu: delete, copy and paste of cells, sessions and
// weeks, and the list view and note windows it opens.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "plan/list_view_window.h"
#include "plan/note_dialog.h"
#include "plan/plan_grid.h"
#include "plan/week_editor.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"

namespace trondavel {

// Builds the menu once. The local add helper creates a named action, connects its triggered signal
// to the given slot and returns the action. Only the three paste actions are kept, so their
// enabled state can follow the clipboard later.
void WeekEditor::buildMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("Menú"));
    auto add = [this](const char* name, const char* caption, auto slot) {
        QAction* a = menu_->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add("MenúLista", "Ver como lista", [this] { openListView(); });
    menu_->addSeparator();
    add("MenúBorrarCelda", "Borrar celda", [this] { deleteCellCommand(); });
    add("MenúBorrarSesión", "Borrar sesión", [this] { deleteSessionCommand(); });
    add("MenúBorrarSemana", "Borrar semana", [this] { deleteWeekCommand(); });
    menu_->addSeparator();
    add("MenúCopiarCelda", "Copiar celda", [this] { copyCommand(CopyKind::Cell); });
    add("MenúCopiarSesión", "Copiar Sesión", [this] { copyCommand(CopyKind::Session); });
    add("MenúCopiarSemana", "Copiar Semana", [this] { copyCommand(CopyKind::Week); });
    menu_->addSeparator();
    pasteCell_ = add("MenúPegarCelda", "Pegar celda", [this] { pasteCommand(CopyKind::Cell); });
    pasteSession_ = add("MenúPegarSesión", "Pegar sesión", [this] { pasteCommand(CopyKind::Session); });
    pasteWeek_ = add("MenúPegarSemana", "Pegar semana", [this] { pasteCommand(CopyKind::Week); });
}

// The menu opens only when the side's selected column lies in 1..kLoadColumns. Otherwise the
// method returns before touching ActiveSide, so the delete, copy and paste commands keep acting on
// the side that was active before.
void WeekEditor::showContextMenu(PlanSide side, const QPoint& globalPos) {
    const int column = app_.editor.SelectedColumn[side];
    if (column < 1 || column > kLoadColumns) return;
    app_.editor.ActiveSide = side;
    menu_->popup(globalPos);
}

// Runs after every copy and paste, so each paste item stays enabled exactly when the clipboard
// reports it can paste that kind.
void WeekEditor::updatePasteItems() {
    pasteCell_->setEnabled(clipboard_.canPasteCell());
    pasteSession_->setEnabled(clipboard_.canPasteSession());
    pasteWeek_->setEnabled(clipboard_.canPasteWeek());
}

// After a delete or paste: the changed side's grid, the list view and the charts.
void WeekEditor::afterChange(PlanSide side) {
    if (side == PlanSide::Realized)
        RefreshRealizedGrid();
    else
        RefreshProgrammedGrid();
    RefreshListView();
    RedrawWeekCharts();
}

void WeekEditor::deleteCellCommand() {
    // The side is read once and used for both the tooltip reset and the refresh, so the grid
    // redrawn is the one the menu was opened on.
    const PlanSide side = app_.editor.ActiveSide;
    deleteCell(app_.stores, app_.editor);
    grid(side)->setToolTip(QString());
    afterChange(side);
}

void WeekEditor::deleteSessionCommand() {
    const PlanSide side = app_.editor.ActiveSide;
    deleteSession(app_.stores, app_.editor);
    grid(side)->setToolTip(QString());
    afterChange(side);
}

void WeekEditor::deleteWeekCommand() {
    const PlanSide side = app_.editor.ActiveSide;
    // The week is removed only after an explicit Ok. Cancel is the default answer, and any other
    // answer leaves the stores and grids untouched.
    const Answer a = dialogs().question(MessageIcon::Warning, kWarningTitle, deleteWeekQuestion(side),
                                        Buttons::OkCancel, Answer::Cancel);
    if (a != Answer::Ok) return;
    deleteWeek(app_.stores, side);
    grid(side)->setToolTip(QString());
    afterChange(side);
}

void WeekEditor::copyCommand(CopyKind kind) {
    QString confirmation;
    switch (kind) {
        case CopyKind::Cell: confirmation = clipboard_.copyCell(app_.stores.campaign, app_.editor); break;
        case CopyKind::Session: confirmation = clipboard_.copySession(app_.stores.campaign, app_.editor); break;
        case CopyKind::Week: confirmation = clipboard_.copyWeek(app_.stores.campaign, app_.editor); break;
        case CopyKind::None: break;
    }
    // An empty confirmation, which includes the None kind, leaves the label's previous text in
    // place. layOut then runs once the label may have changed.
    if (!confirmation.isEmpty()) mesElegido_->setText(confirmation);
    updatePasteItems();
    layOut();
}

void WeekEditor::pasteCommand(CopyKind kind) {
    const PlanSide side = app_.editor.ActiveSide;
    switch (kind) {
        case CopyKind::Cell: clipboard_.pasteCell(app_.stores, app_.editor); break;
        case CopyKind::Session: clipboard_.pasteSession(app_.stores, app_.editor); break;
        case CopyKind::Week:
            // The week item is switched off before the paste starts. updatePasteItems below sets
            // it again from the clipboard.
            pasteWeek_->setEnabled(false);
            clipboard_.pasteWeek(app_.stores, app_.editor);
            break;
        case CopyKind::None: break;
    }
    updatePasteItems();
    afterChange(side);
    // Unlike the deletes, a paste also rewrites the week texts after the grids and list view are
    // refreshed.
    writeWeekTexts();
}

void WeekEditor::openListView() {
    // The list window is created only while the pointer is null; otherwise it is reused and
    // brought to the front. When that window object is destroyed, ShowWeek runs.
    if (!listView_) {
        listView_ = new ListViewWindow(app_, this);
        connect(listView_, &QObject::destroyed, this, [this] { ShowWeek(); });
    }
    listView_->show();
    listView_->raise();
    listView_->activateWindow();
}

void WeekEditor::openNoteDialog() {
    if (!note_) {
        note_ = new NoteDialog(app_, this);
        connect(note_, &NoteDialog::saved, this, [this] { writeWeekTexts(); });
    }
    // load runs on every opening, including when the existing dialog is reused, so each opening
    // reloads its content. A save rewrites the week texts.
    note_->load();
    note_->show();
    note_->raise();
    note_->activateWindow();
}

}  // namespace trondavel
