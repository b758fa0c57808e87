/*
 * Builds the connection matrix by walking the drawing. Run looks at the cells around each block
 * and calls Follow where a connection leaves it. Follow goes through the line cells with a stack
 * of open branches and hands each arrow to Arrive, which enters the connection in the matrix. A
 * broken cell is noted and the walk goes on, so one trace can report several errors.
 */
#include "core/sim/tracer.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

#include "core/scheme/cell_sides.h"

namespace zarvex {
namespace {

using Dir = cell_side::Side;
using enum cell_side::Side;

constexpr std::uint8_t kCrossing = 11;

// The result may lie outside the grid. Rows are counted downwards, so up is y - 1.
CellPos Beyond(CellPos c, Dir d) {
  switch (d) {
    case kLeft:
      return {c.x - 1, c.y};
    case kRight:
      return {c.x + 1, c.y};
    case kUp:
      return {c.x, c.y - 1};
    case kDown:
      return {c.x, c.y + 1};
  }
  return c;
}

class Tracer {
 public:
  explicit Tracer(const Scheme& scheme)
      : scheme_(scheme), result_{ConnectionMatrix(scheme.BlockCount()), {}} {}

  TraceResult Run() {
    int index = 0;
    for (const auto& block : scheme_.Blocks()) {
      ++index;
      for (const auto& [cell, dir] : BorderCells(*block)) {
        const std::uint8_t code = scheme_.CellCode(cell.x, cell.y);
        // The cell right of a block is entered travelling right: an arrow there has to point
        // right, and a line has to have an end on its left side.
        const bool arrowAway = ArrowSide(code) == dir;
        const bool lineTowardsBlock = (LineSides(code) & OppositeSide(dir)) != 0;
        if (arrowAway || lineTowardsBlock) Follow(index, cell, dir);
      }
    }
    // The result is moved out, so a Tracer is good for one Run.
    return std::move(result_);
  }

 private:
  static std::vector<std::pair<CellPos, Dir>> BorderCells(const Block& block) {
    const int x = block.column;
    const int y = block.row;
    // A small block has four neighbouring cells. A large one covers 3 by 3 cells from its top left
    // corner and has twelve: at column 5 its right-hand neighbours are in column 8.
    if (!Scheme::IsLargeCode(block.TypeCode())) {
      return {{{x + 1, y}, kRight}, {{x - 1, y}, kLeft}, {{x, y - 1}, kUp}, {{x, y + 1}, kDown}};
    }
    std::vector<std::pair<CellPos, Dir>> cells;
    for (int k = 0; k < 3; ++k) {
      cells.push_back({{x + 3, y + k}, kRight});
      cells.push_back({{x - 1, y + k}, kLeft});
      cells.push_back({{x + k, y - 1}, kUp});
      cells.push_back({{x + k, y + 3}, kDown});
    }
    return cells;
  }

  void Error(CellPos cell) {
    // Branches from different blocks can reach the same broken cell, hence the search before
    // adding.
    if (std::find(result_.errors.begin(), result_.errors.end(), cell) == result_.errors.end()) {
      result_.errors.push_back(cell);
    }
  }

  // Walks from `start`, entered while travelling in `dir`, through the line network; every
  // arrow reached ends one branch at the block it points into.
  void Follow(int source, CellPos start, Dir dir) {
    std::vector<std::pair<CellPos, Dir>> pending{{start, dir}};
    // A network of lines can close on itself; each cell is walked once per direction.
    std::set<std::tuple<int, int, unsigned>> walked;
    while (!pending.empty()) {
      const auto [cell, travel] = pending.back();
      pending.pop_back();
      if (!walked.insert({cell.x, cell.y, travel}).second) continue;
      const std::uint8_t code = scheme_.CellCode(cell.x, cell.y);
      if (const unsigned arrow = ArrowSide(code)) {
        Arrive(source, cell, static_cast<Dir>(arrow));
        continue;
      }
      const unsigned sides = LineSides(code);
      const Dir entry = OppositeSide(travel);
      if (sides == 0 || (sides & entry) == 0 || !Scheme::InGrid(cell.x, cell.y)) {
        Error(cell);
        continue;
      }
      // A crossing is left in the direction it was entered, not by every side with a line, which
      // keeps the two crossing lines apart.
      if (code == kCrossing) {
        pending.push_back({Beyond(cell, travel), travel});
        continue;
      }
      for (const Dir out : cell_side::kAll) {
        // Each end but the one just entered becomes a branch of its own, so one output can feed
        // several blocks.
        if ((sides & out) != 0 && out != entry) pending.push_back({Beyond(cell, out), out});
      }
    }
  }

  void Arrive(int source, CellPos arrow, Dir pointing) {
    const CellPos target = Beyond(arrow, pointing);
    const std::uint8_t code = scheme_.CellCode(target.x, target.y);
    const int destination = scheme_.FindBlockNumber(target.x, target.y);
    if (!Scheme::IsBlockCode(code) || destination == 0) {
      // The arrow's own cell is marked, not the one it points at.
      Error(arrow);
      return;
    }
    const KindInfo& kind = KindOf(code);
    // An arrow pointing up enters the block from below, so kUp goes with minusFromBelow and kDown
    // with minusFromAbove.
    const bool minus =
        (pointing == kUp && kind.minusFromBelow) || (pointing == kDown && kind.minusFromAbove);
    result_.matrix.Set(source, destination,
                       minus ? ConnectionMatrix::kMinus : ConnectionMatrix::kFeeds);
  }

  const Scheme& scheme_;
  TraceResult result_;
};

}  // namespace

TraceResult TraceConnections(const Scheme& scheme) {
  return Tracer(scheme).Run();
}

}  // namespace zarvex
