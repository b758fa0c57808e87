/*
 * Converts element codes to places in the two bank pictures and clicks back to codes. Each pair of
 * functions shares its steps and margins, so drawing and hit testing stay in line when a constant
 * changes.
 */
#include "app/editor/bank_layout.h"

namespace zarvex::app {
namespace {

constexpr int kSmallColumns = 9;
constexpr int kSmallLastRowColumns = 4;
constexpr int kSmallStepX = 25;
constexpr int kSmallStepY = 15;
constexpr int kSmallLeft = 3;
constexpr int kSmallTop = 11;

constexpr int kBigStepX = 70;
constexpr int kBigStepY = 40;
constexpr int kBigLeft = 5;
constexpr int kBigTop = 10;

}  // namespace

// Code 21 is in row 2, column 3, so it sits at (25 * 3 + 3, 15 * 2 + 11) = (78, 41).
QPoint SmallBankPosition(int code) {
  const int row = code / kSmallColumns;
  const int column = code % kSmallColumns;
  return {kSmallStepX * column + kSmallLeft, kSmallStepY * row + kSmallTop};
}

// The hit test divides towards zero, so a click just above or left of the first row or column
// still counts for it.
std::optional<int> SmallBankCodeAt(QPoint pixel) {
  const int row = (pixel.y() - kSmallTop) / kSmallStepY;
  const int column = (pixel.x() - kSmallLeft) / kSmallStepX;
  if (column < 0 || row < 0) return std::nullopt;
  // The third row ends at column 3, which gives 9 * 2 + 3 = 21; columns further right hit nothing.
  const bool valid =
      (row <= 1 && column < kSmallColumns) || (row == 2 && column < kSmallLastRowColumns);
  if (!valid) return std::nullopt;
  return kSmallColumns * row + column;
}

// The fifth large block has i = 4, so row 1, column 1 and the place (75, 50).
QPoint BigBankPosition(int code) {
  const int i = code - kBigBankFirstCode;
  return {kBigStepX * (i % kBigBankColumns) + kBigLeft,
          kBigStepY * (i / kBigBankColumns) + kBigTop};
}

std::optional<int> BigBankCodeAt(QPoint pixel) {
  const int row = (pixel.y() - kBigTop) / kBigStepY;
  const int column = (pixel.x() - kBigLeft) / kBigStepX;
  if (row < 0 || row >= kBigBankRows || column < 0 || column >= kBigBankColumns)
    return std::nullopt;
  return kBigBankFirstCode + kBigBankColumns * row + column;
}

}  // namespace zarvex::app
