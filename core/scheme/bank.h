#pragma once

#include <cstdint>
#include <optional>

#include "core/blocks/block_kind.h"
#include "core/scheme/editor_keys.h"

namespace zarvex {

// The bank of blocks the editor takes elements from: a small bank of one-cell elements (codes
// 0..17 in two rows of nine, 18..21 in a third row) and a big bank of large blocks (codes 22..141,
// forty rows of three). Positions and hit tests are in the pixels of the two bank pictures.
class Bank {
 public:
  static constexpr int kSmallColumns = 9;
  static constexpr int kSmallRows = 3;
  static constexpr int kSmallLastRowColumns = 4;
  static constexpr int kBigColumns = 3;
  static constexpr int kBigRows = 40;
  static constexpr int kBigRowHeight = 40;
  static constexpr int kBigColumnWidth = 70;
  static constexpr int kSmallRowHeight = 15;
  static constexpr int kSmallColumnWidth = 25;

  struct Position {
    int row = 0;
    int column = 0;
    friend bool operator==(const Position&, const Position&) = default;
  };

  static std::uint8_t SmallCode(Position p) {
    return static_cast<std::uint8_t>(kSmallColumns * p.row + p.column);
  }
  static std::uint8_t BigCode(Position p) {
    return static_cast<std::uint8_t>(CodeOf(kFirstLargeKind) + kBigColumns * p.row + p.column);
  }
  static bool ValidSmall(Position p);
  static bool ValidBig(Position p);
  struct Pixel {
    int x = 0;
    int y = 0;
  };
  // Top-left pixel of an element in its bank picture.
  static Pixel SmallPixel(Position p);
  static Pixel BigPixel(Position p);
  // The element under a click, nullopt outside every element's place.
  static std::optional<Position> HitSmall(int x, int y);
  static std::optional<Position> HitBig(int x, int y);

  // Keyboard navigation. `big` tells which bank holds the highlight.
  bool big = false;
  Position small;
  Position large;
  // Vertical scroll position of the big bank's view and its height, kept in step by the window.
  int bigScroll = 0;
  int bigViewHeight = 400;

  // One navigation step (arrows everywhere, Page Up and Page Down in the big bank). Returns false
  // for a key the bank does not handle.
  bool Step(EditorKey key);
  // The code of the highlighted element.
  [[nodiscard]] std::uint8_t Highlighted() const { return big ? BigCode(large) : SmallCode(small); }

 private:
  void StepSmall(EditorKey key);
  void StepBig(EditorKey key);
};

}  // namespace zarvex
