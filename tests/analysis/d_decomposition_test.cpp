/*
 * Counts right half-plane roots over a grid of two parameters and checks the resulting map, its
 * colours, its picture geometry and the dialog-driven run. Most of the map tests use a quadratic
 * whose count can be worked out by hand. The same grid is then computed with worker threads, which
 * must give the same counts, report progress on the calling thread and fail in a fixed order. The
 * run tests queue answers and keys in a scripted UI first, then inspect what was shown.
 */
#include "core/analysis/d_decomposition.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/analysis/d_decomposition_run.h"
#include "core/ui/scripted_ui.h"

namespace zarvex {
namespace {

using Message = ScriptedUi::Message;

// s^2 + x s + y: column 1, x, y. Right roots: (x < 0) + (x y <= 0); x = 0 stops the table.
std::optional<Polynom> Quadratic(long double x, long double y) {
  // Coefficients go lowest power first, so y is the constant term and x multiplies s.
  return MakePolynom({y, x, 1.0L});
}

int HandCount(long double x, long double y) {
  // A zero in the first column stops the table, and -1 marks a cell with no count. At y = 0 the
  // product is zero and counts as a sign change: x = 0.5, y = 0 gives 1 although that root lies at
  // the origin.
  if (x == 0.0L) return -1;
  return (x < 0.0L ? 1 : 0) + (x * y <= 0.0L ? 1 : 0);
}

// Four cells a side give five grid values, because both ends are included: -1, -0.5, 0, 0.5, 1.
const DDecompositionArea kSquare{-1.0L, 1.0L, -1.0L, 1.0L, 4, 4};

TEST(DDecompositionTest, EveryCellCountsTheRightRootsOfItsPolynomial) {
  const DDecompositionMap map = *ComputeDDecomposition(kSquare, Quadratic);
  ASSERT_EQ(map.xs, (std::vector<long double>{-1, -0.5L, 0, 0.5L, 1}));
  ASSERT_EQ(map.ys, map.xs);
  ASSERT_EQ(map.counts.size(), 25u);
  for (std::size_t iy = 0; iy < map.ys.size(); ++iy) {
    for (std::size_t ix = 0; ix < map.xs.size(); ++ix) {
      EXPECT_EQ(map.CountAt(ix, iy), HandCount(map.xs[ix], map.ys[iy]))
          << map.xs[ix] << ", " << map.ys[iy];
    }
  }
  EXPECT_EQ(map.CountAt(4, 4), 0);  // x = y = 1: stable
  EXPECT_EQ(map.CountAt(0, 4), 2);  // x = -1, y = 1: a pair on the right
}

TEST(DDecompositionTest, ACellWithoutAPolynomialJudgesThePreviousOneAgain) {
  int calls = 0;
  // The counter is captured by reference, so copies of the callable still share one count.
  // Even-numbered calls give no polynomial.
  const CharacteristicAt everyOther = [&calls](long double x, long double y) {
    return ++calls % 2 == 0 ? std::nullopt : Quadratic(x, y);
  };
  const DDecompositionMap map =
      *ComputeDDecomposition(DDecompositionArea{1, 2, -1, 1, 1, 1}, everyOther);
  // Cells (1, -1), (2, -1), (1, 1), (2, 1); the 2nd and 4th repeat the 1st and 3rd.
  EXPECT_EQ(map.counts, (std::vector<int>{1, 1, 0, 0}));
}

// Quadratic, with no polynomial on the line x = 0.25, so that cells take their count from the
// cell before them, across the turns the workers are handed.
std::optional<Polynom> QuadraticWithGaps(long double x, long double y) {
  // With eight cells from -1 to 1 the step is 0.25, which binary floating point holds exactly, so
  // the equality test does hit grid index 5.
  if (x == 0.25L) return std::nullopt;
  return Quadratic(x, y);
}

TEST(DDecompositionTest, WorkerThreadsGiveTheMapOfOneThread) {
  const DDecompositionArea area{-1.0L, 1.0L, -1.0L, 1.0L, 8, 40};  // 369 cells
  const DDecompositionMap alone = *ComputeDDecomposition(area, QuadraticWithGaps);
  for (const std::size_t threads : {1U, 2U, 5U}) {
    // Each worker gets its own callable, so the length of this vector sets the number of threads.
    const std::vector<CharacteristicAt> workers(threads, QuadraticWithGaps);
    const std::thread::id caller = std::this_thread::get_id();
    bool elsewhere = false;
    int lastDone = 0;
    // The callback must run on the caller's thread, with a count that never goes down and a fixed
    // total of 9 * 41 = 369. Returning true lets the computation go on.
    const auto cellDone = [&](int done, int total) {
      elsewhere = elsewhere || std::this_thread::get_id() != caller;
      EXPECT_GE(done, lastDone);
      EXPECT_EQ(total, 369);
      lastDone = done;
      return true;
    };
    const std::optional<DDecompositionMap> shared =
        ComputeDDecomposition(area, QuadraticWithGaps, cellDone, workers);
    ASSERT_TRUE(shared) << threads;
    EXPECT_EQ(shared->counts, alone.counts) << threads;
    EXPECT_FALSE(elsewhere) << threads;
    EXPECT_EQ(lastDone, 369) << threads;
  }
  // x = 0.25 judges x = 0 again, where the table stops.
  EXPECT_EQ(alone.CountAt(5, 3), -1);
}

TEST(DDecompositionTest, WorkersStopWhenAskedAndRethrowTheFirstFailureInOrder) {
  const DDecompositionArea area{-1.0L, 1.0L, -1.0L, 1.0L, 20, 16};
  const std::vector<CharacteristicAt> workers(3, Quadratic);
  // A callback that returns false ends the computation, and the result is then empty rather than a
  // partly filled map.
  EXPECT_FALSE(ComputeDDecomposition(
      area, Quadratic, [](int, int) { return false; }, workers));

  // Every cell from y = 0.5 on fails; in order, the first to fail is (-1, 0.5).
  const CharacteristicAt failing = [](long double x, long double y) -> std::optional<Polynom> {
    // Sixteen cells over -1..1 make the y step 0.125, so 0.5 is row 12 and 12 * 21 = 252 cells
    // come before the first failure. Later cells may fail earlier in time on another thread, yet
    // the reported one must be the first in grid order.
    if (y >= 0.5L) {
      throw std::runtime_error("cell " + std::to_string(static_cast<double>(x)) + " " +
                               std::to_string(static_cast<double>(y)));
    }
    return Quadratic(x, y);
  };
  // The single-thread callable passed alongside never throws, so the exception caught here can
  // come only from a worker.
  for (const std::size_t threads : {2U, 4U}) {
    try {
      (void)ComputeDDecomposition(area, Quadratic, {},
                                  std::vector<CharacteristicAt>(threads, failing));
      ADD_FAILURE() << "no failure with " << threads << " threads";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "cell -1.000000 0.500000") << threads;
    }
  }
}

TEST(DDecompositionTest, ColoursFollowTheLegend) {
  // Counts from 5 up share colour 15, and the undetermined count -1 has its own colour 9.
  const std::vector<std::pair<int, int>> colours = {{0, 2},  {1, 11}, {2, 14}, {3, 13},
                                                    {4, 10}, {5, 15}, {9, 15}, {-1, 9}};
  for (const auto& [count, colour] : colours)
    EXPECT_EQ(DDecompositionColour(count), colour) << count;
  const auto legend = DDecompositionLegend(Language::kEnglish);
  ASSERT_EQ(legend.size(), 7u);
  EXPECT_EQ(legend[5], (std::pair<std::string, int>{"5 and more", 15}));
  EXPECT_EQ(legend[6], (std::pair<std::string, int>{"Can't determine", 9}));
  EXPECT_EQ(DDecompositionTextsOf(Language::kRussian).caption, "D - разбиение");
  EXPECT_EQ(DDecompositionTextsOf(Language::kRomanian).rightRoots, "Number of Right roots:");
}

// A 400 x 200 picture of x 0..4, y 0..2 in 4 x 2 cells: kx = ky = 100, cells 101 pixels.
TEST(DDecompositionTest, PictureCellsAreCentredOnTheirValuesWithYUpward) {
  const DDecompositionArea area{0, 4, 0, 2, 4, 2};
  const DDecompositionPicture picture(area, 400, 200);
  // The cell spacing is 400 / 4 = 100 pixels and a cell is one pixel wider, so neighbours overlap
  // and leave no gap.
  EXPECT_EQ(picture.CellWidth(), 101);
  EXPECT_EQ(picture.CellHeight(), 101);
  // left = round(100 * 1 - 50.5) = 50 (half away from zero), bottom = round(100 * 1 + 50.5) = 151.
  EXPECT_EQ(picture.CellRect(1, 1), (DDecompositionPicture::Rect{50, 50, 151, 151}));
  // left = round(-50.5) = -51, bottom = round(50.5) = 51.
  EXPECT_EQ(picture.CellRect(0, 2), (DDecompositionPicture::Rect{-51, -50, 50, 51}));
  // The read-out: Xbeg + (mx + cw/2)/kx, Yend - (my - ch/2)/ky.
  const auto values = picture.ValuesAt(100, 50);
  ASSERT_TRUE(values);
  // (100 + 50.5) / 100 = 1.505 and 2 - (50 - 50.5) / 100 = 2.005, so the read-out can pass the end
  // of the area by half a cell pixel.
  EXPECT_NEAR(values->first, 1.505L, 1e-12);
  EXPECT_NEAR(values->second, 2.005L, 1e-12);
  EXPECT_EQ(picture.ReadOut(100, 50), (std::pair<std::string, std::string>{"1.505", "2.005"}));
  // Valid pixels run from 0 to 399, so the width itself is already outside.
  EXPECT_FALSE(picture.ValuesAt(400, 10));
  EXPECT_FALSE(picture.ValuesAt(-1, 10));
}

TEST(DDecompositionRunTest, NeedsExactlyTwoVariedParameters) {
  for (const std::vector<std::string>& names :
       {std::vector<std::string>{"K5"}, std::vector<std::string>{"K1", "T2", "T3"}}) {
    ScriptedUi ui;
    DDecompositionArea area;
    EXPECT_FALSE(RunDDecomposition(ui, area, names, Quadratic));
    // The refusal comes before any dialog opens, for too few names as well as too many.
    EXPECT_EQ(ui.Texts(Message::Kind::kInfo),
              std::vector<std::string>{"The number of the checked coefficients must be 2"});
    EXPECT_TRUE(ui.Dialogs().empty());
  }
}

TEST(DDecompositionRunTest, AsksTheRectangleAndGridAgainUntilTheyAreValid) {
  ScriptedUi ui;
  // Answers are used in queue order: the rectangle is asked until its bounds differ, then the grid
  // until both counts are valid. That makes four dialogs for two accepted answers.
  ui.QueueDialog({{1, 1, 0, 1}, {}});  // equal x bounds
  ui.QueueDialog({{-1, 1, -1, 1}, {}});
  ui.QueueDialog({{0, 3}, {}});        // no x cells
  ui.QueueDialog({{3.6L, 4.4L}, {}});  // rounded to 4 and 4
  DDecompositionArea area;
  const std::optional<DDecompositionMap> map = RunDDecomposition(ui, area, {"K5", "T7"}, Quadratic);
  ASSERT_TRUE(map);
  ASSERT_EQ(ui.Dialogs().size(), 4u);
  EXPECT_EQ(ui.Dialogs()[0].Row(1).name, "K5(begin)");
  EXPECT_EQ(ui.Dialogs()[0].Row(4).name, "T7(end)");
  EXPECT_EQ(ui.Dialogs()[2].Row(1).name, "Num. of X");
  EXPECT_EQ(area.numX, 4);
  EXPECT_EQ(area.numY, 4);
  EXPECT_EQ(static_cast<long double>(area.xBegin), -1.0L);
  // 3.6 and 4.4 both round to 4 cells, so the map has 5 * 5 = 25 values.
  EXPECT_EQ(map->counts.size(), 25u);
  EXPECT_EQ(ui.LastProgress(), -1.0);
}

TEST(DDecompositionRunTest, EscStopsTheGrid) {
  ScriptedUi ui;
  // The key is queued before the run starts, so it is already waiting when the run looks for one.
  ui.QueueKey(key::kEscape);
  DDecompositionArea area = kSquare;
  EXPECT_FALSE(RunDDecomposition(ui, area, {"K5", "T7"}, Quadratic));
}

}  // namespace
}  // namespace zarvex
