#pragma once

#include <cstdint>

namespace zarvex::cell {

// The codes of the one-cell elements below the block kinds, as a scheme file stores them. Each
// line element is named after the sides of the cell it joins.
inline constexpr std::uint8_t kEmpty = 0;
inline constexpr std::uint8_t kArrowRight = 1;
inline constexpr std::uint8_t kArrowLeft = 2;
inline constexpr std::uint8_t kArrowUp = 3;
inline constexpr std::uint8_t kArrowDown = 4;
inline constexpr std::uint8_t kLeftRight = 5;
inline constexpr std::uint8_t kUpDown = 6;
inline constexpr std::uint8_t kUpLeft = 7;
inline constexpr std::uint8_t kUpRight = 8;
inline constexpr std::uint8_t kDownRight = 9;
inline constexpr std::uint8_t kDownLeft = 10;
inline constexpr std::uint8_t kCrossing = 11;  // the two lines pass without a connection
inline constexpr std::uint8_t kJunction = 12;  // the two lines are connected
inline constexpr std::uint8_t kLeftRightDown = 13;
inline constexpr std::uint8_t kUpDownRight = 14;
inline constexpr std::uint8_t kUpDownLeft = 15;
inline constexpr std::uint8_t kLeftRightUp = 16;

}  // namespace zarvex::cell
