/*
 * Checks that the grid of cells and the list of blocks in a Scheme stay in step as cells are
 * placed. PutCell is the way in: it clears the blocks in the way, writes the code into the grid
 * and, for a block code, adds a block to the list. The tests then look at both sides through
 * CellCode, BlockCount and the lookups by anchor and number. A large block fills 3 by 3 cells with
 * its code and is anchored at its lowest column and row.
 */
#include "core/scheme/scheme.h"

#include <gtest/gtest.h>

namespace zarvex {
namespace {

constexpr std::uint8_t kAperiodic = 22;
constexpr std::uint8_t kAmplifier = 30;
constexpr std::uint8_t kSum = 17;
constexpr std::uint8_t kMultiply = 21;
constexpr std::uint8_t kArrowRight = 1;

int CountCells(const Scheme& s, std::uint8_t code) {
  int n = 0;
  for (int x = 0; x < Scheme::kGridSize; ++x) {
    for (int y = 0; y < Scheme::kGridSize; ++y)
      n += s.CellCode(x, y) == code ? 1 : 0;
  }
  return n;
}

TEST(SchemeTest, PlacingABlockRemovesOnlyTheBlocksInItsMargin) {
  Scheme s;
  ASSERT_TRUE(s.PutCell(13, 13, kAmplifier));
  ASSERT_TRUE(s.PutCell(14, 10, kAmplifier));
  // This square covers 10 to 12 and its margin is one cell wide, so it clears 9 to 13 both ways.
  // The block at column 14 starts just beyond that and stays.
  ASSERT_TRUE(s.PutCell(10, 10, kAperiodic));
  EXPECT_EQ(s.BlockCount(), 2);
  EXPECT_EQ(s.BlockWithAnchor(13, 13), nullptr);
  EXPECT_NE(s.BlockWithAnchor(14, 10), nullptr);
  EXPECT_EQ(s.CellCode(15, 15), 0);  // the removed block's cells are cleared
  EXPECT_EQ(CountCells(s, kAmplifier), 9);
  EXPECT_EQ(CountCells(s, kAperiodic), 9);
}

TEST(SchemeTest, AnArrowOnAnyCellOfABlockRemovesTheWholeBlock) {
  for (int dx = 0; dx < 3; ++dx) {
    for (int dy = 0; dy < 3; ++dy) {
      Scheme s;
      s.PutCell(20, 20, kAperiodic);
      s.PutCell(20 + dx, 20 + dy, kArrowRight);
      EXPECT_EQ(s.BlockCount(), 0);
      EXPECT_EQ(CountCells(s, kAperiodic), 0);
      EXPECT_EQ(s.CellCode(20 + dx, 20 + dy), kArrowRight);
    }
  }
}

TEST(SchemeTest, OneCellBlocksClearTheirThreeByThreeNeighbourhood) {
  Scheme s;
  s.PutCell(10, 10, kSum);
  s.PutCell(12, 10, kSum);  // two columns apart: both stay
  EXPECT_EQ(s.BlockCount(), 2);
  s.PutCell(11, 11, kSum);  // touches both
  EXPECT_EQ(s.BlockCount(), 1);
  EXPECT_EQ(s.CellCode(10, 10), 0);
  EXPECT_EQ(s.CellCode(11, 11), kSum);
  s.PutCell(9, 9, kAperiodic);  // the large block's margin reaches (12, 12)
  EXPECT_EQ(s.BlockCount(), 1);
  EXPECT_EQ(s.BlockWithAnchor(9, 9)->TypeCode(), kAperiodic);
}

TEST(SchemeTest, AnchorsAreRecognisedFromTheGridAlone) {
  Scheme s;
  s.PutCell(10, 10, kAperiodic);
  s.PutCell(14, 10, kAperiodic);  // one empty column between the squares
  // Both squares hold the same code, so the empty column 13 is what separates them. A cell inside
  // a square, such as (16, 12), leads back to its anchor, while (13, 12) belongs to no block and
  // gets number 0.
  EXPECT_TRUE(s.IsBlockAnchor(10, 10));
  EXPECT_TRUE(s.IsBlockAnchor(14, 10));
  EXPECT_FALSE(s.IsBlockAnchor(11, 11));
  EXPECT_FALSE(s.IsBlockAnchor(12, 10));
  EXPECT_FALSE(s.IsBlockAnchor(0, 0));
  EXPECT_EQ(s.FindAnchor(16, 12), (CellPos{14, 10}));
  EXPECT_EQ(s.FindBlockNumber(16, 12), 2);
  EXPECT_EQ(s.FindBlockNumber(13, 12), 0);

  // At the far corner the anchor test must not read past the grid.
  s.PutCell(88, 88, kAperiodic);
  EXPECT_TRUE(s.IsBlockAnchor(88, 88));
}

TEST(SchemeTest, BlocksAreNumberedInColumnThenRowOrder) {
  Scheme s;
  s.PutCell(30, 5, kAmplifier);
  s.PutCell(10, 40, kAmplifier);
  s.PutCell(10, 7, kAmplifier);
  // Numbers taken from the order of placement would come out exactly reversed here.
  EXPECT_EQ(s.BlockWithAnchor(30, 5)->number, 3);
  EXPECT_EQ(s.BlockWithAnchor(10, 40)->number, 2);
  EXPECT_EQ(s.BlockWithAnchor(10, 7)->number, 1);
  EXPECT_EQ(s.BlockByNumber(1), s.BlockWithAnchor(10, 7));
  EXPECT_EQ(s.BlockByNumber(4), nullptr);
}

TEST(SchemeTest, ClearSchemeRemovesEveryBlockUpToTheGridCorner) {
  Scheme s;
  s.PutCell(88, 88, kAperiodic);
  s.PutCell(5, 5, kSum);
  s.PutCell(40, 40, 12);
  s.fileName = "x.shm";
  s.errorCells.push_back({5, 5});
  s.ClearScheme();
  EXPECT_EQ(s.BlockCount(), 0);
  EXPECT_EQ(CountCells(s, 0), Scheme::kGridSize * Scheme::kGridSize);
  EXPECT_EQ(s.fileName, "NoName.shm");
  EXPECT_TRUE(s.errorCells.empty());
}

TEST(SchemeTest, AFullBlockListRefusesThePlacementAndStaysConsistent) {
  Scheme s;
  // Each column takes 45 blocks: k = 44 lands at (1, 89) and k = 45 at (3, 1). The last column
  // used is 11, so the refused block at (50, 50) has no neighbour whose removal would free a slot.
  for (int k = 0; k < Scheme::kMaxBlocks; ++k) {
    ASSERT_TRUE(s.PutCell(1 + 2 * (k / 45), 1 + 2 * (k % 45), kSum));  // never touching
  }
  ASSERT_EQ(s.BlockCount(), 255);
  EXPECT_FALSE(s.PutCell(50, 50, kAperiodic));
  EXPECT_EQ(CountCells(s, kAperiodic), 0);
  EXPECT_EQ(s.BlockCount(), 255);
  // Placing over an existing block frees its slot first, so that placement succeeds.
  EXPECT_TRUE(s.PutCell(1, 1, kMultiply));
  EXPECT_EQ(s.BlockCount(), 255);
  EXPECT_EQ(s.BlockWithAnchor(1, 1)->TypeCode(), kMultiply);
}

TEST(SchemeTest, PlacementsThatDoNotFitTheGridAreRefused) {
  Scheme s;
  // The grid ends at index 90: a large block at 89 would need column 91, while a single arrow
  // still fits at (90, 90).
  EXPECT_FALSE(s.PutCell(89, 10, kAperiodic));
  EXPECT_FALSE(s.PutCell(-1, 10, kArrowRight));
  EXPECT_TRUE(s.PutCell(90, 90, kArrowRight));
  EXPECT_EQ(s.BlockCount(), 0);
}

TEST(SchemeTest, ChangesAreReportedForRedrawing) {
  Scheme s;
  std::vector<CellArea> changes;
  s.SetChangeCallback([&changes](const CellArea& a) { changes.push_back(a); });
  s.PutCell(10, 10, kAperiodic);
  // The number and order of the reports are left open; one of them must be exactly the new square.
  bool sawSquare = false;
  for (const CellArea& a : changes)
    sawSquare |= a == CellArea{10, 10, 12, 12};
  EXPECT_TRUE(sawSquare);
}

}  // namespace
}  // namespace zarvex
