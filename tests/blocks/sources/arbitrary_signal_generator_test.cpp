/*
 * Exercises block kind 118, whose output is a polynomial in time, and the dialogs that edit it.
 * Queued answers are used in order: the first sets the order n, and the next n + 1 set the
 * coefficients from a0 upwards. An entry placed in the session's programmaticEntry changes one
 * coefficient without a dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/blocks/arbitrary_signal_block.h"
#include "tests/blocks/block_harness.h"

namespace zarvex {
namespace {

using testing::BlockHarness;

ArbitrarySignalBlock& Signal(Block& block) {
  return dynamic_cast<ArbitrarySignalBlock&>(block);
}

TEST(ArbitrarySignalGeneratorTest, PolynomialOfTime) {
  BlockHarness h;
  ArbitrarySignalBlock& block = Signal(h.Make(118));
  // A new block has order 0 and so only a0; raising the order first makes room for a1 and a2.
  block.SetOrder(2);
  block.SetCoefficient(0, 1.0L);
  block.SetCoefficient(1, -2.0L);
  block.SetCoefficient(2, 0.5L);
  h.Prepare(0.5L, 10);
  const std::vector<long double> y = h.Run(0, 9);
  // 1 - 2 t + t^2 / 2 at t = 0, 1, 2, 4.
  EXPECT_EQ(y[0], 1.0L);
  // Index 2 is t = 2 * 0.5 = 1, where 1 - 2 + 0.5 = -0.5.
  EXPECT_EQ(y[2], -0.5L);
  EXPECT_EQ(y[4], -1.0L);
  EXPECT_EQ(y[8], 1.0L);
}

TEST(ArbitrarySignalGeneratorTest, NewBlockIsTheConstantOne) {
  BlockHarness h;
  h.Make(118);
  h.Prepare(0.5L, 4);
  // Prepare leaves the output at 0; the constant 1 appears with the first step.
  EXPECT_EQ(static_cast<long double>(h.block().output), 0.0L);
  EXPECT_EQ(h.Run(0, 4), (std::vector<long double>{1, 1, 1, 1}));
}

TEST(ArbitrarySignalGeneratorTest, DialogAsksTheOrderThenEveryCoefficient) {
  BlockHarness h;
  ArbitrarySignalBlock& block = Signal(h.Make(118));
  h.ui.QueueDialog({{2.5L}, {}});  // half way: to the even 2
  h.ui.QueueDialog({{4}, {}});
  h.ui.QueueDialog({{5}, {}});
  h.ui.QueueDialog({{6}, {}});
  block.EditParameters(h.session);

  EXPECT_EQ(h.ui.Texts(ScriptedUi::Message::Kind::kStatus), (std::vector<std::string>{"Function"}));
  const std::vector<ParameterRequest>& shown = h.ui.Dialogs();
  ASSERT_EQ(shown.size(), 4U);
  const char* labels[] = {"n", "a0", "a1", "a2"};
  for (std::size_t k = 0; k < shown.size(); ++k) {
    EXPECT_EQ(shown[k].count, 1);
    EXPECT_EQ(shown[k].Row(1).name, labels[k]);
    EXPECT_FALSE(shown[k].marksEnabled);
  }
  EXPECT_EQ(block.Order(), 2);
  EXPECT_EQ(static_cast<long double>(block.Parameter(0).value), 2.0L);
  const std::vector<double> expected = {4, 5, 6};
  ASSERT_EQ(block.Coefficients().size(), 3U);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(block.Coefficients()[i].Value(), expected[i]);
}

TEST(ArbitrarySignalGeneratorTest, OrderIsRoundedHalfToEvenAndKeptInRange) {
  struct Case {
    long double typed;
    int order;
  };
  // Ties go to the even neighbour, so 3.5 gives 4 but 0.5 gives 0. Values outside 0..255 are cut
  // to the nearer limit.
  const Case cases[] = {{3.5L, 4}, {0.5L, 0}, {1.49L, 1}, {-2, 0}, {300, 255}};
  for (const Case& c : cases) {
    BlockHarness h;
    ArbitrarySignalBlock& block = Signal(h.Make(118));
    h.ui.QueueDialog({{c.typed}, {}});
    block.EditParameters(h.session);
    EXPECT_EQ(block.Order(), c.order) << c.typed;
    // One dialog asks for n and n + 1 ask for coefficients, so the 300 cut to 255 brings up 257
    // dialogs.
    EXPECT_EQ(h.ui.Dialogs().size(), static_cast<std::size_t>(c.order) + 2) << c.typed;
  }
}

TEST(ArbitrarySignalGeneratorTest, CancelKeepsWhatWasConfirmed) {
  BlockHarness h;
  ArbitrarySignalBlock& block = Signal(h.Make(118));
  h.ui.QueueDialogCancel();
  block.EditParameters(h.session);
  EXPECT_EQ(block.Order(), 0);
  EXPECT_EQ(h.ui.Dialogs().size(), 1U);

  h.ui.QueueDialog({{1}, {}});
  h.ui.QueueDialog({{7}, {}});
  // The cancel falls on a1, after the order and a0 were confirmed. Those two stay changed and a1
  // remains 1.
  h.ui.QueueDialogCancel();
  block.EditParameters(h.session);
  EXPECT_EQ(block.Order(), 1);
  EXPECT_EQ(block.Coefficients()[0].Value(), 7.0);
  EXPECT_EQ(block.Coefficients()[1].Value(), 1.0);
}

TEST(ArbitrarySignalGeneratorTest, TableEntryReplacesTheCoefficientOfItsRow) {
  BlockHarness h;
  ArbitrarySignalBlock& block = Signal(h.Make(118));
  block.SetOrder(2);
  // Rows count from 1, so row 2 is a1 at index 1. With order 2 the rows end at 3, which puts row 4
  // below out of range.
  h.session.programmaticEntry = {true, Real6(7.0L), 2};
  block.EditParameters(h.session);
  EXPECT_TRUE(h.ui.Dialogs().empty());
  EXPECT_EQ(block.Order(), 2);
  EXPECT_EQ(block.Coefficients()[1].Value(), 7.0);
  // A row beyond the coefficients changes nothing.
  h.session.programmaticEntry = {true, Real6(9.0L), 4};
  block.EditParameters(h.session);
  for (const Real6 a : block.Coefficients())
    EXPECT_NE(a.Value(), 9.0);
}

}  // namespace
}  // namespace zarvex
