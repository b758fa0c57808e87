/*
 * Draws small schemes cell by cell and checks how the switch to run mode reads them: which block
 * feeds which, in what order blocks are evaluated, and which cells are reported when the drawing
 * is wrong. The builder writes into the session's own scheme, so a test draws first and then calls
 * EnterRunMode, which leaves its result in the session's plan, or TraceConnections, which returns
 * a matrix and an error list directly. A refused scheme leaves the plan empty and its faults in
 * the scheme's errorCells.
 */
#include "core/sim/run_mode.h"

#include <gtest/gtest.h>

#include "core/session/session.h"
#include "core/sim/tracer.h"
#include "core/ui/scripted_ui.h"
#include "tests/sim/scheme_builder.h"

namespace zarvex {
namespace {

using testing::SchemeBuilder;
namespace cell = testing::cell;

constexpr std::uint8_t kStep = 33;
constexpr std::uint8_t kAperiodic = 22;
constexpr std::uint8_t kAmplifier = 30;
constexpr std::uint8_t kSum = 17;
constexpr std::uint8_t kSubtractBelow = 18;
constexpr std::uint8_t kSubtractAbove = 19;
constexpr std::uint8_t kSubtractBoth = 20;
constexpr std::uint8_t kInverseProportional = 65;  // in no loop-cutting set
constexpr std::uint8_t kAsymmetricAmplifier = 74;  // in no loop-cutting set

class RunModeTest : public ::testing::Test {
 protected:
  // Declaration order matters: the session is built on the screen and the builder on the session's
  // scheme, so each member needs the one before it.
  ScriptedUi ui;
  Session session{ui};
  SchemeBuilder draw{session.scheme};

