/*
 * Drives three kinds of block through BlockHarness: one that accumulates an optimisation
 * criterion, one that holds a transfer function, and one that changes parameters of other blocks
 * at set times. Blocks reach shared state through the harness's session, which holds the chosen
 * criterion and the scheme whose marked parameters the regime block drives. A run needs Prepare
 * first, since it puts accumulated values back to their start and applies initial parameter
 * values; Run then advances over a half-open range of step numbers. Dialog tests queue the answer
 * before calling EditParameters and then inspect what was shown or stored.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/blocks/observers/frequency_block.h"
#include "core/blocks/observers/optimisation_block.h"
#include "core/blocks/observers/regime_parameters_block.h"
#include "tests/blocks/block_harness.h"

namespace zarvex {
namespace {

using testing::BlockHarness;

// Feeds the samples one per step (D = 0.5) and returns the outputs.
std::vector<long double> Accumulate(int criterionCode, const std::vector<long double>& x) {
  BlockHarness h;
  h.Make(47);
  SetOptimisationCriterion(h.session, criterionCode);
  h.Prepare(0.5L, static_cast<long long>(x.size()));
  std::vector<long double> out;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const long double v = x[i];
    // Each call covers one step, so the source can ignore its time argument and return the
    // captured sample; the step number still has to advance, because the time criterion is derived
    // from it.
    const std::vector<long double> y = h.Run(
        static_cast<long long>(i), static_cast<long long>(i) + 1, {[v](long double) { return v; }});
    out.push_back(y.back());
  }
  return out;
}

// For the time of the maximum, 3 at step 1 gives 1 * 0.5 = 0.5, 2 leaves it, and 5 at step 3 gives
// 1.5. Codes 0 and 5 accumulate nothing and keep the output at 0. Exact comparison works because
// these results are binary fractions.
TEST(OptimisationObserverTest, CriteriaAccumulatedDuringARun) {
  struct Case {
    int criterion;
    std::vector<long double> x;
    std::vector<long double> y;
  };
  const std::vector<Case> cases = {
      // The maximum starts from 0, so a negative start is not a maximum.
      {criterion::kMaximum, {-1, 3, 2, 5, 4}, {0, 3, 3, 5, 5}},
      // The time of the last new maximum, i D.
      {criterion::kTimeOfMaximum, {1, 3, 2, 5, 4}, {0, 0.5, 0.5, 1.5, 1.5}},
      {criterion::kTimeOfMaximum, {-1, -2}, {0, 0}},
      // Sum of x^2 D.
      {criterion::kIntegralOfSquare, {2, -2, 1, 0}, {2, 4, 4.5, 4.5}},
      {0, {2, 3}, {0, 0}},
      {5, {2, 3}, {0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Accumulate(c.criterion, c.x), c.y) << "criterion " << c.criterion;
}

TEST(OptimisationObserverTest, PrepareStartsTheCriterionAfresh) {
  BlockHarness h;
  h.Make(47);
  SetOptimisationCriterion(h.session, criterion::kTimeOfMaximum);
  h.Prepare(0.5L, 4);
  // A constant 5 is a new maximum at step 0 alone, so the output is 0 even before the second
  // Prepare. The later step 2 shows the reset: 1 exceeds a maximum of 0 and gives 2 * 0.5 = 1,
  // whereas a kept maximum of 5 would leave 0.
  h.Run(0, 2, {[](long double) { return 5.0L; }});
  h.Prepare(0.5L, 4);
  EXPECT_EQ(static_cast<long double>(h.block().output), 0.0L);
  // The stored maximum went back to 0 as well: a smaller value is a new maximum.
  EXPECT_EQ(h.Run(2, 3, {[](long double) { return 1.0L; }}), (std::vector<long double>{1.0L}));
}

// No block is made here, so the criterion must live in the session itself; the literal 4 pins the
// numeric code behind the constant.
TEST(OptimisationObserverTest, CriterionIsProgramWide) {
  BlockHarness h;
  EXPECT_EQ(OptimisationCriterion(h.session), 0);
  SetOptimisationCriterion(h.session, criterion::kIntegralOfSquare);
  EXPECT_EQ(OptimisationCriterion(h.session), 4);
}

TEST(FrequencyBlockObserverTest, DoesNothingInARun) {
  BlockHarness h;
  Block& block = h.Make(60);
  // Set before Prepare, so the value has to survive both the preparation and the run.
  block.output = 3.0L;
  h.Prepare(0.5L, 4);
  h.Run(0, 4, {[](long double t) { return t; }});
  EXPECT_EQ(static_cast<long double>(block.output), 3.0L);
}

TEST(FrequencyBlockObserverTest, OwnTransferFunctionOnlyAtEntryZero) {
  BlockHarness h;
  auto& block = dynamic_cast<FrequencyBlock&>(h.Make(60));
  EXPECT_EQ(block.Entry(), 1);
  block.SetDegrees(1, 2);
  // New coefficients are 1 and their initial conditions 0.
  EXPECT_EQ(block.NumeratorInitialValues(), (std::vector<Real6>{0.0L, 0.0L}));
  block.SetNumeratorCoefficient(1, 3.0L, 0.5L);
  block.SetDenominatorCoefficient(2, 4.0L, 0.0L);
  Polynom p;
  // While the entry is 1 the block answers with the constant 1, although its own coefficients are
  // already set.
  block.Numerator(p);
  EXPECT_EQ(p.degree, 0);
  EXPECT_EQ(PolyCoef(p, 0), 1.0L);

  block.SetEntry(0);
  block.Numerator(p);
  ASSERT_EQ(p.degree, 1);
  EXPECT_EQ(PolyCoef(p, 0), 1.0L);
  EXPECT_EQ(PolyCoef(p, 1), 3.0L);
  block.Denominator(p);
  ASSERT_EQ(p.degree, 2);
  EXPECT_EQ(PolyCoef(p, 1), 1.0L);
  EXPECT_EQ(PolyCoef(p, 2), 4.0L);
  EXPECT_EQ(block.NumeratorInitialValues()[1].Value(), 0.5);
  EXPECT_THROW(block.SetDegrees(-1, 0), std::invalid_argument);
  // The numerator has degree 1, so index 2 is out of range here even though the denominator, of
  // degree 2, accepts it.
  EXPECT_THROW(block.SetNumeratorCoefficient(2, 1.0L, 0.0L), std::out_of_range);
}

// A scheme with two amplifiers whose k is marked as varied, and a regime block beside it.
struct RegimeBench {
  // The regime tables are indexed by marked parameter: row 0 drives the first amplifier's k and
  // row 1 the second's. The reference cast throws if code 78 yields another type.
  RegimeBench() {
    first = h.session.scheme.InsertBlock(5, 5, 30);
    second = h.session.scheme.InsertBlock(10, 5, 30);
    first->Parameter(0).varied = 1;
    second->Parameter(0).varied = 1;
    regime = &dynamic_cast<RegimeParametersBlock&>(h.Make(78, 0));
  }
  long double K(Block* b) const { return b->Parameter(0).value; }

  BlockHarness h;
  Block* first = nullptr;
  Block* second = nullptr;
  RegimeParametersBlock* regime = nullptr;
};

TEST(RegimeParametersObserverTest, SwitchesAtTheirTimesTheLastOneWinning) {
  RegimeBench b;
  b.regime->SetAreas(2.0L);
  b.regime->SetInitialValue(0, Real6(1.0L));
  b.regime->SetSwitch(0, 0, {0.5L, 3.0L});
  b.regime->SetSwitch(0, 1, {1.0L, 7.0L});
  b.regime->SetSwitch(1, 0, {0.25L, -2.0L});
  b.regime->SetSwitch(1, 1, {1.0L, -4.0L});
  // Prepare must overwrite this 9 with the initial value 1; the second amplifier has no initial
  // value and is first changed by its switch at 0.25.
  b.first->Parameter(0).value = 9.0L;
  b.h.Prepare(0.25L, 8);
  EXPECT_EQ(b.K(b.first), 1.0L);
  EXPECT_EQ(b.regime->Parameters().Count(), 2);
  std::vector<long double> k1;
  std::vector<long double> k2;
  // Stepping singly lets both gains be read between steps. At time 1 both switches of a row are
  // due, and the later entry decides: 7, not 3.
  for (long long i = 0; i < 5; ++i) {
    b.h.Run(i, i + 1);
    k1.push_back(b.K(b.first));
    k2.push_back(b.K(b.second));
  }
  // Block time after each step: 0.25, 0.5, 0.75, 1, 1.25.
  EXPECT_EQ(k1, (std::vector<long double>{1, 3, 3, 7, 7}));
  EXPECT_EQ(k2, (std::vector<long double>{-2, -2, -2, -4, -4}));
}

TEST(RegimeParametersObserverTest, OnlyTheFirstRAreasCount) {
  struct Case {
    long double areas;
    long double kAtTheEnd;
  };
  // R is rounded half to even: 1.5 -> 2, 2.5 -> 2, 0.4 -> 0 (no switch at all).
  const Case cases[] = {{1, 3}, {1.5L, 7}, {2.5L, 7}, {0.4L, 1}, {3, 8}};
  for (const Case& c : cases) {
    RegimeBench b;
    b.regime->SetAreas(c.areas);
    b.regime->SetInitialValue(0, Real6(1.0L));
    b.regime->SetSwitch(0, 0, {0.25L, 3.0L});
    b.regime->SetSwitch(0, 1, {0.5L, 7.0L});
    b.regime->SetSwitch(0, 2, {0.75L, 8.0L});
    b.h.Prepare(0.25L, 8);
    // Four steps bring the block time to 1, past all three switches, so the final k depends on the
    // rounded R alone: 0 keeps the initial 1, 1 gives 3, 2 gives 7 and 3 gives 8.
    b.h.Run(0, 4);
    EXPECT_EQ(b.K(b.first), c.kAtTheEnd) << "R = " << c.areas;
  }
}

TEST(RegimeParametersObserverTest, WithoutInitialValueAParameterStartsAsItIs) {
  RegimeBench b;
  b.first->Parameter(0).value = 9.0L;
  b.h.Prepare(0.25L, 8);
  EXPECT_EQ(b.K(b.first), 9.0L);
  b.h.Run(0, 4);
  EXPECT_EQ(b.K(b.first), 9.0L);
  // Registration names the parameters after their blocks.
  EXPECT_EQ(b.first->Parameter(0).name, "k1");
  EXPECT_EQ(b.second->Parameter(0).name, "k2");
}

TEST(RegimeParametersObserverTest, TablesAreBounded) {
  RegimeBench b;
  EXPECT_THROW(b.regime->SetSwitch(10, 0, {}), std::out_of_range);
  EXPECT_THROW(b.regime->SetSwitch(0, 50, {}), std::out_of_range);
  EXPECT_THROW(b.regime->SetSwitch(-1, 0, {}), std::out_of_range);
  EXPECT_THROW(b.regime->SetInitialValue(10, std::nullopt), std::out_of_range);
  // Too large an R is cut to 50 rather than refused, unlike an index outside the tables, which
  // throws.
  b.regime->SetAreas(80.0L);
  EXPECT_EQ(b.regime->Areas(), 50);
}

TEST(RegimeParametersObserverTest, EnterOffersTheTablesOfTheMarkedParameters) {
  RegimeBench b;
  b.regime->SetAreas(1.0L);
  b.regime->SetInitialValue(1, Real6(4.0L));
  b.regime->SetSwitch(1, 0, {0.5L, 6.0L});
  // Prepare has not been called, so the rows and their names must be available to editing without
  // it.
  b.regime->EditParameters(b.h.session);
  ASSERT_EQ(b.h.ui.RegimeAreasShown().size(), 1U);
  const RegimeAreasRequest& shown = b.h.ui.RegimeAreasShown()[0];
  EXPECT_EQ(shown.areas, 1);
  ASSERT_EQ(shown.rows.size(), 2U);
  EXPECT_EQ(shown.rows[0].name, "k1");
  EXPECT_EQ(shown.rows[1].name, "k2");
  EXPECT_FALSE(shown.rows[0].initial.has_value());
  EXPECT_EQ(shown.rows[1].initial, std::optional<Real6>(4.0L));
  EXPECT_EQ(shown.rows[1].switches[0].time, 0.5L);
  EXPECT_EQ(shown.rows[1].switches[0].value, 6.0L);
}

TEST(RegimeParametersObserverTest, TablesEditedInTheDialogDriveTheRun) {
  RegimeBench b;
  RegimeAreasRequest answer;
  answer.areas = 2;
  // The second row stays empty, so the answer gives the second amplifier neither an initial value
  // nor a switch.
  answer.rows.resize(2);
  answer.rows[0].initial = Real6(1.0L);
  answer.rows[0].switches[0] = {0.5L, 3.0L};
  answer.rows[0].switches[1] = {1.0L, 7.0L};
  b.h.ui.QueueRegimeAreas(answer);
  b.regime->EditParameters(b.h.session);
  EXPECT_EQ(b.regime->Areas(), 2);
  b.first->Parameter(0).value = 9.0L;
  b.h.Prepare(0.25L, 8);
  EXPECT_EQ(b.K(b.first), 1.0L);
  // Block time after four steps: 1, past both switches.
  b.h.Run(0, 4);
  EXPECT_EQ(b.K(b.first), 7.0L);
}

TEST(RegimeParametersObserverTest, CancelledDialogChangesNothing) {
  RegimeBench b;
  b.regime->SetAreas(1.0L);
  b.regime->SetSwitch(0, 0, {0.5L, 3.0L});
  // An empty answer stands for cancelling; the areas and the switch set above must both remain.
  b.h.ui.QueueRegimeAreas(std::nullopt);
  b.regime->EditParameters(b.h.session);
  EXPECT_EQ(b.regime->Areas(), 1);
  EXPECT_EQ(b.regime->SwitchAt(0, 0).value, 3.0L);
}

}  // namespace
}  // namespace zarvex
