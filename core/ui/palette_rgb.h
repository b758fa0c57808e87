#pragma once

#include <array>
#include <cstdint>

namespace zarvex {

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The sixteen colours every drawing is given in, by palette index; for writers of pictures
// that have no window to ask.
inline constexpr std::array<Rgb, 16> kPaletteRgb = {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {128, 128, 128},
    {192, 192, 192},
    {255, 0, 0},
    {0, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

inline Rgb PaletteRgb(int index) {
  return kPaletteRgb[static_cast<std::size_t>(index) & (kPaletteRgb.size() - 1)];
}

}  // namespace zarvex
