/*
 * Runs optimisations on small drawn schemes and checks the parameter value, the criterion and the
 * messages they leave. A typical test draws a scheme, marks a parameter with varied = 1, fills the
 * state through Start and calls RunOptimisation against a scripted user interface. The optima come
 * from closed formulas, so the tolerances measure the search and not a recorded result. Dialog
 * answers and keys must be queued before the run, since the test gets control back only when it
 * has ended.
 */
#include "core/optim/run_optimisation.h"

#include <gtest/gtest.h>

#include "core/blocks/block.h"
#include "core/sim/run_mode.h"
#include "tests/optim/optimisation_schemes.h"

namespace zarvex::testing {
namespace {

using Kind = ScriptedUi::Message::Kind;

// The members are built in the order they are declared, and that order matters: session takes ui,
// and draw takes the scheme held by session. GoogleTest makes a new fixture for each test, so no
// marks, queued answers or state carry over.
class RunOptimisationTest : public ::testing::Test {
 protected:
  ScriptedUi ui;
  Session session{ui};
  OptimisationSchemes draw{session.scheme};
  OptimisationState state;

  // Fills in the state without running anything, so a test can still queue answers afterwards.
  // criterionBlock is a block number, taken from the drawn scheme.
  void Start(int criterion, int method, int criterionBlock) {
    state.criterion = criterion;
    state.method = method;
    state.criterionBlock = criterionBlock;
  }
};

// Integrator k/s then two lags 1/(s + 1): the error is s (s + 1)^2 / (s^3 + 2 s^2 + s + k), whose
// integral of the square (3k + 2) / (2k (2 - k)) is least, 9/4, at k = 2/3.
class ThirdOrderLoopTest : public RunOptimisationTest, public ::testing::WithParamInterface<int> {};

TEST_P(ThirdOrderLoopTest, FindsTheGainOfTheLeastIntegralOfTheSquaredError) {
  const std::vector<Block*> links =
      draw.ErrorLoop({optim_kind::kIntegrating, optim_kind::kAperiodic, optim_kind::kAperiodic});
  Block& integrator = *links[0];
  // At k = 0.3 the formula gives 2.9 / 1.02, about 2.84, so the search has to more than double k
  // to bring the criterion down to 2.25.
  integrator.Parameter(0).value = 0.3L;
  integrator.Parameter(0).varied = 1;
  Start(criterion_code::kIntegralOfError, GetParam(), draw.At(8, 2).number);

  const OptimisationResult result = RunOptimisation(session, state);
  ASSERT_TRUE(result.ran);
  ASSERT_TRUE(result.best);
  EXPECT_NEAR(integrator.Parameter(0).value, 2.0L / 3.0L, 0.01L);
  EXPECT_NEAR(result.best->value, 2.25L, 1e-3L);
  EXPECT_EQ(integrator.Parameter(0).name, "k" + std::to_string(integrator.number));
  EXPECT_EQ(ui.Texts(Kind::kInfo), std::vector<std::string>{" Optimization is finished "});
  EXPECT_TRUE(ui.Texts(Kind::kError).empty());
}

INSTANTIATE_TEST_SUITE_P(CountingMethods, ThirdOrderLoopTest, ::testing::Values(0, 1, 2, 3));

// PI (1 + s)/s then integrator k/s: the error is s^2 / (s^2 + k s + k); the criterion with the
// derivative is 1/(2k) + tau^2 (k/2 + 1/2), least at k = 1/tau.
TEST_F(RunOptimisationTest, TheDerivativeTermMovesTheOptimumToOneOverTau) {
  const std::vector<Block*> links = draw.ErrorLoop({optim_kind::kPi, optim_kind::kIntegrating});
  Block& integrator = *links[1];
  integrator.Parameter(0).value = 1.0L;
  integrator.Parameter(0).varied = 1;
  Start(criterion_code::kIntegralWithDerivative, 0, draw.At(8, 2).number);
  // Answers 0.5 for tau, so the optimum is expected at k = 1 / 0.5 = 2, with the value 1/4 + 0.25
  // * 1.5 = 0.625. With tau = 0 the criterion 1/(2k) would keep falling as k grows and have no
  // least point.
  ui.QueueDialog({{0.5L}, {}});

  const OptimisationResult result = RunOptimisation(session, state);
  ASSERT_TRUE(result.best);
  EXPECT_NEAR(integrator.Parameter(0).value, 2.0L, 0.02L);
  EXPECT_NEAR(result.best->value, 0.625L, 1e-3L);
  ASSERT_FALSE(ui.Dialogs().empty());
  EXPECT_EQ(ui.Dialogs()[0].Row(1).name, "tau");
  EXPECT_FALSE(ui.Dialogs()[0].marksEnabled);
}

TEST_F(RunOptimisationTest, AstatismOfOrderOneIsRefusedForTheDerivativeCriterion) {
  const std::vector<Block*> links =
      draw.ErrorLoop({optim_kind::kIntegrating, optim_kind::kAperiodic});
  links[0]->Parameter(0).varied = 1;
  Start(criterion_code::kIntegralWithDerivative, 0, draw.At(8, 2).number);

  const OptimisationResult result = RunOptimisation(session, state);
  // The refusal comes from inside an evaluation, so the run counts as started, unlike the case
  // with nothing marked, where ran is false.
  EXPECT_TRUE(result.ran);
  // Shown once by the evaluation that met it; the abort flag ends the search there.
  EXPECT_EQ(ui.Texts(Kind::kError), std::vector<std::string>{"only for astatizm n >=2 "});
  EXPECT_EQ(result.evaluations.size(), 1U);
}

TEST_F(RunOptimisationTest, AnErrorThatDoesNotTendToZeroStopsTheSearch) {
  // Two lags: no integrator, so the error keeps a constant part.
  const std::vector<Block*> links =
      draw.ErrorLoop({optim_kind::kAperiodic, optim_kind::kAperiodic});
  links[0]->Parameter(0).varied = 1;
  Start(criterion_code::kIntegralOfError, 0, draw.At(8, 2).number);

  RunOptimisation(session, state);
  EXPECT_EQ(ui.Texts(Kind::kError), std::vector<std::string>{" Ошибка не стремится к нулю "});
}

TEST_F(RunOptimisationTest, NothingMarkedAsksWhichParameter) {
  // No parameter gets varied = 1, so there is nothing to search over and the run must be refused
  // without the closing message.
  draw.ErrorLoop({optim_kind::kIntegrating});
  Start(criterion_code::kIntegralOfError, 0, draw.At(8, 2).number);
  const OptimisationResult result = RunOptimisation(session, state);
  EXPECT_FALSE(result.ran);
  EXPECT_EQ(ui.Texts(Kind::kError), std::vector<std::string>{" Какой параметр? "});
  EXPECT_TRUE(ui.Texts(Kind::kInfo).empty());
}

// A lag K/(T s + 1) against the reference lag 1/(0.5 s + 1): the integral of the squared
// difference is 0 exactly at T = 0.5.
class LagMatchTest : public RunOptimisationTest, public ::testing::WithParamInterface<int> {};

TEST_P(LagMatchTest, FindsTheTimeConstantOfTheReference) {
  draw.Difference(optim_kind::kAperiodic, optim_kind::kAperiodic);
  Block& tuned = draw.At(5, 4);
  Block& reference = draw.At(5, 10);
  // Parameter 1 is the time constant T. It starts at three times the reference value and is the
  // one coordinate searched; the gains are left as drawn.
  tuned.Parameter(1).value = 1.5L;
  tuned.Parameter(1).varied = 1;
  reference.Parameter(1).value = 0.5L;
  ASSERT_TRUE(EnterRunMode(session));
  // 500 steps of 0.01 cover 5 time units, ten time constants of the reference lag.
  session.settings.step = 0.01L;
  session.settings.time = 5.0L;
  Start(criterion_code::kIntegralOfSquare, GetParam(), draw.At(11, 4).number);
  // A limitation below 0 lets the exact match count.
  ui.QueueDialog({{-1.0L}, {}});

  const OptimisationResult result = RunOptimisation(session, state);
  ASSERT_TRUE(result.best);
  EXPECT_NEAR(tuned.Parameter(1).value, 0.5L, 0.01L);
  EXPECT_NEAR(result.best->value, 0.0L, 1e-5L);
  EXPECT_EQ(ui.Dialogs()[0].Row(1).name, "Limitation");
}

INSTANTIATE_TEST_SUITE_P(AllMethods, LagMatchTest, ::testing::Values(0, 1, 2, 3, 4, 5));

TEST_F(RunOptimisationTest, AZeroCriterionIsInadmissibleUnderTheDefaultLimitation) {
  draw.Difference(optim_kind::kAperiodic, optim_kind::kAperiodic);
  // Both lags get T = 0.5, so their outputs coincide and the first evaluation, at the start point,
  // meets a zero. No dialog answer is queued here, hence the default limitation applies and
  // kPenaltyValue takes the place of the zero.
  Block& tuned = draw.At(5, 4);
  tuned.Parameter(1).value = 0.5L;
  tuned.Parameter(1).varied = 1;
  draw.At(5, 10).Parameter(1).value = 0.5L;
  ASSERT_TRUE(EnterRunMode(session));
  session.settings.time = 2.0L;
  Start(criterion_code::kIntegralOfSquare, 0, draw.At(11, 4).number);

  const OptimisationResult result = RunOptimisation(session, state);
  ASSERT_FALSE(result.evaluations.empty());
  EXPECT_EQ(result.evaluations[0].value, kPenaltyValue);
}

TEST_F(RunOptimisationTest, TheBestPointIsWrittenBackNotTheLastTrial) {
  const std::vector<Block*> links =
      draw.ErrorLoop({optim_kind::kIntegrating, optim_kind::kAperiodic, optim_kind::kAperiodic});
  Block& integrator = *links[0];
  integrator.Parameter(0).value = 0.3L;
  integrator.Parameter(0).varied = 1;
  Start(criterion_code::kIntegralOfError, 0, draw.At(8, 2).number);

  const OptimisationResult result = RunOptimisation(session, state);
  ASSERT_TRUE(result.best);
  long double least = kPenaltyValue;
  for (const OptimisationEvaluation& e : result.evaluations)
    least = std::min(least, e.value);
  EXPECT_EQ(result.best->value, least);
  // Compared without a tolerance: the parameter must hold the very point that gave the least
  // value, even when later trials moved it elsewhere.
  EXPECT_EQ(static_cast<long double>(integrator.Parameter(0).value), result.best->point[0]);
  // The expected value passes through Real6 first, because the state keeps the criterion with that
  // rounding.
  EXPECT_EQ(static_cast<long double>(state.lastValue), static_cast<long double>(Real6(least)));
}

TEST_F(RunOptimisationTest, EscStopsTheSearch) {
  const std::vector<Block*> links =
      draw.ErrorLoop({optim_kind::kIntegrating, optim_kind::kAperiodic, optim_kind::kAperiodic});
  links[0]->Parameter(0).value = 0.3L;
  links[0]->Parameter(0).varied = 1;
  Start(criterion_code::kIntegralOfError, 2, draw.At(8, 2).number);
  // The key is waiting before the search begins. It takes effect after the first evaluation, so
  // one trial is recorded, and the run still closes with its usual message.
  ui.QueueKey(key::kEscape);

  const OptimisationResult result = RunOptimisation(session, state);
  EXPECT_EQ(result.evaluations.size(), 1U);
  EXPECT_EQ(ui.Texts(Kind::kInfo), std::vector<std::string>{" Optimization is finished "});
}

TEST_F(RunOptimisationTest, EnterOnTheOptimisationBlockOpensTheForm) {
  draw.ErrorLoop({optim_kind::kIntegrating});
  Block& block = draw.At(8, 2);
  block.EditParameters(session);
  EXPECT_EQ(ui.OptimisationsOpened(), std::vector<int>{block.number});
}

}  // namespace
}  // namespace zarvex::testing
