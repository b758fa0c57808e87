#pragma once

#include <QString>
#include <optional>

class QTableWidget;

namespace zarvex::app {

// The string grids of the synthesis dialogs are addressed as (column, row), row 0 holding the
// headings and column 0 the row labels, as their users read them.
void SetCell(QTableWidget& grid, int column, int row, const QString& text);
[[nodiscard]] QString CellText(const QTableWidget& grid, int column, int row);

// The value of a typed cell or box, nullopt when it is not a number.
[[nodiscard]] std::optional<long double> NumberOf(const QString& text);
// What the dialogs say about a text that is not a number.
[[nodiscard]] QString NotANumberText(const QString& text);

}  // namespace zarvex::app
