#include "core/analysis/d_decomposition.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/analysis/d_decomposition_run.h"
#include "core/ui/scripted_ui.h"

namespace zarvex {
namespace {

using Message = ScriptedUi::Message;

// s^2 + x s + y: column 1, x, y. Right roots: (x < 0) + (x y <= 0); x = 0 stops the table.
std::optional<Polynom> Quadratic(long double x, long double y) {
  return MakePolynom({y, x, 1.0L});
}

int HandCount(long double x, long double y) {
  if (x == 0.0L) return -1;
  return (x < 0.0L ? 1 : 0) + (x * y <= 0.0L ? 1 : 0);
}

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
  const CharacteristicAt everyOther = [&calls](long double x, long double y) {
    return ++calls % 2 == 0 ? std::nullopt : Quadratic(x, y);
  };
  const DDecompositionMap map =
      *ComputeDDecomposition(DDecompositionArea{1, 2, -1, 1, 1, 1}, everyOther);
  // Cells (1, -1), (2, -1), (1, 1), (2, 1); the 2nd and 4th repeat the 1st and 3rd.
  EXPECT_EQ(map.counts, (std::vector<int>{1, 1, 0, 0}));
}

TEST(DDecompositionTest, ColoursFollowTheLegend) {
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
  EXPECT_EQ(picture.CellWidth(), 101);
  EXPECT_EQ(picture.CellHeight(), 101);
  // left = round(100 * 1 - 50.5) = 50 (half away from zero), bottom = round(100 * 1 + 50.5) = 151.
  EXPECT_EQ(picture.CellRect(1, 1), (DDecompositionPicture::Rect{50, 50, 151, 151}));
  // left = round(-50.5) = -51, bottom = round(50.5) = 51.
  EXPECT_EQ(picture.CellRect(0, 2), (DDecompositionPicture::Rect{-51, -50, 50, 51}));
  // The read-out: Xbeg + (mx + cw/2)/kx, Yend - (my - ch/2)/ky.
  const auto values = picture.ValuesAt(100, 50);
  ASSERT_TRUE(values);
  EXPECT_NEAR(values->first, 1.505L, 1e-12);
  EXPECT_NEAR(values->second, 2.005L, 1e-12);
  EXPECT_EQ(picture.ReadOut(100, 50), (std::pair<std::string, std::string>{"1.505", "2.005"}));
  EXPECT_FALSE(picture.ValuesAt(400, 10));
  EXPECT_FALSE(picture.ValuesAt(-1, 10));
}

TEST(DDecompositionRunTest, NeedsExactlyTwoVariedParameters) {
  for (const std::vector<std::string>& names :
       {std::vector<std::string>{"K5"}, std::vector<std::string>{"K1", "T2", "T3"}}) {
    ScriptedUi ui;
    DDecompositionArea area;
    EXPECT_FALSE(RunDDecomposition(ui, area, names, Quadratic));
    EXPECT_EQ(ui.Texts(Message::Kind::kInfo),
              std::vector<std::string>{"The number of the checked coefficients must be 2"});
    EXPECT_TRUE(ui.Dialogs().empty());
  }
}

TEST(DDecompositionRunTest, AsksTheRectangleAndGridAgainUntilTheyAreValid) {
  ScriptedUi ui;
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
  EXPECT_EQ(map->counts.size(), 25u);
  EXPECT_EQ(ui.LastProgress(), -1.0);
}

TEST(DDecompositionRunTest, EscStopsTheGrid) {
  ScriptedUi ui;
  ui.QueueKey(key::kEscape);
  DDecompositionArea area = kSquare;
  EXPECT_FALSE(RunDDecomposition(ui, area, {"K5", "T7"}, Quadratic));
}

}  // namespace
}  // namespace zarvex
