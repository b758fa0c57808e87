/*
 * Checks the five curve slots of a graph, the stepping of the crosshair along a curve and the
 * cutting out of a magnified part. Slots are numbered from 1, while the crosshair steps count
 * points from 0. Show replaces the whole state of the slots; Fill, Select and Clear change it
 * piece by piece.
 */
#include "core/graphs/curve_slots.h"

#include <gtest/gtest.h>

#include "core/graphs/trace_cursor.h"

namespace zarvex {
namespace {

TEST(CurveSlotsTest, ShowingAGraphFillsTheGivenSlotsAndStartsAtSlotOne) {
  CurveSlots slots;
  // Slot 5, the current slot and a crosshair are all set beforehand, so that Show has something to
  // reset. The request brings only three curves, yet slot 5 must end up empty too.
  slots.Fill(5, Curve{"old", {0}, {0}});
  slots.Select(4);
  slots.SetCursor(2, 7);
  GraphRequest request;
  request.slots = {Curve{"a", {0, 1}, {1, 2}}, Curve{}, Curve{"c", {0}, {3}}};
  slots.Show(request);
  EXPECT_TRUE(slots.Filled(1));
  EXPECT_FALSE(slots.Filled(2));
  EXPECT_TRUE(slots.Filled(3));
  EXPECT_FALSE(slots.Filled(5));
  EXPECT_EQ(slots.Current(), 1);
  EXPECT_EQ(slots.Cursor(2), 1);
  EXPECT_EQ(slots.ButtonText(1), "a");
  EXPECT_EQ(slots.ButtonText(2), "Пусто");
  // Slots 2, 4 and 5 are empty here, and the highest wins.
  EXPECT_EQ(slots.FreeSlot(), 5);
}

TEST(CurveSlotsTest, ColoursAreLimeRedYellowAquaWhite) {
  const int expected[] = {10, 9, 14, 13, 15};
  for (int slot = 1; slot <= 5; ++slot)
    EXPECT_EQ(SlotColour(slot), expected[slot - 1]) << slot;
}

TEST(CurveSlotsTest, TheCurrentSlotWrapsBothWays) {
  CurveSlots slots;
  slots.SelectPrevious();
  EXPECT_EQ(slots.Current(), 5);
  slots.SelectNext();
  EXPECT_EQ(slots.Current(), 1);
  slots.SelectNext();
  EXPECT_EQ(slots.Current(), 2);
}

TEST(CurveSlotsTest, DeletingForgetsTheCurveAndResetsItsCrosshair) {
  CurveSlots slots;
  slots.Fill(2, Curve{"b", {0, 1}, {0, 1}});
  slots.SetCursor(2, 1);
  slots.Clear(2);
  EXPECT_FALSE(slots.Filled(2));
  EXPECT_FALSE(slots.AnyFilled());
  EXPECT_EQ(slots.Cursor(2), 1);
  // Reading an empty slot throws instead of giving an empty curve, so callers need Filled first.
  EXPECT_THROW((void)slots.At(2), std::out_of_range);
}

TEST(CurveSlotsTest, TheFreeSlotIsTheHighestEmptyOne) {
  CurveSlots slots;
  for (int s : {1, 2, 5})
    slots.Fill(s, Curve{"x", {0}, {0}});
  EXPECT_EQ(slots.FreeSlot(), 4);
  slots.Fill(4, Curve{"x", {0}, {0}});
  slots.Fill(3, Curve{"x", {0}, {0}});
  // With all five slots taken the answer is 0, which is no valid slot number.
  EXPECT_EQ(slots.FreeSlot(), 0);
}

// One key press: the index before it, the number of points, and the index expected after it.
struct TraceCase {
  int index;
  int count;
  TraceKey key;
  int expected;
};

class TraceStepTest : public ::testing::TestWithParam<TraceCase> {};

TEST_P(TraceStepTest, MovesAsTheCrosshairKeysSay) {
  EXPECT_EQ(TraceStep(GetParam().index, GetParam().count, GetParam().key), GetParam().expected);
}

// Down and Up stop at the ends, 0 and count - 1. Enter goes forward but turns back on the last
// point: with 10 points 8 gives 9, and 9 gives 8. Near the end Tab stays put rather than going
// part of the way.
INSTANTIATE_TEST_SUITE_P(
    Keys, TraceStepTest,
    ::testing::Values(TraceCase{0, 10, TraceKey::kDown, 0}, TraceCase{5, 10, TraceKey::kDown, 4},
                      TraceCase{9, 10, TraceKey::kUp, 9}, TraceCase{3, 10, TraceKey::kUp, 4},
                      TraceCase{3, 10, TraceKey::kEnter, 4}, TraceCase{8, 10, TraceKey::kEnter, 9},
                      TraceCase{9, 10, TraceKey::kEnter, 8},
                      // 100 points: Tab jumps 10 while the index is below round(99 - 10) = 89.
                      TraceCase{0, 100, TraceKey::kTab, 10}, TraceCase{88, 100, TraceKey::kTab, 98},
                      TraceCase{89, 100, TraceKey::kTab, 89},
                      // 25 points: jump round(2.5) = 2, bound round(24 - 2.5) = 22.
                      TraceCase{21, 25, TraceKey::kTab, 23},
                      TraceCase{22, 25, TraceKey::kTab, 22}));

TEST(MagnifierTest, CopiesFromTheLowerMarkUpToTheHigherOne) {
  const Curve c{"c", {0, 1, 2, 3, 4, 5}, {0, 10, 20, 30, 40, 50}};
  // The higher mark comes first. Marks 4 and 1 copy points 1, 2 and 3; the point at the higher
  // mark is left out.
  const std::optional<Curve> part = MagnifiedCurve(c, 4, 1);
  ASSERT_TRUE(part.has_value());
  EXPECT_EQ(part->name, "Magnifer");
  EXPECT_EQ(part->x, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(part->y, (std::vector<double>{10, 20, 30}));
  // Marks in the wrong order or on the same point leave nothing to copy, so there is no curve at
  // all rather than an empty one.
  EXPECT_FALSE(MagnifiedCurve(c, 2, 3).has_value());
  EXPECT_FALSE(MagnifiedCurve(c, 3, 3).has_value());
}

}  // namespace
}  // namespace zarvex
