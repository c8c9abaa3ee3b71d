/*
 * A QTableWidget in which row 0 and column 0 are fixed headers and the owning window paints the
 * selected cell itself. applyFormat builds columns and header texts from a parsed format string,
 * and sizes are given in twips and converted at the widget's logical DPI. Overrides keep the
 * cursor off fixed cells. They turn clicks, double clicks, character keys, Return, a released
 * Escape and the menu key into the cellSelected, cellOpened, escapeReleased and contextRequested
 * signals. Cells are created on demand, enabled but neither selectable nor editable.
 */
#include "plan/plan_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

#include "plan/week_grid.h"
#include "shell/main_window_rules.h"

namespace trondavel {

namespace {

// General falls back to left alignment, vertically centred.
Qt::Alignment alignmentOf(GridAlignment a) {
    switch (a) {
        case GridAlignment::Left: return Qt::AlignLeft | Qt::AlignVCenter;
        case GridAlignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
        case GridAlignment::Centre: return Qt::AlignCenter;
        case GridAlignment::General: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

PlanGrid::PlanGrid(const QString& objectName, QWidget* parent) : QTableWidget(parent) {
    setObjectName(objectName);
    setAccessibleName(objectName);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Rows and columns take exactly the sizes they are given.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The light focus rectangle: a thin dotted frame around the current cell.
    setStyleSheet(QStringLiteral("QTableWidget { gridline-color: #808080; }"));
}

// Header cells get their text and the button background; body cells get only their column's
// alignment and keep any text they already have.
void PlanGrid::applyFormat(const QString& format, int rows) {
    const GridFormat f = parseGridFormat(format);
    setColumnCount(f.columnCount());
    setRowCount(rows);
    const QColor fixed = palette().color(QPalette::Button);
    for (int c = 0; c < f.columnCount(); ++c) {
        QTableWidgetItem* item = ensureItem(0, c);
        item->setText(f.columns[static_cast<std::size_t>(c)].text);
        item->setTextAlignment(alignmentOf(f.columns[static_cast<std::size_t>(c)].alignment));
        item->setBackground(fixed);
    }
    for (int r = 1; r < rows; ++r) {
        QTableWidgetItem* item = ensureItem(r, 0);
        // rowHeaders is indexed by grid row, so entry 0 is never read here; rows beyond its size
        // get empty headers.
        item->setText(r < f.rowHeaders.size() ? f.rowHeaders[r] : QString());
        item->setTextAlignment(Qt::AlignCenter);
        item->setBackground(fixed);
        for (int c = 1; c < f.columnCount(); ++c)
            ensureItem(r, c)->setTextAlignment(alignmentOf(f.columns[static_cast<std::size_t>(c)].alignment));
    }
}

// Scans rows 1..rowCount, where r == rowCount is a sentinel that closes the last run. Example:
// with texts A, A, B in rows 1 to 3 and rowCount 4, r=3 spans rows 1-2, and the run at row 3 has
// length 1 and gets no span.
void PlanGrid::mergeColumn(int column) {
    int start = 1;
    for (int r = 2; r <= rowCount(); ++r) {
        if (r < rowCount() && cellText(r, column) == cellText(start, column)) continue;
        if (r - start > 1) setSpan(start, column, r - start, 1);
        start = r;
    }
}

int PlanGrid::twipsToPixels(int twips) const { return trondavel::twipsToPixels(twips, logicalDpiX()); }

int PlanGrid::pixelsToTwips(int pixels) const {
    return static_cast<int>(trondavel::pixelsToTwips(pixels, logicalDpiX()));
}

void PlanGrid::setColumnWidthTwips(int column, int twips) { setColumnWidth(column, twipsToPixels(twips)); }

void PlanGrid::setRowHeightTwips(int row, int twips) { setRowHeight(row, twipsToPixels(twips)); }

int PlanGrid::columnWidthTwips(int column) const { return pixelsToTwips(columnWidth(column)); }

QTableWidgetItem* PlanGrid::ensureItem(int row, int column) {
    QTableWidgetItem* it = item(row, column);
    if (!it) {
        it = new QTableWidgetItem;
        // Only enabled, so the view never selects or edits the cell.
        it->setFlags(Qt::ItemIsEnabled);
        setItem(row, column, it);
    }
    return it;
}

void PlanGrid::setCellText(int row, int column, const QString& text) {
    QTableWidgetItem* it = ensureItem(row, column);
    // Skipping unchanged text avoids a change notification and repaint when a refresh writes the
    // same value.
    if (it->text() != text) it->setText(text);
}

QString PlanGrid::cellText(int row, int column) const {
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void PlanGrid::setCellColour(int row, int column, unsigned rgb) { ensureItem(row, column)->setBackground(QColor::fromRgb(rgb)); }

unsigned PlanGrid::cellColour(int row, int column) const {
    const QTableWidgetItem* it = item(row, column);
    // Alpha is masked off so the result compares with the 0xRRGGBB values given to setCellColour;
    // a missing item reads as 0.
    return it ? (it->background().color().rgb() & 0xFFFFFFu) : 0u;
}

void PlanGrid::selectCell(int row, int column) {
    // Fixed and out-of-range cells are ignored; NoUpdate moves the current cell without selecting
    // it, and currentChanged then emits cellSelected.
    if (row < 1 || column < 1 || row >= rowCount() || column >= columnCount()) return;
    setCurrentCell(row, column, QItemSelectionModel::NoUpdate);
}

QModelIndex PlanGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
    // A keyboard move into row 0 or column 0 is refused by staying on the current cell.
    if (next.isValid() && (next.row() < 1 || next.column() < 1)) return currentIndex();
    return next;
}

void PlanGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // A right click leaves the current cell unchanged; it only takes focus and asks for a context
    // menu at the pointer.
    if (event->button() == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason);
        emit contextRequested(event->globalPosition().toPoint());
        return;
    }
    // Clicks on headers or empty space only take focus.
    if (!index.isValid() || isFixed(index.row(), index.column())) {
        setFocus(Qt::MouseFocusReason);
        return;
    }
    QTableWidget::mousePressEvent(event);
    // A click on the current cell selects it again (it may have lost the highlight).
    if (index == currentIndex()) emit cellSelected(index.row(), index.column());
}

void PlanGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // Any left double click on a body cell opens it, whether or not it is the current cell.
    if (event->button() != Qt::LeftButton || !index.isValid() || isFixed(index.row(), index.column())) return;
    emit cellOpened();
}

void PlanGrid::mouseMoveEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) emit hoveredCell(index.row(), index.column());
    QTableWidget::mouseMoveEvent(event);
}

