#include <gtest/gtest.h>

#include <vector>

#include "tests/blocks/block_harness.h"
#include "tests/blocks/logic/input_sources.h"

namespace zarvex {
namespace {

using testing::BlockHarness;
using testing::InputSources;

// Which inputs a trigger kind reads: selector 1 (S, J or D), selector 2 (R or K), the signal
// (C or T).
struct Roles {
  bool first;
  bool second;
  bool clock;
};

Roles RolesOf(int code) {
  switch (code) {
    case 127:
    case 128:
      return {true, true, false};
    case 129:
      return {false, false, true};
    case 132:
    case 135:
      return {true, false, true};
    default:
      return {true, true, true};
  }
}

// A trigger with its inputs wired from sources by role.
class TriggerBench {
 public:
  TriggerBench(int code, long double nu) : roles_(RolesOf(code)) {
    const bool oneInput = code == 129;
    Block& block = harness_.Make(code, 0);
    block.Parameter(0).value = nu;
    std::size_t k = 0;
    if (roles_.first) first_ = &sources_.Wire(block, k++, 1);
    if (roles_.second) second_ = &sources_.Wire(block, k++, 2);
    if (roles_.clock) clock_ = &sources_.Wire(block, oneInput ? 0 : k++, 0);
    harness_.Prepare(0.01L, 100);
  }

  long double Step(long double first, long double second, long double clock) {
    if (first_ != nullptr) first_->output = first;
    if (second_ != nullptr) second_->output = second;
    if (clock_ != nullptr) clock_->output = clock;
    harness_.block().Step(harness_.session);
    return harness_.block().output;
  }

  Block& block() { return harness_.block(); }

