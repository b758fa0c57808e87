/*
 * Checks the design of a correction link from logarithmic frequency characteristics, first on the
 * calculation itself and then through the editor. The early tests feed corner frequencies and
 * requirements to the nomogram, the corner sorting and BuildCorrection, and measure the segments
 * and polynomials that come back. Several share the one-pole loop of OnePoleDefaults, whose breaks
 * can be worked out by hand. The fixture at the end draws the same loop as a scheme, presses Space
 * on the correction block and compares what reaches the block and the scripted interface with that
 * direct result.
 */
#include "core/nonlinear/correction.h"

#include <cmath>
#include <numbers>

#include "core/analysis/analysis_run.h"
#include "core/nonlinear/nonlinear_methods.h"
#include "core/scheme/editor.h"
#include "core/sim/solve_dispatcher.h"
#include "tests/nonlinear/nonlinear_loop_fixture.h"

namespace zarvex {
namespace {

namespace kind = testing::kind;
constexpr long double kPi = std::numbers::pi_v<long double>;

TEST(CorrectionNomogram, GivesTheIndexAndCrossoverOfTheTable) {
  struct Case {
    long double sigma;
    long double m;
    long double piTimes;  // wc = piTimes * pi / Tmax
  };
  const Case cases[] = {{18.0L, 1.025L, 2.0L}, {30.0L, 1.2735L, 3.735L}, {19.0L, 1.075L, 2.125L}};
  for (const Case& c : cases) {
    const std::optional<Nomogram> n = CorrectionNomogram(c.sigma, 0.8L);
    ASSERT_TRUE(n) << c.sigma;
    EXPECT_NEAR(n->m, c.m, 1e-12L);
    // With Tmax = 0.8 the first row expects wc = 2 * pi / 0.8, about 7.854.
    EXPECT_NEAR(n->omegaC, c.piTimes * kPi / 0.8L, 1e-9L);
  }
  for (const long double outside : {17.9L, 39.0L, 40.5L})
    EXPECT_FALSE(CorrectionNomogram(outside, 0.8L)) << outside;
}

TEST(SortCorners, LeavesAPositiveListAloneAndSortsTheRestWithoutZeros) {
  std::vector<long double> unstable{-1.0L, 2.0L};
  // True reports a positive corner, and the list then keeps its order and its signs.
  EXPECT_TRUE(SortCorners(unstable));
  EXPECT_EQ(unstable, (std::vector<long double>{-1.0L, 2.0L}));
  // Without a positive corner the values come back as ascending magnitudes: 0 is dropped, and -2
  // and -0.5 become 0.5 and 2.
  std::vector<long double> stable{-2.0L, 0.0L, -0.5L};
  EXPECT_FALSE(SortCorners(stable));
  EXPECT_EQ(stable, (std::vector<long double>{0.5L, 2.0L}));
}

// One aperiodic link (T = 1) in the loop: a pole corner at w = 1.
CorrectionResult OnePoleDefaults() {
  // The first argument holds the zero corners, none here, and then the pole corners; the empty
  // second one leaves the requirements at their defaults.
  return BuildCorrection({{}, {1.0L}}, {});
}

TEST(Correction, ThePoleBreaksTheRealCharacteristicFromMinusTwentyToMinusForty) {
  const CorrectionResult r = OnePoleDefaults();
  ASSERT_EQ(r.status, CorrectionResult::Status::kDone);
  // The pole adds -20 to the initial -20, so one break gives two segments; the size must hold
  // before they are indexed.
  ASSERT_EQ(r.real.size(), 2U);
  EXPECT_EQ(r.real[0].slope, -20);
  EXPECT_EQ(r.real[1].slope, -40);
  EXPECT_NEAR(static_cast<long double>(r.real[1].w1), 1.0L, 1e-9L);
}

// The low-frequency segments of both lie on the line of slope -20 through 20 lg 200 at w = 1
// (the desired one ends below 1 here, moved down to keep the band clear of the pole).
TEST(Correction, BothCharacteristicsPassTwentyLgKAtOne) {
  const CorrectionResult r = OnePoleDefaults();
  for (const Characteristic* c : {&r.real, &r.desired}) {
    const LafcSegment& first = c->front();
    EXPECT_EQ(first.slope, -20);
    // Extends the first segment to lg w = 0, which may lie beyond its end: starting at lg w = -1
    // with level 66.02, it gives 66.02 - 20 * 1 = 46.02.
    EXPECT_NEAR(first.l1 + first.slope * (0.0L - first.lg1), 46.02L, 0.005L);
  }
  EXPECT_NEAR(LevelAt(r.real, 0.0L), 46.02L, 0.005L);
}

TEST(Correction, EverySegmentStartsWhereTheOneBeforeEndsOnItsOwnSlope) {
  const CorrectionResult r = OnePoleDefaults();
  for (const Characteristic* c : {&r.real, &r.desired, &r.correction}) {
    for (std::size_t k = 0; k < c->size(); ++k) {
      const LafcSegment& s = (*c)[k];
      EXPECT_NEAR(static_cast<long double>(s.l2),
                  s.l1 + s.slope * (static_cast<long double>(s.lg2) - s.lg1), 1e-6L);
      if (k > 0) {
        EXPECT_NEAR(static_cast<long double>(s.lg1), (*c)[k - 1].lg2, 1e-9L);
      }
    }
  }
}

TEST(Correction, EndsOnSlopeZeroWithEqualDegreesAndTheChainFollowsTheBreaks) {
  const CorrectionResult r = OnePoleDefaults();
  // Must stop the test when it fails, since back() on an empty characteristic is undefined.
  ASSERT_FALSE(r.correction.empty());
  EXPECT_EQ(r.correction.back().slope, 0);
  EXPECT_EQ(r.numerator.degree, r.denominator.degree);
  // One factor 1 + p / w for every 20 dB/decade the slope changes at a break point.
  int rises = 0;
  // Starts at 1 because only changes between neighbours count; a step from 0 to -20 and one from
  // -20 to 0 add one factor each, whichever polynomial takes it.
  for (std::size_t k = 1; k < r.correction.size(); ++k)
    rises += std::abs(r.correction[k].slope - r.correction[k - 1].slope) / 20;
  EXPECT_EQ(r.numerator.degree + r.denominator.degree, rises);
  // A product of factors 1 + p / w is 1 at p = 0, so both constant terms stay 1.
  EXPECT_NEAR(PolyCoef(r.numerator, 0), 1.0L, 1e-12L);
  EXPECT_NEAR(PolyCoef(r.denominator, 0), 1.0L, 1e-12L);
}

TEST(Correction, ADifferentiatorsZeroAtTheOriginMakesNoBreakPoint) {
  std::vector<long double> zeros{0.0L};
  // Drops the zero at the origin, so RealCharacteristic gets no corners and has nothing to bend
  // the initial -20.
  SortCorners(zeros);
  const Characteristic real = RealCharacteristic(zeros, {}, 200.0L);
  for (const LafcSegment& s : real)
    EXPECT_EQ(s.slope, -20);
}

TEST(Correction, RequirementsOutsideTheNomogramAreRefused) {
  struct Case {
    CorrectionRequirements req;
    CorrectionResult::Status status;
  };
  // The requirements are Tmax, Sigma and the gain. Sigma = 39 passes the range check that stops 17
  // and 41 but still has no index, hence its own status.
  const Case cases[] = {
      {{0.8L, 17.0L, 200.0L}, CorrectionResult::Status::kBadSigma},
      {{0.8L, 41.0L, 200.0L}, CorrectionResult::Status::kBadSigma},
      {{0.8L, 39.0L, 200.0L}, CorrectionResult::Status::kBadIndex},
      {{0.0L, 30.0L, 200.0L}, CorrectionResult::Status::kBadRequirement},
  };
  for (const Case& c : cases) {
    const CorrectionResult r = BuildCorrection({{}, {1.0L}}, c.req);
    EXPECT_EQ(r.status, c.status) << c.req.sigma;
    EXPECT_FALSE(r.message.empty());
  }
}

// Space on the correction block of a loop with 1/(s + 1): the dialog, the factor chain in the
// block and the three curves; a Sigma outside the nomogram leaves the block as it was.
class CorrectionOnSpaceTest : public ::testing::Test {
 protected:
  // The declaration order matters: each later member that takes a reference is built from one
  // declared above it.
  ScriptedUi ui;
  Session session{ui};
  testing::AnalysisSchemes draw{session.scheme};
  Editor editor{session.scheme, ui};
  MethodRegistry registry;
  AnalysisRunner runner{registry};

