/*
 * Turns curves into pixel polylines in two passes: the first finds the range of x and of y over
 * all curves together, the second maps each point through those ranges. Since the ranges are
 * shared, the curves keep their sizes relative to one another.
 */
#include "core/blocks/observers/miniature.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarvex {
namespace {

struct Range {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();

  void Take(double v) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // Position of v in 0..span pixels; the middle when the range is a single value.
  [[nodiscard]] int Scale(double v, int span) const {
    if (!(high > low)) return span / 2;
    // With low 0, high 10 and span 57, v = 5 gives 28.5, which lround takes to 29.
    return static_cast<int>(std::lround((v - low) / (high - low) * span));
  }
};

}  // namespace

std::vector<std::vector<PixelPoint>> DrawMiniature(std::span<const Curve> curves, int column,
                                                   int row) {
  Range xs;
  Range ys;
  for (const Curve& curve : curves) {
    for (std::size_t k = 0; k < curve.Size(); ++k) {
      xs.Take(curve.x[k]);
      ys.Take(curve.y[k]);
    }
  }
  const int left = MiniatureBox::kCellWidth * column + MiniatureBox::kLeftInset;
  // The lowest pixel line of the box, 30 for row 0. Scaled heights are subtracted from it because
  // pixel y grows downwards.
  const int bottom =
      MiniatureBox::kCellHeight * row + MiniatureBox::kTopInset + MiniatureBox::kHeight - 1;
  std::vector<std::vector<PixelPoint>> lines;
  for (const Curve& curve : curves) {
    std::vector<PixelPoint>& line = lines.emplace_back();
    for (std::size_t k = 0; k < curve.Size(); ++k) {
      line.push_back({left + xs.Scale(curve.x[k], MiniatureBox::kWidth - 1),
                      bottom - ys.Scale(curve.y[k], MiniatureBox::kHeight - 1)});
    }
  }
  return lines;
}

}  // namespace zarvex
