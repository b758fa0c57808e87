/*
 * Runs single points of a sweep from an encoded scheme: the bytes are shared by the points, each
 * point sets its own parameter values by block number and name, simulates, and returns curves or a
 * message. VaryingCurveIndex then picks from the results the curve that the swept parameter
 * changes.
 */
#include "core/sweep/sweep_point.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/scheme/scheme.h"
#include "core/scheme/scheme_file.h"
#include "core/sweep/parallel_runs.h"

namespace zarvex {
namespace {

// step -> K/(Ts + 1) -> time-characteristic block; blocks 1, 2, 3 in list order.
std::vector<std::uint8_t> LagChain() {
  Scheme s;
  s.PutCell(2, 2, 33);
  s.PutCell(5, 3, 1);
  s.PutCell(6, 2, 22);
  s.PutCell(9, 3, 1);
  s.PutCell(10, 2, 62);
  return EncodeScheme(s);
}

// After a unit step the lag ends at K: 1000 backward-difference steps of 0.01 leave
// K (1 - 1.01^-1000) with T = 1, and K (1 - 1.02^-1000) with T = 0.5.
TEST(SweepPointTest, EachPointRunsWithItsOwnValues) {
  const std::vector<std::uint8_t> scheme = LagChain();
  const RunSettings settings;  // step 0.01, time 10
  const struct {
    double k;
    double t;
  } points[] = {{1, 1}, {2.5, 1}, {4, 0.5}};
  // Sized before the threads start; each run writes only its own element, so no lock is needed.
  std::vector<SweepPointResult> results(3);
  RunInParallel(3, 2, [&](std::size_t i) {
    results[i] = RunSweepPoint(scheme, settings, {{2, "K", points[i].k}, {2, "T", points[i].t}});
  });
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(results[i].completed) << results[i].message;
    ASSERT_EQ(results[i].curves.size(), 1u);
    EXPECT_EQ(results[i].graphKinds, std::vector<int>{1});
    // With T = 0.5 the base is 1 + 0.01 / 0.5 = 1.02. The tolerance below grows with K, as the
    // curve does.
    const double expected = points[i].k * (1 - std::pow(1 + 0.01 / points[i].t, -1000.0));
    EXPECT_NEAR(results[i].curves[0].y.back(), expected, 1e-9 * points[i].k) << i;
    // The last recorded time may miss 10 by about one step of 0.01.
    EXPECT_NEAR(results[i].curves[0].x.back(), 10, 0.011);
  }
}

// The observer also records the step that feeds the link; the family is the link's output, the
// first curve the parameter changes.
TEST(SweepPointTest, TheFamilyIsTheFirstCurveTheParameterChanges) {
  // Builds a result with two curves over the same two times, so the cases differ in the y values
  // only.
  const auto point = [](std::vector<double> first, std::vector<double> second, bool completed) {
    SweepPointResult r;
    r.completed = completed;
    r.curves = {Curve{"", {0, 1}, std::move(first)}, Curve{"", {0, 1}, std::move(second)}};
    return r;
  };
  EXPECT_EQ(VaryingCurveIndex({point({1, 1}, {0, 1}, true), point({1, 1}, {0, 2}, true)}), 1u);
  // The point in the middle did not complete and is left out. The other two are alike, so no curve
  // varies and the index falls back to 0.
  EXPECT_EQ(VaryingCurveIndex({point({1, 1}, {0, 1}, true), point({0, 0}, {0, 2}, false),
                               point({1, 1}, {0, 1}, true)}),
            0u);
  // Both curves vary here, and the first one wins.
  EXPECT_EQ(VaryingCurveIndex({point({1, 2}, {0, 1}, true), point({1, 3}, {0, 2}, true)}), 0u);
  EXPECT_EQ(VaryingCurveIndex({}), 0u);
}

TEST(SweepPointTest, APointThatCannotRunSaysWhy) {
  const std::vector<std::uint8_t> scheme = LagChain();
  const SweepPointResult noParameter = RunSweepPoint(scheme, {}, {{2, "Q", 1}});
  EXPECT_FALSE(noParameter.completed);
  EXPECT_EQ(noParameter.message, "block 2 has no parameter Q");
  // The chain has blocks 1 to 3 only.
  const SweepPointResult noBlock = RunSweepPoint(scheme, {}, {{7, "K", 1}});
  EXPECT_FALSE(noBlock.completed);
  Scheme broken;
  broken.PutCell(2, 2, 33);
  broken.PutCell(5, 3, 1);  // an arrow into nothing
  const SweepPointResult schemeError = RunSweepPoint(EncodeScheme(broken), {}, {});
  EXPECT_FALSE(schemeError.completed);
  EXPECT_NE(schemeError.message.find("Ошибка в схеме"), std::string::npos) << schemeError.message;

  // Set before the run starts, and the run would take 100000 steps of 0.01. It must end as not
  // completed and with a message.
  std::atomic<bool> cancel{true};
  RunSettings longRun;
  longRun.time = 1000.0L;
  const SweepPointResult cancelled = RunSweepPoint(scheme, longRun, {}, &cancel);
  EXPECT_FALSE(cancelled.completed);
  EXPECT_FALSE(cancelled.message.empty());
}

}  // namespace
}  // namespace zarvex