 private:
  Roles roles_;
  BlockHarness harness_;
  InputSources sources_;
  Block* first_ = nullptr;
  Block* second_ = nullptr;
  Block* clock_ = nullptr;
};

struct Tick {
  long double first;
  long double second;
  long double clock;
  long double q;  // expected after the step
};

struct Sequence {
  int code;
  long double nu;
  std::vector<Tick> ticks;
};

// Each kind walked through its rule by hand; unused roles are written as 0.
const std::vector<Sequence>& Sequences() {
  static const std::vector<Sequence> sequences = {
      // Asynchronous RS: S sets, R resets, equal levels hold.
      {127,
       0,
       {{1, 0, 0, 1}, {0, 0, 0, 1}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 1}, {1, 1, 0, 1}}},
      // Asynchronous JK: acts on changes only; 1-1 toggles, 0-0 holds.
      {128,
       0,
       {{1, 0, 0, 1},
        {1, 0, 0, 1},
        {1, 1, 0, 0},
        {1, 1, 0, 0},
        {0, 0, 0, 0},
        {1, 1, 0, 1},
        {0, 1, 0, 0}}},
      // T: toggles when T becomes 1.
      {129,
       0,
       {{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 0, 1}, {0, 0, 1, 0}, {0, 0, 0, 0}, {0, 0, 1, 1}}},
      // RS by level: only while C = 1.
      {130, 0, {{1, 0, 0, 0}, {1, 0, 1, 1}, {0, 1, 0, 1}, {0, 1, 1, 0}, {1, 1, 1, 0}}},
      // JK by level: J while J and K differ, a toggle when 1-1 is newly reached; J and K are
      // remembered while C = 0 too.
      {131,
       0,
       {{1, 0, 0, 0},
        {1, 0, 1, 1},
        {1, 1, 1, 0},
        {1, 1, 1, 0},
        {0, 0, 1, 0},
        {1, 1, 0, 0},
        {1, 1, 1, 0},
        {0, 1, 1, 0},
        {1, 0, 1, 1}}},
      // D by level.
      {132, 0, {{1, 0, 0, 0}, {1, 0, 1, 1}, {0, 0, 0, 1}, {0, 0, 1, 0}}},
      // RS by edge: M follows while C = 1, Q takes it when C falls.
      {133,
       0,
       {{1, 0, 1, 0}, {1, 0, 1, 0}, {0, 0, 0, 1}, {0, 1, 0, 1}, {0, 1, 1, 1}, {0, 0, 0, 0}}},
      // JK by edge.
      {134, 0, {{1, 1, 1, 0}, {1, 1, 0, 1}, {1, 1, 1, 1}, {0, 1, 1, 1}, {0, 1, 0, 0}}},
      // D by edge.
      {135, 0, {{1, 0, 1, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}, {1, 0, 1, 0}, {1, 0, 0, 1}}},
      // Nu is the starting state.
      {127, 1, {{0, 0, 0, 1}, {0, 1, 0, 0}}},
      {135, 1, {{0, 0, 1, 1}, {0, 0, 0, 0}}},
  };
  return sequences;
}

TEST(TriggerTest, EachKindFollowsItsRule) {
  for (const Sequence& s : Sequences()) {
    TriggerBench bench(s.code, s.nu);
    EXPECT_EQ(bench.block().output, s.nu) << s.code;
    for (std::size_t k = 0; k < s.ticks.size(); ++k) {
      const Tick& t = s.ticks[k];
      EXPECT_EQ(bench.Step(t.first, t.second, t.clock), t.q) << "code " << s.code << ", step " << k;
    }
  }
}

TEST(TriggerTest, TriggerFedANonLogicLevelHolds) {
  // With one input at 0.5 (or 2), no combination of the others moves the state.
  const std::vector<long double> levels = {0, 1};
  for (int code = 127; code <= 135; ++code) {
    const Roles roles = RolesOf(code);
    for (const long double bad : {0.5L, 2.0L}) {
      for (int role = 0; role < 3; ++role) {
        if ((role == 0 && !roles.first) || (role == 1 && !roles.second) ||
            (role == 2 && !roles.clock))
          continue;
        for (const long double nu : {0.0L, 1.0L}) {
          TriggerBench bench(code, nu);
          for (int pass = 0; pass < 2; ++pass) {
            for (const long double a : levels) {
              for (const long double b : levels) {
                for (const long double c : levels) {
                  const long double q =
                      bench.Step(role == 0 ? bad : a, role == 1 ? bad : b, role == 2 ? bad : c);
                  EXPECT_EQ(q, nu) << "code " << code << ", role " << role << ", level " << bad;
                }
              }
            }
          }
        }
      }
    }
  }
}

TEST(TriggerTest, TTriggerRemembersAnInvalidLevelAsItsPreviousT) {
  TriggerBench bench(129, 0);
  EXPECT_EQ(bench.Step(0, 0, 1), 1.0L);
  EXPECT_EQ(bench.Step(0, 0, 0.5L), 1.0L);
  // T was 0.5 at the previous step, so 1 is a change.
  EXPECT_EQ(bench.Step(0, 0, 1), 0.0L);
}

TEST(TriggerTest, AsynchronousJKRemembersInvalidLevelsButClockedJKDoesNot) {
  // J = K = 1 throughout, with one step where K is not a logic level.
  TriggerBench async(128, 0);
  EXPECT_EQ(async.Step(1, 1, 0), 1.0L);
  EXPECT_EQ(async.Step(1, 0.5L, 0), 1.0L);
  EXPECT_EQ(async.Step(1, 1, 0), 0.0L);  // K changed from 0.5

  TriggerBench clocked(131, 0);
  EXPECT_EQ(clocked.Step(1, 1, 1), 1.0L);
  EXPECT_EQ(clocked.Step(1, 0.5L, 1), 1.0L);
  EXPECT_EQ(clocked.Step(1, 1, 1), 1.0L);  // still 1-1 since the last valid step
}

TEST(TriggerTest, DialogAsksNu) {
  BlockHarness h;
  Block& block = h.Make(133);
  h.ui.QueueDialog({{1}, {}});
  block.EditParameters(h.session);
  ASSERT_EQ(h.ui.Dialogs().size(), 1U);
  EXPECT_EQ(h.ui.Dialogs()[0].count, 1);
  EXPECT_EQ(h.ui.Dialogs()[0].Row(1).name, "NU");
  EXPECT_EQ(block.Parameter(0).value, 1.0L);
}

}  // namespace
}  // namespace zarvex
