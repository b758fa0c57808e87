#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/blocks/block.h"
#include "core/scheme/scheme_mode.h"

namespace zarvex {

struct CellPos {
  int x = 0;
  int y = 0;
  friend bool operator==(const CellPos&, const CellPos&) = default;
};

// A rectangle of cells, inclusive; empty whenever x2 < x1 or y2 < y1.
struct CellArea {
  int x1 = 2;
  int y1 = 1;
  int x2 = 1;
  int y2 = 1;
  [[nodiscard]] bool Empty() const { return x2 < x1 || y2 < y1; }
  [[nodiscard]] bool Contains(int x, int y) const {
    return !Empty() && x >= x1 && x <= x2 && y >= y1 && y <= y2;
  }
  friend bool operator==(const CellArea&, const CellArea&) = default;
};

// The one scheme: the grid of cell codes, the block list kept in (x, y) order, and the state the
// editor, the files and the runs share. Every change of the grid goes through PutCell, which
// keeps grid and list consistent; the view learns of changes through the change callback.
class Scheme {
 public:
  static constexpr int kGridSize = 91;
  static constexpr int kMaxX = 87;
  static constexpr int kMaxY = 87;
  static constexpr int kLastIndex = kMaxX + 3;
  static constexpr int kMaxBlocks = 255;
  static constexpr int kFirstBlockCode = CodeOf(kFirstBlockKind);
  static constexpr int kFirstLargeCode = CodeOf(kFirstLargeKind);
  static constexpr int kDescriptionCount = 256;
  static constexpr const char* kNoName = "NoName.shm";

  // Called with the area of cells that changed (the view redraws it), or with an empty area
  // when block numbers changed.
  using ChangeCallback = std::function<void(const CellArea&)>;

  Scheme();
  Scheme(const Scheme&) = delete;
  Scheme& operator=(const Scheme&) = delete;
  ~Scheme();

  void SetChangeCallback(ChangeCallback callback) { onChange_ = std::move(callback); }

  static bool InGrid(int x, int y) { return x >= 0 && y >= 0 && x < kGridSize && y < kGridSize; }
  static bool IsLargeCode(int code) { return code >= kFirstLargeCode; }
  static bool IsBlockCode(int code) { return code >= kFirstBlockCode; }

  // The code of a cell; cells outside the grid read as 0.
  [[nodiscard]] std::uint8_t CellCode(int x, int y) const;

  // Places a code the way every editor, loader and paste does. Returns false when a block could
  // not be created because the list is full; the placement is then refused and the cells stay
  // empty.
  bool PutCell(int x, int y, std::uint8_t code);

  // Creates the block object of a code at (x, y) and links it in list order; nullptr when the
  // list already holds 255 blocks or the code is no block kind. Does not touch the grid.
  Block* InsertBlock(int x, int y, std::uint8_t code);
  // Removes the block whose anchor is (x, y), or the block covering (x, y) for a cell of a
  // large block; clears its cells. Nothing happens when no block is there.
  void RemoveBlockAt(int x, int y);
  [[nodiscard]] bool IsBlockAnchor(int x, int y) const;
  // The anchor of the block covering (x, y): steps up, then left, while the code repeats.
  [[nodiscard]] CellPos FindAnchor(int x, int y) const;
  // The number of the block covering (x, y), 0 for no block.
  [[nodiscard]] int FindBlockNumber(int x, int y) const;
  // Empties every cell, destroying every block; the file name becomes "NoName.shm".
  void ClearScheme();

  // Stores a code without any removal (the scheme reader's raw placement).
  void StoreCell(int x, int y, std::uint8_t code);

  [[nodiscard]] int BlockCount() const { return static_cast<int>(blocks_.size()); }
  [[nodiscard]] const std::vector<std::unique_ptr<Block>>& Blocks() const { return blocks_; }
  // The block with a number 1..count, nullptr otherwise.
  [[nodiscard]] Block* BlockByNumber(int number) const;
  [[nodiscard]] Block* BlockWithAnchor(int x, int y) const;

  // Moves grid, blocks, descriptions and trailer text of another scheme into this one; the
  // other scheme's blocks are this scheme's afterwards.
  void TakeContents(Scheme& other);

  // Shared scheme state.
  std::array<std::string, kDescriptionCount> descriptions;  // by block number, UTF-8
  std::string trailerText;                                  // carried from file to file
  SchemeMode mode = SchemeMode::kNew;
  bool saved = true;
  CellPos cursor{1, 1};
  CellArea marked;
  std::uint8_t currentElement = 0;
  std::vector<CellPos> errorCells;
  std::string fileName = kNoName;

 private:
  void Renumber();
  void RemoveBlocksTouching(int x1, int y1, int x2, int y2);
  void Notify(const CellArea& area) const;

  std::array<std::array<std::uint8_t, kGridSize>, kGridSize> grid_{};  // grid_[x][y]
  std::vector<std::unique_ptr<Block>> blocks_;
  ChangeCallback onChange_;
};

}  // namespace zarvex