  // Takes the coordinates the block was put at, not just any cell it covers, because the lookup
  // result is dereferenced unchecked. The number indexes the matrix and appears in the plan's
  // order.
  int Number(int x, int y) { return session.scheme.BlockWithAnchor(x, y)->number; }
  // Reads the plan without checking it, so EnterRunMode must have succeeded first; this is why the
  // tests assert on it instead of merely expecting it.
  std::uint8_t Link(int from, int to) const { return session.plan->matrix.At(from, to); }
};

TEST_F(RunModeTest, ArrowsAndLinesConnectBlocks) {
  // step -> aperiodic by one arrow; aperiodic -> amplifier by a line that turns down.
  draw.Put(2, 2, kStep).Put(5, 3, cell::kArrowRight).Put(6, 2, kAperiodic);
  // A large block covers 3 by 3 cells, so the one at (6, 2) is left through (9, 3), beside its
  // middle row. The corner at (10, 3) turns the line down to the arrow at (10, 6), above the
  // middle of the block at (9, 7).
  draw.Put(9, 3, cell::kHorizontal).Put(10, 3, cell::kBottomLeft).VLine(10, 4, 5);
  draw.Put(10, 6, cell::kArrowDown).Put(9, 7, kAmplifier);
  ASSERT_TRUE(EnterRunMode(session));
  const int step = Number(2, 2);
  const int link = Number(6, 2);
  const int amp = Number(9, 7);
  EXPECT_EQ(Link(step, link), ConnectionMatrix::kFeeds);
  EXPECT_EQ(Link(link, amp), ConnectionMatrix::kFeeds);
  // The matrix holds direct links: a path through the aperiodic block does not count as one from
  // step to amplifier.
  EXPECT_EQ(Link(step, amp), ConnectionMatrix::kNone);
  EXPECT_EQ(session.plan->order, (std::vector<int>{step, link, amp}));
  EXPECT_EQ(session.scheme.BlockWithAnchor(6, 2)->inputs[0], session.scheme.BlockWithAnchor(2, 2));
  EXPECT_EQ(session.scheme.mode, SchemeMode::kRun);
}

TEST_F(RunModeTest, AJunctionBranchesAndACrossingPassesStraight) {
  // step -> junction: right to one amplifier, down through a crossing to another.
  draw.Put(2, 2, kStep).Put(5, 3, cell::kHorizontal).Put(6, 3, cell::kJunctionLeftRightBottom);
  draw.Put(7, 3, cell::kArrowRight).Put(8, 2, kAmplifier);
  draw.Put(6, 4, cell::kVertical).Put(6, 5, cell::kCrossing).Put(6, 6, cell::kArrowDown);
  draw.Put(5, 7, kAmplifier);
  // A line crossing the vertical one without joining it.
  draw.Put(5, 5, cell::kHorizontal).Put(7, 5, cell::kHorizontal);
  // Tracing alone is enough here. The crossing line's two ends touch no block, and that must not
  // count as an error.
  const TraceResult traced = TraceConnections(session.scheme);
  EXPECT_TRUE(traced.errors.empty());
  EXPECT_EQ(traced.matrix.At(Number(2, 2), Number(8, 2)), ConnectionMatrix::kFeeds);
  EXPECT_EQ(traced.matrix.At(Number(2, 2), Number(5, 7)), ConnectionMatrix::kFeeds);
}

TEST_F(RunModeTest, SubtractionBlocksMarkTheirMinusSides) {
  struct Case {
    std::uint8_t code;
    bool fromBelowIsMinus;
    bool fromAboveIsMinus;
  };
  for (const Case c : {Case{kSubtractBelow, true, false}, Case{kSubtractAbove, false, true},
                       Case{kSubtractBoth, true, true}, Case{kSum, false, false}}) {
    Scheme& s = session.scheme;
    // Every case draws on the same cells, so the previous drawing has to go first.
    s.ClearScheme();
    // One step below the subtractor with an up arrow, one above with a down arrow.
    draw.Put(20, 20, c.code);
    draw.Put(19, 22, kStep).Put(20, 21, cell::kArrowUp);
    draw.Put(19, 16, kStep).Put(20, 19, cell::kArrowDown);
    const TraceResult traced = TraceConnections(s);
    ASSERT_TRUE(traced.errors.empty()) << int(c.code);
    const int sub = Number(20, 20);
    // The sign is kept in the matrix entry of the feeding block, so the same two steps give
    // different entries as the subtractor's code changes.
    const auto side = [](bool minus) {
      return minus ? ConnectionMatrix::kMinus : ConnectionMatrix::kFeeds;
    };
    EXPECT_EQ(traced.matrix.At(Number(19, 22), sub), side(c.fromBelowIsMinus)) << int(c.code);
    EXPECT_EQ(traced.matrix.At(Number(19, 16), sub), side(c.fromAboveIsMinus)) << int(c.code);
  }
}

TEST_F(RunModeTest, BrokenConnectionsAreErrorCells) {
  draw.Put(2, 2, kStep).Put(5, 3, cell::kArrowRight);  // arrow into nothing
  draw.Put(2, 10, kStep).HLine(5, 6, 11);              // line ending in an empty cell
  draw.Put(2, 20, kStep).Put(5, 21, cell::kHorizontal).Put(6, 21, cell::kVertical);  // wrong side
  EXPECT_FALSE(EnterRunMode(session));
  // The reported cell differs by fault: the arrow itself when it points at nothing, the empty cell
  // (7, 11) just past a line that ends at x = 6, and the line cell that has no side facing its
  // neighbour.
  const std::vector<CellPos> expected{{5, 3}, {7, 11}, {6, 21}};
  for (const CellPos& c : expected) {
    EXPECT_NE(std::find(session.scheme.errorCells.begin(), session.scheme.errorCells.end(), c),
              session.scheme.errorCells.end())
        << c.x << "," << c.y;
  }
  // With each expected cell found above, the equal size rules out extra or repeated entries.
  EXPECT_EQ(session.scheme.errorCells.size(), expected.size());
  EXPECT_EQ(session.scheme.mode, SchemeMode::kToEdit);
  // Three faults still give a single message.
  EXPECT_EQ(ui.Texts(ScriptedUi::Message::Kind::kError),
            std::vector<std::string>{" Внимание! Ошибка в схеме "});
  EXPECT_FALSE(session.plan.has_value());
}

TEST_F(RunModeTest, StructureChecksRefuseBadWiring) {
  // A source fed by an arrow, and an aperiodic link with two inputs.
  draw.Put(2, 2, kStep).Put(5, 3, cell::kArrowRight).Put(6, 2, kStep);
  draw.Put(2, 10, kStep).Put(5, 11, cell::kArrowRight).Put(6, 10, kAperiodic);
  // This second arrow enters the aperiodic block from the right, while the first enters from the
  // left.
  draw.Put(10, 10, kStep).Put(9, 11, cell::kArrowLeft);
  EXPECT_FALSE(EnterRunMode(session));
  const auto& errors = session.scheme.errorCells;
  // The block that receives the bad input is reported, by its anchor; the source at (2, 2) that
  // feeds it is not.
  EXPECT_NE(std::find(errors.begin(), errors.end(), CellPos{6, 2}), errors.end());
  EXPECT_NE(std::find(errors.begin(), errors.end(), CellPos{6, 10}), errors.end());
  EXPECT_EQ(std::find(errors.begin(), errors.end(), CellPos{2, 2}), errors.end());
}

// step -> sum -> amplifier, amplifier fed back into the sum from below.
void DrawSummerLoop(SchemeBuilder& draw, std::uint8_t amplifier) {
  draw.Put(1, 4, kStep).Put(4, 5, cell::kArrowRight).Put(5, 5, kSum);
  draw.Put(6, 5, cell::kArrowRight).Put(7, 4, amplifier);
  // The feedback leaves under the amplifier at (8, 7), runs left along row 8 and rises in column 5
  // to the arrow below the one-cell sum.
  draw.Put(8, 7, cell::kVertical).Put(8, 8, cell::kTopLeft).HLine(6, 7, 8);
  draw.Put(5, 8, cell::kTopRight).Put(5, 7, cell::kVertical).Put(5, 6, cell::kArrowUp);
}

TEST_F(RunModeTest, ALoopThroughSummersAndAnAmplifierIsCut) {
  DrawSummerLoop(draw, kAmplifier);
  ASSERT_TRUE(EnterRunMode(session)) << ::testing::PrintToString(session.scheme.errorCells.size());
  const int step = Number(1, 4);
  const int sum = Number(5, 5);
  const int amp = Number(7, 4);
  EXPECT_EQ(Link(amp, sum), ConnectionMatrix::kFeeds);
  EXPECT_EQ(Link(sum, amp), ConnectionMatrix::kFeeds);
  // The source first, then the amplifier cutting the loop, then the sum.
  EXPECT_EQ(session.plan->order, (std::vector<int>{step, amp, sum}));
  Block& summer = *session.scheme.BlockWithAnchor(5, 5);
  // Input slots are checked by position: the step comes first and the fed-back amplifier second.
  EXPECT_EQ(summer.inputs[0], session.scheme.BlockWithAnchor(1, 4));
  EXPECT_EQ(summer.inputs[1], session.scheme.BlockWithAnchor(7, 4));
}

TEST_F(RunModeTest, ALoopNoBlockMayCutIsASchemeError) {
  // Two kinds outside both loop-cutting sets feeding each other.
  draw.Put(5, 5, kInverseProportional).Put(8, 6, cell::kArrowRight).Put(9, 5, kAsymmetricAmplifier);
  draw.Put(10, 8, cell::kVertical).Put(10, 9, cell::kTopLeft).HLine(7, 9, 9);
  draw.Put(6, 9, cell::kTopRight).Put(6, 8, cell::kArrowUp);
  // The wiring itself is complete, with each block having one input, so the refusal comes from the
  // loop.
  EXPECT_FALSE(EnterRunMode(session));
  const auto& errors = session.scheme.errorCells;
  // Both members of the loop are reported, each once and by its anchor.
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_NE(std::find(errors.begin(), errors.end(), CellPos{5, 5}), errors.end());
  EXPECT_NE(std::find(errors.begin(), errors.end(), CellPos{9, 5}), errors.end());
}

TEST_F(RunModeTest, ConstantStepOnlyKindsForceTheConstantStep) {
  session.settings.variable = true;
  draw.Put(2, 2, 34);  // harmonic source: constant step only
  ASSERT_TRUE(EnterRunMode(session));
  // Entering run mode overwrites the user's setting itself, not a copy held in the plan.
  EXPECT_FALSE(session.settings.variable);
  LeaveRunMode(session);
  EXPECT_FALSE(session.plan.has_value());

  session.scheme.ClearScheme();
  // Set again because the first half turned it off; otherwise the last check could not show that a
  // step source leaves it alone.
  session.settings.variable = true;
  draw.Put(2, 2, kStep);
  ASSERT_TRUE(EnterRunMode(session));
  EXPECT_TRUE(session.settings.variable);
}

}  // namespace
}  // namespace zarvex
