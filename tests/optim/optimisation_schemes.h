#pragma once

#include <initializer_list>
#include <vector>

#include "core/blocks/block.h"
#include "core/session/session.h"
#include "core/ui/scripted_ui.h"
#include "tests/sim/scheme_builder.h"

namespace zarvex::testing {

namespace optim_kind {
inline constexpr std::uint8_t kSubtractBelow = 18;
inline constexpr std::uint8_t kAperiodic = 22;  // K / (T s + 1)
inline constexpr std::uint8_t kPi = 25;         // (1 + T s) / s
inline constexpr std::uint8_t kIntegrating = 27;
inline constexpr std::uint8_t kStep = 33;
inline constexpr std::uint8_t kOptimisation = 47;
inline constexpr std::uint8_t kAnalysis = 60;
}  // namespace optim_kind

// The schemes the optimisation tests tune, drawn cell by cell.
class OptimisationSchemes {
 public:
  explicit OptimisationSchemes(Scheme& scheme) : draw_(scheme) {}

  // step (1, 7) -> minus summer (5, 8) -> each link in turn along row 8 -> fed back into the
  // summer from below; the summer's output, the error, also runs up into the optimisation block
  // at (8, 2), clear of the links below it. Block numbers: step 1, summer 2, optimisation 3, then
  // the links from 4 on.
  std::vector<Block*> ErrorLoop(std::initializer_list<std::uint8_t> links) {
    using namespace cell;
    draw_.Put(1, 7, optim_kind::kStep).Put(4, 8, kArrowRight);
    draw_.Put(5, 8, optim_kind::kSubtractBelow).Put(6, 8, 16).Put(7, 8, kArrowRight);
    draw_.VLine(6, 4, 7).Put(6, 3, kBottomRight).Put(7, 3, kArrowRight);
    draw_.Put(8, 2, optim_kind::kOptimisation);
    std::vector<Block*> blocks;
    int x = 8;
    for (const std::uint8_t code : links) {
      if (!blocks.empty()) draw_.Put(x - 1, 8, kArrowRight);
      draw_.Put(x, 7, code);
      blocks.push_back(&draw_.At(x, 7));
      x += 4;
    }
    const int from = x - 3;  // the middle column of the last link
    draw_.VLine(from, 10, 11).Put(from, 12, kTopLeft).HLine(6, from - 1, 12);
    draw_.Put(5, 12, kTopRight).VLine(5, 10, 11).Put(5, 9, kArrowUp);
    return blocks;
  }

  // step (1, 4) -> a (5, 4) and, down from the step, -> b (5, 10); a minus b in the summer at
  // (9, 5) -> the optimisation block (11, 4). Block numbers: step 1, a 2, b 3, summer 4,
  // optimisation 5.
  void Difference(std::uint8_t a, std::uint8_t b) {
    using namespace cell;
    draw_.Put(1, 4, optim_kind::kStep).Put(4, 5, kArrowRight).Put(5, 4, a);
    draw_.VLine(2, 7, 10).Put(2, 11, kTopRight).Put(3, 11, kHorizontal);
    draw_.Put(4, 11, kArrowRight).Put(5, 10, b);
    draw_.Put(8, 5, kArrowRight).Put(9, 5, optim_kind::kSubtractBelow);
    draw_.Put(8, 11, kHorizontal).Put(9, 11, kTopLeft).VLine(9, 7, 10);
    draw_.Put(9, 6, kArrowUp);
    draw_.Put(10, 5, kArrowRight).Put(11, 4, optim_kind::kOptimisation);
  }

  Block& At(int x, int y) { return draw_.At(x, y); }

 private:
  SchemeBuilder draw_;
};

}  // namespace zarvex::testing
