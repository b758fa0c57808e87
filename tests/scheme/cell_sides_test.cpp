/*
 * Checks the conversions between arrow or line codes and the cell sides they touch, in both
 * directions; sides are combined as bit flags, and 0 stands for no match.
 */
#include "core/scheme/cell_sides.h"

#include <gtest/gtest.h>

namespace zarvex {
namespace {

using enum cell_side::Side;

TEST(CellSides, ArrowsPointWhereTheirCodesSay) {
  const struct {
    std::uint8_t code;
    cell_side::Side side;
  } arrows[] = {{1, kRight}, {2, kLeft}, {3, kUp}, {4, kDown}};
  for (const auto& a : arrows) {
    EXPECT_EQ(ArrowSide(a.code), a.side) << int{a.code};
    EXPECT_EQ(ArrowCode(a.side), a.code) << int{a.code};
  }
  EXPECT_EQ(ArrowSide(5), 0U);
  EXPECT_EQ(ArrowSide(22), 0U);
  EXPECT_EQ(OppositeSide(kLeft), kRight);
  EXPECT_EQ(OppositeSide(kDown), kUp);
}

TEST(CellSides, EveryLineCellJoinsItsSidesAndIsFoundFromThem) {
  EXPECT_EQ(LineSides(5), kLeft | kRight);
  EXPECT_EQ(LineSides(7), kUp | kLeft);
  EXPECT_EQ(LineSides(13), kLeft | kRight | kDown);
  // Crossing and junction join all four sides; drawing all four gives the junction.
  EXPECT_EQ(LineSides(11), LineSides(12));
  EXPECT_EQ(LineCode(kLeft | kRight | kUp | kDown), 12);
  for (std::uint8_t code = 5; code <= 16; ++code) {
    // Codes 5 to 16 are twelve codes for eleven sets of two or more sides (six pairs, four
    // triples, one of all four), so 11, which shares its set with 12, cannot come back.
    if (code == 11) continue;
    EXPECT_EQ(LineCode(LineSides(code)), code) << int{code};
  }
  EXPECT_EQ(LineSides(1), 0U);
  EXPECT_EQ(LineSides(17), 0U);
  EXPECT_EQ(LineCode(kLeft), 0);
}

}  // namespace
}  // namespace zarvex
