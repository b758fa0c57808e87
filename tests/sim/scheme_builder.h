#pragma once

#include <gtest/gtest.h>

#include "core/scheme/scheme.h"

namespace zarvex::testing {

// Cell codes of the connection elements, named for drawing schemes in tests.
namespace cell {
inline constexpr std::uint8_t kArrowRight = 1;
inline constexpr std::uint8_t kArrowLeft = 2;
inline constexpr std::uint8_t kArrowUp = 3;
inline constexpr std::uint8_t kArrowDown = 4;
inline constexpr std::uint8_t kHorizontal = 5;
inline constexpr std::uint8_t kVertical = 6;
inline constexpr std::uint8_t kTopLeft = 7;
inline constexpr std::uint8_t kTopRight = 8;
inline constexpr std::uint8_t kBottomRight = 9;
inline constexpr std::uint8_t kBottomLeft = 10;
inline constexpr std::uint8_t kCrossing = 11;
inline constexpr std::uint8_t kJunctionLeftRightBottom = 13;
}  // namespace cell

// Draws schemes cell by cell the way the editor would place them.
class SchemeBuilder {
 public:
  explicit SchemeBuilder(Scheme& scheme) : s_(scheme) {}

  SchemeBuilder& Put(int x, int y, std::uint8_t code) {
    EXPECT_TRUE(s_.PutCell(x, y, code)) << "(" << x << ", " << y << ") code " << int(code);
    return *this;
  }
  // A horizontal run of line cells x1..x2 at row y.
  SchemeBuilder& HLine(int x1, int x2, int y) {
    for (int x = x1; x <= x2; ++x)
      Put(x, y, cell::kHorizontal);
    return *this;
  }
  SchemeBuilder& VLine(int x, int y1, int y2) {
    for (int y = y1; y <= y2; ++y)
      Put(x, y, cell::kVertical);
    return *this;
  }
  Block& At(int x, int y) { return *s_.BlockWithAnchor(x, y); }

 private:
  Scheme& s_;
};

}  // namespace zarvex::testing
