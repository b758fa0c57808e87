// How often the drivers look at the window: only at output points, and no more often than the
// pacing's interval of wall time. A test clock stands still (one look per run) or moves on by
// the interval at each reading (a look at every output point).
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/session/session.h"
#include "core/sim/run_command.h"
#include "core/sim/run_mode.h"
#include "core/ui/scripted_ui.h"
#include "tests/sim/scheme_builder.h"

namespace zarvex::testing {
namespace {

constexpr std::uint8_t kAperiodic = 22;
constexpr int kVariableOutputPoints = 214;

// A scripted screen that counts the looks and answers Esc at the look numbered `escAt`.
class CountingUi : public ScriptedUi {
 public:
  int looks = 0;
  int escAt = 0;

  std::optional<int> PollKey() override {
    ++looks;
    if (looks == escAt) return key::kEscape;
    return ScriptedUi::PollKey();
  }
};

class RunPacingTest : public ::testing::Test {
 protected:
  CountingUi counting;
  Session session{counting};
  SchemeBuilder draw{session.scheme};
  std::chrono::steady_clock::time_point now{};

  // A step into one block.
  void StepInto(std::uint8_t code) {
    draw.Put(2, 2, 33).Put(5, 3, cell::kArrowRight).Put(6, 2, code);
  }

  // A clock that moves on by `advance` at each reading.
  RunPacing Pacing(std::chrono::milliseconds advance) {
    RunPacing pacing;
    pacing.clock = [this, advance] { return now += advance; };
    pacing.constantStepsPerClockReading = 1;
    return pacing;
  }

  RunOutcome RunPaced(long double step, long double time, bool variable, const RunPacing& pacing) {
    EXPECT_TRUE(EnterRunMode(session));
    session.settings.step = step;
    session.settings.time = time;
    session.settings.eps = 0.001L;
    session.settings.variable = variable;
    return RunCommand(session, false, pacing);
  }
};

TEST_F(RunPacingTest, AClockThatStandsStillGivesOneLookPerRun) {
  StepInto(kAperiodic);
  for (const bool variable : {false, true}) {
    counting.looks = 0;
    const RunOutcome outcome = RunPaced(0.01L, 2.0L, variable, Pacing({}));
    EXPECT_EQ(outcome.status, RunOutcome::Status::kCompleted);
    EXPECT_EQ(counting.looks, 1) << (variable ? "variable" : "constant");
  }
}

// The variable step evaluates the scheme several times between two output points; the window
// is looked at only at the points.
TEST_F(RunPacingTest, AClockAlwaysDueGivesALookAtEveryOutputPointAndNoMore) {
  StepInto(kAperiodic);
  EXPECT_EQ(RunPaced(0.01L, 2.0L, false, Pacing(std::chrono::milliseconds(50))).status,
            RunOutcome::Status::kCompleted);
  EXPECT_EQ(counting.looks, 200);
  counting.looks = 0;
  EXPECT_EQ(RunPaced(0.01L, 2.0L, true, Pacing(std::chrono::milliseconds(50))).status,
            RunOutcome::Status::kCompleted);
  EXPECT_EQ(counting.looks, kVariableOutputPoints);
}

TEST_F(RunPacingTest, TheClockIsReadAtEveryNthConstantStep) {
  StepInto(kAperiodic);
  RunPacing pacing = Pacing(std::chrono::milliseconds(50));
  pacing.constantStepsPerClockReading = 16;
  EXPECT_EQ(RunPaced(0.01L, 2.0L, false, pacing).status, RunOutcome::Status::kCompleted);
  EXPECT_EQ(counting.looks, 13);  // steps 0, 16, ..., 192
}

// Esc at the fifth look: a constant step stops after step 4 and keeps what it recorded; a
// variable step stops at its fifth output point and, as any unfinished integration, says so.
TEST_F(RunPacingTest, EscInTheMiddleOfARunStopsItAtThatOutputPoint) {
  StepInto(kAperiodic);
  counting.escAt = 5;
  const RunOutcome constant = RunPaced(0.01L, 2.0L, false, Pacing(std::chrono::milliseconds(50)));
  EXPECT_EQ(constant.status, RunOutcome::Status::kStopped);
  EXPECT_EQ(constant.reached, 4 * session.run.step);
  EXPECT_TRUE(session.run.active);
  EXPECT_TRUE(counting.Texts(ScriptedUi::Message::Kind::kError).empty());

  counting.looks = 0;
  const RunOutcome variable = RunPaced(0.01L, 2.0L, true, Pacing(std::chrono::milliseconds(50)));
  EXPECT_EQ(variable.status, RunOutcome::Status::kStopped);
  EXPECT_EQ(variable.integratorCode, 5);
  EXPECT_NEAR(static_cast<double>(variable.reached), 4 * 2.0 / (kVariableOutputPoints - 1), 1e-12);
  EXPECT_FALSE(session.run.active);
  EXPECT_EQ(counting.Texts(ScriptedUi::Message::Kind::kError),
            std::vector<std::string>{"Прервано пользователем "});
}

}  // namespace
}  // namespace zarvex::testing
