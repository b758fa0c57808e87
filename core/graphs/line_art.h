#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace zarvex {

// A picture reduced to what printing cares about: which pixels are black.
struct LineArt {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> black;  // row by row, 1 = black

  LineArt() = default;
  LineArt(int w, int h) : width(w), height(h), black(static_cast<std::size_t>(w) * h, 0) {}
  [[nodiscard]] bool At(int x, int y) const {
    return black[static_cast<std::size_t>(y) * width + x] != 0;
  }
  void Set(int x, int y) { black[static_cast<std::size_t>(y) * width + x] = 1; }
};

// Rescales line art by the factor f = factorNumerator / factorDenominator (the result is the
// source's size divided by f, at least one pixel). A destination pixel is black when any source
// pixel it covers is: shrinking never drops a thin line the way averaging would, and enlarging
// turns every black pixel into a solid block. The factor is a fraction so that the block edges
// fall on whole pixels exactly. `progress` hears (columns done, columns in all).
LineArt ScaleLineArt(const LineArt& source, int factorNumerator, int factorDenominator,
                     const std::function<void(int, int)>& progress = {});

}  // namespace zarvex