  void SetUp() override {
    RegisterNonlinearMethods(registry);
    draw.LoopThrough({kind::kCorrection, kind::kAperiodic});
    // Gives 1/(s + 1), the same pole corner at w = 1 as OnePoleDefaults, so the two results can be
    // compared.
    draw.Aperiodic(11, 4, 1.0L, 1.0L);
  }
  TransferFunctionBlock& Correction() {
    // A cast to a reference throws std::bad_cast if another kind of block stands here, instead of
    // yielding null.
    return dynamic_cast<TransferFunctionBlock&>(draw.At(7, 4));
  }
  void Space() {
    SolveDispatcher d(session, editor, runner.Hooks());
    // A failure here leaves only Space(), not the calling test, whose own checks still run.
    ASSERT_TRUE(RunSchemeCommand(session, d));
    session.scheme.cursor = {8, 5};
    d.Key(EditorKey::kSpace);
  }
};

TEST_F(CorrectionOnSpaceTest, WritesTheChainAndShowsTheThreeCharacteristics) {
  Space();
  ASSERT_EQ(ui.Dialogs().size(), 1U);
  EXPECT_EQ(ui.Dialogs()[0].Row(2).name, "Sigma");
  // No dialog answer is queued, so the outcome is expected to match the default requirements.
  const CorrectionResult expected = OnePoleDefaults();
  EXPECT_EQ(Correction().EnteredNumerator().degree, expected.numerator.degree);
  EXPECT_EQ(Correction().EnteredDenominator().degree, expected.denominator.degree);
  // Rules out a match of 0 with 0, the degree an unwritten block has.
  EXPECT_GT(Correction().EnteredDenominator().degree, 0);
  ASSERT_EQ(ui.Graphs().size(), 1U);
  const GraphRequest& g = ui.Graphs()[0];
  EXPECT_EQ(g.graphKind, 10);
  ASSERT_EQ(g.slots.size(), 3U);
  EXPECT_EQ(g.slots[0].name, "real");
  EXPECT_EQ(g.slots[1].name, "jelaemaia");
  EXPECT_EQ(g.slots[2].name, "korrect");
  // Adjoining segments share their break points, so n of them are drawn with n + 1 points.
  EXPECT_EQ(g.slots[2].Size(), expected.correction.size() + 1);
}

TEST_F(CorrectionOnSpaceTest, ASigmaOutsideTheNomogramChangesNothing) {
  // Only Sigma = 50 is out of range; the other two values are the ones used elsewhere here.
  ui.QueueDialog({{0.8L, 50.0L, 200.0L}, {}});
  Space();
  EXPECT_EQ(ui.Texts(ScriptedUi::Message::Kind::kError),
            std::vector<std::string>{std::string(kSigmaRangeText)});
  EXPECT_EQ(Correction().EnteredNumerator().degree, 0);
  EXPECT_EQ(Correction().EnteredDenominator().degree, 0);
  EXPECT_TRUE(ui.Graphs().empty());
}

}  // namespace
}  // namespace zarvex
