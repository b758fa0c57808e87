#pragma once

#include <cstdint>

namespace zarvex {

// The sides of a grid cell, as bits so that the sides a line cell joins form a set. Connection
// cells are read (by the tracer) and drawn (by whatever writes schemes) through the same table.
namespace cell_side {
enum Side : unsigned { kLeft = 1U, kRight = 2U, kUp = 4U, kDown = 8U };
inline constexpr Side kAll[] = {kLeft, kRight, kUp, kDown};
}  // namespace cell_side

cell_side::Side OppositeSide(cell_side::Side side);

// The side an arrow cell (1..4) points to; 0 for any other code.
unsigned ArrowSide(std::uint8_t code);
// The arrow that points to a side.
std::uint8_t ArrowCode(cell_side::Side side);

// The sides a line cell joins; the crossing (11) and the junction (12) join all four, the
// crossing passing straight through. 0 for any other code.
unsigned LineSides(std::uint8_t code);
// The line cell that joins exactly these sides, the junction for all four; 0 when none does.
std::uint8_t LineCode(unsigned sides);

}  // namespace zarvex
