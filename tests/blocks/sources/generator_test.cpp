#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/blocks/block_harness.h"

namespace zarvex {
namespace {

using testing::BlockHarness;

// Outputs are held in the 6-byte format, good to about twelve digits.
constexpr long double kStored = 1e-11L;

struct WaveCase {
  std::string what;
  int code;
  std::vector<long double> parameters;  // in record order
  std::vector<long double> expected;    // outputs of steps 0, 1, ... with D = 0.25
};

void CheckWave(const WaveCase& c) {
  SCOPED_TRACE(c.what);
  BlockHarness h;
  Block& block = h.Make(c.code);
  for (std::size_t p = 0; p < c.parameters.size(); ++p)
    block.Parameter(p).value = c.parameters[p];
  h.Prepare(0.25L, 1000);
  const std::vector<long double> y = h.Run(0, static_cast<long long>(c.expected.size()));
  for (std::size_t i = 0; i < y.size(); ++i)
    EXPECT_NEAR(y[i], c.expected[i], kStored) << "step " << i << " (t = " << 0.25 * i << ")";
}

TEST(PulseGeneratorTest, Shapes) {
  const std::vector<WaveCase> cases = {
      // A = 2 on 1 <= t <= 2, both ends included.
      {"rectangular pulse", 105, {2, 1, 2}, {0, 0, 0, 0, 2, 2, 2, 2, 2, 0, 0}},
      // A while at most ti = 0.5 into each period of T = 1.
      {"rectangular pulses", 106, {1, 0.5, 1}, {1, 1, 1, 0, 1, 1, 1, 0, 1}},
      {"triangular pulse",
       107,
       {1, 1, 2, 3},
       {0, 0, 0, 0, 0, 0.25, 0.5, 0.75, 1, 0.75, 0.5, 0.25, 0, 0}},
      // Defaults: B = -1 up to t- = 0.5 into the period, then A = 1; the step that starts a
      // period keeps the last value.
      {"rectangular signal", 109, {1, -1, 0.5, 0.5}, {-1, -1, -1, 1, 1, -1, -1, 1, 1, -1}},
  };
  for (const WaveCase& c : cases)
    CheckWave(c);
}

TEST(SawtoothGeneratorTest, Shapes) {
  const long double third = 1.0L / 3.0L;
  const std::vector<WaveCase> cases = {
      // A = 2, ti = 1, T = 2: up in 1 s, down in 1 s, the period's first step keeps the value.
      {"sawtooth 1", 108, {2, 1, 2}, {0, 0.5, 1, 1.5, 2, 1.5, 1, 0.5, 0.5, 0.5, 1, 1.5, 2}},
      {"sawtooth 1, no rise", 108, {2, 0, 2}, {2, 1.75, 1.5, 1.25, 1, 0.75, 0.5, 0.25, 0.25, 1.75}},
      {"sawtooth 1, all rise",
       108,
       {2, 2, 2},
       {0, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 1.75, 0.25}},
      // Records A, T, ti: every other tooth upside down.
      {"sawtooth 2",
       110,
       {2, 2, 1},
       {0, 0.5, 1, 1.5, 2, 1.5, 1, 0.5, 0.5, -0.5, -1, -1.5, -2, -1.5, -1, -0.5, -0.5, 0.5}},
      // Every other tooth blanked.
      {"sawtooth 3",
       111,
       {2, 2, 1},
       {0, 0.5, 1, 1.5, 2, 1.5, 1, 0.5, 0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 1}},
      // ti = 0.5 first, then T - ti = 1.5 with the sign turned, then back.
      {"sawtooth 4",
       117,
       {2, 2, 0.5},
       {0, 1, 2, 5 * third, 4 * third, 1, 2 * third, third, third, -third, -2 * third, -1,
        -4 * third, -5 * third, -2, -1, -1, 1, 2}},
  };
  for (const WaveCase& c : cases)
    CheckWave(c);
}

TEST(SawtoothGeneratorTest, ThirdSawtoothIsSilentInEverySecondPeriod) {
  BlockHarness h;
  h.Make(111);  // A = 1, T = 2, ti = 1
  // 128 steps of 1/64 make a period exactly.
  h.Prepare(1.0L / 64, 896);
  const std::vector<long double> y = h.Run(0, 896);
  for (int period = 1; period < 6; period += 2) {
    // From the step after the silent period's start up to the next period's first step, which
    // keeps the last value.
    for (int i = period * 128 + 1; i <= (period + 1) * 128; ++i)
      ASSERT_EQ(y[static_cast<std::size_t>(i)], 0.0L) << "step " << i;
  }
  EXPECT_EQ(y[64], 1.0L);
  EXPECT_EQ(y[256 + 64], 1.0L);
}

struct TimeFunctionCase {
  int code;
  std::vector<long double> parameters;
  long double t;
  long double expected;
};

TEST(TimeFunctionGeneratorTest, ValuesAtKnownTimes) {
  const long double e = std::exp(1.0L);
  const std::vector<TimeFunctionCase> cases = {
      {112, {2}, 3, 8},
      {112, {0.5}, 2, 0.25},
      {112, {0}, 3, 0},
      {113, {2}, 3, 9},
      {113, {0.5}, 4, 2},
      {113, {-1}, 0, 0},
      {114, {}, 0, 1},
      {114, {}, 1, 1 / e},
      {114, {}, 2, std::exp(-4.0L)},
      {114, {}, 9, 0},
      {114, {}, 10, 0},
      {115, {}, 1, 1 / e},
      {115, {}, 2, 2 / (e * e)},
      {116, {3, 0.5}, 2, 12 / e},
      {120, {2}, 0.5, 0},
      {120, {2}, 4, std::log(8.0L)},
      {121, {1}, 100, 2},
      {121, {4}, 250, 3},
      {122, {-1}, 1, 1 / e},
      {122, {0.5}, 2, e},
  };
  for (const TimeFunctionCase& c : cases) {
    BlockHarness h;
    Block& block = h.Make(c.code);
    for (std::size_t p = 0; p < c.parameters.size(); ++p)
      block.Parameter(p).value = c.parameters[p];
    h.Prepare(0.5L, 100);
    const auto last = static_cast<long long>(c.t / 0.5L);
    const std::vector<long double> y = h.Run(0, last + 1);
    EXPECT_NEAR(y.back(), c.expected, 1e-11L) << "code " << c.code << " t = " << c.t;
  }
}

TEST(TimeFunctionGeneratorTest, UndefinedPlacesKeepTheOutput) {
  struct Case {
    int code;
    long double parameter;
  };
  // a^t with a < 0, and the logarithms at t = 0.
  const Case cases[] = {{112, -2}, {120, 1}, {121, 1}};
  for (const Case& c : cases) {
    BlockHarness h;
    Block& block = h.Make(c.code);
    block.Parameter(0).value = c.parameter;
    h.Prepare(0.5L, 10);
    block.output = 4.0L;
    h.Run(0, 1);
    EXPECT_EQ(static_cast<long double>(block.output), 4.0L) << c.code;
  }
}

TEST(TimeFunctionGeneratorTest, ExponentialStartsAtOne) {
  BlockHarness h;
  h.Make(122);
  h.Prepare(0.5L, 10);
  EXPECT_EQ(static_cast<long double>(h.block().output), 1.0L);
  h.Make(115);
  h.Prepare(0.5L, 10);
  EXPECT_EQ(static_cast<long double>(h.block().output), 0.0L);
}

}  // namespace
}  // namespace zarvex
