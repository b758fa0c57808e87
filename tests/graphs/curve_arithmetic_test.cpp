/*
 * Checks arithmetic on two curves held in numbered slots. An operation needs two curves with
 * points, a free slot for the result and X ranges that meet; otherwise it returns a status, which
 * CombineMessage turns into text. The result covers only the common range and takes its X values
 * from the curve with more points there, while the other curve is interpolated linearly. Most
 * tests go through CombineIntoFreeSlot, which also stores the result; two call CombineCurves and
 * InterpolateAt directly.
 */
#include "core/graphs/curve_arithmetic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zarvex {
namespace {

// Give x and y the same number of values, since equal indexes in both make up one point.
Curve Make(std::vector<double> x, std::vector<double> y, std::string name = "c") {
  return Curve{std::move(name), std::move(x), std::move(y)};
}

// One operation on the two fixed curves of the test below. The name is what the result must be
// called: the two slot numbers with the sign between them.
struct SameGridCase {
  CurveOperation operation;
  std::vector<double> expected;
  const char* name;
};

class CurveArithmeticSameGridTest : public ::testing::TestWithParam<SameGridCase> {};

TEST_P(CurveArithmeticSameGridTest, GivesTheExactPointwiseResultOnTheGridOfB) {
  CurveSlots slots;
  slots.Fill(1, Make({0, 1, 2, 3}, {1, 2, 3, 4}));
  slots.Fill(2, Make({0, 1, 2, 3}, {10, 20, 30, 40}));
  const CombineResult r = CombineIntoFreeSlot(slots, 1, GetParam().operation, 2);
  ASSERT_EQ(r.status, CombineResult::Status::kDone);
  // Slots 1 and 2 are taken and the result lands in 5, not 3, so free slots are used from the top
  // down.
  EXPECT_EQ(r.slot, 5);
  EXPECT_EQ(r.curve.name, GetParam().name);
  EXPECT_EQ(r.curve.x, (std::vector<double>{0, 1, 2, 3}));
  // Stops the test on a wrong size, because the loop below reads four values by index.
  ASSERT_EQ(r.curve.y.size(), 4U);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_DOUBLE_EQ(r.curve.y[i], GetParam().expected[i]) << i;
  ASSERT_TRUE(slots.Filled(5));
  EXPECT_EQ(slots.At(5).name, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, CurveArithmeticSameGridTest,
    ::testing::Values(SameGridCase{CurveOperation::kAdd, {11, 22, 33, 44}, "1+2"},
                      SameGridCase{CurveOperation::kSubtract, {-9, -18, -27, -36}, "1-2"},
                      SameGridCase{CurveOperation::kMultiply, {10, 40, 90, 160}, "1*2"},
                      SameGridCase{CurveOperation::kDivide, {0.1, 0.1, 0.1, 0.1}, "1/2"}));

TEST(CurveArithmeticTest, OverlappingRangesGiveTheCommonRangeOnlyOnTheDenserCurve) {
  // A: y = x on [0, 10] by 2.5, five points; B: y = 2x on [5, 20] by 5. Common range [5, 10]:
  // A has 5, 7.5, 10 there and B only 5, 10, so A provides X and B is interpolated.
  CurveSlots slots;
  slots.Fill(1, Make({0, 2.5, 5, 7.5, 10}, {0, 2.5, 5, 7.5, 10}));
  slots.Fill(2, Make({5, 10, 15, 20}, {10, 20, 30, 40}));
  CombineResult r = CombineIntoFreeSlot(slots, 1, CurveOperation::kAdd, 2);
  ASSERT_EQ(r.status, CombineResult::Status::kDone);
  EXPECT_EQ(r.curve.x, (std::vector<double>{5, 7.5, 10}));
  // At 7.5, B lies halfway between 10 and 20, which gives 15, and 7.5 + 15 = 22.5.
  EXPECT_EQ(r.curve.y, (std::vector<double>{15, 22.5, 30}));
  // The order of the operands holds whichever curve provides X: A / B, not B / A.
  r = CombineIntoFreeSlot(slots, 1, CurveOperation::kDivide, 2);
  ASSERT_EQ(r.status, CombineResult::Status::kDone);
  // Slot 5 still holds the sum, so the next free slot from the top is 4.
  EXPECT_EQ(r.slot, 4);
  EXPECT_EQ(r.curve.y, (std::vector<double>{0.5, 0.5, 0.5}));
}

TEST(CurveArithmeticTest, BProvidesTheGridWhenItHasAtLeastAsManyPointsAndAIsInterpolated) {
  CurveSlots slots;
  // Ties go to B: three points each, B's middle X is taken and A (y = 2x) interpolated there.
  slots.Fill(1, Make({0, 0.5, 1}, {0, 1, 2}));
  slots.Fill(2, Make({0, 0.25, 1}, {1, 1, 1}));
  CombineResult r = CombineCurves(slots, 1, CurveOperation::kMultiply, 2, 0);
  EXPECT_EQ(r.curve.x, (std::vector<double>{0, 0.25, 1}));
  // At 0.25, A lies halfway between its points at 0 and 0.5, so it is 0.5 there, times 1.
  EXPECT_EQ(r.curve.y, (std::vector<double>{0, 0.5, 2}));
  // More points in B: A = 2x at 1 and 3 is 2 and 6; A - B with B = 1.
  slots.Fill(3, Make({0, 2, 4}, {0, 4, 8}));
  slots.Fill(4, Make({0, 1, 2, 3, 4}, {1, 1, 1, 1, 1}));
  r = CombineCurves(slots, 3, CurveOperation::kSubtract, 4, 0);
  EXPECT_EQ(r.curve.name, "3-4");
  EXPECT_EQ(r.curve.x, (std::vector<double>{0, 1, 2, 3, 4}));
  EXPECT_EQ(r.curve.y, (std::vector<double>{-1, 1, 3, 5, 7}));
}

// The replacement value is taken from all filled slots and not just from the operands: 0 / 0 gives
// the 8 of curve 2, which has no part in the division. The other points divide as usual, 2 / 2 and
// -1 / -1 both giving 1.
TEST(CurveArithmeticTest, DivisionByAZeroOrdinateGivesThePicturesLargestYBeforeTheOperation) {
  CurveSlots slots;
  slots.Fill(1, Make({0, 1, 2}, {2, 0, -1}));
  slots.Fill(2, Make({0, 1}, {7, 8}));  // the largest Y on the picture is 8
  const CombineResult r = CombineIntoFreeSlot(slots, 1, CurveOperation::kDivide, 1);
  ASSERT_EQ(r.status, CombineResult::Status::kDone);
  EXPECT_EQ(r.curve.name, "1/1");
  EXPECT_EQ(r.curve.x, (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(r.curve.y, (std::vector<double>{1, 8, 1}));
}

// The same slot may serve as both operands.
TEST(CurveArithmeticTest, ACurveMinusItselfIsZeroEverywhere) {
  CurveSlots slots;
  slots.Fill(3, Make({-1, 0, 4}, {3, -2, 5}));
  const CombineResult r = CombineIntoFreeSlot(slots, 3, CurveOperation::kSubtract, 3);
  EXPECT_EQ(r.curve.name, "3-3");
  EXPECT_EQ(r.curve.y, (std::vector<double>{0, 0, 0}));
}

// The ends of the ranges belong to them, so [0, 1] and [1, 2] share x = 1, where 3 + 4 = 7. A
// single common point is a valid result and not a refusal.
TEST(CurveArithmeticTest, CurvesTouchingAtOnePointGiveOnePoint) {
  CurveSlots slots;
  slots.Fill(1, Make({0, 1}, {0, 3}));
  slots.Fill(2, Make({1, 2}, {4, 0}));
  const CombineResult r = CombineIntoFreeSlot(slots, 1, CurveOperation::kAdd, 2);
  ASSERT_EQ(r.status, CombineResult::Status::kDone);
  EXPECT_EQ(r.curve.x, (std::vector<double>{1}));
  EXPECT_EQ(r.curve.y, (std::vector<double>{7}));
}

// One refused addition: a and b are the operand slots, and message is the text expected when
// CombineMessage gets nothing but the status.
struct RefusalCase {
  std::vector<int> filled;  // slots holding a curve over [0, 1], except slot 2 over [2, 3]
  int a;
  int b;
  CombineResult::Status status;
  const char* message;
};

class CurveArithmeticRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CurveArithmeticRefusalTest, ShowsItsMessageAndLeavesEverySlotAsItWas) {
  CurveSlots slots;
  for (int s : GetParam().filled) {
    slots.Fill(s, s == 2 ? Make({2, 3}, {1, 1}) : Make({0, 1}, {5, 6}));
  }
  const CombineResult r =
      CombineIntoFreeSlot(slots, GetParam().a, CurveOperation::kAdd, GetParam().b);
  EXPECT_EQ(r.status, GetParam().status);
  EXPECT_EQ(CombineMessage(r.status), GetParam().message);
  // Slots are numbered from 1. A refused operation may neither fill a free slot nor empty a filled
  // one.
  for (int s = 1; s <= CurveSlots::kCount; ++s) {
    const bool wasFilled =
        std::find(GetParam().filled.begin(), GetParam().filled.end(), s) != GetParam().filled.end();
    EXPECT_EQ(slots.Filled(s), wasFilled) << s;
  }
}

// Rows that fill all five slots leave no room for a result. Slot 2 shares no X with the other
// slots, so pairing it with slot 1 has no common points in either order.
INSTANTIATE_TEST_SUITE_P(
    Checks, CurveArithmeticRefusalTest,
    ::testing::Values(
        RefusalCase{
            {1}, 1, 3, CombineResult::Status::kMissingCurve, "Одна из диаграмм не существует"},
        RefusalCase{
            {3}, 1, 3, CombineResult::Status::kMissingCurve, "Одна из диаграмм не существует"},
        // The missing curve is reported before the missing space.
        RefusalCase{{1, 2, 3, 4},
                    1,
                    5,
                    CombineResult::Status::kMissingCurve,
                    "Одна из диаграмм не существует"},
        RefusalCase{{1, 3, 4, 5, 2}, 1, 3, CombineResult::Status::kNoFreeSlot, "Not enough space"},
        // No space is reported before disjoint ranges.
        RefusalCase{{1, 2, 3, 4, 5}, 1, 2, CombineResult::Status::kNoFreeSlot, "Not enough space"},
        RefusalCase{{1, 2}, 1, 2, CombineResult::Status::kNoCommonPoints, "Нет обших точек"},
        RefusalCase{{1, 2}, 2, 1, CombineResult::Status::kNoCommonPoints, "Нет обших точек"}));

// Slot 2 was filled with a name but no points, and that is not enough to make it an operand.
TEST(CurveArithmeticTest, ASlotWithoutPointsCountsAsMissing) {
  CurveSlots slots;
  slots.Fill(1, Make({0, 1}, {0, 1}));
  slots.Fill(2, Curve{"named", {}, {}});
  EXPECT_EQ(CombineIntoFreeSlot(slots, 1, CurveOperation::kAdd, 2).status,
            CombineResult::Status::kMissingCurve);
}

// The second argument supplies the text for a full set of slots; the refusal cases above leave it
// out and get "Not enough space". Success has an empty message.
TEST(CurveArithmeticTest, TheNoSpaceMessageFollowsTheLanguage) {
  EXPECT_EQ(CombineMessage(CombineResult::Status::kNoFreeSlot, "Hет места"), "Hет места");
  EXPECT_EQ(CombineMessage(CombineResult::Status::kDone), "");
}

// A position on the step curve below and the ordinate expected there.
struct InterpolationCase {
  double x;
  double expected;
};

class CurveInterpolationTest : public ::testing::TestWithParam<InterpolationCase> {};

TEST_P(CurveInterpolationTest, IsLinearBetweenPointsAndExactAtThemEvenAtAVerticalStep) {
  // A step at x = 1 given by two points of the same X.
  const Curve step = Make({0, 1, 1, 3}, {0, 2, 6, 10});
  EXPECT_DOUBLE_EQ(static_cast<double>(InterpolateAt(step, GetParam().x)), GetParam().expected);
}

// At x = 1 two points compete and the first one wins, giving 2 and not 6. Beyond the step the line
// starts from the second one: x = 2 is halfway from 6 to 10, which gives 8. The ends 0 and 3
// return their own ordinates.
INSTANTIATE_TEST_SUITE_P(Points, CurveInterpolationTest,
                         ::testing::Values(InterpolationCase{0, 0}, InterpolationCase{0.25, 0.5},
                                           InterpolationCase{1, 2}, InterpolationCase{2, 8},
                                           InterpolationCase{3, 10}));

// Goes from sign to operation and back, so both directions must agree. The ASSERT guards the
// dereference of the optional, which is empty for an unknown sign such as 'x'.
TEST(CurveArithmeticTest, SignsAndOperationsCorrespond) {
  for (char sign : {'+', '-', '*', '/'}) {
    const std::optional<CurveOperation> op = OperationFromSign(sign);
    ASSERT_TRUE(op.has_value());
    EXPECT_EQ(OperationSign(*op), sign);
  }
  EXPECT_FALSE(OperationFromSign('x').has_value());
}

}  // namespace
}  // namespace zarvex