void PlanGrid::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // A printable character without Ctrl or Alt opens the cell, as Return does; Shift is allowed.
    const bool character = !text.isEmpty() && text.front().isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (character) {
        emit cellOpened();
        return;
    }
    if (event->key() == Qt::Key_Escape) {  // acts on release
        if (!event->isAutoRepeat()) escapePressedHere_ = true;
        return;
    }
    // The menu key or Shift+F10 asks for the context menu at the centre of the current cell.
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() & Qt::ShiftModifier)) {
        emit contextRequested(viewport()->mapToGlobal(visualRect(currentIndex()).center()));
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit cellOpened();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void PlanGrid::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) {
        // Only an Esc pressed here counts: the release of an Esc that closed a
        // dialog above this grid must not take the editor away too.
        const bool pressedHere = escapePressedHere_;
        escapePressedHere_ = false;
        if (pressedHere) emit escapeReleased();
        return;
    }
    QTableWidget::keyReleaseEvent(event);
}

void PlanGrid::focusInEvent(QFocusEvent* event) {
    // Clears the flag on entry, so an Escape pressed elsewhere and released here is ignored.
    escapePressedHere_ = false;
    QTableWidget::focusInEvent(event);
    emit focusEntered();
}

bool PlanGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Shows the grid's single tooltip anywhere over the cells, or hides it when empty;
        // returning true keeps per-item tooltips from showing.
        if (toolTip().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), toolTip(), viewport());
        return true;
    }
    return QTableWidget::viewportEvent(event);
}

void PlanGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableWidget::currentChanged(current, previous);
    // Fixed cells never report a selection.
    if (current.isValid() && !isFixed(current.row(), current.column())) emit cellSelected(current.row(), current.column());
}

}  // namespace trondavel
