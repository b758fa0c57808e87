/*
 * Checks the logic gates, the analog-logic converter and the additional-input selectors, mostly by
 * running one or two steps and comparing the output exactly. Each case builds its own harness, so
 * no block state passes from one case to the next. Inputs come from the harness, or from
 * InputSources where the kind of the feeding block matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/blocks/block_harness.h"
#include "tests/blocks/logic/input_sources.h"

namespace zarvex {
namespace {

using testing::BlockHarness;
using testing::InputSources;

struct TruthRow {
  int code;
  std::vector<long double> inputs;  // the wired inputs, in order
  long double y;
};

// Truth tables as the rules state them, including non-logic levels (any non-zero is true) and
// partly wired gates.
const std::vector<TruthRow>& TruthTable() {
  // Gates 92 to 95 treat any non-zero level as true, while 96 works on the sum: {1, 1, 1} adds up
  // to 3 and gives 1, but {0.5, 1.5} adds up to 2 and gives 0.
  static const std::vector<TruthRow> rows = {
      {91, {0}, 1},
      {91, {1}, 0},
      {91, {-2}, 0},
      {92, {1, 1, 1}, 1},
      {92, {1, 0, 1}, 0},
      {92, {1, 1}, 1},
      {92, {2, 0.5L}, 1},
      {92, {0}, 0},
      {93, {0, 0, 0}, 0},
      {93, {0, 0, 1}, 1},
      {93, {0, -3}, 1},
      {94, {1, 1, 1}, 0},
      {94, {1, 0, 1}, 1},
      {94, {1, 1}, 0},
      {94, {0}, 1},
      {95, {0, 0, 0}, 1},
      {95, {0, 1}, 0},
      {95, {0, 0.1L}, 0},
      // Exclusive OR: 0 exactly when the inputs add up to 2.
      {96, {0, 0}, 1},
      {96, {1, 1}, 0},
      {96, {0, 1}, 1},
      {96, {1, 0}, 1},
      {96, {0, 0, 0}, 1},
      {96, {1, 1, 0}, 0},
      {96, {1, 1, 1}, 1},
      {96, {0.5L, 1.5L}, 0},
      {96, {1, 0, 0}, 1},
  };
  return rows;
}

TEST(LogicGateTest, TruthTables) {
  for (const TruthRow& row : TruthTable()) {
    BlockHarness h;
    // The row's length sets how many inputs are wired, so {92, {1, 1}} expects 1 because an
    // unwired input is left out and not read as 0.
    h.Make(row.code, static_cast<int>(row.inputs.size()));
    h.Prepare(0.01L, 10);
    for (std::size_t k = 0; k < row.inputs.size(); ++k)
      h.SetInput(row.inputs[k], static_cast<int>(k));
    EXPECT_EQ(h.Run(0, 1).back(), row.y) << "code " << row.code << ", inputs " << row.inputs.size();
  }
}

TEST(LogicGateTest, GatesCountSelectorInputsLikeAnyOther) {
  BlockHarness h;
  h.Make(92, 0);
  InputSources sources;
  sources.Wire(h.block(), 0).output = 1.0L;
  // This zero arrives through a selector. If the gate skipped such inputs, only the plain 1 would
  // count and the result would be 1.
  sources.Wire(h.block(), 1, 3).output = 0.0L;
  h.Prepare(0.01L, 10);
  EXPECT_EQ(h.Run(0, 1).back(), 0.0L);
}

TEST(LogicGateTest, AnalogLogicConverterComparesWithItsLevel) {
  struct Case {
    long double level;
    long double x;
    long double y;
  };
  // The comparison is strict: x equal to the level gives 0, for a negative level too.
  const std::vector<Case> cases = {{1, 1.5L, 1}, {1, 1, 0}, {1, 0.5L, 0}, {-1, 0, 1}, {-1, -1, 0}};
  for (const Case& c : cases) {
    BlockHarness h;
    h.Make(48).Parameter(0).value = c.level;
    h.Prepare(0.01L, 10);
    h.SetInput(c.x);
    EXPECT_EQ(h.Run(0, 1).back(), c.y) << "K = " << c.level << ", x = " << c.x;
  }
}

TEST(LogicGateTest, AnalogLogicConverterDialogIsLevelZero) {
  BlockHarness h;
  Block& block = h.Make(48);
  // The answer must be queued before EditParameters, which takes it. Dialog rows count from 1 and
  // parameters from 0, so Row(1) is Parameter(0).
  h.ui.QueueDialog({{0.25L}, {}});
  block.EditParameters(h.session);
  ASSERT_EQ(h.ui.Dialogs().size(), 1U);
  EXPECT_EQ(h.ui.Dialogs()[0].count, 1);
  EXPECT_EQ(h.ui.Dialogs()[0].Row(1).name, "Level Zero");
  EXPECT_EQ(block.Parameter(0).value, 0.25L);
}

TEST(LogicGateTest, OneInputElementsWaitForTheirInput) {
  // A missing input is not a zero input: 91 turns a wired 0 into 1, yet with nothing wired it
  // stays at its initial 0.
  for (const int code : {48, 91}) {
    BlockHarness h;
    h.Make(code, 0);
    h.Prepare(0.01L, 10);
    EXPECT_EQ(h.Run(0, 2), (std::vector<long double>{0, 0})) << code;
  }
}

TEST(LogicGateTest, AdditionalInputSelectorsPassTheirInputThrough) {
  for (int code = 54; code <= 59; ++code) {
    BlockHarness h;
    h.Make(code);
    h.Prepare(0.01L, 10);
    // The input changes between the steps, 3 at t = 0 and 3 - 100 * 0.01 = 2 at t = 0.01, so a
    // selector that lagged by a step would fail.
    EXPECT_EQ(h.Run(0, 2, {[](long double t) { return 3.0L - 100.0L * t; }}),
              (std::vector<long double>{3.0L, 2.0L}))
        << code;
  }
}

}  // namespace
}  // namespace zarvex
