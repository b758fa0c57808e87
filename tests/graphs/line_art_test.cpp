/*
 * Checks the scaling of black and white pictures, where black must not get lost when the picture
 * shrinks. Art and Rows convert between pictures and rows of text, so that sources and results can
 * be read in the code. The other tests cover the size of the result, the progress callback and
 * refused factors.
 */
#include "core/graphs/line_art.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarvex {
namespace {

// Pictures written as rows of '#' (black) and '.' (white).
LineArt Art(const std::vector<std::string>& rows) {
  // The width is taken from the first row, so there must be at least one row and none may be
  // shorter. Only black pixels are set; the rest relies on a new picture being white.
  LineArt art(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int y = 0; y < art.height; ++y)
    for (int x = 0; x < art.width; ++x)
      if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#') art.Set(x, y);
  return art;
}

// The reverse of Art, so that a failed comparison prints the pictures themselves.
std::vector<std::string> Rows(const LineArt& art) {
  std::vector<std::string> rows;
  for (int y = 0; y < art.height; ++y) {
    std::string row;
    for (int x = 0; x < art.width; ++x)
      row += art.At(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// The factor num / den divides the size: 2 / 1 halves the picture and 1 / 2 doubles it.
struct Case {
  const char* what;
  std::vector<std::string> source;
  int num;
  int den;
  std::vector<std::string> expected;
};

TEST(ScaleLineArt, BlackPixelsSurviveShrinkingAndGrowIntoBlocks) {
  const Case cases[] = {
      {"factor 1 copies", {"#..", ".#.", "..#"}, 1, 1, {"#..", ".#.", "..#"}},
      {"a lone pixel marks its 2x2 block", {"....", "..#.", "....", "...."}, 2, 1, {".#", ".."}},
      // A one-pixel line across a 9x9 picture shrunk to a third is still a full line.
      {"a thin line stays whole",
       {".........", ".........", ".........", ".........", "#########", ".........", ".........",
        ".........", "........."},
       3,
       1,
       {"...", "###", "..."}},
      {"200 % makes 2x2 blocks", {"#.", ".#"}, 1, 2, {"##..", "##..", "..##", "..##"}},
      // f = 4/3: destination pixel i covers source pixels floor(4i/3) .. floor(4(i+1)/3) - 1,
      // that is {0}, {1, 2}, {3} along each axis; 4 pixels become 3.
      {"75 % keeps the ink of every pixel",
       {"#...", ".#..", "..#.", "...#"},
       4,
       3,
       {"#..", ".#.", "..#"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Rows(ScaleLineArt(Art(c.source), c.num, c.den)), c.expected);
  }
}

TEST(ScaleLineArt, SizeIsTheSourceDividedByTheFactorAtLeastOnePixel) {
  const LineArt source(101, 7);
  const LineArt half = ScaleLineArt(source, 2, 1);
  EXPECT_EQ(half.width, 51);  // 50.5 rounds up
  EXPECT_EQ(half.height, 4);  // 3.5 rounds up
  // 7 / 1000 would round to no pixels at all, so each side is held at 1.
  const LineArt tiny = ScaleLineArt(source, 1000, 1);
  EXPECT_EQ(tiny.width, 1);
  EXPECT_EQ(tiny.height, 1);
  const LineArt big = ScaleLineArt(source, 2, 3);
  EXPECT_EQ(big.width, 152);  // 151.5 rounds up
  EXPECT_EQ(big.height, 11);  // 10.5 rounds up
}

TEST(ScaleLineArt, ReportsEveryDestinationColumnAndRefusesABadFactor) {
  const LineArt source(10, 10);
  std::vector<int> done;
  // The callback runs once per column of the result, in order, with a total of 10 / 2 = 5.
  const LineArt result = ScaleLineArt(source, 2, 1, [&](int columns, int total) {
    EXPECT_EQ(total, 5);
    done.push_back(columns);
  });
  EXPECT_EQ(done, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_THROW(ScaleLineArt(source, 0, 1), std::invalid_argument);
  EXPECT_THROW(ScaleLineArt(source, 1, -2), std::invalid_argument);
  // An empty picture stays empty: the minimum of one pixel does not apply to it.
  EXPECT_EQ(ScaleLineArt(LineArt(), 2, 1).width, 0);
}

}  // namespace
}  // namespace zarvex
