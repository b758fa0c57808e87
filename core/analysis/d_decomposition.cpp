/*
 * Computes the D-decomposition map, a count of right roots for each point of a grid over two
 * parameters, and gives the colours, cell rectangles, texts and legend needed to draw it. The
 * counts are computed either on the caller's thread or shared out to workers; cells without a
 * polynomial are marked and get their count only at the end, which is why both ways give the same
 * map.
 */
#include "core/analysis/d_decomposition.h"

#include <cmath>

#include "core/analysis/d_decomposition_cells.h"
#include "core/text/number_format.h"

namespace zarvex {
namespace {

// The run-time's rounding: halves away from zero.
int RoundAway(long double x) {
  return static_cast<int>(std::lround(x));
}

// Both ends are included: 20 cells from 0 with step 0.05 give 21 values, the last at 1. Each value
// is worked out from the start, so rounding errors do not add up along the axis.
std::vector<long double> GridValues(long double begin, long double step, int cells) {
  std::vector<long double> values(static_cast<std::size_t>(cells) + 1);
  for (int k = 0; k <= cells; ++k)
    values[static_cast<std::size_t>(k)] = begin + step * k;
  return values;
}

}  // namespace

std::optional<DDecompositionMap> ComputeDDecomposition(
    const DDecompositionArea& area, const CharacteristicAt& characteristic,
    const std::function<bool(int done, int total)>& cellDone,
    std::span<const CharacteristicAt> workers) {
  DDecompositionMap map;
  map.area = area;
  map.xs = GridValues(area.xBegin, area.Dx(), area.numX);
  map.ys = GridValues(area.yBegin, area.Dy(), area.numY);
  const DDecompositionCells cells(map.xs, map.ys);
  const int total = static_cast<int>(cells.Count());
  map.counts.assign(cells.Count(), kNoPolynomial);
  if (workers.empty() || total <= 1) {
    // Cells are numbered row by row along xs: with 21 values in a row, cell 22 is the second cell
    // of the second row.
    for (std::size_t i = 0; i < cells.Count(); ++i) {
      map.counts[i] = cells.OwnCount(characteristic, i);
      if (cellDone && !cellDone(static_cast<int>(i) + 1, total)) return std::nullopt;
    }
  } else {
    // The first cell here: a characteristic that tells the user why it cannot be derived says
    // so once, from the thread that owns the screen.
    map.counts[0] = cells.OwnCount(characteristic, 0);
    if (cellDone && !cellDone(1, total)) return std::nullopt;
    // The workers begin at cell 1, since cell 0 is already counted. A stop gives up the whole map,
    // including the counts already made.
    if (!ShareOutCells(cells, workers, 1, cellDone, map.counts)) return std::nullopt;
  }
  // Needs every cell finished and in order: a marked cell takes the count before it, even across a
  // row end, or -1 at the very start. {marked, 2, marked, 3} becomes {-1, 2, 2, 3}.
  CarryCountsForward(map.counts);
  return map;
}

int DDecompositionColour(int count) {
  switch (count) {
    case -1:
      return 9;
    case 0:
      return 2;
    case 1:
      return 11;
    case 2:
      return 14;
    case 3:
      return 13;
    case 4:
      return 10;
    default:
      return count < 0 ? 9 : 15;
  }
}

// The area needs a nonzero extent and step count on both axes, as the scales divide by them. For x
// from 0 to 1 in 20 steps on 400 pixels, kx_ is 400 and a cell is 20 + 1 = 21 pixels wide; the
// extra pixel lets neighbours overlap instead of leaving gaps.
DDecompositionPicture::DDecompositionPicture(const DDecompositionArea& area, int width, int height)
    : area_(area),
      width_(width),
      height_(height),
      kx_(width / (area.xEnd - area.xBegin)),
      ky_(height / (area.yEnd - area.yBegin)),
      cw_(RoundAway(kx_ * area.Dx()) + 1),
      ch_(RoundAway(ky_ * area.Dy()) + 1) {}

DDecompositionPicture::Rect DDecompositionPicture::CellRect(long double x, long double y) const {
  Rect r{};
  // In that picture the cell at x = 0.5 starts at 200 - 10.5 = 189.5, rounded to 190, and ends at
  // 211. The cell at x = 0 starts at -11, so border cells reach past the edge and drawing must
  // clip them.
  r.left = RoundAway(kx_ * (x - area_.xBegin) - cw_ / 2.0L);
  r.right = r.left + cw_;
  // Pixel rows grow downward, so the distance is measured from yEnd, which lies at the top.
  r.bottom = RoundAway(ky_ * (area_.yEnd - y) + ch_ / 2.0L);
  r.top = r.bottom - ch_;
  return r;
}

std::optional<std::pair<long double, long double>> DDecompositionPicture::ValuesAt(int mx,
                                                                                   int my) const {
  if (mx < 0 || my < 0 || mx >= width_ || my >= height_) return std::nullopt;
  return std::pair{area_.xBegin + (mx + cw_ / 2.0L) / kx_, area_.yEnd - (my - ch_ / 2.0L) / ky_};
}

std::optional<std::pair<std::string, std::string>> DDecompositionPicture::ReadOut(int mx,
                                                                                  int my) const {
  const auto values = ValuesAt(mx, my);
  if (!values) return std::nullopt;
  return std::pair{FormatGeneral(values->first, 5), FormatGeneral(values->second, 5)};
}

const DDecompositionTexts& DDecompositionTextsOf(Language language) {
  static const DDecompositionTexts kEnglish{"D Composition", "5 and more", "Can't determine",
                                            "Legend", "Number of Right roots:"};
  static const DDecompositionTexts kRussian{"D - разбиение", "5 и более", "Неопределимо", "Цвета",
                                            "Число правых корней"};
  return language == Language::kRussian ? kRussian : kEnglish;
}

std::vector<std::pair<std::string, int>> DDecompositionLegend(Language language) {
  const DDecompositionTexts& t = DDecompositionTextsOf(language);
  std::vector<std::pair<std::string, int>> legend;
  for (int count = 0; count <= 4; ++count)
    legend.emplace_back(std::to_string(count), DDecompositionColour(count));
  // The colour of 5 serves for higher counts too, so one sample covers them.
  legend.emplace_back(std::string(t.fiveAndMore), DDecompositionColour(5));
  legend.emplace_back(std::string(t.cantDetermine), DDecompositionColour(-1));
  return legend;
}

}  // namespace zarvex
