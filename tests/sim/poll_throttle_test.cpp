#include "core/sim/poll_throttle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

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
  PollThrottle throttle(clock.Pacing(milliseconds(50)), 1);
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

TEST(PollThrottleTest, TheClockIsReadOnlyAtEveryNthCall) {
  struct Case {
    int callsPerReading;
    int calls;
    int readings;  // calls 1, 1 + n, 1 + 2n, ...
  };
  for (const Case c : std::vector<Case>{{1, 10, 10}, {4, 10, 3}, {256, 1000, 4}, {0, 5, 5}}) {
    TestClock clock;
    PollThrottle throttle(clock.Pacing(milliseconds(50)), c.callsPerReading);
    int due = 0;
    for (int k = 0; k < c.calls; ++k) {
      // Each call is a full interval after the one before: every reading finds a look due.
      if (throttle.Due()) ++due;
      clock.now += milliseconds(50);
    }
    EXPECT_EQ(clock.readings, c.readings) << "every " << c.callsPerReading;
    EXPECT_EQ(due, c.readings) << "every " << c.callsPerReading;
  }
}

}  // namespace
}  // namespace zarvex
