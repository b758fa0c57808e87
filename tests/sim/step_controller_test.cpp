/*
 * Checks the rules by which the variable step integrator chooses its steps. Error compares one
 * whole step with two half steps, Rejects decides whether the step must be halved, and Accept
 * takes the step, adds its error to a running sum and returns the next step. Imprecise judges that
 * sum against the model time, so it depends on the earlier Accept calls.
 */
#include "core/sim/step_controller.h"

#include <gtest/gtest.h>

#include <vector>

namespace zarvex {
namespace {

TEST(StepControllerTest, TheSmallestStepIsAFractionOfTheOutputInterval) {
  EXPECT_EQ(StepController(0.01L, 0.5L).MinStep(), 0.5L * 1.5e-5L);
  // The interval may be negative when time runs backwards; the smallest step is its size, here
  // 7.5e-6 both times.
  EXPECT_EQ(StepController(0.01L, -0.5L).MinStep(), 0.5L * 1.5e-5L);
}

// Per state |whole - halves| / (eps |x| + |halves - x| + 1e-10), averaged over the states.
TEST(StepControllerTest, TheErrorIsTheMeanRelativeDifferenceOfTheTwoWays) {
  const StepController controller(0.1L, 1.0L);
  const std::vector<long double> x{1.0L, 0.0L};
  const std::vector<long double> whole{1.3L, 0.5L};
  const std::vector<long double> halves{1.2L, 0.4L};
  // (0.1 / (0.1 + 0.2 + 1e-10) + 0.1 / (0.4 + 1e-10)) / 2
  const long double expected = (0.1L / (0.3L + 1e-10L) + 0.1L / (0.4L + 1e-10L)) / 2;
  EXPECT_NEAR(static_cast<double>(controller.Error(x, whole, halves)),
              static_cast<double>(expected), 1e-15);
  EXPECT_EQ(controller.Error(x, halves, halves), 0.0L);
}

TEST(StepControllerTest, AStepIsHalvedAboveTwiceEpsUntilItReachesTheSmallestStep) {
  struct Case {
    long double error;
    long double half;
    bool rejected;
  };
  const StepController controller(0.01L, 1.0L);  // the smallest step is 1.5e-5
  // With eps 0.01 the limit is 0.02, and an error equal to it still passes. A half step already at
  // 1.5e-5 is taken whatever its error, or halving would never end.
  for (const Case c : std::vector<Case>{{0.03L, 0.1L, true},
                                        {0.02L, 0.1L, false},
                                        {0.03L, -0.1L, true},
                                        {0.03L, 1.5e-5L, false},
                                        {0.03L, 2e-5L, true}}) {
    EXPECT_EQ(controller.Rejects(c.error, c.half), c.rejected) << c.error << " " << c.half;
  }
}

TEST(StepControllerTest, ASmallErrorDoublesTheNextStepUpToTheOutputInterval) {
  struct Case {
    long double h;
    long double error;
    long double next;
  };
  // Doubling needs an error below 0.005, half of eps. The interval limits the step before
  // doubling, not after: 0.75 becomes 1.5 although the interval is 1.
  for (const Case c : std::vector<Case>{{0.25L, 0.004L, 0.5L},
                                        {0.25L, 0.005L, 0.25L},
                                        {-0.25L, 0.0L, -0.5L},
                                        {1.0L, 0.0L, 1.0L},
                                        {0.75L, 0.0L, 1.5L}}) {
    StepController controller(0.01L, 1.0L);
    EXPECT_EQ(controller.Accept(c.h, c.error), c.next) << c.h << " " << c.error;
  }
}

// The errors of the steps taken, each weighted by its step, may add up to 2 eps of the model
// time: 0.02 for eps 0.01 and a time of 1.
TEST(StepControllerTest, ARunIsImpreciseOnceItsSummedErrorPassesTwiceEpsOfItsTime) {
  StepController controller(0.01L, 1.0L);
  controller.Accept(0.5L, 0.02L);  // 0.01
  EXPECT_FALSE(controller.Imprecise(1.0L));
  controller.Accept(0.5L, 0.02L);  // 0.02
  EXPECT_FALSE(controller.Imprecise(1.0L));
  // Over half the time the limit is 0.01, which the sum of 0.02 passes.
  EXPECT_TRUE(controller.Imprecise(0.5L));
  controller.Accept(0.5L, 0.001L);  // 0.0205
  EXPECT_TRUE(controller.Imprecise(-1.0L));
}

}  // namespace
}  // namespace zarvex
