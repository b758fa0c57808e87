/*
 * Orders the blocks in two phases that share one list of placed blocks. LoopCutter works on its
 * own copy of the connection matrix: it places the sources, then shrinks the graph until loops
 * collapse into blocks that feed themselves, and places those as the cutters. BuildExecutionOrder
 * then goes back to the untouched matrix and places each remaining block once its inputs are
 * placed.
 */
#include "core/sim/execution_order.h"

#include <algorithm>

#include "core/blocks/block.h"

namespace zarvex {
namespace {

bool IsSource(const Block& b) {
  return b.Kind().inputs == 0;
}

class LoopCutter {
 public:
  LoopCutter(const std::vector<Block*>& blocks, const ConnectionMatrix& matrix)
      : placed(static_cast<std::size_t>(matrix.Size()) + 1),
        blocks_(blocks),
        work_(matrix),
        n_(matrix.Size()) {}

  // The order so far and which blocks (1-based) it holds.
  std::vector<int> order;
  std::vector<bool> placed;

  void PlaceSources() {
    for (int b = 1; b <= n_; ++b) {
      if (!IsSource(*blocks_[static_cast<std::size_t>(b) - 1])) continue;
      Place(b);
      // Without a source's outputs its neighbours have a lower Degree, so CutLoops reaches them at
      // an earlier stage.
      for (int q = 1; q <= n_; ++q)
        work_.Set(b, q, ConnectionMatrix::kNone);
    }
  }

  void CutLoops() {
    CutSelfLoops();
    for (int b = 1; b <= n_; ++b)
      maxDegree_ = std::max(maxDegree_, Degree(b));
    // Low degrees go first to keep the graph from filling up: contracting a block with one input
    // and one output swaps two connections for one, but three of each swaps six for up to nine.
    // The dynamic set only gets the loops the algebraic pass left.
    for (const LoopSet pass : {LoopSet::kAlgebraic, LoopSet::kDynamic}) {
      for (int stage = 2; stage <= maxDegree_; ++stage) {
        for (int b = 1; b <= n_; ++b) {
          if (blocks_[static_cast<std::size_t>(b) - 1]->Kind().loopSet != pass) continue;
          const int degree = Degree(b);
          // A contraction can raise a neighbour's degree, so the bound grows during the loops and
          // such a block still gets its stage.
          maxDegree_ = std::max(maxDegree_, degree);
          if (degree > stage) continue;
          Contract(b);
          CutSelfLoops();
        }
      }
    }
  }

 private:
  void Place(int b) {
    if (placed[static_cast<std::size_t>(b)]) return;
    placed[static_cast<std::size_t>(b)] = true;
    order.push_back(b);
  }

  // Connections with other blocks, each direction counted.
  [[nodiscard]] int Degree(int b) const {
    int degree = 0;
    for (int p = 1; p <= n_; ++p) {
      if (p == b) continue;
      degree += work_.At(p, b) != ConnectionMatrix::kNone ? 1 : 0;
      degree += work_.At(b, p) != ConnectionMatrix::kNone ? 1 : 0;
    }
    return degree;
  }

  // Replaces every path p -> b -> q by p -> q, taking b out of the graph.
  void Contract(int b) {
    std::vector<int> from;
    std::vector<int> to;
    for (int p = 1; p <= n_; ++p) {
      if (p == b) continue;
      if (work_.At(p, b) != ConnectionMatrix::kNone) from.push_back(p);
      if (work_.At(b, p) != ConnectionMatrix::kNone) to.push_back(p);
    }
    for (const int p : from)
      work_.Set(p, b, ConnectionMatrix::kNone);
    for (const int q : to)
      work_.Set(b, q, ConnectionMatrix::kNone);
    // A block on both lists ends up feeding itself, and it, not b, becomes the cutter. With 2 -> 3
    // -> 2, contracting 2 gives from = {3} and to = {3}, so 3 -> 3 is set, CutSelfLoops places 3,
    // and the final scan can place 2 after it.
    for (const int p : from) {
      for (const int q : to)
        work_.Set(p, q, ConnectionMatrix::kFeeds);
    }
  }

  // A block that now feeds itself cuts its loop: it is stepped from its inputs' previous values.
  void CutSelfLoops() {
    for (int c = 1; c <= n_; ++c) {
      if (work_.At(c, c) == ConnectionMatrix::kNone) continue;
      Place(c);
      // Clearing the row and the column also breaks the other loops through c, so they need no
      // second cutter.
      for (int k = 1; k <= n_; ++k) {
        work_.Set(c, k, ConnectionMatrix::kNone);
        work_.Set(k, c, ConnectionMatrix::kNone);
      }
    }
  }

  const std::vector<Block*>& blocks_;
  ConnectionMatrix work_;
  int n_;
  int maxDegree_ = 0;
};

}  // namespace

std::optional<std::vector<int>> BuildExecutionOrder(const std::vector<Block*>& blocks,
                                                    const ConnectionMatrix& matrix,
                                                    std::vector<int>* unplaced) {
  LoopCutter cutter(blocks, matrix);
  cutter.PlaceSources();
  cutter.CutLoops();
  std::vector<int>& order = cutter.order;
  std::vector<bool>& placed = cutter.placed;
  const int n = matrix.Size();
  // Each scan places at least one block or nothing more can be placed: then a loop is left.
  bool progress = true;
  while (static_cast<int>(order.size()) < n && progress) {
    progress = false;
    for (int b = 1; b <= n; ++b) {
      if (placed[static_cast<std::size_t>(b)]) continue;
      const std::vector<int> inputs = matrix.InputsOf(b);
      const bool ready = std::all_of(inputs.begin(), inputs.end(), [&placed](int p) {
        return placed[static_cast<std::size_t>(p)];
      });
      if (!ready) continue;
      // Marked at once, so a later block in the same scan can already count on it.
      placed[static_cast<std::size_t>(b)] = true;
      order.push_back(b);
      progress = true;
    }
  }
  if (static_cast<int>(order.size()) == n) return order;
  if (unplaced != nullptr) {
    unplaced->clear();
    for (int b = 1; b <= n; ++b) {
      if (!placed[static_cast<std::size_t>(b)]) unplaced->push_back(b);
    }
  }
  return std::nullopt;
}

}  // namespace zarvex
