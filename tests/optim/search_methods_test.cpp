#include "core/optim/search_methods.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/optim/fake_criterion.h"

namespace zarvex::testing {
namespace {

// (a - 2)^2 + 1, least at a = 2.
long double OneBowl(const SearchPoint& x) {
  const long double a = x[0];
  return (a - 2.0L) * (a - 2.0L) + 1.0L;
}

// (a - 1)^2 + 2 (b - 3)^2 + 1, least at (1, 3).
long double TwoBowl(const SearchPoint& x) {
  const long double a = x[0];
  const long double b = x[1];
  return (a - 1.0L) * (a - 1.0L) + 2.0L * (b - 3.0L) * (b - 3.0L) + 1.0L;
}

SearchPoint StepsOf(const SearchPoint& x0) {
  SearchPoint h{};
  for (int i = 0; i < kMaxSearchCoordinates; ++i)
    h[i] = static_cast<long double>(x0[i]) / 3.0L;
  return h;
}

struct MethodCase {
  SearchMethod method;
  double tolerance;
};

class MethodOptimumTest : public ::testing::TestWithParam<MethodCase> {};

// The search leaves the parameters at its last trial; the best point it met is what it found.
TEST_P(MethodOptimumTest, ReachesTheLeastOfOneBowl) {
  FakeCriterion f(OneBowl);
  SearchMemory memory;
  const SearchPoint x0 = Point({1.5L});
  RunSearchMethod(static_cast<int>(GetParam().method), f, x0, StepsOf(x0), 1, memory);
  EXPECT_NEAR(f.BestPoint()[0], 2.0, GetParam().tolerance);
}

TEST_P(MethodOptimumTest, ReachesTheLeastOfTwoBowls) {
  FakeCriterion f(TwoBowl);
  SearchMemory memory;
  const SearchPoint x0 = Point({0.6L, 2.4L});
  RunSearchMethod(static_cast<int>(GetParam().method), f, x0, StepsOf(x0), 2, memory);
  EXPECT_NEAR(f.BestPoint()[0], 1.0, GetParam().tolerance);
  EXPECT_NEAR(f.BestPoint()[1], 3.0, GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(Methods, MethodOptimumTest,
                         ::testing::Values(MethodCase{SearchMethod::kPoisk2, 0.01},
                                           MethodCase{SearchMethod::kPoisk4, 0.01},
                                           MethodCase{SearchMethod::kNelderMead, 0.01},
                                           MethodCase{SearchMethod::kHookeJeeves, 0.001},
                                           MethodCase{SearchMethod::kGradient, 0.01},
                                           MethodCase{SearchMethod::kCoordinateDown, 0.001}));

TEST(Poisk2Test, StopsAtAnExactZeroAtTheStart) {
  FakeCriterion f([](const SearchPoint&) { return 0.0L; });
  Poisk2(f, Point({1.0L, 2.0L}), Point({0.3L, 0.6L}), 2);
  EXPECT_EQ(f.Count(), 1);
}

TEST(Poisk2Test, StopsAtTheFirstExactZero) {
  // Zero once a trial reaches a >= 2: the first step from 1.5 by 0.5 does.
  FakeCriterion f([](const SearchPoint& x) { return x[0] >= 2.0L ? 0.0L : 1.0L; });
  Poisk2(f, Point({1.5L}), Point({0.5L}), 1);
  EXPECT_EQ(f.Count(), 2);
}

TEST(Poisk2Test, StopsAtTheBoundaryOfNegativeCoordinates) {
  // Least at a = -1, but the scheme's criterion makes negative values inadmissible.
  FakeCriterion f(
      [](const SearchPoint& x) { return x[0] < 0 ? 1e30L : (x[0] + 1.0L) * (x[0] + 1.0L); });
  Poisk2(f, Point({0.9L}), Point({0.3L}), 1);
  EXPECT_GE(f.BestPoint()[0], 0.0L);
  EXPECT_NEAR(f.BestPoint()[0], 0.0, 0.01);
}

class ZeroStartTest : public ::testing::TestWithParam<SearchMethod> {};

// A start value 0 has the step 0: its direction moves nothing and the search stops there.
TEST_P(ZeroStartTest, AZeroStartValueKeepsItsZeroStep) {
  FakeCriterion f(TwoBowl);
  SearchMemory memory;
  const SearchPoint x0 = Point({0.0L, 2.4L});
  RunSearchMethod(static_cast<int>(GetParam()), f, x0, StepsOf(x0), 2, memory);
  for (const SearchPoint& p : f.Points())
    EXPECT_EQ(p[0], 0.0L);
}

INSTANTIATE_TEST_SUITE_P(DirectionSets, ZeroStartTest,
                         ::testing::Values(SearchMethod::kPoisk2, SearchMethod::kPoisk4));

TEST(Poisk4Test, OneParameterStopsWithoutAConvexParabola) {
  // Three equal values form no parabola: the start, the step and the extrapolation, then stop.
  FakeCriterion f([](const SearchPoint&) { return 2.0L; });
  Poisk4(f, Point({1.0L}), Point({0.5L}), 1);
  EXPECT_EQ(f.Count(), 3);
}

TEST(NelderMeadTest, EqualValuesStopAfterOneLoop) {
  FakeCriterion f([](const SearchPoint&) { return 5.0L; });
  NelderMead(f, Point({1.0L, 2.0L}), Point({0.3L, 0.6L}), 2);
  // Three vertices, then one reflection, which is kept as no worse than the second worst.
  EXPECT_EQ(f.Count(), 4);
}

TEST(NelderMeadTest, StopsAtTheAbortFlag) {
  FakeCriterion f(TwoBowl);
  f.AbortAfter(5);
  NelderMead(f, Point({0.6L, 2.4L}), Point({0.2L, 0.8L}), 2);
  EXPECT_EQ(f.Count(), 5);
}

long double Farthest(const FakeCriterion& f) {
  long double farthest = 0.0L;
  for (const SearchPoint& p : f.Points())
    farthest = std::max(farthest, static_cast<long double>(p[0]));
  return farthest;
}

TEST(HookeJeevesTest, NeedsAnImprovementOfMoreThan1e8ForAPatternMove) {
  // Least at 5 from 0 with steps of 1. Improvements below 1e-8 only shrink the steps: the search
  // never leaves the first step's reach (1 + 0.1 + 0.01 + ...).
  FakeCriterion flat([](const SearchPoint& x) {
    const long double d = x[0] - 5.0L;
    return 1e-10L * d * d;
  });
  HookeJeeves(flat, Point({0.0L}), Point({1.0L}), 1);
  EXPECT_LT(Farthest(flat), 1.2L);

  FakeCriterion steep([](const SearchPoint& x) {
    const long double d = x[0] - 5.0L;
    return d * d;
  });
  HookeJeeves(steep, Point({0.0L}), Point({1.0L}), 1);
  EXPECT_GE(Farthest(steep), 4.0L);
  EXPECT_NEAR(steep.BestPoint()[0], 5.0, 1e-6);
}

TEST(HookeJeevesTest, AFlatCriterionOnlyShrinksTheSteps) {
  FakeCriterion f([](const SearchPoint&) { return 3.0L; });
  HookeJeeves(f, Point({1.0L}), Point({1.0L}), 1);
  // The start, then per sweep: up, down and the point again; steps 1, 0.1, ... until their sum
  // is below 1e-7, so at most nine sweeps.
  EXPECT_GT(f.Count(), 1 + 3 * 7);
  EXPECT_LE(f.Count(), 1 + 3 * 9);
  for (const SearchPoint& p : f.Points())
    EXPECT_LE(std::fabs(p[0] - 1.0L), 1.0L);
}

TEST(CoordinateDownTest, TheStepPersistsBetweenRuns) {
  SearchMemory memory;
  FakeCriterion first(OneBowl);
  CoordinateDown(first, Point({1.0L}), 1, memory);
  const long double left = memory.coordinateStep;
  EXPECT_LT(std::fabs(left), 2e-5L);
  EXPECT_NEAR(first.BestPoint()[0], 2.0, 1e-4);

  // The second run starts with what the first left and ends after one sweep.
  FakeCriterion second(OneBowl);
  CoordinateDown(second, first.BestPoint(), 1, memory);
  EXPECT_EQ(static_cast<long double>(memory.coordinateStep),
            static_cast<long double>(Real6(-0.2L * left)));
  EXPECT_LE(second.Count(), 3);
}

TEST(CoordinateDownTest, AFlatCriterionEndsEachLine) {
  SearchMemory memory;
  FakeCriterion f([](const SearchPoint&) { return 1.0L; });
  CoordinateDown(f, Point({1.0L}), 1, memory);
  EXPECT_LT(std::fabs(memory.coordinateStep), 2e-5L);
}

}  // namespace
}  // namespace zarvex::testing
