#pragma once
// A grid with a fixed header row and a fixed first column, set up by a format
// string, with per-cell background colours. Used by the week grids and the list
// view. It draws no selection of its own: the windows paint the selected cell.
#include <QTableWidget>

namespace trondavel {

class PlanGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit PlanGrid(const QString& objectName, QWidget* parent = nullptr);

    // Columns and the header texts from the format string; rowCount rows in all.
    void applyFormat(const QString& format, int rowCount);
    // Merges the equal neighbouring texts of a column (rows 1 and below).
    void mergeColumn(int column);
    void setColumnWidthTwips(int column, int twips);
    void setRowHeightTwips(int row, int twips);
    // Width of a column in twips, at the screen's resolution.
    int columnWidthTwips(int column) const;
    int twipsToPixels(int twips) const;
    int pixelsToTwips(int pixels) const;

    void setCellText(int row, int column, const QString& text);
    QString cellText(int row, int column) const;
    void setCellColour(int row, int column, unsigned rgb);
    unsigned cellColour(int row, int column) const;
    // Moves the current cell without selecting anything.
    void selectCell(int row, int column);

signals:
    void cellSelected(int row, int column);  // current cell changed by click, keys or code
    void cellOpened();                       // double click or a character key
    void escapeReleased();
    void contextRequested(const QPoint& globalPos);
    void hoveredCell(int row, int column);   // pointer over a cell (row 0: header)
    void focusEntered();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    QTableWidgetItem* ensureItem(int row, int column);
    bool isFixed(int row, int column) const { return row == 0 || column == 0; }
    bool escapePressedHere_ = false;
};

}  // namespace trondavel
