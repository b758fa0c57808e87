#include "core/graphs/response_metrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace zarvex {
namespace {

Curve Sampled(const std::function<double(double)>& f, double end, double dt = 1e-3) {
  Curve c;
  const int n = static_cast<int>(std::lround(end / dt));
  for (int i = 0; i <= n; ++i) {
    c.x.push_back(i * dt);
    c.y.push_back(f(i * dt));
  }
  return c;
}

// K (1 - exp(-t / T)) and its mirror falling from 3 to 3 - K: 10 % to 90 % takes T ln 9; within
// 2 % from T ln 50 on, within 5 % from T ln 20 on; no overshoot.
TEST(ResponseMetrics, FirstOrderLagRisingAndFalling) {
  const double k = 2;
  const double t = 0.5;
  const Curve rising = Sampled([&](double x) { return k * (1 - std::exp(-x / t)); }, 20);
  const Curve falling = Sampled([&](double x) { return 3 - k * (1 - std::exp(-x / t)); }, 20);
  for (const Curve* c : {&rising, &falling}) {
    const auto m = MeasureResponse(*c);
    ASSERT_TRUE(m);
    EXPECT_NEAR(m->steady, c->y.back(), 0);
    EXPECT_EQ(m->overshootPercent, 0);
    EXPECT_FALSE(m->peakTime);
    ASSERT_TRUE(m->riseTime);
    EXPECT_NEAR(*m->riseTime, t * std::log(9.0), 1e-4);
    EXPECT_NEAR(*m->settling2, t * std::log(50.0), 1e-4);
    EXPECT_NEAR(*m->settling5, t * std::log(20.0), 1e-4);
  }
}

// 1 - exp(-z w t) sin(wd t + acos z) / sqrt(1 - z^2): overshoot exp(-pi z / sqrt(1 - z^2)) at
// t = pi / wd; the settling time is where the response last leaves the band.
TEST(ResponseMetrics, UnderdampedSecondOrder) {
  const double z = 0.5;
  const double w = 2;
  const double wd = w * std::sqrt(1 - z * z);
  const auto y = [&](double t) {
    return 1 - std::exp(-z * w * t) * std::sin(wd * t + std::acos(z)) / std::sqrt(1 - z * z);
  };
  const Curve c = Sampled(y, 30);
  const auto m = MeasureResponse(c);
  ASSERT_TRUE(m);
  EXPECT_NEAR(m->overshootPercent, 100 * std::exp(-std::numbers::pi * z / std::sqrt(1 - z * z)),
              1e-4);
  ASSERT_TRUE(m->peakTime);
  EXPECT_NEAR(*m->peakTime, std::numbers::pi / wd, 1e-3);
  EXPECT_NEAR(m->peak, 1 + m->overshootPercent / 100, 1e-12);
  // 16.303 % at pi / sqrt(3) = 1.8138, four digits in the viewer's line.
  EXPECT_NE(DescribeResponse(*m).find("Overshoot 16.3 % (peak 1.163 at 1.814)"), std::string::npos)
      << DescribeResponse(*m);
  for (const auto& [band, settling] : {std::pair{0.02, *m->settling2}, {0.05, *m->settling5}}) {
    EXPECT_NEAR(std::abs(y(settling) - 1), band, 1e-5) << band;
    for (double t = settling + 1e-3; t < 30; t += 1e-3)
      ASSERT_LE(std::abs(y(t) - 1), band + 1e-9) << band << " at " << t;
  }
}

TEST(ResponseMetrics, NothingToMeasureWithoutAChange) {
  EXPECT_FALSE(MeasureResponse(Sampled([](double) { return 4.0; }, 1)));
  EXPECT_FALSE(MeasureResponse(Curve{"one", {0}, {1}}));
  EXPECT_FALSE(MeasureResponse(Curve{}));
  // Back where it started: an impulse response has no step figures.
  EXPECT_FALSE(MeasureResponse(Curve{"pulse", {0, 1, 2}, {0, 1, 0}}));
}

}  // namespace
}  // namespace zarvex
