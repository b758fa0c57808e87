#include "core/sim/run_command.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/sim/run_fixture.h"

namespace zarvex {
namespace {

namespace cell = testing::cell;
using testing::SchemeBuilder;

constexpr std::uint8_t kStep = 33;
constexpr std::uint8_t kAperiodic = 22;
constexpr std::uint8_t kOscillatory = 26;
constexpr std::uint8_t kAmplifier = 30;
constexpr std::uint8_t kSum = 17;

class RunCommandTest : public testing::RunFixture {};

TEST_F(RunCommandTest, TheAperiodicLinkReachesItsBackwardDifferenceValue) {
  Block& link = StepInto(kAperiodic);
  const RunOutcome outcome = Run(0.01L, 1.0L);
  EXPECT_EQ(outcome.status, RunOutcome::Status::kCompleted);
  // 100 steps of y' = (u + y T/D) / (T/D + 1): y = 1 - (1 + D/T)^-100, close to 1 - 1/e.
  const long double expected = 1.0L - std::pow(1.01L, -100.0L);
  EXPECT_NEAR(static_cast<double>(link.output), static_cast<double>(expected), 1e-9);
  EXPECT_NEAR(static_cast<double>(link.output), 0.632, 0.005);
}

TEST_F(RunCommandTest, HalvingTheStepHalvesTheErrorOfAFirstOrderLaw) {
  Block& link = StepInto(kAperiodic);
  const long double exact = 1.0L - std::exp(-1.0L);
  Run(0.02L, 1.0L);
  const long double coarse = std::fabs(link.output - exact);
  LeaveRunMode(session);
  Run(0.01L, 1.0L);
  const long double fine = std::fabs(link.output - exact);
  EXPECT_NEAR(static_cast<double>(coarse / fine), 2.0, 0.1);
}

TEST_F(RunCommandTest, ACutLoopWorksFromThePreviousOutputOfTheCuttingBlock) {
  // step -> sum -> amplifier (k = 0.5) -> back into the sum: the amplifier cuts the loop, so
  // sum_i = 1 + sum_(i-1) / 2, which after n steps is 2 - 2^-(n-1).
  draw.Put(1, 4, kStep).Put(4, 5, cell::kArrowRight).Put(5, 5, kSum);
  draw.Put(6, 5, cell::kArrowRight).Put(7, 4, kAmplifier);
  draw.Put(8, 7, cell::kVertical).Put(8, 8, cell::kTopLeft).HLine(6, 7, 8);
  draw.Put(5, 8, cell::kTopRight).Put(5, 7, cell::kVertical).Put(5, 6, cell::kArrowUp);
  draw.At(7, 4).Parameter(0).value = 0.5L;
  Run(1.0L, 10.0L);
  EXPECT_DOUBLE_EQ(session.scheme.BlockWithAnchor(5, 5)->output.Value(), 2.0 - std::ldexp(1.0, -9));
}

TEST_F(RunCommandTest, ARunShorterThanOneStepDoesNoStepButFinishes) {
  Block& link = StepInto(kAperiodic);
  link.Parameter(2).value = 0.25L;  // initial condition, set by Prepare
  const RunOutcome outcome = Run(1.0L, 0.5L);
  EXPECT_EQ(outcome.status, RunOutcome::Status::kCompleted);
  EXPECT_EQ(session.run.n, 0);
  EXPECT_EQ(link.output.Value(), 0.25);
}

TEST_F(RunCommandTest, AnOutputBeyond1e15StopsTheRunAtOnce) {
  Block& amp = StepInto(kAmplifier);
  amp.Parameter(0).value = 1e16L;
  const RunOutcome outcome = Run(0.01L, 1.0L);
  EXPECT_EQ(outcome.status, RunOutcome::Status::kUnstable);
  EXPECT_EQ(outcome.reached, 0.0L);
  EXPECT_EQ(ui.Texts(ScriptedUi::Message::Kind::kError),
            std::vector<std::string>{"Process is not stable"});
  EXPECT_FALSE(session.run.active);
}

TEST_F(RunCommandTest, EscStopsAConstantStepRun) {
  StepInto(kAperiodic);
  ui.QueueKey(key::kEscape);
  const RunOutcome outcome = Run(0.01L, 100.0L);
  EXPECT_EQ(outcome.status, RunOutcome::Status::kStopped);
  EXPECT_LT(outcome.reached, 100.0L);
}

TEST_F(RunCommandTest, TheTimeDialogAsksStepAndTimeOrTimeAndEps) {
  StepInto(kAperiodic);
  ASSERT_TRUE(EnterRunMode(session));
  ui.QueueDialog({{0.5L, 2.0L}, {}});
  RunCommand(session);
  ASSERT_EQ(ui.Dialogs().size(), 1u);
  EXPECT_EQ(ui.Dialogs()[0].Row(1).name, "Step");
  EXPECT_EQ(ui.Dialogs()[0].Row(2).name, "Time");
  EXPECT_FALSE(ui.Dialogs()[0].marksEnabled);
  EXPECT_EQ(session.run.n, 4);

  session.settings.variable = true;
  ui.QueueDialogCancel();
  EXPECT_EQ(RunCommand(session).status, RunOutcome::Status::kCancelled);
  EXPECT_EQ(ui.Dialogs()[1].Row(1).name, "Time");
  EXPECT_EQ(ui.Dialogs()[1].Row(2).name, "Eps");
}

TEST_F(RunCommandTest, AVariableStepRunNeedsStates) {
  StepInto(kAmplifier);
  const RunOutcome outcome = Run(0.01L, 1.0L, true);
  EXPECT_EQ(outcome.integratorCode, 1);
  EXPECT_EQ(outcome.message, "Неверные входные параметры ");
}

// A time constant that makes the run fail is found and its block shown as an error cell, even
// when it sits in the middle of a chain: step -> aperiodic link (6, 2) -> amplifier (10, 2).
TEST_F(RunCommandTest, ARunThatFailsAtABlockMarksThatBlock) {
  struct Case {
    long double time;  // of the aperiodic link
    bool variable;
    const char* message;
  };
  // T / D = -2 makes the backward difference y = 2y - 1, which doubles past 1e15 in about 50
  // steps; T = 0 takes the only state away from the variable-step system.
  const Case cases[] = {{-0.02L, false, "Process is not stable"},
                        {0.0L, true, "Неверные входные параметры "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ScriptedUi caseUi;
    Session s{caseUi};
    SchemeBuilder b{s.scheme};
    b.Put(2, 2, kStep).Put(5, 3, cell::kArrowRight).Put(6, 2, kAperiodic);
    b.Put(9, 3, cell::kArrowRight).Put(10, 2, kAmplifier);
    b.At(6, 2).Parameter(1).value = c.time;
    ASSERT_TRUE(EnterRunMode(s));
    s.settings.step = 0.01L;
    s.settings.time = 1.0L;
    s.settings.variable = c.variable;
    const RunOutcome outcome = RunCommand(s, false);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(outcome.faultBlock, b.At(6, 2).number);
    EXPECT_EQ(s.scheme.errorCells, (std::vector<CellPos>{{6, 2}}));
  }
}

// A run that fails for a reason no block explains names none.
TEST_F(RunCommandTest, AFailureNoBlockExplainsMarksNothing) {
  StepInto(kAmplifier);
  const RunOutcome outcome = Run(0.01L, 1.0L, true);
  EXPECT_EQ(outcome.integratorCode, 1);
  EXPECT_EQ(outcome.faultBlock, 0);
  EXPECT_TRUE(session.scheme.errorCells.empty());
}

TEST_F(RunCommandTest, VariableStepFollowsTheExactResponses) {
  struct Case {
    std::uint8_t code;
    long double time;
    long double exact;
  };
  // 1/(1 + p) and 1/(1 + p + p^2) driven by a unit step.
  const long double wd = std::sqrt(3.0L) / 2;
  const Case cases[] = {
      {kAperiodic, 1.0L, 1.0L - std::exp(-1.0L)},
      {kOscillatory, 5.0L,
       1.0L - std::exp(-2.5L) * (std::cos(wd * 5) + std::sin(wd * 5) / std::sqrt(3.0L))},
  };
  for (const Case& c : cases) {
    session.scheme.ClearScheme();
    Block& block = StepInto(c.code);
    const RunOutcome outcome = Run(0.01L, c.time, true, 1e-4L);
    EXPECT_EQ(outcome.status, RunOutcome::Status::kCompleted) << outcome.message;
    EXPECT_NEAR(static_cast<double>(block.output), static_cast<double>(c.exact), 2e-3)
        << int(c.code);
    EXPECT_EQ(session.run.i, 214);  // every output point recorded
    LeaveRunMode(session);
  }
}

}  // namespace
}  // namespace zarvex
