#include "core/analysis/popov_godograph.h"

#include <gtest/gtest.h>

#include "core/ui/scripted_ui.h"

namespace zarvex {
namespace {

const Polynom kOne = MakePolynom({1.0L});

TEST(PopovGodographTest, AFirstOrderLagStaysBelowTheAxisAndGetsNoLine) {
  ScriptedUi ui;
  FrequencyBand band;
  PopovGodograph(ui, band, kOne, MakePolynom({1, 1}), 3);
  ASSERT_EQ(ui.Graphs().size(), 1u);
  const GraphRequest& g = ui.Graphs()[0];
  ASSERT_EQ(g.slots.size(), 1u);
  const Curve& c = g.slots[0];
  EXPECT_EQ(c.name, "Godograf");
  ASSERT_EQ(c.Size(), 500u);
  EXPECT_NEAR(c.x.front(), 1.0, 1e-9);
  EXPECT_NEAR(c.y.front(), 0.0, 1e-9);
  for (std::size_t k = 0; k < c.Size(); ++k) {  // X = 1/(1 + w^2), Y = -w^2/(1 + w^2)
    const double w = 1e-6 + 0.01 * static_cast<double>(k);
    EXPECT_NEAR(c.x[k], 1.0 / (1.0 + w * w), 1e-9);
    EXPECT_NEAR(c.y[k], -w * w / (1.0 + w * w), 1e-9);
  }
}

// 1/(s + 1)^3 turns through -pi: its Popov curve dips below the axis, then rises above it.
TEST(PopovGodographTest, ACurveOnBothSidesGetsASupportingLine) {
  const Polynom q = MakePolynom({1, 3, 3, 1});
  const FrequencySweep sweep = *SweepOf(FrequencyBand{0, 10, 0.01L});
  const PopovGodographCurves curves = ComputePopovGodograph(kOne, q, sweep);
  ASSERT_TRUE(curves.line);
  const Curve& g = curves.godograph;
  const Curve& line = *curves.line;
  ASSERT_EQ(line.Size(), 5u);
  EXPECT_EQ(line.name, "Line");
  EXPECT_EQ(line.y[2], 0.0);
  EXPECT_NEAR(line.x[2], curves.intercept, 1e-9);
  EXPECT_LT(line.y[1], 0.0);
  EXPECT_GT(line.y[3], 0.0);
  // The five points lie on one straight line.
  for (const std::size_t k : {0u, 2u, 4u}) {
    const double cross = (line.x[3] - line.x[1]) * (line.y[k] - line.y[1]) -
                         (line.y[3] - line.y[1]) * (line.x[k] - line.x[1]);
    EXPECT_NEAR(cross, 0.0, 1e-9) << k;
  }
  // The two supporting points are points of the curve, and the line runs from its lowest to
  // its highest ordinate.
  std::size_t l = g.Size();
  std::size_t u = g.Size();
  for (std::size_t k = 0; k < g.Size(); ++k) {
    if (g.x[k] == line.x[1] && g.y[k] == line.y[1]) l = k;
    if (g.x[k] == line.x[3] && g.y[k] == line.y[3]) u = k;
  }
  ASSERT_LT(l, g.Size());
  ASSERT_LT(u, g.Size());
  EXPECT_EQ(line.y[0], *std::min_element(g.y.begin(), g.y.end()));
  EXPECT_EQ(line.y[4], *std::max_element(g.y.begin(), g.y.end()));
  // No neighbouring chord from the same lower point crosses the axis further left.
  for (const std::size_t p : {u - 1, u + 1}) {
    if (p < g.Size() && p != l && g.y[p] > 0.0) {
      EXPECT_GE(*ChordIntercept(g, l, p), curves.intercept - 1e-12);
    }
  }
}

TEST(PopovGodographTest, ChordInterceptIsTheAxisCrossingOfTheLineThroughTwoPoints) {
  Curve c;
  c.x = {0, 2};
  c.y = {-1, 1};
  EXPECT_EQ(ChordIntercept(c, 0, 1), 1.0L);
  EXPECT_EQ(ChordIntercept(c, 0, 1, 0.5L), 1.5L);
  c.y = {1, 1};
  EXPECT_FALSE(ChordIntercept(c, 0, 1));
}

}  // namespace
}  // namespace zarvex
