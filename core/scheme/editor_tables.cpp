#include "core/scheme/editor_tables.h"

#include <initializer_list>
#include <utility>

#include "core/blocks/block_kind.h"
#include "core/blocks/cell_codes.h"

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
      return previous == EditorKey::kLeft    ? cell::kUpRight
             : previous == EditorKey::kRight ? cell::kUpLeft
                                             : cell::kUpDown;
    case EditorKey::kLeft:
      return previous == EditorKey::kUp     ? cell::kDownLeft
             : previous == EditorKey::kDown ? cell::kUpLeft
                                            : cell::kLeftRight;
    case EditorKey::kRight:
      return previous == EditorKey::kUp     ? cell::kDownRight
             : previous == EditorKey::kDown ? cell::kUpRight
                                            : cell::kLeftRight;
    case EditorKey::kDown:
      return previous == EditorKey::kLeft    ? cell::kDownRight
             : previous == EditorKey::kRight ? cell::kDownLeft
                                             : cell::kUpDown;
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
      return Lookup(
          cell,
          {{cell::kLeftRight, cell::kLeftRightUp},
           {cell::kDownRight, cell::kUpDownRight},
           {cell::kDownLeft, cell::kUpDownLeft},
           {cell::kLeftRightDown, X},
           {CodeOf(BlockKind::kSubtractionMinusBelow), CodeOf(BlockKind::kSubtractionMinusSides)}},
          crossing);
    case EditorKey::kLeft:
      return Lookup(cell,
                    {{cell::kUpDown, cell::kUpDownLeft},
                     {cell::kUpRight, cell::kLeftRightUp},
                     {cell::kDownRight, cell::kLeftRightDown},
                     {cell::kUpDownRight, X}},
                    crossing);
    case EditorKey::kRight:
      return Lookup(cell,
                    {{cell::kUpDown, cell::kUpDownRight},
                     {cell::kUpLeft, cell::kLeftRightUp},
                     {cell::kDownLeft, cell::kLeftRightDown},
                     {cell::kUpDownLeft, X}},
                    crossing);
    case EditorKey::kDown:
      return Lookup(
          cell,
          {{cell::kLeftRight, cell::kLeftRightDown},
           {cell::kUpLeft, cell::kUpDownLeft},
           {cell::kUpRight, cell::kUpDownRight},
           {cell::kLeftRightUp, X},
           {CodeOf(BlockKind::kSubtractionMinusBelow), CodeOf(BlockKind::kSubtractionMinusSides)}},
          crossing);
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
      return Lookup(cell,
                    {{cell::kLeftRight, cell::kLeftRightDown},
                     {cell::kUpLeft, cell::kUpDownLeft},
                     {cell::kUpRight, cell::kUpDownRight},
                     {cell::kLeftRightUp, X}},
                    crossing);
    case EditorKey::kLeft:
      return Lookup(cell,
                    {{cell::kUpDown, cell::kUpDownRight},
                     {cell::kCrossing, cell::kUpDownRight},
                     {cell::kJunction, cell::kUpDownRight},
                     {cell::kUpLeft, cell::kLeftRightUp},
                     {cell::kDownLeft, cell::kLeftRightDown},
                     {cell::kUpDownLeft, X}},
                    crossing);
    case EditorKey::kRight:
      return Lookup(cell,
                    {{cell::kUpDown, cell::kUpDownLeft},
                     {cell::kCrossing, cell::kUpDownLeft},
                     {cell::kJunction, cell::kUpDownLeft},
                     {cell::kUpRight, cell::kLeftRightUp},
                     {cell::kDownRight, cell::kLeftRightDown},
                     {cell::kUpDownRight, X}},
                    crossing);
    case EditorKey::kDown:
      return Lookup(cell,
                    {{cell::kLeftRight, cell::kLeftRightUp},
                     {cell::kDownRight, cell::kUpDownRight},
                     {cell::kDownLeft, cell::kUpDownLeft},
                     {cell::kLeftRightDown, X}},
                    crossing);
    default:
      return cell;
  }
}

}  // namespace zarvex
