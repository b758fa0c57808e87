#pragma once

namespace zarvex::viewer_key {

// The key codes the graph viewer reads: the text-mode scan codes its buttons and keys post.
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kHome = 71;
inline constexpr int kUp = 72;
inline constexpr int kPageUp = 73;
inline constexpr int kLeft = 75;
inline constexpr int kMagnifier = 76;  // also "L"
inline constexpr int kRight = 77;
inline constexpr int kEnd = 79;
inline constexpr int kDown = 80;
inline constexpr int kPageDown = 81;
inline constexpr int kInsert = 82;
inline constexpr int kDelete = 83;
inline constexpr int kF1 = 59;
// Never a key: it wakes the loop for a point picked in the points table or for the arithmetic
// panel's "Solve".
inline constexpr int kWake = 0x100;

// The keys that end a view: Esc and the four that page through the graphs of a run.
[[nodiscard]] constexpr bool IsExit(int code) {
  return code == kEscape || code == kHome || code == kPageUp || code == kEnd || code == kPageDown;
}

}  // namespace zarvex::viewer_key
