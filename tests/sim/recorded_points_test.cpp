// The curves a run records, point by point, against the laws the shipped schemes follow: the
// number of points and where they sit in time, and every ordinate within the error the driver
// allows. The laws are the analytic responses of the linear links (or, for the aperiodic link
// with a constant step, the closed form of its recursion), never values taken from a run.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/scheme/scheme_file.h"
#include "tests/sim/run_fixture.h"

namespace zarvex {
namespace {

constexpr int kVariableIntervals = 213;  // a variable-step run records 214 output points

std::filesystem::path ShippedFolder() {
#ifdef ZARVEX_TEST_SCHEMES_FOLDER
  return ZARVEX_TEST_SCHEMES_FOLDER;
#else
  return {};
#endif
}

// 1 / (1 + p) on a unit step.
double Lag(double t, double /*step*/) {
  return 1.0 - std::exp(-t);
}

// The constant step's recursion for 1 / (1 + p), y_i = (1 + y_(i-1) / d) / (1 / d + 1) from
// y_(-1) = 0, solved: y_i = 1 - (1 + d)^-(i + 1) at t = i d.
double LagRecursion(double t, double step) {
  const double i = std::round(t / step);
  return 1.0 - std::pow(1.0 + step, -(i + 1.0));
}

// p / (1 + p) on a unit step.
double DerivativeLag(double t, double /*step*/) {
  return std::exp(-t);
}

// 1 / (p^2 + p + 1) on a unit step.
double Oscillatory(double t, double /*step*/) {
  const double wd = std::sqrt(3.0) / 2.0;
  return 1.0 - std::exp(-t / 2.0) * (std::cos(wd * t) + std::sin(wd * t) / std::sqrt(3.0));
}

// (1 - p) / (p + 1)^3 on a unit step.
double NonMinimumPhase(double t, double /*step*/) {
  return 1.0 - std::exp(-t) * (1.0 + t + t * t);
}

// The amplifier's 2 sin t.
double TwiceSine(double t, double /*step*/) {
  return 2.0 * std::sin(t);
}

struct Law {
  const char* file;
  int linkCode;   // the one block of this kind in the scheme, whose curve is read
  bool variable;  // a variable step (with `eps`) or a constant one (with `step`)
  double step;    // constant step
  double eps;     // tolerance of the variable step
  double time;    // model time of the run
  double (*exact)(double t, double step);
  double tolerance;  // for every ordinate
  const char* why;
};

void PrintTo(const Law& law, std::ostream* os) {
  *os << law.file << (law.variable ? ", variable step" : ", constant step");
}

const std::vector<Law>& Laws() {
  static const std::vector<Law> rows = {
      // A constant step lags the continuous response by about one step: the error of a curve
      // whose slope stays below 1 is below the step.
      {"aperiodic.sht", 22, false, 0.01, 0.0, 5.0, LagRecursion, 1e-9,
       "the recursion's closed form, to the rounding of the stored points"},
      {"aperiodic.sht", 22, false, 0.01, 0.0, 5.0, Lag, 0.01, "1 - e^-t, one step behind"},
      {"el_1_2_2.sht", 26, false, 0.01, 0.0, 10.0, Oscillatory, 0.01, "1 / (p^2 + p + 1)"},
      {"el_1_3_1.sht", 28, false, 0.05, 0.0, 8.0, NonMinimumPhase, 0.05, "(1 - p) / (p + 1)^3"},
      {"der_real.sht", 23, false, 0.01, 0.0, 4.0, DerivativeLag, 0.01, "e^-t, one step behind"},
      {"amplific.sht", 30, false, 0.05, 0.0, 7.0, TwiceSine, 1e-9, "2 sin t, no dynamics"},
      // The variable step keeps the relative error of a step near eps; over a run to 10 the
      // recorded points stay within a few eps of the law.
      {"aperiodic.sht", 22, true, 0.0, 0.01, 10.0, Lag, 0.01, "1 - e^-t"},
      {"aperiodic.sht", 22, true, 0.0, 1e-4, 5.0, Lag, 1e-4, "1 - e^-t"},
      {"der_real.sht", 23, true, 0.0, 1e-3, 4.0, DerivativeLag, 1e-3, "e^-t"},
      {"el_1_2_2.sht", 26, true, 0.0, 1e-3, 10.0, Oscillatory, 1e-3, "1 / (p^2 + p + 1)"},
      {"el_1_3_1.sht", 28, true, 0.0, 1e-3, 8.0, NonMinimumPhase, 1e-3, "(1 - p) / (p + 1)^3"},
  };
  return rows;
}

std::string CaseName(const ::testing::TestParamInfo<Law>& info) {
  return testing::SchemeStem(info.param.file) + (info.param.variable ? "_variable" : "_constant") +
         std::to_string(info.index);
}

class RecordedPointsTest : public testing::RunFixture, public ::testing::WithParamInterface<Law> {
 protected:
  void SetUp() override {
    if (ShippedFolder().empty()) GTEST_SKIP() << "the test schemes are not built without Qt";
  }

  // The curve an observer recorded of the block numbered `number`.
  [[nodiscard]] std::vector<Curve> CurvesOf(int number) const {
    std::vector<Curve> found;
    const std::string name = "Number:" + std::to_string(number);
    for (const auto& b : session.scheme.Blocks()) {
      for (Curve& c : b->RecordedCurves()) {
        if (c.name == name) found.push_back(std::move(c));
      }
    }
    return found;
  }
};

TEST_P(RecordedPointsTest, EveryPointFollowsTheLaw) {
  const Law& law = GetParam();
  const std::filesystem::path path = ShippedFolder() / law.file;
  ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
  ReadScheme(session.scheme, path);
  const Block* link = nullptr;
  for (const auto& b : session.scheme.Blocks()) {
    if (b->TypeCode() == law.linkCode) link = b.get();
  }
  ASSERT_NE(link, nullptr) << law.file << " has no block of kind " << law.linkCode;

  const RunOutcome outcome =
      Run(static_cast<long double>(law.step), static_cast<long double>(law.time), law.variable,
          static_cast<long double>(law.eps));
  ASSERT_EQ(outcome.status, RunOutcome::Status::kCompleted) << outcome.message;
  ASSERT_EQ(session.run.variable, law.variable);
  const std::vector<Curve> curves = CurvesOf(link->number);
  ASSERT_EQ(curves.size(), 1U);
  const Curve& curve = curves[0];

  // A constant step records steps 0 .. N-1; a variable step its output points 0 .. 213.
  const long long points =
      law.variable ? kVariableIntervals + 1 : std::llround(law.time / law.step);
  const double spacing = law.variable ? law.time / kVariableIntervals : law.step;
  ASSERT_EQ(static_cast<long long>(curve.Size()), points);
  for (std::size_t k = 0; k < curve.Size(); ++k) {
    const double t = static_cast<double>(k) * spacing;
    ASSERT_NEAR(curve.x[k], t, 1e-9 * law.time) << "point " << k;
    EXPECT_NEAR(curve.y[k], law.exact(t, law.step), law.tolerance)
        << "point " << k << " at t = " << t << " (" << law.why << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Schemes, RecordedPointsTest, ::testing::ValuesIn(Laws()), CaseName);

}  // namespace
}  // namespace zarvex
