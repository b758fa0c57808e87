/*
 * Checks how a chosen method reaches the function of an analysis block. Three tests go through the
 * dispatcher, which opens the block, and the runner, which carries the chosen code out when the
 * block is opened again. The table test calls RunAnalysis directly, with its own registry for each
 * row. The block must be opened before a method is chosen, since the callback given to Choose
 * repeats the last command.
 */
#include "core/analysis/analysis_run.h"

#include <gtest/gtest.h>

#include <deque>

#include "core/blocks/observers/frequency_block.h"
#include "core/session/session.h"
#include "core/sim/run_mode.h"
#include "core/ui/scripted_ui.h"
#include "tests/analysis/analysis_schemes.h"
#include "tests/analysis/rational_match.h"

namespace zarvex {
namespace {

namespace kind = testing::kind;
using Kind = ScriptedUi::Message::Kind;
const std::string kNotAvailable(kAnalysisNotAvailableText);

struct Call {
  std::string group;
  int code;
  TransferFunction tf;
};

class AnalysisRunTest : public ::testing::Test {
 protected:
  // The feedback loop W = 1/(s + 2), in the mode "Run" with the runner's hooks in the dispatcher.
  void SetUp() override {
    draw.Loop(kind::kSubtractBelow, testing::Side::kBelow, kind::kAperiodic);
    draw.Aperiodic(7, 4, 1.0L, 1.0L);
    // A fatal failure in SetUp keeps the test body from running on a scheme that never entered the
    // mode.
    ASSERT_TRUE(RunSchemeCommand(session, dispatcher));
  }

  AnalysisMethod Recorder() {
    // Copies the values out of the context, so a test can read them after the method has returned.
    return [this](AnalysisContext& c) { calls.push_back({std::string(c.group), c.code, c.tf}); };
  }
  FrequencyBlock& Analysis() {
    return dynamic_cast<FrequencyBlock&>(draw.At(draw.analysis.x, draw.analysis.y));
  }
  void Reopen() { dispatcher.RepeatLast(); }

  ScriptedUi ui;
  Session session{ui};
  Editor editor{session.scheme, ui};
  testing::AnalysisSchemes draw{session.scheme};
  // The runner refers to the registry and the dispatcher takes the runner's hooks, so the three
  // are declared in this order.
  MethodRegistry registry;
  AnalysisRunner runner{registry};
  SolveDispatcher dispatcher{session, editor, runner.Hooks()};
  std::vector<Call> calls;
};

TEST_F(AnalysisRunTest, EnterSetsTheBlockUpAndAChosenMethodRunsOnItsFunction) {
  registry.Register(analysis_method::kCharacter, 52, Recorder());
  // The anchor is (11, 4) here, so the cursor lands on (12, 5), the middle cell of the block.
  session.scheme.cursor = {draw.analysis.x + 1, draw.analysis.y + 1};
  dispatcher.Key(EditorKey::kEnter);
  ASSERT_EQ(ui.Dialogs().size(), 1U);  // Entry
  EXPECT_TRUE(calls.empty());
  runner.Choose(52, [this] { Reopen(); });
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_EQ(calls[0].group, "character");
  EXPECT_EQ(calls[0].code, 52);
  EXPECT_TRUE(testing::SameRational(calls[0].tf, MakePolynom({1}), MakePolynom({2, 1})));
  // Carrying a method out asks nothing again, and the run flag is down afterwards.
  EXPECT_EQ(ui.Dialogs().size(), 1U);
  EXPECT_FALSE(runner.Running());
  EXPECT_GE(ui.RedrawCount(), 1);
}

TEST_F(AnalysisRunTest, AMethodWithoutAFunctionSaysItIsNotAvailable) {
  dispatcher.Command(SolveCode::kStability);
  // Nothing is registered in this test, so the lookup fails and the message is the only outcome.
  runner.Choose(method_code::kHurwitz, [this] { Reopen(); });
  EXPECT_EQ(ui.Texts(Kind::kInfo), std::vector<std::string>{kNotAvailable});
}

struct GroupCase {
  const char* group;
  int code;
  std::vector<int> registered;  // codes with a method in the group
  std::vector<int> nextCodes;   // what the waiting loop gets
  std::vector<int> ran;
  int notAvailable;
};

TEST_F(AnalysisRunTest, EachGroupActsOnItsCodes) {
  // A code without a method adds one message but doesn't end a waiting group: in the first root
  // row 41 and 42 run, 44 is reported, 45 still runs and 27 stops the loop. Code 27 itself adds no
  // message.
  const std::vector<GroupCase> cases = {
      {"character", 51, {51}, {}, {51}, 0},
      {"stability", 27, {102}, {}, {}, 0},
      {"stability", 102, {102}, {}, {102}, 0},
      {"stability", 60, {102}, {}, {}, 1},
      {"other", 27, {1979}, {}, {}, 0},
      {"other", 1980, {1979, 1980}, {}, {1980}, 0},
      {"optmaxaw", 5, {method_code::kAnyCode}, {}, {5}, 0},
      // The waiting groups go on until 27; without a next code they stop after the first.
      {"root", 41, {41, 42, 45}, {42, 44, 45, 27}, {41, 42, 45}, 1},
      {"root", 43, {43}, {}, {43}, 0},
      {"sintez", 311, {311}, {27}, {311}, 0},
      {" ", 51, {51}, {}, {}, 0},
  };
  FrequencyBlock& block = Analysis();
  for (const GroupCase& c : cases) {
    // A fresh registry keeps the methods of one row from answering the codes of the next.
    MethodRegistry methods;
    std::vector<int> ran;
    for (const int code : c.registered) {
      methods.Register(c.group, code,
                       [&ran](AnalysisContext& context) { ran.push_back(context.code); });
    }
    std::deque<int> next(c.nextCodes.begin(), c.nextCodes.end());
    // Stays empty for a row without next codes, so RunAnalysis is also tried with a function it
    // can't call.
    std::function<int()> nextCode;
    if (!next.empty()) {
      nextCode = [&next] {
        if (next.empty()) return method_code::kNoFurther;
        const int code = next.front();
        next.pop_front();
        return code;
      };
    }
    // The messages of earlier rows are still in ui, so only the difference belongs to this row.
    const std::size_t before = ui.Texts(Kind::kInfo).size();
    RunAnalysis(session, block, c.group, c.code, methods, nextCode);
    EXPECT_EQ(ran, c.ran) << c.group << " " << c.code;
    EXPECT_EQ(ui.Texts(Kind::kInfo).size() - before, std::size_t(c.notAvailable))
        << c.group << " " << c.code;
  }
}

TEST_F(AnalysisRunTest, ACriterionRunsAtOnceOnTheBlockLastOpened) {
  bool routh = false;
  registry.Register(ImmediateCriterion::kRouth, [&routh](AnalysisContext& c) {
    // Stays false both when the criterion doesn't run and when it gets the wrong function.
    routh = testing::SameRational(c.tf, MakePolynom({1}), MakePolynom({2, 1}));
  });
  dispatcher.Command(SolveCode::kStability);
  runner.Choose(ImmediateCriterion::kRouth, [this] { Reopen(); });
  EXPECT_TRUE(routh);
  // A criterion leaves no code pending that a later opening of the block could carry out.
  EXPECT_EQ(runner.Code(), method_code::kNoFurther);
  runner.Choose(ImmediateCriterion::kMikhailov, [this] { Reopen(); });
  EXPECT_EQ(ui.Texts(Kind::kInfo), std::vector<std::string>{kNotAvailable});
}

}  // namespace
}  // namespace zarvex
