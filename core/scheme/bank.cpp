/*
 * Maps between bank positions and picture pixels, and moves the highlight by keyboard. Hit tests
 * invert the pixel formulas and then check the result, so a click past the short end of the last
 * small row yields nothing. Step sends a key to the bank chosen by `big`; each bank keeps its own
 * position. In the big bank a step also adjusts `bigScroll` to keep the new row in view.
 */
#include "core/scheme/bank.h"

#include <algorithm>

namespace zarvex {
namespace {

constexpr int kSmallLeft = 3;
constexpr int kSmallTop = 11;
constexpr int kBigLeft = 5;
constexpr int kBigTop = 10;
// The part of a big-bank row below its picture that still counts as the row when scrolling.
constexpr int kBigRowBottom = 50;
constexpr int kBigScrollAbove = 2;

}  // namespace

bool Bank::ValidSmall(Position p) {
  if (p.row < 0 || p.column < 0 || p.row >= kSmallRows) return false;
  return p.column < (p.row == kSmallRows - 1 ? kSmallLastRowColumns : kSmallColumns);
}

bool Bank::ValidBig(Position p) {
  return p.row >= 0 && p.column >= 0 && p.row < kBigRows && p.column < kBigColumns;
}

Bank::Pixel Bank::SmallPixel(Position p) {
  return {kSmallColumnWidth * p.column + kSmallLeft, kSmallRowHeight * p.row + kSmallTop};
}

Bank::Pixel Bank::BigPixel(Position p) {
  return {kBigColumnWidth * p.column + kBigLeft, kBigRowHeight * p.row + kBigTop};
}

std::optional<Bank::Position> Bank::HitSmall(int x, int y) {
  // Margins left of and above the first element hit nothing.
  if (x < kSmallLeft || y < kSmallTop) return std::nullopt;
  // Integer division rounds towards zero, so without the margin test x = 1 would give (1 - 3) / 25
  // = 0 and hit column 0.
  const Position p{(y - kSmallTop) / kSmallRowHeight, (x - kSmallLeft) / kSmallColumnWidth};
  return ValidSmall(p) ? std::optional(p) : std::nullopt;
}

std::optional<Bank::Position> Bank::HitBig(int x, int y) {
  if (x < kBigLeft || y < kBigTop) return std::nullopt;
  const Position p{(y - kBigTop) / kBigRowHeight, (x - kBigLeft) / kBigColumnWidth};
  return ValidBig(p) ? std::optional(p) : std::nullopt;
}

bool Bank::Step(EditorKey key) {
  const bool arrow = IsLineStep(key);
  if (!arrow && !(big && (key == EditorKey::kPageUp || key == EditorKey::kPageDown))) return false;
  if (big) {
    StepBig(key);
  } else {
    StepSmall(key);
  }
  return true;
}

void Bank::StepSmall(EditorKey key) {
  Position& p = small;
  const int lastColumn = (p.row == kSmallRows - 1 ? kSmallLastRowColumns : kSmallColumns) - 1;
  switch (key) {
    case EditorKey::kUp:
      p.row = std::max(p.row - 1, 0);
      break;
    case EditorKey::kLeft:
      p.column = std::max(p.column - 1, 0);
      break;
    case EditorKey::kRight:
      p.column = std::min(p.column + 1, lastColumn);
      break;
    case EditorKey::kDown:
      // The short last row has nothing below the columns it lacks.
      if (ValidSmall({p.row + 1, p.column})) ++p.row;
      break;
    default:
      break;
  }
}

void Bank::StepBig(EditorKey key) {
  Position& p = large;
  // At the default height of 400 a page is (400 - 10) / 40 = 9 rows; a very low view still pages
  // by 1.
  const int page = std::max((bigViewHeight - kBigTop) / kBigRowHeight, 1);
  switch (key) {
    case EditorKey::kUp:
      --p.row;
      break;
    case EditorKey::kDown:
      ++p.row;
      break;
    case EditorKey::kLeft:
      --p.column;
      break;
    case EditorKey::kRight:
      ++p.column;
      break;
    case EditorKey::kPageUp:
      p.row -= page;
      break;
    case EditorKey::kPageDown:
      p.row += page;
      break;
    default:
      break;
  }
  // Clamped before the scroll is computed: a page of 9 up from row 3 gives -6, which becomes row
  // 0.
  p.row = std::clamp(p.row, 0, kBigRows - 1);
  p.column = std::clamp(p.column, 0, kBigColumns - 1);
  const int top = kBigRowHeight * p.row;
  if (top + kBigTop < bigScroll) {
    bigScroll = top + kBigScrollAbove;
  } else if (top + kBigRowBottom > bigScroll + bigViewHeight) {
    // With scroll 0 and height 400, row 9 has top 360 and 360 + 50 exceeds 400, so the view
    // scrolls to 10.
    bigScroll = top - bigViewHeight + kBigRowBottom;
  }
}

}  // namespace zarvex
