#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/palette_rgb.h"

namespace zarvex::cli {

// A picture of whole pixels, row 0 at the top.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row

  RgbImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h)) {}
  Rgb& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The bytes of a PNG file (8-bit RGB, no interlace) holding the picture.
std::string EncodePng(const RgbImage& image);

}  // namespace zarvex::cli
