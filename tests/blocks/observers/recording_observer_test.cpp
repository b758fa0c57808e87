/*
 * Drives observer kinds 61, 62 and 63 through a harness and checks the curves they keep, the graph
 * requests they send to the viewer and the miniatures they draw. A test wires the inputs, calls
 * Prepare with the step size and step count, runs the steps and then reads RecordedCurves.
 * EditParameters opens the viewer and ShowResults draws the miniature, both only while the
 * session's run is active. The last two tests call DrawMiniature directly with hand-made curves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/blocks/observers/observer_block.h"
#include "tests/blocks/block_harness.h"

namespace zarvex {
namespace {

using testing::BlockHarness;

long double Square(long double t) {
  return t * t;
}

// A harness whose block is an observer with numbered feeders.
struct Bench {
  // Feeders are numbered from 11 so that a curve's name tells which input it came from: input 1
  // gives "Number:12". The block's own number, 7, shows up in the names used by kinds 61 and 63,
  // and its column and row fix the miniature's pixels.
  explicit Bench(int code, int inputs) {
    h.Make(code, inputs);
    for (int k = 0; k < inputs; ++k)
      h.feeder(k).number = static_cast<std::uint8_t>(11 + k);
    h.block().number = 7;
    h.block().column = 2;
    h.block().row = 3;
  }
  // The cast to a reference throws std::bad_cast if the code made some other kind of block, so a
  // test cannot carry on with the wrong type.
  ObserverBlock& observer() { return dynamic_cast<ObserverBlock&>(h.block()); }
  BlockHarness h;
};

TEST(TimeCharacteristicObserverTest, OneCurvePerWiredInputInInputOrder) {
  Bench b(62, 3);
  b.h.SetInput(1.0L, 0);
  b.h.SetInput(2.0L, 1);
  b.h.SetInput(3.0L, 2);
  b.h.Prepare(0.25L, 4);
  b.h.Run(0, 4, {[](long double t) { return t; }, Square, [](long double t) { return -t; }});
  const std::vector<Curve> curves = b.h.block().RecordedCurves();
  ASSERT_EQ(curves.size(), 3U);
  EXPECT_EQ(curves[0].name, "Number:11");
  EXPECT_EQ(curves[1].name, "Number:12");
  EXPECT_EQ(curves[2].name, "Number:13");
  for (const Curve& c : curves)
    EXPECT_EQ(c.x, (std::vector<double>{0, 0.25, 0.5, 0.75}));
  // With a step of 0.25 these times and squares are short binary fractions, which the stored
  // format holds without rounding, so exact comparison works.
  EXPECT_EQ(curves[0].y, (std::vector<double>{0, 0.25, 0.5, 0.75}));
  EXPECT_EQ(curves[1].y, (std::vector<double>{0, 0.0625, 0.25, 0.5625}));
  EXPECT_EQ(curves[2].y, (std::vector<double>{0, -0.25, -0.5, -0.75}));
  // The output is the last input recorded.
  EXPECT_EQ(static_cast<long double>(b.h.block().output), -0.75L);
}

TEST(TimeCharacteristicObserverTest, OnlyTheSecondInputWiredGivesOneCurve) {
  Bench b(62, 3);
  b.h.block().inputs[0] = nullptr;
  b.h.block().inputs[2] = nullptr;
  b.h.Prepare(0.5L, 3);
  // The first function only fills the place of the unwired input 0, so that Square lines up with
  // input 1.
  b.h.Run(0, 3, {[](long double) { return 0.0L; }, Square});
  const std::vector<Curve> curves = b.h.block().RecordedCurves();
  ASSERT_EQ(curves.size(), 1U);
  EXPECT_EQ(curves[0].name, "Number:12");
  EXPECT_EQ(curves[0].y, (std::vector<double>{0, 0.25, 1}));
}

// A long run steps from 0 like any other; every entry, the first included, ends up holding the
// last of the steps that share it.
TEST(TimeCharacteristicObserverTest, TwentyThousandStepsFillFiveThousandEntries) {
  Bench b(62, 1);
  b.h.SetInput(-1.0L);
  b.h.Prepare(0.001L, 20000);
  b.h.Run(0, 20000, {[](long double t) { return 2 * t; }});
  const std::vector<Curve> curves = b.h.block().RecordedCurves();
  ASSERT_EQ(curves.size(), 1U);
  const Curve& c = curves[0];
  ASSERT_EQ(c.Size(), 5000U);
  // Entry 0 ends with step 3, so it expects t = 0.003 and y = 0.006, and the -1 set before the run
  // must not remain there. Entry 4999 ends with step 19999, at t = 19.999.
  for (const std::size_t k : {0U, 1U, 2U, 1000U, 4999U}) {
    // The last of the four steps 4k .. 4k + 3 that share entry k.
    const long double t = (4.0L * k + 3) * 0.001L;
    // A step of 0.001 has no exact binary form, hence a tolerance here instead of equality.
    EXPECT_NEAR(c.x[k], t, 1e-10) << k;
    EXPECT_NEAR(c.y[k], 2 * t, 1e-10) << k;
  }
}

TEST(TimeCharacteristicObserverTest, NoStepsRecordNothing) {
  Bench b(62, 1);
  b.h.SetInput(4.0L);
  b.h.Prepare(0.01L, 0);
  // Both an empty list and a list of empty curves pass this check.
  for (const Curve& c : b.h.block().RecordedCurves())
    EXPECT_EQ(c.Size(), 0U);
  b.h.block().EditParameters(b.h.session);
  EXPECT_TRUE(b.h.ui.Graphs().empty());
}

TEST(TimeCharacteristicObserverTest, EnterAfterARunShowsTheCurvesInTheViewer) {
  Bench b(62, 2);
  b.h.Prepare(0.5L, 3);
  b.h.Run(0, 3, {[](long double t) { return t; }, Square});
  b.h.block().EditParameters(b.h.session);
  ASSERT_EQ(b.h.ui.Graphs().size(), 1U);
  const GraphRequest& shown = b.h.ui.Graphs()[0];
  EXPECT_EQ(shown.graphKind, 1);
  EXPECT_FALSE(shown.crosses);
  ASSERT_EQ(shown.slots.size(), 2U);
  EXPECT_EQ(shown.slots[0].name, "Number:11");
  EXPECT_EQ(shown.slots[1].y, (std::vector<double>{0, 0.25, 1}));
}

TEST(TimeCharacteristicObserverTest, NothingIsShownUnlessTheBlocksAreActive) {
  Bench before(62, 1);
  before.h.block().EditParameters(before.h.session);
  before.h.block().ShowResults(before.h.session);
  EXPECT_TRUE(before.h.ui.Graphs().empty());
  EXPECT_EQ(before.h.ui.RedrawCount(), 0);

  Bench inactive(62, 1);
  inactive.h.Prepare(0.5L, 3);
  inactive.h.Run(0, 3);
  // The run itself has finished and recorded its points, so this flag alone has to keep both
  // displays from appearing.
  inactive.h.session.run.active = false;  // an abandoned run
  inactive.h.block().ShowResults(inactive.h.session);
  inactive.h.block().EditParameters(inactive.h.session);
  EXPECT_TRUE(inactive.h.ui.Graphs().empty());
  EXPECT_EQ(inactive.h.ui.RedrawCount(), 0);
  EXPECT_TRUE(inactive.observer().Miniature().empty());

  Bench done(62, 1);
  done.h.Prepare(0.5L, 3);
  done.h.Run(0, 3);
  // Done drops the recorded curves, so EditParameters has nothing to show even though the test
  // leaves run.active alone.
  done.h.block().Done();
  EXPECT_TRUE(done.h.block().RecordedCurves().empty());
  done.h.block().EditParameters(done.h.session);
  EXPECT_TRUE(done.h.ui.Graphs().empty());
}

TEST(TimeCharacteristicObserverTest, ShowResultsDrawsTheMiniatureNotTheViewer) {
  Bench b(62, 1);
  b.h.Prepare(0.5L, 3);
  b.h.Run(0, 3, {Square});
  b.h.block().ShowResults(b.h.session);
  EXPECT_TRUE(b.h.ui.Graphs().empty());
  EXPECT_EQ(b.h.ui.RedrawCount(), 1);
  // Block at column 2, row 3: the box spans x 44..101 and y 34..63. The curve (0, 0), (0.5,
  // 0.25), (1, 1) touches its corners.
  const auto& lines = b.observer().Miniature();
  ASSERT_EQ(lines.size(), 1U);
  // The middle point falls at x = 44 + 0.5 * 57 = 72.5, rounded up to 73, and y = 63 - 0.25 * 29 =
  // 55.75, rounded to 56. Pixel y grows downwards, so the largest value gets the smallest y.
  EXPECT_EQ(lines[0], (std::vector<PixelPoint>{{44, 63}, {73, 56}, {101, 34}}));
  b.h.block().Done();
  EXPECT_TRUE(b.observer().Miniature().empty());
}

TEST(XyRecorderObserverTest, SelectorOneGivesXAnyOtherInputY) {
  Bench b(61, 2);
  const std::unique_ptr<Block> selector = CreateBlock(54);
  // The selector sits on the second input yet supplies x, so the axis depends on the kind of block
  // wired there and not on its position. The input is a raw pointer; the local variable keeps the
  // block alive during the steps.
  b.h.block().inputs[1] = selector.get();
  b.h.Prepare(0.5L, 3);
  for (long long i = 0; i < 3; ++i) {
    // Stepping by hand lets the selector's output change along with the feeder's. Both must be set
    // before Step, which reads them.
    b.h.session.run.i = i;
    selector->output = 10.0L + i;
    b.h.SetInput(-1.0L * i);
    b.h.block().Step(b.h.session);
  }
  const std::vector<Curve> curves = b.h.block().RecordedCurves();
  ASSERT_EQ(curves.size(), 1U);
  EXPECT_EQ(curves[0].name, "\tNumber : 7");
  EXPECT_EQ(curves[0].x, (std::vector<double>{10, 11, 12}));
  EXPECT_EQ(curves[0].y, (std::vector<double>{0, -1, -2}));

  b.h.block().ShowResults(b.h.session);
  // This kind has no miniature, so its curve is seen only through the viewer.
  EXPECT_EQ(b.h.ui.RedrawCount(), 0);
  EXPECT_TRUE(b.observer().Miniature().empty());
  b.h.block().EditParameters(b.h.session);
  ASSERT_EQ(b.h.ui.Graphs().size(), 1U);
  EXPECT_EQ(b.h.ui.Graphs()[0].graphKind, 0);
  EXPECT_EQ(b.h.ui.Graphs()[0].slots[0].name, "\tNumber : 7");
}

TEST(PhasePlaneObserverTest, DerivativeAgainstThePreviousValue) {
  Bench b(63, 1);
  b.h.Prepare(0.5L, 4);
  b.h.Run(0, 4, {Square});
  const std::vector<Curve> curves = b.h.block().RecordedCurves();
  ASSERT_EQ(curves.size(), 1U);
  EXPECT_EQ(curves[0].name, "\tNumber : 7");
  // x = 0, 0.25, 1, 2.25: backward differences over 0.5 against the value one step before.
  EXPECT_EQ(curves[0].x, (std::vector<double>{0, 0, 0.25, 1}));
  // At step 2 the input goes from 0.25 to 1, so y = (1 - 0.25) / 0.5 = 1.5, paired with x = 0.25.
  // Step 0 has no earlier value and is expected at (0, 0).
  EXPECT_EQ(curves[0].y, (std::vector<double>{0, 0.5, 1.5, 2.5}));
  // The output passes on the latest input, not the derivative.
  EXPECT_EQ(static_cast<long double>(b.h.block().output), 2.25L);

  b.h.block().EditParameters(b.h.session);
  ASSERT_EQ(b.h.ui.Graphs().size(), 1U);
  EXPECT_EQ(b.h.ui.Graphs()[0].graphKind, 2);
  b.h.block().ShowResults(b.h.session);
  EXPECT_EQ(b.h.ui.RedrawCount(), 1);
  EXPECT_EQ(b.observer().Miniature().size(), 1U);
}

TEST(MiniatureObserverTest, ScalesAllCurvesTogetherIntoTheBox) {
  // One curve has no extent in y and the other none in x, so the expected pixels come out only if
  // the limits are taken over both curves together.
  Curve wide{"a", {-2, 2}, {0, 0}};
  Curve tall{"b", {0, 0}, {-1, 3}};
  const std::vector<Curve> curves = {wide, tall};
  const auto lines = DrawMiniature(curves, 0, 0);
  ASSERT_EQ(lines.size(), 2U);
  // Box x 2..59, y 1..30; x from -2 to 2, y from -1 to 3 (y = 0 a quarter up: 30 - 7).
  EXPECT_EQ(lines[0], (std::vector<PixelPoint>{{2, 23}, {59, 23}}));
  // x = 0 is halfway, at 2 + 0.5 * 57 = 30.5, which rounds up to 31.
  EXPECT_EQ(lines[1], (std::vector<PixelPoint>{{31, 30}, {31, 1}}));
}

TEST(MiniatureObserverTest, FlatCurveRunsAcrossTheMiddle) {
  const std::vector<Curve> curves = {Curve{"flat", {0, 1}, {5, 5}}};
  const auto lines = DrawMiniature(curves, 1, 1);
  ASSERT_EQ(lines.size(), 1U);
  // A constant y leaves a range of zero, which cannot be scaled by division. The line goes to the
  // middle instead: the box here spans y 12..41, and 26.5 rounds up to 27.
  EXPECT_EQ(lines[0], (std::vector<PixelPoint>{{23, 27}, {80, 27}}));
}

}  // namespace
}  // namespace zarvex
