/*
 * Keeps a grid of cell codes and an ordered list of block objects in step. PutCell clears the
 * blocks in the way, writes the cells and then has InsertBlock create the object; RemoveBlockAt
 * takes away both halves. A cell stores only a code, so lookups go from the cell to its anchor and
 * from there to the list. StoreCell and InsertBlock each change one half, leaving the other to the
 * caller.
 */
#include "core/scheme/scheme.h"

#include <algorithm>

namespace zarvex {
namespace {

constexpr int kLargeSize = 3;

// A large code at (5, 7) covers (5, 7) to (7, 9) inclusive; any other code covers one cell.
CellArea SquareAt(int x, int y, int code) {
  const int extent = Scheme::IsLargeCode(code) ? kLargeSize - 1 : 0;
  return {x, y, x + extent, y + extent};
}

}  // namespace

Scheme::Scheme() = default;
Scheme::~Scheme() = default;

std::uint8_t Scheme::CellCode(int x, int y) const {
  return InGrid(x, y) ? grid_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] : 0;
}

void Scheme::StoreCell(int x, int y, std::uint8_t code) {
  if (InGrid(x, y)) grid_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = code;
}

void Scheme::Notify(const CellArea& area) const {
  if (onChange_) onChange_(area);
}

bool Scheme::PutCell(int x, int y, std::uint8_t code) {
  const CellArea square = SquareAt(x, y, code);
  // Checked before any removal, so a square reaching past the grid leaves the scheme untouched.
  if (!InGrid(square.x1, square.y1) || !InGrid(square.x2, square.y2)) return false;
  // The cleared area includes a one-cell margin, x - 1 to x + 3 for a large block. Without it,
  // touching blocks of equal code would look like one to FindAnchor.
  if (IsLargeCode(code)) {
    RemoveBlocksTouching(x - 1, y - 1, x + kLargeSize, y + kLargeSize);
  } else if (IsBlockCode(code)) {
    RemoveBlocksTouching(x - 1, y - 1, x + 1, y + 1);
  } else if (IsBlockCode(CellCode(x, y))) {
    RemoveBlockAt(x, y);
  }
  for (int i = square.x1; i <= square.x2; ++i) {
    for (int j = square.y1; j <= square.y2; ++j)
      StoreCell(i, j, code);
  }
  bool placed = true;
  if (IsBlockCode(code) && InsertBlock(x, y, code) == nullptr) {
    for (int i = square.x1; i <= square.x2; ++i) {
      for (int j = square.y1; j <= square.y2; ++j)
        StoreCell(i, j, 0);
    }
    placed = false;
  }
  Notify(square);
  return placed;
}

Block* Scheme::InsertBlock(int x, int y, std::uint8_t code) {
  if (BlockCount() >= kMaxBlocks || !IsKindCode(code)) return nullptr;
  std::unique_ptr<Block> block = CreateBlock(code);
  block->column = static_cast<std::uint8_t>(x);
  block->row = static_cast<std::uint8_t>(y);
  // Sorts by column, then row: with blocks at (2, 5) and (4, 1), a new one at (2, 7) goes between
  // them and becomes number 2.
  const auto place = std::find_if(blocks_.begin(), blocks_.end(), [x, y](const auto& b) {
    return b->column > x || (b->column == x && b->row >= y);
  });
  Block* inserted = blocks_.insert(place, std::move(block))->get();
  Renumber();
  return inserted;
}

void Scheme::RemoveBlockAt(int x, int y) {
  const std::uint8_t code = CellCode(x, y);
  const CellPos anchor = IsLargeCode(code) ? FindAnchor(x, y) : CellPos{x, y};
  const auto found = std::find_if(blocks_.begin(), blocks_.end(), [&anchor](const auto& b) {
    return b->column == anchor.x && b->row == anchor.y;
  });
  if (found != blocks_.end()) {
    (*found)->Done();
    blocks_.erase(found);
    // The change callback runs here while the removed block's cells still hold their code.
    Renumber();
  }
  const CellArea square = SquareAt(anchor.x, anchor.y, code);
  for (int i = square.x1; i <= square.x2; ++i) {
    for (int j = square.y1; j <= square.y2; ++j) {
      if (CellCode(i, j) == code) StoreCell(i, j, 0);
    }
  }
  Notify(square);
}

void Scheme::RemoveBlocksTouching(int x1, int y1, int x2, int y2) {
  for (int i = std::max(x1, 0); i <= std::min(x2, kLastIndex); ++i) {
    for (int j = std::max(y1, 0); j <= std::min(y2, kLastIndex); ++j) {
      if (IsBlockCode(CellCode(i, j))) RemoveBlockAt(i, j);
    }
  }
}

bool Scheme::IsBlockAnchor(int x, int y) const {
  const std::uint8_t c = CellCode(x, y);
  if (!IsLargeCode(c) || !InGrid(x, y)) return false;
  const auto same = [this, c](int i, int j) { return InGrid(i, j) && CellCode(i, j) == c; };
  // The diagonal is enough: from the middle cell of a block, (x + 2, y + 2) already lies in the
  // margin.
  return same(x + 1, y + 1) && same(x + 2, y + 2) && !same(x - 1, y - 1) && !same(x + 3, y + 3);
}

CellPos Scheme::FindAnchor(int x, int y) const {
  const std::uint8_t c = CellCode(x, y);
  // From (12, 21) in a block anchored at (10, 20), this climbs to (12, 20), then the next loop
  // moves left to (10, 20).
  while (y > 0 && CellCode(x, y - 1) == c)
    --y;
  while (x > 0 && CellCode(x - 1, y) == c)
    --x;
  return {x, y};
}

int Scheme::FindBlockNumber(int x, int y) const {
  const std::uint8_t c = CellCode(x, y);
  if (!IsBlockCode(c)) return 0;
  const CellPos anchor = IsLargeCode(c) ? FindAnchor(x, y) : CellPos{x, y};
  const Block* block = BlockWithAnchor(anchor.x, anchor.y);
  return block != nullptr ? block->number : 0;
}

void Scheme::ClearScheme() {
  fileName = kNoName;
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      // On a block's cell this removes the whole block, so its other cells read 0 when the loop
      // reaches them.
      if (CellCode(x, y) != 0) PutCell(x, y, 0);
    }
  }
  errorCells.clear();
}

Block* Scheme::BlockByNumber(int number) const {
  if (number < 1 || number > BlockCount()) return nullptr;
  return blocks_[static_cast<std::size_t>(number) - 1].get();
}

Block* Scheme::BlockWithAnchor(int x, int y) const {
  for (const auto& b : blocks_) {
    if (b->column == x && b->row == y) return b.get();
  }
  return nullptr;
}

void Scheme::TakeContents(Scheme& other) {
  grid_ = other.grid_;
  blocks_ = std::move(other.blocks_);
  // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
  other.blocks_.clear();
  other.grid_ = {};
  descriptions = std::move(other.descriptions);
  trailerText = std::move(other.trailerText);
  marked = other.marked;
  Renumber();
  Notify({0, 0, kLastIndex, kLastIndex});
}

void Scheme::Renumber() {
  int n = 0;
  for (const auto& b : blocks_)
    b->number = static_cast<std::uint8_t>(++n);
  // A default CellArea is empty, which signals changed numbers rather than changed cells.
  Notify({});
}

}  // namespace zarvex
