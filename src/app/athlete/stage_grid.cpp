/*
 * Turns a read-only table into a stage table whose heart-rate column is filled through a single
 * QLineEdit laid over the chosen cell. A printable key pressed on the table opens that editor,
 * seeded with the key's text. The event filter then turns Return, Enter, Up, Down and most focus
 * losses in the editor into one storeRequested signal carrying the stage, the text and a move of
 * -1, 0 or +1. Escape discards the text. The editor is hidden before the signal goes out, and
 * editorStage_ is 0 whenever it is closed.
 */
#include "athlete/stage_grid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace trondavel {

StageGrid::StageGrid(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    // The editor is a child of the viewport, so its geometry is in viewport coordinates, the same
    // coordinates visualRect gives in placeEditor.
    editor_ = new QLineEdit(viewport());
    editor_->setObjectName(QStringLiteral("TextRc"));
    editor_->setAccessibleName(QStringLiteral("Pulsaciones de la etapa"));
    editor_->setMaxLength(5);
    editor_->hide();
    // Keys and focus changes of the editor reach eventFilter below before the editor itself
    // handles them.
    editor_->installEventFilter(this);
    // Scrolling moves the cell under the editor, so the editor is placed again after each scroll
    // of either bar.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeEditor(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeEditor(); });
}

bool StageGrid::editing() const { return editor_->isVisible(); }

void StageGrid::setCurrentStage(int stage) {
    // Stages count from 1, so stage 1 is row 0; a stage out of range leaves the current cell as it
    // is.
    if (stage < 1 || stage > rowCount()) return;
    setCurrentCell(stage - 1, kHeartRateColumn);
}

void StageGrid::placeEditor() {
    // editorStage_ below 1 means no stage is open, as after closeEditor sets it to 0.
    if (!editor_->isVisible() || editorStage_ < 1) return;
    const QRect r = visualRect(model()->index(editorStage_ - 1, kHeartRateColumn));
    editor_->setGeometry(r);
}

void StageGrid::openEditor(int stage, const QString& text) {
    if (stage < 1 || stage > rowCount()) return;
    editorStage_ = stage;
    setCurrentCell(stage - 1, kHeartRateColumn);
    scrollTo(model()->index(stage - 1, kHeartRateColumn));
    editor_->setText(text);
    editor_->show();
    // placeEditor returns early while the editor is hidden, so any scroll done by scrollTo above
    // did not place it; it is placed here, after show.
    placeEditor();
    editor_->setFocus(Qt::OtherFocusReason);
    // The cursor goes after the seed text, so after a first '1' typed on the table, the next key
    // typed gives '12'.
    editor_->setCursorPosition(static_cast<int>(text.size()));
}

void StageGrid::closeEditor() {
    // Focus is read before the editor is hidden, because hiding moves the focus away; only an
    // editor that had it hands it back to the table.
    const bool hadFocus = editor_->hasFocus();
    editor_->clear();
    editor_->hide();
    editorStage_ = 0;
    if (hadFocus) setFocus(Qt::OtherFocusReason);
}

void StageGrid::requestStore(int move) {
    if (!editor_->isVisible() || editorStage_ < 1) return;
    // Stage and text are copied before closeEditor clears both.
    const int stage = editorStage_;
    const QString text = editor_->text();
    // Hidden first: a message box shown while storing must not store again.
    closeEditor();
    emit storeRequested(stage, text, move);
}

void StageGrid::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Only a key that yields a printable character with no Control or Alt held opens the editor,
    // so navigation keys and shortcuts reach the table.
    const bool printable = !text.isEmpty() && text.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // currentRow() is -1 when no cell is current; the stage opened is that row plus one.
    if (printable && isEnabled() && currentRow() >= 0) {
        openEditor(currentRow() + 1, text);
        emit editorKey();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool StageGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editor_) return QTableWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        // Returning true keeps these keys from the QLineEdit; Up and Down store and also ask for a
        // move of one stage.
        case Qt::Key_Enter: requestStore(0); return true;
        case Qt::Key_Escape: closeEditor(); return true;
        case Qt::Key_Up: requestStore(-1); return true;
        case Qt::Key_Down: requestStore(+1); return true;
        // Other keys are reported, then passed on so the editor handles them.
        default: emit editorKey(); return false;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Losing the focus to another window or to a popup keeps the editor open; any other focus
        // loss stores with no move.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) requestStore(0);
    }
    return QTableWidget::eventFilter(watched, event);
}

}  // namespace trondavel
