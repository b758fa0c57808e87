/*
 * Reads and writes table cells as plain text and turns typed text into numbers, so that the
 * dialogs need not care whether a cell has an item yet.
 */
#include "app/synthesis/grid_cells.h"

#include <QTableWidget>

#include "core/text/number_format.h"

namespace zarvex::app {

void SetCell(QTableWidget& grid, int column, int row, const QString& text) {
  // Qt takes the row first. An existing item is reused, which keeps its formatting; a new one
  // belongs to the grid.
  if (QTableWidgetItem* item = grid.item(row, column)) {
    item->setText(text);
    return;
  }
  grid.setItem(row, column, new QTableWidgetItem(text));
}

QString CellText(const QTableWidget& grid, int column, int row) {
  const QTableWidgetItem* item = grid.item(row, column);
  return item != nullptr ? item->text() : QString();
}

std::optional<long double> NumberOf(const QString& text) {
  return ParseNumber(text.trimmed().toStdString());
}

QString NotANumberText(const QString& text) {
  return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}

}  // namespace zarvex::app
