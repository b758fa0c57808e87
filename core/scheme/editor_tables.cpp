#include "core/scheme/editor_tables.h"

#include <initializer_list>
#include <utility>

namespace zarvex {
namespace {

using Change = std::pair<std::uint8_t, std::uint8_t>;
constexpr std::uint8_t kCrossingMark = 255;  // stands for the crossing kind in the tables

std::uint8_t Lookup(std::uint8_t cell, std::initializer_list<Change> changes,
                    std::uint8_t crossing) {
  for (const auto& [from, to] : changes) {
    if (from == cell) return to == kCrossingMark ? crossing : to;
  }
  return cell;
}

// A line starting from an empty cell: straight on, or a corner joining the side the line came
// from with the side it leaves by.
std::uint8_t LeaveEmpty(EditorKey key, EditorKey previous) {
  switch (key) {
    case EditorKey::kUp:
      return previous == EditorKey::kLeft ? 8 : previous == EditorKey::kRight ? 7 : 6;
    case EditorKey::kLeft:
      return previous == EditorKey::kUp ? 10 : previous == EditorKey::kDown ? 7 : 5;
    case EditorKey::kRight:
      return previous == EditorKey::kUp ? 9 : previous == EditorKey::kDown ? 8 : 5;
    case EditorKey::kDown:
      return previous == EditorKey::kLeft ? 9 : previous == EditorKey::kRight ? 10 : 6;
    default:
      return 0;
  }
}

}  // namespace

std::uint8_t LeaveCode(std::uint8_t cell, EditorKey key, EditorKey previous, std::uint8_t crossing,
                       bool eraser) {
  if (!IsLineStep(key)) return cell;
  if (eraser) return 0;
  if (cell == 0) return LeaveEmpty(key, previous);
  constexpr std::uint8_t X = kCrossingMark;
  switch (key) {
    case EditorKey::kUp:
      return Lookup(cell, {{5, 16}, {9, 14}, {10, 15}, {13, X}, {18, 20}}, crossing);
    case EditorKey::kLeft:
      return Lookup(cell, {{6, 15}, {8, 16}, {9, 13}, {14, X}}, crossing);
    case EditorKey::kRight:
      return Lookup(cell, {{6, 14}, {7, 16}, {10, 13}, {15, X}}, crossing);
    case EditorKey::kDown:
      return Lookup(cell, {{5, 13}, {7, 15}, {8, 14}, {16, X}, {18, 20}}, crossing);
    default:
      return cell;
  }
}

std::uint8_t EnterCode(std::uint8_t cell, EditorKey key, std::uint8_t crossing, bool eraser) {
  if (!IsLineStep(key)) return cell;
  if (eraser) return 0;
  constexpr std::uint8_t X = kCrossingMark;
  switch (key) {
    case EditorKey::kUp:
      return Lookup(cell, {{5, 13}, {7, 15}, {8, 14}, {16, X}}, crossing);
    case EditorKey::kLeft:
      return Lookup(cell, {{6, 14}, {11, 14}, {12, 14}, {7, 16}, {10, 13}, {15, X}}, crossing);
    case EditorKey::kRight:
      return Lookup(cell, {{6, 15}, {11, 15}, {12, 15}, {8, 16}, {9, 13}, {14, X}}, crossing);
    case EditorKey::kDown:
      return Lookup(cell, {{5, 16}, {9, 14}, {10, 15}, {13, X}}, crossing);
    default:
      return cell;
  }
}

}  // namespace zarvex
