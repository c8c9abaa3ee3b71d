/*
 * A hidden list of type names that reports the 1-based number of the row picked by a click or by
 * Enter, and hides itself on Escape.
 */
#include "plan/type_chooser.h"

#include <QKeyEvent>

#include <algorithm>

#include "plan/week_grid.h"

namespace trondavel {

TypeChooser::TypeChooser(const QString& objectName, QWidget* parent) : QListWidget(parent) {
    setObjectName(objectName);
    setAccessibleName(QStringLiteral("Tipo de entrenamiento"));
    // The colour is written as six zero-padded hex digits, so a value of 0xFF would give #0000ff.
    setStyleSheet(QStringLiteral("QListWidget { background: #%1; }").arg(kLoadCellColour, 6, 16, QLatin1Char('0')));
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit rowChosen(row(item) + 1); });
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hide();
}

int TypeChooser::widthFor(int minimum) const {
    // Widest row plus both frame edges plus 4 pixels: a 120-pixel row with a 1-pixel frame gives
    // 126, which is raised to minimum when smaller.
    return std::max(minimum, sizeHintForColumn(0) + 2 * frameWidth() + 4);
}

void TypeChooser::fill(const QStringList& rows) {
    clear();
    addItems(rows);
}

void TypeChooser::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        emit rowChosen(currentRow() + 1);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        hide();
        if (parentWidget()) parentWidget()->setFocus();
        return;
    }
    QListWidget::keyPressEvent(event);
}

}  // namespace trondavel
