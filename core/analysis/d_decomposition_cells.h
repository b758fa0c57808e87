#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "core/analysis/d_decomposition.h"

namespace zarvex {

// The count of a cell whose polynomial could not be derived, until it takes the one before it.
inline constexpr int kNoPolynomial = std::numeric_limits<int>::min();

// The grid's cells in the map's order, row by row from the first y, each judged by itself.
class DDecompositionCells {
 public:
  DDecompositionCells(const std::vector<long double>& xs, const std::vector<long double>& ys)
      : xs_(xs), ys_(ys) {}

  [[nodiscard]] std::size_t Count() const { return xs_.size() * ys_.size(); }
  // The right roots of the cell's own polynomial by the Routh table, or kNoPolynomial.
  [[nodiscard]] int OwnCount(const CharacteristicAt& characteristic, std::size_t cell) const;

 private:
  const std::vector<long double>& xs_;
  const std::vector<long double>& ys_;
};

// A cell without a polynomial judges the previous cell's polynomial again, which is to say it
// takes that cell's count; before any polynomial there is nothing to judge (-1).
void CarryCountsForward(std::vector<int>& counts);

// Fills counts[first...] on one thread per worker, handing out the cells in increasing order,
// while this thread passes the number of finished cells to `cellDone` now and then. False when
// `cellDone` stopped it. A characteristic that throws stops the others; the exception of the
// lowest cell is thrown again, as computing the cells in order would have thrown it.
bool ShareOutCells(const DDecompositionCells& cells, std::span<const CharacteristicAt> workers,
                   std::size_t first, const std::function<bool(int done, int total)>& cellDone,
                   std::vector<int>& counts);

}  // namespace zarvex
