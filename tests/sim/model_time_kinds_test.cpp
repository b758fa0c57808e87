// The kinds whose law adds the step D at every call, run with the constant and with the variable
// step against their continuous behaviour. A variable-step run calls them at every evaluation of
// the integrator, trial stages included, so they must go by model time and accepted points.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/blocks/observers/optimisation_block.h"
#include "core/blocks/observers/regime_parameters_block.h"
#include "tests/sim/run_fixture.h"

namespace zarvex {
namespace {

constexpr std::uint8_t kAperiodic = 22;
constexpr std::uint8_t kAmplifier = 30;
constexpr std::uint8_t kRamp = 37;
constexpr std::uint8_t kOptimisation = 47;
constexpr std::uint8_t kPhasePlane = 63;
constexpr std::uint8_t kTimeCharacteristic = 62;
constexpr std::uint8_t kRegime = 78;
constexpr std::uint8_t kCommutator = 81;
constexpr std::uint8_t kStructure1 = 82;
constexpr std::uint8_t kStructure2 = 83;
constexpr std::uint8_t kDigitalRegulator = 102;

constexpr long double kTime = 10.0L;
constexpr long double kStep = 0.01L;
// A variable-step run shows 214 points, 10 / 213 = 0.047 apart; the constant step lags its
// continuous law by one step. Points this close to a jump are not compared.
constexpr double kNearJump = 0.06;

class ModelTimeKindsTest : public testing::RunFixture {
 public:
  // The table's drawings reach these from outside the fixture.
  using RunFixture::Chain;
  using RunFixture::session;

 protected:
  // The blocks with states a variable-step run needs, out of the way of the scheme under test.
  void AddStates() { Chain(20, {kStepSource, kAperiodic}); }
};

struct Case {
  std::string name;
  // Draws the scheme and returns the block whose recorded curve is checked.
  std::function<Block&(ModelTimeKindsTest&, std::vector<Block*>&)> draw;
  std::function<double(double)> exact;  // of the curve's x (model time, or the value plotted)
  std::function<bool(double)> nearJump = [](double) { return false; };
};

bool NearWhole(double t) {
  return std::fabs(t - std::round(t)) < kNearJump;
}

TEST_F(ModelTimeKindsTest, BothStepModesFollowTheContinuousLaw) {
  const auto through = [](std::uint8_t code) {
    return [code](ModelTimeKindsTest& f, std::vector<Block*>& blocks) -> Block& {
      blocks = f.Chain(2, {kStepSource, code, kTimeCharacteristic});
      return *blocks[2];
    };
  };
  const Case cases[] = {
      // Typical structures without multipliers: y = Kx2 * integral of Kx1 x = t for x = 1.
      {"82", through(kStructure1), [](double t) { return t; }},
      {"83", through(kStructure2), [](double t) { return t; }},
      // Commutator, A = 1, T = 1: the sign flips at t = 1, 2, ...
      {"81",
       [](ModelTimeKindsTest& f, std::vector<Block*>& blocks) -> Block& {
         blocks = f.Chain(2, {kStepSource, kCommutator, kTimeCharacteristic});
         blocks[1]->Parameter(0).value = 1.0L;  // T
         return *blocks[2];
       },
       [](double t) { return std::fmod(std::floor(t), 2.0) == 0.0 ? 1.0 : -1.0; }, NearWhole},
      // Optimisation block, criterion 4: the integral of x^2 = t for x = 1.
      {"47",
       [](ModelTimeKindsTest& f, std::vector<Block*>& blocks) -> Block& {
         SetOptimisationCriterion(f.session, criterion::kIntegralOfSquare);
         blocks = f.Chain(2, {kStepSource, kOptimisation, kTimeCharacteristic});
         return *blocks[2];
       },
       [](double t) { return t; }},
      // Phase plane of the ramp x = t: the derivative is 1 at every value.
      {"63",
       [](ModelTimeKindsTest& f, std::vector<Block*>& blocks) -> Block& {
         blocks = f.Chain(2, {kRamp, kPhasePlane});
         return *blocks[1];
       },
       [](double) { return 1.0; }},
      // Regime parameters: the amplifier's k is 1 from the start and 2 from t = 5 on.
      {"78",
       [](ModelTimeKindsTest& f, std::vector<Block*>& blocks) -> Block& {
         blocks = f.Chain(2, {kStepSource, kAmplifier, kTimeCharacteristic});
         blocks[1]->Parameter(0).varied = 1;
         auto& regime =
             dynamic_cast<RegimeParametersBlock&>(*f.Chain(8, {kStepSource, kRegime})[1]);
         regime.SetAreas(1.0L);
         regime.SetInitialValue(0, Real6(1.0L));
         regime.SetSwitch(0, 0, {5.0L, 2.0L});
         return *blocks[2];
       },
       [](double t) { return t < 5.0 ? 1.0 : 2.0; },
       [](double t) { return std::fabs(t - 5.0) < kNearJump; }},
  };
  for (const Case& c : cases) {
    for (const bool variable : {false, true}) {
      const std::string what = c.name + (variable ? ", variable step" : ", constant step");
      session.scheme.ClearScheme();
      std::vector<Block*> blocks;
      Block& observer = c.draw(*this, blocks);
      AddStates();
      const RunOutcome outcome = Run(kStep, kTime, variable, 1e-4L);
      ASSERT_EQ(outcome.status, RunOutcome::Status::kCompleted) << what << ": " << outcome.message;
      const std::vector<Curve> curves = observer.RecordedCurves();
      ASSERT_EQ(curves.size(), 1U) << what;
      const Curve& curve = curves[0];
      EXPECT_EQ(curve.Size(), variable ? 214U : 1000U) << what;
      int wrong = 0;
      // The first point is where a difference or an integral starts; the rest follow the law.
      for (std::size_t k = 1; k < curve.Size(); ++k) {
        if (c.nearJump(curve.x[k])) continue;
        const double expected = c.exact(curve.x[k]);
        if (std::fabs(curve.y[k] - expected) > 0.02 && ++wrong <= 3) {
          ADD_FAILURE() << what << ": at x = " << curve.x[k] << " shows " << curve.y[k]
                        << " instead of " << expected;
        }
      }
      EXPECT_EQ(wrong, 0) << what;
      LeaveRunMode(session);
    }
  }
}

TEST_F(ModelTimeKindsTest, TheDigitalRegulatorRunsWithTheConstantStepOnly) {
  // Its law counts samples: S := S + e at every step, with no time in it.
  Chain(2, {kStepSource, kDigitalRegulator});
  AddStates();
  const RunOutcome outcome = Run(0.5L, 2.0L, true);
  EXPECT_EQ(outcome.status, RunOutcome::Status::kCompleted);
  EXPECT_FALSE(session.settings.variable);
  EXPECT_EQ(outcome.integratorCode, 0);
  EXPECT_EQ(session.run.n, 4);
}

}  // namespace
}  // namespace zarvex
