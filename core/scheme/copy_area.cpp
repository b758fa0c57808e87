#include "core/scheme/copy_area.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zarvex {
namespace {

// Three cells beyond the area on the right and below, so that a large block anchored inside
// is whole and its anchor can be recognised from the copy alone.
constexpr int kMargin = 3;

class AreaCopy {
 public:
  AreaCopy(const Scheme& scheme, const CellArea& area)
      : x1_(area.x1),
        y1_(area.y1),
        w_(area.x2 - area.x1 + 1 + kMargin),
        h_(area.y2 - area.y1 + 1 + kMargin),
        cells_(static_cast<std::size_t>(w_ * h_)) {
    for (int i = 0; i < w_; ++i) {
      for (int j = 0; j < h_; ++j)
        cells_[Index(i, j)] = scheme.CellCode(x1_ + i, y1_ + j);
    }
  }

  // (i, j) relative to the area's top-left cell; outside the copy reads as empty.
  [[nodiscard]] std::uint8_t At(int i, int j) const {
    return i >= 0 && j >= 0 && i < w_ && j < h_ ? cells_[Index(i, j)] : 0;
  }

  // The anchor test of the grid applied to the copy: cells outside the copy count as different.
  [[nodiscard]] bool IsAnchor(int i, int j) const {
    const std::uint8_t c = At(i, j);
    return Scheme::IsLargeCode(c) && At(i + 1, j + 1) == c && At(i + 2, j + 2) == c &&
           At(i - 1, j - 1) != c && At(i + 3, j + 3) != c;
  }

 private:
  [[nodiscard]] std::size_t Index(int i, int j) const {
    return static_cast<std::size_t>(i * h_ + j);
  }

  int x1_;
  int y1_;
  int w_;
  int h_;
  std::vector<std::uint8_t> cells_;
};

void EmptyCells(Scheme& scheme, const CellArea& area) {
  for (int x = area.x1; x <= area.x2; ++x) {
    for (int y = area.y1; y <= area.y2; ++y) {
      if (scheme.CellCode(x, y) != 0) scheme.PutCell(x, y, 0);
    }
  }
}

}  // namespace

void CopyArea(Scheme& scheme, int tx, int ty, bool move) {
  const CellArea area = scheme.marked;
  if (area.Empty()) return;
  const AreaCopy copy(scheme, area);
  if (move) EmptyCells(scheme, area);
  for (int i = 0; i <= area.x2 - area.x1; ++i) {
    for (int j = 0; j <= area.y2 - area.y1; ++j) {
      const std::uint8_t c = copy.At(i, j);
      if (!Scheme::IsLargeCode(c) || copy.IsAnchor(i, j)) scheme.PutCell(tx + i, ty + j, c);
    }
  }
  CellArea& m = scheme.marked;
  m.x2 = std::min(tx + m.x2 - m.x1, Scheme::kMaxX);
  m.y2 = std::min(ty + m.y2 - m.y1, Scheme::kMaxY);
  m.x1 = tx;
  m.y1 = ty;
}

void DeleteMarkedArea(Scheme& scheme) {
  EmptyCells(scheme, scheme.marked);
  scheme.marked.x2 = scheme.marked.x1 - 1;
  scheme.marked.y2 = scheme.marked.y1;
}

void ClearScreen(Scheme& scheme) {
  EmptyCells(scheme, {0, 0, Scheme::kLastIndex, Scheme::kLastIndex});
  scheme.errorCells.clear();
}

}  // namespace zarvex
