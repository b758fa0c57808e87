#include "core/sim/poll_throttle.h"

#include <gtest/gtest.h>

#include <chrono>

namespace zarvex {
namespace {

using std::chrono::milliseconds;
using TimePoint = std::chrono::steady_clock::time_point;

// A clock that stands where the test puts it and counts how often it is read.
struct TestClock {
  TimePoint now{};
  int readings = 0;

  RunPacing Pacing(milliseconds interval) {
    RunPacing pacing;
    pacing.interval = interval;
    pacing.clock = [this] {
      ++readings;
      return now;
    };
    return pacing;
  }
};

TEST(PollThrottleTest, TheFirstLookIsDueAtOnceAndTheNextOnceTheIntervalHasPassed) {
  TestClock clock;
  PollThrottle throttle(clock.Pacing(milliseconds(50)));
  EXPECT_TRUE(throttle.Due());
  EXPECT_FALSE(throttle.Due());
  clock.now += milliseconds(49);
  EXPECT_FALSE(throttle.Due());
  clock.now += milliseconds(1);
  EXPECT_TRUE(throttle.Due());
  // The interval counts from the last look, not from the start.
  clock.now += milliseconds(30);
  EXPECT_FALSE(throttle.Due());
  clock.now += milliseconds(20);
  EXPECT_TRUE(throttle.Due());
  EXPECT_EQ(clock.readings, 6);
}

// However often it is asked, a clock that stands still lets one look through.
TEST(PollThrottleTest, AClockThatStandsStillLetsOneLookThrough) {
  TestClock clock;
  PollThrottle throttle(clock.Pacing(milliseconds(50)));
  int due = 0;
  for (int k = 0; k < 1000; ++k) {
    if (throttle.Due()) ++due;
  }
  EXPECT_EQ(due, 1);
  EXPECT_EQ(clock.readings, 1000);
}

}  // namespace
}  // namespace zarvex
