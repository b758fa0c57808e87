/*
 * Drives the graph viewer without a window: key codes go into the session, and the tests read its
 * reactions and the curve slots it shares with them. The same key means different things by state:
 * Enter steps along a trace, sets a magnifier mark, or asks to open or save when neither runs. A
 * magnified stretch replaces the slots and adds one level of depth, and leaving it restores the
 * whole curves. Points picked in the table and combinations are handed over first and answered by
 * the next kWake key.
 */
#include "core/graphs/viewer_session.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/graphs/graph_layout.h"
#include "core/graphs/graph_titles.h"

namespace zarvex {
namespace {

// y = x² at x = 0..count-1.
Curve Parabola(int count) {
  Curve curve{"parabola", {}, {}};
  for (int i = 0; i < count; ++i) {
    curve.x.push_back(i);
    curve.y.push_back(static_cast<double>(i) * i);
  }
  return curve;
}

// Curves fill the slots in order from slot 1; slots beyond the list stay empty.
GraphRequest Request(std::vector<Curve> curves, int graphKind = 0) {
  GraphRequest request;
  request.slots = std::move(curves);
  request.graphKind = graphKind;
  return request;
}

// The viewer's loop over its own slots, with the graphs of a request on show.
struct Viewer {
  explicit Viewer(const GraphRequest& request) { session.Show(request); }
  ViewerReaction Press(std::initializer_list<int> codes) {
    ViewerReaction last;
    for (int code : codes)
      last = session.Press(code);
    return last;
  }
  // Must stay declared before session, which is built on it: members are initialised in order of
  // declaration.
  CurveSlots slots;
  ViewerSession session{slots};
};

using namespace viewer_key;

// ---- Trace ---------------------------------------------------------------------------------

struct TraceCase {
  const char* name;
  std::vector<int> keys;  // after the key that starts the trace
  int index;
};

// Twenty points: Tab jumps round(20 · 0.1) = 2 ahead while short of round(19 - 2) = 17.
const TraceCase kTraceCases[] = {
    {"starts at the slot's cursor, point 1", {}, 1},
    {"Up steps up", {kUp, kUp}, 3},
    {"Down steps down and stops at 0", {kDown, kDown, kDown}, 0},
    {"Tab jumps a tenth ahead", {kTab, kTab}, 5},
    {"Tab stops short of the last tenth",
     {kTab, kTab, kTab, kTab, kTab, kTab, kTab, kTab, kTab},
     17},
    {"Enter steps up", {kEnter}, 2},
    {"keys that are no moves keep the point", {kLeft, kDelete, kHome, kMagnifier}, 1},
};

TEST(ViewerSessionTraceTest, KeysMoveTheCrosshairAlongThePoints) {
  for (const TraceCase& c : kTraceCases) {
    SCOPED_TRACE(c.name);
    Viewer viewer(Request({Parabola(20)}));
    // The key that starts the trace does not move it: Up leaves the crosshair at the slot's
    // cursor, point 1. From there Tab gives 3, 5 and so on to 17 after eight presses, and the
    // ninth stays.
    const ViewerReaction start = viewer.session.Press(kUp);
    EXPECT_TRUE(start.crosshair);
    EXPECT_TRUE(start.selectPoint);
    for (int key : c.keys)
      viewer.session.Press(key);
    ASSERT_TRUE(viewer.session.Tracing());
    EXPECT_EQ(viewer.session.TraceIndex(), c.index);
    // The trace writes its point back to the slot, which is how a later trace can resume there.
    EXPECT_EQ(viewer.slots.Cursor(1), c.index);
    // The read-out is the traced point of y = x².
    const auto point = viewer.session.TracedPoint();
    ASSERT_TRUE(point.has_value());
    EXPECT_DOUBLE_EQ(point->first, c.index);
    EXPECT_DOUBLE_EQ(point->second, c.index * c.index);
    EXPECT_EQ(viewer.session.Depth(), 1);
  }
}

TEST(ViewerSessionTraceTest, EnterOnTheLastPointStepsBack) {
  Viewer viewer(Request({Parabola(3)}));
  // The first Up only starts the trace at point 1; the second reaches point 2, the last of three.
  viewer.Press({kUp, kUp});
  EXPECT_EQ(viewer.session.TraceIndex(), 2);
  viewer.session.Press(kEnter);
  EXPECT_EQ(viewer.session.TraceIndex(), 1);
}

TEST(ViewerSessionTraceTest, EscEndsTheTraceAndTheNextOneStartsWhereItStopped) {
  Viewer viewer(Request({Parabola(20)}));
  // Tab as the first key starts the trace at 1 without jumping, then two Ups reach 3. The Down
  // after Esc likewise only starts, so 3 is kept instead of becoming 2.
  viewer.Press({kTab, kUp, kUp});
  const ViewerReaction end = viewer.session.Press(kEscape);
  EXPECT_TRUE(end.redraw);
  EXPECT_FALSE(viewer.session.Tracing());
  EXPECT_FALSE(viewer.session.TracedPoint().has_value());
  EXPECT_EQ(viewer.session.Depth(), 1);  // Esc ended the trace, not the viewer
  viewer.session.Press(kDown);
  EXPECT_EQ(viewer.session.TraceIndex(), 3);
}

TEST(ViewerSessionTraceTest, APointPickedInTheTableIsJumpedTo) {
  Viewer viewer(Request({Parabola(20)}));
  viewer.session.Press(kUp);
  viewer.session.PickPoint(12);
  const ViewerReaction jump = viewer.session.Press(kWake);
  EXPECT_EQ(viewer.session.TraceIndex(), 12);
  EXPECT_TRUE(jump.crosshair);
  EXPECT_FALSE(jump.selectPoint);  // the table already shows it
  // 99 is past the end of twenty points and is held to the last index, 19.
  viewer.session.PickPoint(99);
  viewer.session.Press(kWake);
  EXPECT_EQ(viewer.session.TraceIndex(), 19);
}

TEST(ViewerSessionTraceTest, AnEmptySlotOrOneWithoutPointsIsNotTraced) {
  Viewer viewer(Request({Parabola(5), Curve{"bare", {}, {}}}));
  viewer.session.Press(kRight);
  EXPECT_EQ(viewer.slots.Current(), 2);
  EXPECT_FALSE(viewer.Press({kUp}).crosshair);
  EXPECT_FALSE(viewer.session.Tracing());
  // Slot 3 was never filled, while slot 2 has a name but no points; both refuse the trace.
  viewer.session.Press(kRight);
  viewer.session.Press(kUp);
  EXPECT_FALSE(viewer.session.Tracing());
}

// ---- Magnifier -----------------------------------------------------------------------------

// y = 2x at x = 0..9, with a second curve beside it.
GraphRequest TwoLines() {
  Curve line{"line", {}, {}};
  for (int i = 0; i < 10; ++i) {
    line.x.push_back(i);
    line.y.push_back(2.0 * i);
  }
  // The second curve spans X 0 to 9, so a zoomed range of 3 to 5 proves that it is out of the
  // picture.
  return Request({line, Curve{"other", {0, 9}, {-5, 50}}}, 3);
}

TEST(ViewerSessionMagnifierTest, TwoMarksShowTheStretchBetweenThemAndEscGoesBack) {
  Viewer viewer(TwoLines());
  viewer.session.Press(kMagnifier);
  EXPECT_TRUE(viewer.session.Marking());
  EXPECT_EQ(viewer.session.Marks(), 0);
  // Unlike a plain trace, marking begins with the magnifier key itself, so here the first Up
  // already moves: 1, 2, 3.
  viewer.Press({kUp, kUp, kEnter});  // the first mark at point 3
  EXPECT_EQ(viewer.session.Marks(), 1);
  viewer.Press({kUp, kUp, kUp});
  const ViewerReaction in = viewer.session.Press(kEnter);  // the second at point 6
  EXPECT_TRUE(in.newView);
  EXPECT_TRUE(in.redraw);
  EXPECT_FALSE(viewer.session.Marking());
  EXPECT_EQ(viewer.session.Depth(), 2);
  EXPECT_EQ(viewer.session.GraphKind(), 3);

  // Points 3, 4 and 5: from the lower mark up to, not including, the higher one; alone.
  ASSERT_TRUE(viewer.slots.Filled(1));
  const Curve& part = viewer.slots.At(1);
  EXPECT_EQ(part.name, MagnifierSlotName(Language::kEnglish));
  EXPECT_EQ(part.x, (std::vector<double>{3, 4, 5}));
  EXPECT_EQ(part.y, (std::vector<double>{6, 8, 10}));
  EXPECT_FALSE(viewer.slots.Filled(2));
  const std::optional<DataRange> zoomed = ComputeDataRange(viewer.slots);
  ASSERT_TRUE(zoomed.has_value());
  EXPECT_EQ(zoomed->xMin, 3);
  EXPECT_EQ(zoomed->xMax, 5);

  // The stretch is traced like any curve; Esc there ends the trace, the next Esc the stretch.
  viewer.Press({kUp, kUp});
  // The stretch has a cursor of its own, starting at its point 1, x = 4; the second Up gives x =
  // 5, y = 10.
  EXPECT_EQ(viewer.session.TracedPoint(), (std::pair{5.0, 10.0}));
  viewer.session.Press(kEscape);
  EXPECT_EQ(viewer.session.Depth(), 2);
  const ViewerReaction out = viewer.session.Press(kEscape);
  EXPECT_TRUE(out.redraw);
  EXPECT_EQ(viewer.session.Depth(), 1);
  EXPECT_EQ(viewer.slots.At(1).Size(), 10u);
  EXPECT_EQ(viewer.slots.At(2).name, "other");
  const std::optional<DataRange> whole = ComputeDataRange(viewer.slots);
  ASSERT_TRUE(whole.has_value());
  EXPECT_EQ(whole->xMin, 0);
  EXPECT_EQ(whole->xMax, 9);
  EXPECT_EQ(viewer.slots.Cursor(1), 6);  // the crosshair stayed on the second mark
}

TEST(ViewerSessionMagnifierTest, TheMarksMayComeInEitherOrderAndTheKeyAlsoGoesBack) {
  Viewer viewer(TwoLines());
  // Five Ups from point 1 set the first mark at 6, four Downs the other at 2. The stretch still
  // runs from the lower mark to just below the higher one: 2 to 5.
  viewer.Press({kMagnifier, kUp, kUp, kUp, kUp, kUp, kEnter, kDown, kDown, kDown, kDown});
  viewer.session.Press(kEnter);  // marks at 6 and then 2
  ASSERT_EQ(viewer.session.Depth(), 2);
  EXPECT_EQ(viewer.slots.At(1).x, (std::vector<double>{2, 3, 4, 5}));
  // Inside a stretch the letter leaves it as Esc would, which also shows in the exit code.
  viewer.session.Press('l');
  EXPECT_EQ(viewer.session.Depth(), 1);
  EXPECT_EQ(viewer.session.ExitCode(), kEscape);
  EXPECT_EQ(viewer.slots.At(1).Size(), 10u);
}

TEST(ViewerSessionMagnifierTest, MarksLessThanTwoPointsApartSayTooFew) {
  Viewer viewer(TwoLines());
  viewer.session.SetLanguage(Language::kRussian);
  viewer.Press({kMagnifier, kUp, kEnter, kUp});
  // With the upper mark left out, marks at 2 and 3 would show a single point. The refusal also
  // ends the trace and leaves the curve as it was; its text follows the session's language.
  const ViewerReaction refused = viewer.session.Press(kEnter);  // marks at 2 and 3
  EXPECT_EQ(refused.message, TooFewPointsMessage(Language::kRussian));
  EXPECT_EQ(viewer.session.Depth(), 1);
  EXPECT_FALSE(viewer.session.Tracing());
  EXPECT_EQ(viewer.slots.At(1).Size(), 10u);
}

TEST(ViewerSessionMagnifierTest, EscBeforeTheSecondMarkMagnifiesNothing) {
  Viewer viewer(TwoLines());
  viewer.Press({kMagnifier, kEnter, kUp, kUp});
  // One Esc gives up the pending mark at point 1 and keeps the viewer open, silently, unlike the
  // refusal of marks too close together.
  const ViewerReaction end = viewer.session.Press(kEscape);
  EXPECT_TRUE(end.redraw);
  EXPECT_TRUE(end.message.empty());
  EXPECT_FALSE(viewer.session.Marking());
  EXPECT_EQ(viewer.session.Depth(), 1);
}

TEST(ViewerSessionMagnifierTest, ClosingInsideAStretchGivesTheWholeCurvesBack) {
  Viewer viewer(TwoLines());
  viewer.Press({kMagnifier, kEnter, kUp, kUp, kUp, kEnter});
  ASSERT_EQ(viewer.session.Depth(), 2);
  // Close ends both levels in one call. The owner of the slots must find the whole curves in them
  // afterwards, not the stretch between marks 1 and 4.
  viewer.session.Close();
  EXPECT_FALSE(viewer.session.Running());
  EXPECT_EQ(viewer.session.ExitCode(), kEscape);
  EXPECT_EQ(viewer.slots.At(1).Size(), 10u);
  EXPECT_TRUE(viewer.slots.Filled(2));
}

// ---- Combine -------------------------------------------------------------------------------

struct CombineCase {
  CurveOperation operation;
  const char* name;
  std::vector<double> y;
};

// A = x + 1 at x = 0..3, B = 2x at x = 0, 2, 4. They share X 0..3; A has more points there, so
// the result runs on A's X with B interpolated: B = 0, 2, 4, 6. A division by B = 0 gives the
// picture's largest Y, B's 8.
const CombineCase kCombineCases[] = {
    {CurveOperation::kAdd, "1+2", {1, 4, 7, 10}},
    {CurveOperation::kSubtract, "1-2", {1, 0, -1, -2}},
    {CurveOperation::kMultiply, "1*2", {0, 4, 12, 24}},
    {CurveOperation::kDivide, "1/2", {8, 1, 0.75, 4.0 / 6.0}},
};

GraphRequest TwoToCombine() {
  return Request({Curve{"A", {0, 1, 2, 3}, {1, 2, 3, 4}}, Curve{"B", {0, 2, 4}, {0, 4, 8}}});
}

TEST(ViewerSessionCombineTest, TwoSlotsGoIntoTheHighestFreeSlot) {
  for (const CombineCase& c : kCombineCases) {
    SCOPED_TRACE(c.name);
    Viewer viewer(TwoToCombine());
    viewer.session.AskCombine(1, c.operation, 2);
    const ViewerReaction done = viewer.session.Press(kWake);
    EXPECT_TRUE(done.redraw);
    EXPECT_TRUE(done.message.empty());
    // Results fill the slots from 5 downwards, so the operands in 1 and 2 stay in place.
    ASSERT_TRUE(viewer.slots.Filled(5));
    const Curve& result = viewer.slots.At(5);
    EXPECT_EQ(result.name, c.name);
    EXPECT_EQ(result.x, (std::vector<double>{0, 1, 2, 3}));
    ASSERT_EQ(result.y.size(), c.y.size());
    for (std::size_t i = 0; i < c.y.size(); ++i)
      EXPECT_NEAR(result.y[i], c.y[i], 1e-12) << i;
    EXPECT_FALSE(viewer.slots.Filled(4));
    // The next result goes into the next free slot down.
    viewer.session.AskCombine(2, c.operation, 1);
    viewer.session.Press(kWake);
    EXPECT_TRUE(viewer.slots.Filled(4));
  }
}

TEST(ViewerSessionCombineTest, ACombinationEndsARunningTraceFirst) {
  Viewer viewer(TwoToCombine());
  viewer.Press({kUp, kUp});
  ASSERT_TRUE(viewer.session.Tracing());
  // Slot 2 is the left operand here, so the result is B - A: 0 - 1, 2 - 2, 4 - 3, 6 - 4. A single
  // kWake both ends the trace and carries out the combination.
  viewer.session.AskCombine(2, CurveOperation::kSubtract, 1);
  const ViewerReaction done = viewer.session.Press(kWake);
  EXPECT_FALSE(viewer.session.Tracing());
  EXPECT_TRUE(done.redraw);
  EXPECT_EQ(viewer.slots.At(5).y, (std::vector<double>{-1, 0, 1, 2}));
}

TEST(ViewerSessionCombineTest, RefusalsAreTold) {
  Viewer viewer(TwoToCombine());
  viewer.session.AskCombine(1, CurveOperation::kAdd, 3);
  EXPECT_EQ(viewer.session.Press(kWake).message, kMissingCurveText);
  EXPECT_FALSE(viewer.slots.Filled(5));
  // X 0..1 and 5..6 do not overlap, so there is no stretch on which both curves have values. Both
  // slots are filled, hence a different text than for the empty slot 3.
  Viewer apart(Request({Curve{"A", {0, 1}, {0, 1}}, Curve{"B", {5, 6}, {0, 1}}}));
  apart.session.AskCombine(1, CurveOperation::kAdd, 2);
  EXPECT_EQ(apart.session.Press(kWake).message, kNoCommonPointsText);
  // Nothing is asked twice.
  EXPECT_TRUE(apart.session.Press(kWake).message.empty());
}

// ---- Delete, slots and exits ---------------------------------------------------------------

TEST(ViewerSessionDeleteTest, DeleteEmptiesTheCurrentSlot) {
  Viewer viewer(TwoToCombine());
  viewer.session.Press(kRight);
  const ViewerReaction deleted = viewer.session.Press(kDelete);
  EXPECT_TRUE(deleted.redraw);
  EXPECT_TRUE(viewer.slots.Filled(1));
  EXPECT_FALSE(viewer.slots.Filled(2));
  EXPECT_EQ(viewer.slots.ButtonText(2), kEmptySlotText);
  EXPECT_FALSE(viewer.session.Press(kDelete).redraw);  // an empty slot stays as it is
  // Left goes back to slot 1. With nothing on show the viewer stays at depth 1 instead of closing.
  viewer.Press({kLeft, kDelete});
  EXPECT_FALSE(viewer.slots.AnyFilled());
  EXPECT_FALSE(ComputeDataRange(viewer.slots).has_value());  // a black picture
  EXPECT_EQ(viewer.session.Depth(), 1);
}

TEST(ViewerSessionDeleteTest, LeftAndRightWrapAroundTheSlots) {
  Viewer viewer(TwoToCombine());
  EXPECT_TRUE(viewer.session.Press(kLeft).selection);
  EXPECT_EQ(viewer.slots.Current(), 5);
  // From slot 5 the first Right wraps to 1 and the second reaches 2.
  viewer.Press({kRight, kRight});
  EXPECT_EQ(viewer.slots.Current(), 2);
}

TEST(ViewerSessionDeleteTest, TheExitKeysEndTheViewerWithThemselves) {
  for (int key : {kEscape, kHome, kPageUp, kEnd, kPageDown}) {
    // Each key needs a fresh viewer, since the key before has ended its session.
    Viewer viewer(TwoToCombine());
    viewer.session.Press(key);
    EXPECT_FALSE(viewer.session.Running());
    EXPECT_EQ(viewer.session.ExitCode(), key);
  }
  Viewer viewer(TwoToCombine());
  EXPECT_TRUE(viewer.session.Press(kEnter).openOrSave);
  EXPECT_TRUE(viewer.session.Running());
}

}  // namespace
}  // namespace zarvex
