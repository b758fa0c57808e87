#include "core/analysis/transfer_function.h"

#include <gtest/gtest.h>

#include "core/blocks/block.h"
#include "core/blocks/transfer_function_block.h"
#include "core/session/session.h"
#include "core/sim/tracer.h"
#include "core/ui/scripted_ui.h"
#include "tests/analysis/analysis_schemes.h"
#include "tests/analysis/rational_match.h"

namespace zarvex {
namespace {

using testing::SameRational;
namespace kind = testing::kind;

class TransferFunctionTest : public ::testing::Test {
 protected:
  ScriptedUi ui;
  Session session{ui};
  testing::AnalysisSchemes draw{session.scheme};

  int Number(int x, int y) { return session.scheme.BlockWithAnchor(x, y)->number; }

  TransferFunctionResult Build(int start, int end) {
    const TraceResult traced = TraceConnections(session.scheme);
    EXPECT_TRUE(traced.errors.empty()) << traced.errors.size() << " broken connections";
    return BuildTransferFunction(session.scheme, traced.matrix, start, end);
  }
  // From the step block at (1, 4) to the analysis block the drawing ends in.
  TransferFunctionResult BuildToAnalysis() {
    return Build(Number(1, 4), Number(draw.analysis.x, draw.analysis.y));
  }
};

TEST_F(TransferFunctionTest, FeedbackToTheMinusInputGivesSPlusTwoOverOne) {
  draw.Loop(kind::kSubtractBelow, testing::Side::kBelow, kind::kAperiodic);
  draw.Aperiodic(7, 4, 1.0L, 1.0L);
  const TransferFunctionResult r = BuildToAnalysis();
  ASSERT_TRUE(r.Built()) << r.message;
  EXPECT_EQ(r.tf.denominator.degree, 1);
  EXPECT_EQ(PolyCoef(r.tf.denominator, 0), 2.0L);
  EXPECT_EQ(PolyCoef(r.tf.denominator, 1), 1.0L);
  EXPECT_EQ(r.tf.numerator.degree, 0);
  EXPECT_EQ(PolyCoef(r.tf.numerator, 0), 1.0L);
}

TEST_F(TransferFunctionTest, TheSameChainWithoutFeedbackIsTheLinkItself) {
  draw.Chain({kind::kSubtractBelow, kind::kAperiodic});
  draw.Aperiodic(7, 4, 1.0L, 1.0L);
  const TransferFunctionResult r = BuildToAnalysis();
  ASSERT_TRUE(r.Built()) << r.message;
  EXPECT_TRUE(SameRational(r.tf, MakePolynom({1}), MakePolynom({1, 1})));
}

// G = 1/(s + 1) closed through the summer: the minus side gives G/(1 + G) = 1/(s + 2), any plus
// side G/(1 - G) = 1/s.
struct LoopCase {
  const char* what;
  std::uint8_t summer;
  testing::Side side;
  bool negative;
};

class FeedbackSideTest : public TransferFunctionTest,
                         public ::testing::WithParamInterface<LoopCase> {};

TEST_P(FeedbackSideTest, SignFollowsTheSideTheLoopEntersAt) {
  const LoopCase& c = GetParam();
  draw.Loop(c.summer, c.side, kind::kAperiodic);
  draw.Aperiodic(7, 4, 1.0L, 1.0L);
  const TransferFunctionResult r = BuildToAnalysis();
  ASSERT_TRUE(r.Built()) << r.message;
  EXPECT_TRUE(SameRational(r.tf, MakePolynom({1}), MakePolynom({c.negative ? 2.0L : 0.0L, 1})));
}

INSTANTIATE_TEST_SUITE_P(
    Sides, FeedbackSideTest,
    ::testing::Values(
        LoopCase{"minus below", kind::kSubtractBelow, testing::Side::kBelow, true},
        LoopCase{"minus above", kind::kSubtractAbove, testing::Side::kAbove, true},
        LoopCase{"both minus, below", kind::kSubtractBoth, testing::Side::kBelow, true},
        LoopCase{"both minus, above", kind::kSubtractBoth, testing::Side::kAbove, true},
        LoopCase{"plus below", kind::kSum, testing::Side::kBelow, false},
        LoopCase{"minus below, loop above", kind::kSubtractBelow, testing::Side::kAbove, false},
        LoopCase{"minus above, loop below", kind::kSubtractAbove, testing::Side::kBelow, false}),
    [](const ::testing::TestParamInfo<LoopCase>& param) {
      std::string name = param.param.what;
      for (char& ch : name)
        if (ch == ' ' || ch == ',') ch = '_';
      return name;
    });

TEST_F(TransferFunctionTest, LinksInSeriesMultiply) {
  // 2/(3s + 1) * 5/s = 10 / (3s^2 + s).
  draw.Chain({kind::kAperiodic, kind::kIntegrating});
  draw.Aperiodic(5, 4, 2.0L, 3.0L);
  draw.At(9, 4).Parameter(0).value = 5.0L;
  const TransferFunctionResult r = BuildToAnalysis();
  ASSERT_TRUE(r.Built()) << r.message;
  EXPECT_TRUE(SameRational(r.tf, MakePolynom({10}), MakePolynom({0, 1, 3})));
}

TEST_F(TransferFunctionTest, ParallelBranchesAddAtTheSummer) {
  // 2/(s + 1) + 3/s = (5s + 3) / (s^2 + s).
  draw.Parallel(kind::kAperiodic, kind::kIntegrating);
  draw.Aperiodic(5, 4, 2.0L, 1.0L);
  draw.At(5, 10).Parameter(0).value = 3.0L;
  const TransferFunctionResult r = BuildToAnalysis();
  ASSERT_TRUE(r.Built()) << r.message;
  EXPECT_TRUE(SameRational(r.tf, MakePolynom({3, 5}), MakePolynom({0, 1, 1})));
}

TEST_F(TransferFunctionTest, NestedLoopsCloseInsideOut) {
  // G1 = 1/(s + 1) closed by the inner loop, then G2 = 2/s, closed by the outer loop:
  // G1 G2 / (1 + G1 + G1 G2) = 2 / (s^2 + 2s + 2).
  draw.NestedLoops(kind::kAperiodic, kind::kIntegrating);
  draw.Aperiodic(9, 4, 1.0L, 1.0L);
  draw.At(13, 4).Parameter(0).value = 2.0L;
  const TransferFunctionResult r = BuildToAnalysis();
  ASSERT_TRUE(r.Built()) << r.message;
  EXPECT_TRUE(SameRational(r.tf, MakePolynom({2}), MakePolynom({2, 2, 1})));
}

TEST_F(TransferFunctionTest, AnArbitraryLinkInAUnityLoop) {
  // N/D = (s + 3)/(s^2 + 2s + 5) closed by unity negative feedback: N / (D + N).
  draw.Loop(kind::kSubtractBelow, testing::Side::kBelow, kind::kArbitrary);
  dynamic_cast<TransferFunctionBlock&>(draw.At(7, 4))
      .SetPolynomials(MakePolynom({3, 1}), MakePolynom({5, 2, 1}));
  const TransferFunctionResult r = BuildToAnalysis();
  ASSERT_TRUE(r.Built()) << r.message;
  EXPECT_TRUE(SameRational(r.tf, MakePolynom({3, 1}), MakePolynom({8, 3, 1})));
}

TEST_F(TransferFunctionTest, ANonlinearBlockOnTheWayIsNamed) {
  draw.Chain({kind::kIdealRelay});
  const TransferFunctionResult r = BuildToAnalysis();
  EXPECT_EQ(r.status, TransferFunctionResult::Status::kInvalidBlock);
  EXPECT_EQ(r.invalidBlock, 2);
  EXPECT_EQ(r.message, "Nedopustimyi block : 2");
}

TEST_F(TransferFunctionTest, AnInputThatDoesNotLeadThereGivesNothing) {
  draw.Chain({kind::kAperiodic});
  draw.Put(30, 30, kind::kStep);
  const TransferFunctionResult r = Build(Number(30, 30), Number(draw.analysis.x, draw.analysis.y));
  EXPECT_EQ(r.status, TransferFunctionResult::Status::kNoPath);
  EXPECT_TRUE(r.message.empty());
}

TEST_F(TransferFunctionTest, TheInputFeedingTheEndDirectlyPassesItOn) {
  draw.Chain({});
  const TransferFunctionResult r = BuildToAnalysis();
  ASSERT_TRUE(r.Built()) << r.message;
  EXPECT_TRUE(SameRational(r.tf, MakePolynom({1}), MakePolynom({1})));
}

TEST_F(TransferFunctionTest, StartingAndEndingAtANonlinearBlockGivesTheLinearPartAroundIt) {
  // step -> minus summer -> G = 1/(s + 1) -> relay, the relay fed back to the minus side: seen
  // from the relay's output round to its input the loop is -G; the step is not part of it.
  draw.Loop(kind::kSubtractBelow, testing::Side::kBelow, kind::kAperiodic, kind::kIdealRelay);
  draw.Aperiodic(7, 4, 1.0L, 1.0L);
  const int relay = Number(11, 4);
  const TransferFunctionResult r = Build(relay, relay);
  ASSERT_TRUE(r.Built()) << r.message;
  EXPECT_TRUE(SameRational(r.tf, MakePolynom({-1}), MakePolynom({1, 1})));
}

TEST_F(TransferFunctionTest, ADisturbanceListedAfterTheInputDoesNotHideThePath) {
  // step (1) -> summer (2) -> G = 1/(s + 1) (4) -> analysis (5); a second step (3), later in the
  // list than the input, enters the summer from above. The summer is on the way because one of
  // its inputs leads back to the input block, whichever input is looked at last.
  draw.Put(1, 8, kind::kStep).Put(4, 9, testing::cell::kArrowRight).Put(5, 9, kind::kSum);
  draw.Put(6, 9, testing::cell::kArrowRight).Put(7, 8, kind::kAperiodic);
  draw.Put(10, 9, testing::cell::kArrowRight).Put(11, 8, kind::kAnalysis);
  draw.Aperiodic(7, 8, 1.0L, 1.0L);
  draw.Put(6, 3, kind::kStep).Put(7, 6, testing::cell::kVertical);
  draw.Put(7, 7, testing::cell::kTopLeft).Put(6, 7, testing::cell::kHorizontal);
  draw.Put(5, 7, testing::cell::kBottomRight).Put(5, 8, testing::cell::kArrowDown);
  ASSERT_EQ(Number(6, 3), 3);
  const TraceResult traced = TraceConnections(session.scheme);
  const PathMarks marks = MarkPathBlocks(session.scheme, traced.matrix, 1, 5);
  EXPECT_TRUE(marks.inputReached);
  EXPECT_EQ(marks.invalidBlock, 0);
  EXPECT_EQ(marks.onPath, (std::vector<bool>{false, true, true, false, true, false}));
  const TransferFunctionResult r = Build(1, 5);
  ASSERT_TRUE(r.Built()) << r.message;
  EXPECT_TRUE(SameRational(r.tf, MakePolynom({1}), MakePolynom({1, 1})));
}

TEST_F(TransferFunctionTest, AnOutputTheInputNeverReachesGivesZero) {
  // The end summer's first feeder in list order is a step of its own (1), not the link (3) the
  // input (2) drives: that output does not depend on the input at all.
  draw.Put(1, 8, kind::kStep).Put(4, 9, testing::cell::kArrowRight).Put(5, 8, kind::kAperiodic);
  draw.Put(8, 9, testing::cell::kArrowRight).Put(9, 9, kind::kSum);
  draw.Put(1, 2, kind::kStep).HLine(4, 8, 3).Put(9, 3, testing::cell::kBottomLeft);
  draw.VLine(9, 4, 7).Put(9, 8, testing::cell::kArrowDown);
  ASSERT_EQ(Number(1, 2), 1);
  const TransferFunctionResult r = Build(Number(1, 8), Number(9, 9));
  ASSERT_TRUE(r.Built()) << r.message;
  EXPECT_TRUE(SameRational(r.tf, MakePolynom({0}), MakePolynom({1})));
}

}  // namespace
}  // namespace zarvex
