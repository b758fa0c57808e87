/*
 * Checks how a family of curves, one per parameter value, gets its colours, its legend and its
 * place on the graph. The colour depends on a curve's index and the family's size, and legend and
 * drawing must agree on it. For drawing, the family's curves first go to LayoutGraph to widen the
 * scale, and LayoutFamily then maps them through that scale.
 */
#include "core/graphs/curve_family.h"

#include <gtest/gtest.h>

namespace zarvex {
namespace {

CurveFamily ThreeLines() {
  CurveFamily family;
  family.parameter = "K (block 2)";
  family.values = {1, 2, 3};
  for (const double k : family.values)
    family.curves.push_back(Curve{"", {0, 1, 2}, {0, k, k}});
  return family;
}

TEST(CurveFamilyTest, TheColourScaleRunsFromBlueToRedThroughGreen) {
  EXPECT_EQ(FamilyColourAt(0, 5), (FamilyColour{40, 90, 255}));
  EXPECT_EQ(FamilyColourAt(2, 5), (FamilyColour{40, 230, 40}));
  EXPECT_EQ(FamilyColourAt(4, 5), (FamilyColour{255, 40, 40}));
  // Half way between the cyan and the green stops.
  EXPECT_EQ(FamilyColourAt(3, 9), (FamilyColour{20, 225, 148}));
  // A family of one has no span to divide the index by; it takes the blue end.
  EXPECT_EQ(FamilyColourAt(0, 1), FamilyColourAt(0, 5));
}

TEST(CurveFamilyTest, TheLegendNamesEveryValueOrEvenlyChosenOnesWithBothEnds) {
  const FamilyLegend all = LegendOf(ThreeLines());
  EXPECT_EQ(all.title, "K (block 2)");
  ASSERT_EQ(all.entries.size(), 3u);
  EXPECT_EQ(all.entries[0].text, "1");
  EXPECT_EQ(all.entries[2].text, "3");
  EXPECT_EQ(all.entries[2].colour, FamilyColourAt(2, 3));

  CurveFamily many;
  for (int i = 0; i < 21; ++i) {
    many.values.push_back(i * 0.5);
    many.curves.push_back(Curve{});
  }
  const FamilyLegend some = LegendOf(many, 5);
  ASSERT_EQ(some.entries.size(), 5u);
  // The 21 values have indices 0 to 20, so five entries step by 20 / 4 = 5: indices 0, 5, 10, 15,
  // 20 and values 0 to 10.
  const char* expected[] = {"0", "2.5", "5", "7.5", "10"};
  for (std::size_t k = 0; k < 5; ++k)
    EXPECT_EQ(some.entries[k].text, expected[k]) << k;
  // The second entry is coloured by its index 5 in the family, not by its place 1 in the legend.
  EXPECT_EQ(some.entries[1].colour, FamilyColourAt(5, 21));
  EXPECT_TRUE(LegendOf(CurveFamily{}).entries.empty());
}

// The scale takes in the family even when no slot is filled, and each curve maps as the slots'
// curves do.
TEST(CurveFamilyTest, TheScaleCoversTheFamilyAndItsCurvesMapThroughIt) {
  const CurveFamily family = ThreeLines();
  const CurveSlots empty;
  EXPECT_FALSE(LayoutGraph(empty, 600, 400, 1, false).drawn);
  const GraphPicture picture = LayoutGraph(empty, 600, 400, 1, false, false, family.curves);
  ASSERT_TRUE(picture.drawn);
  EXPECT_EQ(picture.scale.range.xMax, 2);
  EXPECT_EQ(picture.scale.range.yMax, 3);
  EXPECT_EQ(picture.scale.range.yMin, 0);
  const std::vector<FamilyDrawing> drawn = LayoutFamily(family, picture.scale);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[2].points.back(), picture.scale.ToPixel(2, 3));
  // The third curve ends at Y = 3, the family's maximum, so it touches the frame's top.
  EXPECT_EQ(drawn[2].points.back().y, picture.scale.frame.top);
  EXPECT_EQ(drawn[0].colour, FamilyColourAt(0, 3));
}

}  // namespace
}  // namespace zarvex
