/*
 * Translates between the codes of connection cells and the sides they touch, using two constant
 * tables that are searched in both directions. Sides are single bits, so the sides of a line form
 * a set that compares as one number. A table lookup that finds nothing returns 0, which is no
 * side.
 */
#include "core/scheme/cell_sides.h"

#include <utility>

#include "core/blocks/cell_codes.h"

namespace zarvex {

using cell_side::Side;
using enum cell_side::Side;

namespace {

constexpr std::pair<std::uint8_t, unsigned> kArrows[] = {{cell::kArrowRight, kRight},
                                                         {cell::kArrowLeft, kLeft},
                                                         {cell::kArrowUp, kUp},
                                                         {cell::kArrowDown, kDown}};

// In code order, so that the junction (12) comes after the crossing (11) that joins the same
// sides: LineCode takes the last match for a set, the junction a drawn scheme needs.
constexpr std::pair<std::uint8_t, unsigned> kLines[] = {
    {cell::kLeftRight, kLeft | kRight},
    {cell::kUpDown, kUp | kDown},
    {cell::kUpLeft, kUp | kLeft},
    {cell::kUpRight, kUp | kRight},
    {cell::kDownRight, kDown | kRight},
    {cell::kDownLeft, kDown | kLeft},
    {cell::kCrossing, kLeft | kRight | kUp | kDown},
    {cell::kJunction, kLeft | kRight | kUp | kDown},
    {cell::kLeftRightDown, kLeft | kRight | kDown},
    {cell::kUpDownRight, kUp | kDown | kRight},
    {cell::kUpDownLeft, kUp | kDown | kLeft},
    {cell::kLeftRightUp, kLeft | kRight | kUp},
};

}  // namespace

Side OppositeSide(Side side) {
  switch (side) {
    case kLeft:
      return kRight;
    case kRight:
      return kLeft;
    case kUp:
      return kDown;
    case kDown:
      return kUp;
  }
  // Reached only by a value that is not a single side, which the enum's type can hold.
  return kLeft;
}

unsigned ArrowSide(std::uint8_t code) {
  for (const auto& [arrow, side] : kArrows) {
    if (arrow == code) return side;
  }
  return 0;
}

std::uint8_t ArrowCode(Side side) {
  for (const auto& [arrow, pointing] : kArrows) {
    if (pointing == side) return arrow;
  }
  return 0;
}

unsigned LineSides(std::uint8_t code) {
  for (const auto& [line, sides] : kLines) {
    if (line == code) return sides;
  }
  return 0;
}

std::uint8_t LineCode(unsigned sides) {
  std::uint8_t code = 0;
  // All four sides make 15, so a crossing read by LineSides comes back from here as 12, the
  // junction; up and left make 5 and match one entry.
  for (const auto& [line, joined] : kLines) {
    if (joined == sides) code = line;
  }
  return code;
}

}  // namespace zarvex
