#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "tests/blocks/block_harness.h"

namespace zarvex {
namespace {

using testing::BlockHarness;
constexpr long double kPi = std::numbers::pi_v<long double>;

// A relay closing a negative feedback loop around a linear plant that the test integrates: the
// relay sees minus the plant's output, the plant is driven by the relay's output held over a step.
template <std::size_t N>
struct Loop {
  using State = std::array<long double, N>;
  using Plant = State (*)(const State& x, long double u);

  // The plant's output (its first state) after each step.
  static std::vector<long double> Run(BlockHarness& h, Plant plant, long double step, long long n) {
    State x{};
    std::vector<long double> out;
    for (long long i = 0; i < n; ++i) {
      h.SetInput(-x[0]);
      const long double u = h.Run(i, i + 1).back();
      // Classical Runge-Kutta over the step.
      const auto at = [&](const State& s, const State& k, long double f) {
        State r{};
        for (std::size_t j = 0; j < N; ++j)
          r[j] = s[j] + f * k[j];
        return r;
      };
      const State k1 = plant(x, u);
      const State k2 = plant(at(x, k1, step / 2), u);
      const State k3 = plant(at(x, k2, step / 2), u);
      const State k4 = plant(at(x, k3, step), u);
      for (std::size_t j = 0; j < N; ++j)
        x[j] += step / 6 * (k1[j] + 2 * k2[j] + 2 * k3[j] + k4[j]);
      out.push_back(x[0]);
    }
    return out;
  }
};

// Times at which the signal crosses 0 upwards, from sample `from` on.
std::vector<long double> UpwardCrossings(const std::vector<long double>& x, long double step,
                                         std::size_t from) {
  std::vector<long double> times;
  for (std::size_t i = from; i + 1 < x.size(); ++i) {
    if (x[i] < 0 && x[i + 1] >= 0) times.push_back(static_cast<long double>(i) * step);
  }
  return times;
}

TEST(RelayLoopTest, HysteresisRelayAroundAnIntegratorOscillatesWithPeriod4bOverA) {
  // x' = u: the output ramps at slope 1 between the thresholds -0.5 and 0.5, so it is a
  // triangle of amplitude 0.5 and period 2 * (2 * 0.5) / 1 = 2.
  BlockHarness h;
  h.Make(71);
  constexpr long double kStep = 1.0L / 1024;
  constexpr long long kSteps = 10 * 1024;
  h.Prepare(kStep, kSteps);
  const auto integrator = [](const std::array<long double, 1>&, long double u) {
    return std::array<long double, 1>{u};
  };
  const std::vector<long double> x = Loop<1>::Run(h, integrator, kStep, kSteps);
  const auto [low, high] = std::minmax_element(x.begin() + 2048, x.end());
  EXPECT_NEAR(*high, 0.5L, 2 * kStep);
  EXPECT_NEAR(*low, -0.5L, 2 * kStep);
  const std::vector<long double> up = UpwardCrossings(x, kStep, 2048);
  ASSERT_GE(up.size(), 3U);
  for (std::size_t k = 1; k < up.size(); ++k)
    EXPECT_NEAR(up[k] - up[k - 1], 2.0L, 3 * kStep);
}

TEST(RelayLoopTest, IdealRelayAroundAThirdOrderPlantSettlesNearTheHarmonicBalance) {
  // W(s) = 1 / (s (s + 1)^2) turns by -180 degrees at w = 1, where |W| = 1/2; the describing
  // function 4 b / (pi A) balances it at A = 4 * 1 * 0.5 / pi, period 2 pi. The first harmonic
  // is an approximation, so the simulated cycle agrees within a few per cent.
  BlockHarness h;
  h.Make(66);
  constexpr long double kStep = 1.0L / 1024;
  constexpr long long kSteps = 80 * 1024;
  h.Prepare(kStep, kSteps);
  const auto plant = [](const std::array<long double, 3>& s, long double u) {
    return std::array<long double, 3>{s[1], s[2], u - 2 * s[2] - s[1]};
  };
  const std::vector<long double> x = Loop<3>::Run(h, plant, kStep, kSteps);
  const std::size_t settled = 50 * 1024;
  const auto [low, high] = std::minmax_element(x.begin() + settled, x.end());
  const long double predicted = 2.0L / kPi;
  EXPECT_NEAR(*high, predicted, 0.08L * predicted);
  EXPECT_NEAR(*low, -predicted, 0.08L * predicted);
  const std::vector<long double> up = UpwardCrossings(x, kStep, settled);
  ASSERT_GE(up.size(), 3U);
  for (std::size_t k = 1; k < up.size(); ++k)
    EXPECT_NEAR(up[k] - up[k - 1], 2.0L * kPi, 0.05L * 2.0L * kPi);
}

}  // namespace
}  // namespace zarvex
