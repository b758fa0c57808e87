/*
 * Checks how a recorder maps simulation steps to a bounded store of points and turns that store
 * into a curve. Allocate has to come first, since it fixes the step count; Record then writes a
 * step's coordinates and ToCurve reads them back as doubles. Short runs keep one point per step,
 * while in long ones neighbouring steps share an entry and the later step overwrites the earlier.
 */
#include "core/blocks/observers/point_recorder.h"

#include <gtest/gtest.h>

#include <optional>

namespace zarvex {
namespace {

TEST(PointRecorderObserverTest, EntryOfAStep) {
  struct Case {
    long long steps;
    long long i;
    std::optional<std::size_t> entry;
  };
  // For runs above 5000 steps the expected entry is i * 5000 div N. With N = 7000, step 1 gives
  // 5000 div 7000 = 0 and step 6999 gives 34995000 div 7000 = 4999.
  const Case cases[] = {
      {100, 0, 0},          {100, 99, 99},      {100, 100, 100},  // the spare last entry
      {100, 101, {}},       {5000, 4999, 4999}, {20000, 4, 1},      {20000, 7, 1}, {20000, 8, 2},
      {20000, 19999, 4999}, {7000, 1, 0},       {7000, 6999, 4999}, {10000, 2, 1}, {0, 0, 0},
      {0, 1, {}},           {100, -1, {}},
  };
  for (const Case& c : cases) {
    PointRecorder recorder;
    ASSERT_TRUE(recorder.Allocate(c.steps));
    EXPECT_EQ(recorder.EntryOf(c.i), c.entry) << "N = " << c.steps << ", i = " << c.i;
  }
}

// The constant-step loop of a 20000-step run starts at i = 20000 div 5000 = 4.
TEST(PointRecorderObserverTest, TwentyThousandStepsFillFiveThousandEntries) {
  PointRecorder recorder;
  ASSERT_TRUE(recorder.Allocate(20000));
  // Steps 1 to 3 belong to entry 0 as well, so this point survives only because the loop starts at
  // 4.
  recorder.Record(0, 0.0L, -1.0L);
  for (long long i = 4; i < 20000; ++i)
    recorder.Record(i, static_cast<long double>(i), static_cast<long double>(2 * i));
  const Curve curve = recorder.ToCurve("c");
  ASSERT_EQ(curve.Size(), 5000U);
  EXPECT_EQ(curve.x[0], 0.0);
  EXPECT_EQ(curve.y[0], -1.0);
  // Steps 4k .. 4k + 3 share entry k; the last of them stays.
  for (std::size_t k = 1; k < 5000; ++k) {
    ASSERT_EQ(curve.x[k], static_cast<double>(4 * k + 3)) << k;
    ASSERT_EQ(curve.y[k], static_cast<double>(8 * k + 6)) << k;
  }
}

TEST(PointRecorderObserverTest, ShortRunKeepsEveryStep) {
  PointRecorder recorder;
  ASSERT_TRUE(recorder.Allocate(3));
  for (long long i = 0; i < 3; ++i)
    recorder.Record(i, 0.5L * i, 10.0L + i);
  const Curve curve = recorder.ToCurve("short");
  EXPECT_EQ(curve.name, "short");
  EXPECT_EQ(curve.x, (std::vector<double>{0, 0.5, 1}));
  EXPECT_EQ(curve.y, (std::vector<double>{10, 11, 12}));
}

TEST(PointRecorderObserverTest, NoStepsRecordNothing) {
  PointRecorder recorder;
  ASSERT_TRUE(recorder.Allocate(0));
  // Step 0 does have an entry when N = 0, as the table above shows, yet the curve must stay empty.
  recorder.Record(0, 0.0L, 5.0L);
  EXPECT_EQ(recorder.ToCurve("none").Size(), 0U);
}

TEST(PointRecorderObserverTest, StoppedRunShowsWhatItComputed) {
  PointRecorder recorder;
  ASSERT_TRUE(recorder.Allocate(100));
  for (long long i = 0; i < 40; ++i)
    recorder.Record(i, static_cast<long double>(i), 0.0L);
  EXPECT_EQ(recorder.ToCurve("half").Size(), 40U);
}

TEST(PointRecorderObserverTest, CoordinatesMayBeWrittenSeparately) {
  PointRecorder recorder;
  ASSERT_TRUE(recorder.Allocate(2));
  recorder.RecordX(0, 1.0L);
  recorder.RecordY(1, 4.0L);
  const Curve curve = recorder.ToCurve("xy");
  EXPECT_EQ(curve.x, (std::vector<double>{1, 0}));
  EXPECT_EQ(curve.y, (std::vector<double>{0, 4}));
}

TEST(PointRecorderObserverTest, ValuesAreStoredInTheSixByteFormat) {
  PointRecorder recorder;
  ASSERT_TRUE(recorder.Allocate(1));
  recorder.Record(0, 0.1L, 1.0L / 3.0L);
  const Curve curve = recorder.ToCurve("r");
  // The expected value goes through the same rounding, so exact equality holds; a plain double 0.1
  // keeps more digits and would differ.
  EXPECT_EQ(curve.x[0], Real6(0.1L).Value());
  EXPECT_EQ(curve.y[0], Real6(1.0L / 3.0L).Value());
}

TEST(PointRecorderObserverTest, WithoutRoomNothingIsRecorded) {
  PointRecorder recorder;
  recorder.Record(0, 1.0L, 1.0L);
  EXPECT_FALSE(recorder.Allocated());
  EXPECT_EQ(recorder.ToCurve("x").Size(), 0U);
  ASSERT_TRUE(recorder.Allocate(10));
  recorder.Record(0, 1.0L, 1.0L);
  recorder.Release();
  EXPECT_EQ(recorder.ToCurve("x").Size(), 0U);
}

}  // namespace
}  // namespace zarvex
