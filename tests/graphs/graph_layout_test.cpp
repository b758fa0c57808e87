/*
 * Checks the arithmetic that turns filled curve slots into a picture: the data range gives pixels
 * per unit and the pixel of zero, and these place curves, grid lines, labels and axes. Most tests
 * use one fixed picture size, so that expected pixels can be worked out by hand. Small helpers
 * pull sorted grid positions and labels out of the picture. The tables at the end cover the
 * functions the layout's numbers rest on: tick unit, number texts and rounding.
 */
#include "core/graphs/graph_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace zarvex {
namespace {

// A picture of 590 x 227 pixels has the frame (85, 7)-(585, 207): 500 by 200 pixels.
constexpr int kWidth = 590;
constexpr int kHeight = 227;
// The frame leaves 85 pixels on the left, 5 on the right, 7 above and 20 below. The expected
// pixels in this file follow from it, so a change of margins shifts nearly all of them.
constexpr GraphRect kFrame{85, 7, 585, 207};

CurveSlots OneCurve(std::vector<double> x, std::vector<double> y, int slot = 1) {
  CurveSlots slots;
  slots.Fill(slot, Curve{"c", std::move(x), std::move(y)});
  return slots;
}

// A line with equal X at both ends is vertical, so it marks an X tick. Sorting makes the result
// independent of the order in which the layout adds the lines.
std::vector<int> GridXs(const GraphPicture& pic) {
  std::vector<int> xs;
  for (const GraphLine& l : pic.grid) {
    if (l.from.x == l.to.x) xs.push_back(l.from.x);
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

// Pixel Y grows downwards, so after sorting the first entry belongs to the highest value.
std::vector<int> GridYs(const GraphPicture& pic) {
  std::vector<int> ys;
  for (const GraphLine& l : pic.grid) {
    if (l.from.y == l.to.y) ys.push_back(l.from.y);
  }
  std::sort(ys.begin(), ys.end());
  return ys;
}

// Position and text must match exactly, leading blanks included. The anchor is not compared, so
// tests that care about it need their own check.
bool HasLabel(const GraphPicture& pic, GraphPoint at, const std::string& text) {
  return std::any_of(pic.labels.begin(), pic.labels.end(),
                     [&](const GraphText& t) { return t.at == at && t.text == text; });
}

TEST(GraphLayoutTest, ACurveFromTheOriginFillsTheFrameWithTenXTicksAndTwoYTicks) {
  // X 0..10 over 500 pixels: sx = 50; Y 0..20 over 200 pixels: sy = 10; zero at the frame's
  // bottom-left corner. X unit 1 (10 is itself a power of ten), Y unit 10.
  const GraphPicture pic =
      LayoutGraph(OneCurve({0, 5, 10}, {0, 10, 20}), kWidth, kHeight, 1, false);
  ASSERT_TRUE(pic.drawn);
  EXPECT_EQ(pic.scale.frame, kFrame);
  // The scale is held in long double, and the cast is there because EXPECT_DOUBLE_EQ compares
  // doubles.
  EXPECT_DOUBLE_EQ(static_cast<double>(pic.scale.sx), 50.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(pic.scale.sy), 10.0);
  EXPECT_EQ(pic.scale.x0, 85);
  EXPECT_EQ(pic.scale.y0, 207);
  ASSERT_EQ(pic.curves.size(), 1U);
  EXPECT_EQ(pic.curves[0].colour, 10);
  // The middle point (5, 10) lands at 85 + 5 * 50 = 335 and 207 - 10 * 10 = 107.
  EXPECT_EQ(pic.curves[0].points, (std::vector<GraphPoint>{{85, 207}, {335, 107}, {585, 7}}));
  // The list starts at 135, not at 85: zero gets an axis and its own "0" labels, but no grid line.
  EXPECT_EQ(GridXs(pic), (std::vector<int>{135, 185, 235, 285, 335, 385, 435, 485, 535, 585}));
  EXPECT_EQ(GridYs(pic), (std::vector<int>{7, 107}));
  // Labels stand at fixed offsets from their tick. X tick 1 is at pixel 135 and its text at 131, 5
  // pixels below the frame; a Y text starts at 60, 5 pixels above its line. The text is the tick's
  // count, not its value: Y = 10 reads " 1".
  EXPECT_TRUE(HasLabel(pic, {131, 212}, " 1"));
  EXPECT_TRUE(HasLabel(pic, {581, 212}, "10"));
  EXPECT_TRUE(HasLabel(pic, {60, 102}, " 1"));
  EXPECT_TRUE(HasLabel(pic, {60, 2}, " 2"));
  EXPECT_TRUE(HasLabel(pic, {62, 202}, "0"));
  EXPECT_TRUE(HasLabel(pic, {82, 212}, "0"));
  EXPECT_EQ(pic.axes,
            (std::vector<GraphLine>{{{85, 207}, {586, 207}, 7, 3}, {{85, 7}, {85, 207}, 7, 3}}));
  EXPECT_EQ(pic.blackStrip, (GraphRect{40, 208, 590, 222}));
  EXPECT_EQ(pic.border, (GraphRect{82, 5, 588, 209}));
  EXPECT_EQ(pic.xScaleCaption, "Scale(X) = X * 1");
  // The caption gives the factor that turns a tick's count back into its value: Y count 2 times 10
  // is 20.
  EXPECT_EQ(pic.yScaleCaption, "Scale(Y) = Y * 10");
}

TEST(GraphLayoutTest, NegativeDataPutTheOriginInsideWithTicksOnBothSides) {
  // X -2..3: sx = 100, x0 = 85 + 200 = 285. Y -1..3: sy = 50, y0 = 207 - 50 = 157.
  const GraphPicture pic = LayoutGraph(OneCurve({-2, 3}, {-1, 3}), kWidth, kHeight, 1, false);
  EXPECT_EQ(pic.scale.x0, 285);
  EXPECT_EQ(pic.scale.y0, 157);
  EXPECT_EQ(pic.curves[0].points, (std::vector<GraphPoint>{{85, 207}, {585, 7}}));
  // The step is 100 pixels, but 285 is missing because zero lies there; likewise 157 is missing
  // from the Y list.
  EXPECT_EQ(GridXs(pic), (std::vector<int>{85, 185, 385, 485, 585}));
  EXPECT_EQ(GridYs(pic), (std::vector<int>{7, 57, 107, 207}));
  EXPECT_TRUE(HasLabel(pic, {181, 212}, "-1"));
  EXPECT_TRUE(HasLabel(pic, {81, 212}, "-2"));
  EXPECT_TRUE(HasLabel(pic, {60, 202}, "-1"));
  EXPECT_TRUE(HasLabel(pic, {62, 152}, "0"));
  EXPECT_TRUE(HasLabel(pic, {282, 212}, "0"));
  EXPECT_EQ(pic.axes,
            (std::vector<GraphLine>{{{85, 157}, {586, 157}, 7, 3}, {{285, 7}, {285, 207}, 7, 3}}));
}

TEST(GraphLayoutTest, PixelsRoundHalvesToTheEvenNeighbour) {
  // X 0..8 over 500 pixels: sx = 62.5, so X = 1 lands on 62.5 -> 62 and X = 3 on 187.5 -> 188.
  const GraphPicture pic =
      LayoutGraph(OneCurve({0, 1, 3, 8}, {0, 1, 1, 2}), kWidth, kHeight, 1, false);
  EXPECT_EQ(pic.curves[0].points[1].x, 85 + 62);
  EXPECT_EQ(pic.curves[0].points[2].x, 85 + 188);
  const std::vector<int> xs = GridXs(pic);
  // Grid lines must round the same way as curve points, or a tick would miss the point it marks by
  // a pixel: 85 + 62 = 147 and 85 + 188 = 273.
  EXPECT_TRUE(std::find(xs.begin(), xs.end(), 147) != xs.end());
  EXPECT_TRUE(std::find(xs.begin(), xs.end(), 273) != xs.end());
}

TEST(GraphLayoutTest, ASinglePointSitsAtTheTopLeftCornerAgainstAZeroBottom) {
  // Xmax = Xmin = 3: sx = 500 / 3 and x0 = 85 - 500. Ymax = Ymin = 4: Ymin becomes 0, sy = 50.
  const CurveSlots slots = OneCurve({3}, {4});
  const GraphPicture lines = LayoutGraph(slots, kWidth, kHeight, 1, false);
  ASSERT_TRUE(lines.drawn);
  EXPECT_EQ(lines.scale.x0, -415);
  EXPECT_EQ(lines.scale.y0, 207);
  EXPECT_DOUBLE_EQ(static_cast<double>(lines.scale.sy), 50.0);
  EXPECT_TRUE(lines.curves[0].points.empty());  // no segment to draw
  // The Y axis lies left of the frame and is not drawn; the X axis is the frame's bottom.
  EXPECT_EQ(lines.axes, (std::vector<GraphLine>{{{85, 207}, {586, 207}, 7, 3}}));
  // X ticks at -415 + round(k * 500 / 3): only k = 3 reaches the frame.
  EXPECT_EQ(GridXs(lines), (std::vector<int>{85}));
  // With 50 pixels per unit the ticks 4, 3, 2 and 1 lie at 7, 57, 107 and 157; the bottom, 207, is
  // zero.
  EXPECT_EQ(GridYs(lines), (std::vector<int>{7, 57, 107, 157}));

  const GraphPicture crosses = LayoutGraph(slots, kWidth, kHeight, 12, true);
  // Crosses need no segment, so the same single point now shows: X is -415 + 500 = 85 and Y is 207
  // - 4 * 50 = 7.
  EXPECT_EQ(crosses.curves[0].points, (std::vector<GraphPoint>{{85, 7}}));
  EXPECT_TRUE(crosses.curves[0].crosses);
}

// A constant level and what it must give: the data range, the pixel row of the curve and that of
// zero. The bounds are long double so that 1e-35L can be compared exactly.
struct ConstantCase {
  double y;
  long double yMin;
  long double yMax;
  int curveY;
  int axisY;
};

class GraphLayoutConstantTest : public ::testing::TestWithParam<ConstantCase> {};

// A constant curve has no height of its own, so the range is stretched to include zero. For level
// -4 it becomes -4..0 with 50 pixels per unit, which puts zero at 207 - 200 = 7.
TEST_P(GraphLayoutConstantTest, AConstantCurveIsDrawnAgainstZeroInsideTheFrame) {
  const GraphPicture pic =
      LayoutGraph(OneCurve({0, 10}, {GetParam().y, GetParam().y}), kWidth, kHeight, 1, false);
  EXPECT_EQ(pic.scale.range.yMin, GetParam().yMin);
  EXPECT_EQ(pic.scale.range.yMax, GetParam().yMax);
  EXPECT_EQ(pic.curves[0].points,
            (std::vector<GraphPoint>{{85, GetParam().curveY}, {585, GetParam().curveY}}));
  EXPECT_EQ(pic.scale.y0, GetParam().axisY);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, GraphLayoutConstantTest,
    ::testing::Values(ConstantCase{5, 0, 5, 7, 207},    // sy = 40: the curve on top
                      ConstantCase{-4, -4, 0, 207, 7},  // zero on top, the curve at the bottom
                      ConstantCase{0, 0, 1e-35L, 207, 207}));  // all zero: a tiny extent

TEST(GraphLayoutTest, AllZeroDataGetATinyExtentAndNoTicks) {
  const GraphPicture pic = LayoutGraph(OneCurve({0, 0}, {0, 0}), kWidth, kHeight, 1, false);
  ASSERT_TRUE(pic.drawn);
  EXPECT_EQ(pic.scale.range.xMax, 1e-35L);
  EXPECT_EQ(pic.scale.range.yMax, 1e-35L);
  EXPECT_EQ(pic.scale.x0, 85);
  EXPECT_EQ(pic.scale.y0, 207);
  EXPECT_EQ(pic.curves[0].points, (std::vector<GraphPoint>{{85, 207}, {85, 207}}));
  // The unit is 1e-31, ten thousand times the extent of 1e-35, so even the first tick falls far
  // outside the frame.
  EXPECT_TRUE(pic.grid.empty());
  EXPECT_EQ(pic.xScaleCaption, "Scale(X) = X * " + FormatScaleUnit(1e-31L));
}

TEST(GraphLayoutTest, ZeroFarToTheRightKeepsItsAxisAtTheRightEdgeAndFarLeftHasNone) {
  // X -10..-5: sx = 100, x0 = 85 + 1000.
  GraphPicture pic = LayoutGraph(OneCurve({-10, -5}, {1, 2}), kWidth, kHeight, 1, false);
  EXPECT_EQ(pic.scale.x0, 1085);
  ASSERT_EQ(pic.axes.size(), 1U);  // Y 1..2 keeps zero below the frame
  // Zero is at 1085, far beyond the frame, yet the axis is held at 587, 2 pixels past the right
  // edge.
  EXPECT_EQ(pic.axes[0], (GraphLine{{587, 7}, {587, 207}, 7, 3}));
  // X 1000..1010: sx = 50, x0 = 85 - 50000; no Y axis; the X axis at the bottom.
  pic = LayoutGraph(OneCurve({1000, 1010}, {0, 1}), kWidth, kHeight, 1, false);
  // Zero's pixel is not clamped to the picture. The curve relies on that: X = 1000 lands at 85 -
  // 50000 + 1000 * 50 = 85.
  EXPECT_EQ(pic.scale.x0, 85 - 50000);
  EXPECT_EQ(pic.curves[0].points, (std::vector<GraphPoint>{{85, 207}, {585, 7}}));
  ASSERT_EQ(pic.axes.size(), 1U);
  EXPECT_EQ(pic.axes[0].from, (GraphPoint{85, 207}));
}

TEST(GraphLayoutTest, NothingIsDrawnWithoutAPoint) {
  CurveSlots slots;
  EXPECT_FALSE(LayoutGraph(slots, kWidth, kHeight, 1, false).drawn);
  // A slot with a name but no points must not count either, since it gives no range to scale by.
  slots.Fill(2, Curve{"named", {}, {}});
  const GraphPicture pic = LayoutGraph(slots, kWidth, kHeight, 1, false);
  EXPECT_FALSE(pic.drawn);
  EXPECT_TRUE(pic.axes.empty());
  EXPECT_TRUE(pic.curves.empty());
}

TEST(GraphLayoutTest, TheRangeSpansEverySlotAndEachCurveHasItsSlotsColour) {
  CurveSlots slots;
  slots.Fill(1, Curve{"a", {0, 10}, {0, 1}});
  slots.Fill(3, Curve{"b", {0, 5}, {-1, 1}});
  slots.Fill(4, Curve{"c", {2, 4}, {0, 0}});
  // The slots share one range: X up to 10 comes from slot 1, and Y down to -1 from slot 3.
  const GraphPicture pic = LayoutGraph(slots, kWidth, kHeight, 1, false);
  EXPECT_EQ(pic.scale.range.xMin, 0);
  EXPECT_EQ(pic.scale.range.xMax, 10);
  EXPECT_EQ(pic.scale.range.yMin, -1);
  EXPECT_EQ(pic.scale.range.yMax, 1);
  // Empty slots leave no gap in the list, so index 1 holds slot 3. Use the slot field, not the
  // index, to tell which curve is which.
  ASSERT_EQ(pic.curves.size(), 3U);
  EXPECT_EQ(pic.curves[0].slot, 1);
  EXPECT_EQ(pic.curves[0].colour, 10);
  EXPECT_EQ(pic.curves[1].slot, 3);
  EXPECT_EQ(pic.curves[1].colour, 14);
  EXPECT_EQ(pic.curves[2].colour, 13);
  // sy = 100 and y0 = 107: slot 3 from (85, 207) to (335, 7).
  EXPECT_EQ(pic.curves[1].points, (std::vector<GraphPoint>{{85, 207}, {335, 7}}));
}

TEST(GraphLayoutTest, TheStemGraphMarksEveryPointAfterTheFirst) {
  const GraphPicture pic =
      LayoutGraph(OneCurve({0, 5, 10}, {0, 10, 20}), kWidth, kHeight, 10, false);
  // The first point (0, 0) has neither circle nor stem. Each stem runs the full height of the
  // frame, whatever the point's own height.
  EXPECT_EQ(pic.stemCircles, (std::vector<GraphPoint>{{335, 107}, {585, 7}}));
  EXPECT_EQ(pic.stems,
            (std::vector<GraphLine>{{{335, 7}, {335, 207}, 15, 1}, {{585, 7}, {585, 207}, 15, 1}}));
  EXPECT_TRUE(
      LayoutGraph(OneCurve({0, 5, 10}, {0, 10, 20}), kWidth, kHeight, 6, false).stems.empty());
}

// A data range and the distance between ticks it must give.
struct UnitCase {
  long double lo;
  long double hi;
  long double unit;
};

class TickUnitTest : public ::testing::TestWithParam<UnitCase> {};

// The ratio is tested, not the difference, so that one tolerance serves units from 1e-31 up to
// 100000.
TEST_P(TickUnitTest, IsATenthOfTheSmallestPowerOfTenNotBelowTheExtent) {
  EXPECT_NEAR(static_cast<double>(TickUnit(GetParam().lo, GetParam().hi) / GetParam().unit), 1.0,
              1e-15);
}

// An extent of 10 is its own power of ten and gives 1, while 10.5 goes up to 100 and gives 10.
// Only the difference counts: -20..5 spans 25 and also gives 10. The last row departs from the
// rule: 1e-35 gives 1e-31, not 1e-36.
INSTANTIATE_TEST_SUITE_P(Extents, TickUnitTest,
                         ::testing::Values(UnitCase{0, 10, 1}, UnitCase{0, 10.5, 10},
                                           UnitCase{-3, 2, 1}, UnitCase{-20, 5, 10},
                                           UnitCase{0, 1, 0.1L}, UnitCase{0, 0.5, 0.1L},
                                           UnitCase{0, 0.001, 0.0001L}, UnitCase{0, 100000, 10000},
                                           UnitCase{0, 250000, 100000},
                                           UnitCase{0, 1e-35L, 1e-31L}));

struct UnitTextCase {
  long double unit;
  const char* text;
};

class ScaleUnitTextTest : public ::testing::TestWithParam<UnitTextCase> {};

TEST_P(ScaleUnitTextTest, FollowsTheThreeLayouts) {
  EXPECT_EQ(FormatScaleUnit(GetParam().unit), GetParam().text);
}

// Units from 1 to 10000 are written as whole numbers and 0.1 down to 0.0001 with six decimals. One
// decade further either way, at 100000 and 1e-5, the text turns to an exponent of four digits with
// a leading blank.
INSTANTIATE_TEST_SUITE_P(
    Units, ScaleUnitTextTest,
    ::testing::Values(UnitTextCase{1, "1"}, UnitTextCase{10, "10"}, UnitTextCase{10000, "10000"},
                      UnitTextCase{0.1L, "0.100000"}, UnitTextCase{0.0001L, "0.000100"},
                      UnitTextCase{1e-5L, " 1.0E-0005"}, UnitTextCase{100000, " 1.0E+0005"}));

TEST(GraphLayoutTest, RoundHalfEvenTable) {
  // The pair 1.5 and 2.5 tells this rule from rounding halves up: both give 2. Negative halves go
  // to the even side as well, -0.5 to 0 and -1.5 to -2.
  const std::vector<std::pair<long double, long long>> cases = {
      {0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-0.5L, 0}, {-1.5L, -2}, {2.4L, 2}, {-2.6L, -3}};
  for (const auto& [x, expected] : cases)
    EXPECT_EQ(RoundHalfEven(x), expected) << static_cast<double>(x);
}

TEST(GraphLayoutTest, TrueValuesWriteTheTicksOwnValuesAtTheSamePlaces) {
  // Y -0.03..0.05 over 200 pixels: sy = 2500, y0 = 207 - 75 = 132; unit 0.01. X 0..2e6 over
  // 500 pixels: unit 1e6 (2e6 is not itself a power of ten, so the decade above is 1e7).
  const CurveSlots slots = OneCurve({0, 2e6}, {-0.03, 0.05});
  const GraphPicture scaled = LayoutGraph(slots, kWidth, kHeight, 1, false);
  const GraphPicture real = LayoutGraph(slots, kWidth, kHeight, 1, false, true);
  EXPECT_TRUE(real.trueValues);
  // True values change only the texts and their anchors; the grid and the number of labels stay as
  // they were.
  EXPECT_EQ(real.grid, scaled.grid);
  EXPECT_EQ(real.labels.size(), scaled.labels.size());
  // Y ticks end left of the frame, X ticks stand centred under their grid line.
  const auto has = [&](GraphPoint at, const char* text, TextAnchor anchor) {
    return std::any_of(real.labels.begin(), real.labels.end(), [&](const GraphText& t) {
      return t.at == at && t.text == text && t.anchor == anchor;
    });
  };
  // 127 is the row of zero, 132, less the label offset of 5. At 2500 pixels per unit 0.02 lies 50
  // pixels higher, and -0.03 lies 75 lower.
  EXPECT_TRUE(has({79, 127 - 50}, "0.02", TextAnchor::kTopRight));
  EXPECT_TRUE(has({79, 127 + 75}, "-0.03", TextAnchor::kTopRight));
  EXPECT_TRUE(has({79, 127 - 125}, "0.05", TextAnchor::kTopRight));
  EXPECT_TRUE(has({85 + 250, 212}, "1E6", TextAnchor::kTopCentre));
  EXPECT_TRUE(has({585, 212}, "2E6", TextAnchor::kTopCentre));
  // The same ticks in the scaled form: the counts 2, left to be multiplied by 0.01 and 1e6.
  EXPECT_TRUE(HasLabel(scaled, {60, 127 - 50}, " 2"));
  EXPECT_TRUE(HasLabel(scaled, {581, 212}, " 2"));
}

TEST(GraphLayoutTest, TickValuesReadShortAndUnambiguous) {
  // Several values are products of a count and a unit, as ticks are. 3 * 0.1L need not be exactly
  // 0.3, and the text must still hide that. Plain digits reach from 0.0001 to 10000; beyond them
  // comes an exponent without plus sign or padding.
  const std::pair<long double, const char*> cases[] = {
      {3 * 0.1L, "0.3"}, {-20, "-20"},  {10 * 1e-5L, "0.0001"}, {4e-6L, "4E-6"},
      {10000, "10000"},  {1e5L, "1E5"}, {7 * 1e-30L, "7E-30"},  {-9 * 0.001L, "-0.009"},
  };
  for (const auto& [value, text] : cases)
    EXPECT_EQ(FormatTickValue(value), text) << static_cast<double>(value);
}

}  // namespace
}  // namespace zarvex
