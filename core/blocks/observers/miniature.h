#pragma once

#include <span>
#include <vector>

#include "core/ui/curve.h"

namespace zarvex {

// A point of the scheme image, in pixels.
struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The curves an observer draws in small inside its own 3 x 3 cells after a run: a box of 58 by 30
// pixels just inside the block's picture, scaled so that the extreme values of all curves
// together touch its edges (y upwards). One polyline per curve, in the order given; a curve
// without points gives an empty one. Where all values of a coordinate are equal, they are drawn
// across the middle of the box.
struct MiniatureBox {
  static constexpr int kWidth = 58;
  static constexpr int kHeight = 30;
  static constexpr int kCellWidth = 21;
  static constexpr int kCellHeight = 11;
  static constexpr int kLeftInset = 2;
  static constexpr int kTopInset = 1;
};

std::vector<std::vector<PixelPoint>> DrawMiniature(std::span<const Curve> curves, int column,
                                                   int row);

}  // namespace zarvex
