#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/lang/language.h"
#include "core/numeric/polynom.h"
#include "core/numeric/real6.h"

namespace zarvex {

// The rectangle of the two varied parameters and its grid, kept between calls.
struct DDecompositionArea {
  Real6 xBegin = 0.0L;
  Real6 xEnd = 1.0L;
  Real6 yBegin = 0.0L;
  Real6 yEnd = 1.0L;
  int numX = 20;
  int numY = 20;

  [[nodiscard]] long double Dx() const { return (xEnd - xBegin) / numX; }
  [[nodiscard]] long double Dy() const { return (yEnd - yBegin) / numY; }
};

// The characteristic polynomial with the first varied parameter at x and the second at y;
// nullopt when it cannot be derived there (the previous cell's polynomial is judged again).
using CharacteristicAt = std::function<std::optional<Polynom>(long double x, long double y)>;

// The count a cell is painted for: right roots by the Routh table, or -1 where the table
// stopped on a zero pivot.
struct DDecompositionMap {
  DDecompositionArea area;
  std::vector<long double> xs;  // Xbeg, Xbeg + dX, ... up to Xend: numX + 1 values
  std::vector<long double> ys;
  std::vector<int> counts;  // row by row from Ybeg, each row along xs

  [[nodiscard]] int CountAt(std::size_t ix, std::size_t iy) const {
    return counts[iy * xs.size() + ix];
  }
};

// Every cell of the grid; `cellDone` (optional) hears how many cells are finished and may return
// false to stop, which gives nullopt. `workers`, when given, compute the cells on threads of
// their own, one each, while the caller's thread only reports: each must give what
// `characteristic` gives and keep to its own data (a copy of the scheme it changes). The map is
// the same either way, and `cellDone` and `characteristic` are called on the caller's thread only.
std::optional<DDecompositionMap> ComputeDDecomposition(
    const DDecompositionArea& area, const CharacteristicAt& characteristic,
    const std::function<bool(int done, int total)>& cellDone = {},
    std::span<const CharacteristicAt> workers = {});

// The palette colour of a count: 0 green, 1 blue, 2 yellow, 3 aqua, 4 lime, 5 and more white,
// -1 (cannot determine) red.
int DDecompositionColour(int count);

// Where the cells fall on a picture of the given size in pixels, and back.
class DDecompositionPicture {
 public:
  struct Rect {
    int left;
    int top;
    int right;
    int bottom;
    friend bool operator==(const Rect&, const Rect&) = default;
  };

  DDecompositionPicture(const DDecompositionArea& area, int width, int height);

  [[nodiscard]] int CellWidth() const { return cw_; }
  [[nodiscard]] int CellHeight() const { return ch_; }
  // The rectangle of the cell centred on the parameter values (x, y); y grows upward.
  [[nodiscard]] Rect CellRect(long double x, long double y) const;
  // The parameter values under the mouse at (mx, my), or nullopt outside the picture.
  [[nodiscard]] std::optional<std::pair<long double, long double>> ValuesAt(int mx, int my) const;
  // The same as the read-out labels show them: 5 significant digits.
  [[nodiscard]] std::optional<std::pair<std::string, std::string>> ReadOut(int mx, int my) const;

 private:
  DDecompositionArea area_;
  int width_;
  int height_;
  long double kx_;
  long double ky_;
  int cw_;
  int ch_;
};

// The window's own texts in a language.
struct DDecompositionTexts {
  std::string_view caption;
  std::string_view fiveAndMore;
  std::string_view cantDetermine;
  std::string_view legend;
  std::string_view rightRoots;
};
const DDecompositionTexts& DDecompositionTextsOf(Language language);

// The legend's samples in order: label and palette colour.
std::vector<std::pair<std::string, int>> DDecompositionLegend(Language language);

}  // namespace zarvex
