#pragma once

#include <initializer_list>
#include <vector>

#include "core/blocks/block.h"
#include "tests/sim/scheme_builder.h"

namespace zarvex::testing {

namespace kind {
inline constexpr std::uint8_t kSum = 17;
inline constexpr std::uint8_t kSubtractBelow = 18;  // minus input entered from below
inline constexpr std::uint8_t kSubtractAbove = 19;  // minus input entered from above
inline constexpr std::uint8_t kSubtractBoth = 20;
inline constexpr std::uint8_t kAperiodic = 22;  // K / (T s + 1)
inline constexpr std::uint8_t kIntegrating = 27;
inline constexpr std::uint8_t kArbitrary = 28;
inline constexpr std::uint8_t kAmplifier = 30;
inline constexpr std::uint8_t kStep = 33;
inline constexpr std::uint8_t kAnalysis = 60;
inline constexpr std::uint8_t kIdealRelay = 66;
}  // namespace kind

enum class Side { kBelow, kAbove };

// The schemes the analysis tests study, drawn cell by cell. Every one starts with a step block at
// (1, 4) whose output runs along row 5 and ends in an analysis block, whose anchor is noted.
// The block list is ordered by column, then row, so that is the order of the block numbers.
class AnalysisSchemes {
 public:
  explicit AnalysisSchemes(Scheme& scheme) : draw_(scheme) {}

  CellPos analysis{};

  AnalysisSchemes& Put(int x, int y, std::uint8_t code) {
    draw_.Put(x, y, code);
    return *this;
  }
  AnalysisSchemes& HLine(int x1, int x2, int y) {
    draw_.HLine(x1, x2, y);
    return *this;
  }
  AnalysisSchemes& VLine(int x, int y1, int y2) {
    draw_.VLine(x, y1, y2);
    return *this;
  }
  Block& At(int x, int y) { return draw_.At(x, y); }
  void Aperiodic(int x, int y, long double k, long double t) {
    At(x, y).Parameter(0).value = k;
    At(x, y).Parameter(1).value = t;
  }

  // step -> each element in turn along row 5 -> analysis block. Summers take one cell at row 5,
  // other blocks 3 by 3 cells from row 4; an arrow goes before each. Returns the middle column
  // of the last element.
  int Chain(std::initializer_list<std::uint8_t> elements) {
    return Chain(std::vector<std::uint8_t>(elements));
  }
  int Chain(const std::vector<std::uint8_t>& elements) {
    draw_.Put(1, 4, kind::kStep);
    int x = 4;
    int lastMiddle = 2;
    for (const std::uint8_t code : elements) {
      draw_.Put(x, 5, cell::kArrowRight);
      if (code >= kind::kSum && code <= kind::kSubtractBoth) {
        draw_.Put(x + 1, 5, code);
        lastMiddle = x + 1;
        x += 2;
      } else {
        draw_.Put(x + 1, 4, code);
        lastMiddle = x + 2;
        x += 4;
      }
    }
    draw_.Put(x, 5, cell::kArrowRight).Put(x + 1, 4, kind::kAnalysis);
    analysis = {x + 1, 4};
    return lastMiddle;
  }

  // step -> summer (5, 5) -> link (7, 4) [-> tail (11, 4)] -> analysis, with the output of the
  // link (or of the tail) fed back into the summer from below or from above.
  void Loop(std::uint8_t summer, Side side, std::uint8_t link, std::uint8_t tail = 0) {
    const int from = tail == 0 ? Chain({summer, link}) : Chain({summer, link, tail});
    Feedback(from, 5, side, side == Side::kBelow ? 8 : 2);
  }

  // step -> minus summer (5, 5) -> each link in turn -> analysis, the last link fed back into
  // the summer from below. The links are blocks 3, 4, ... from (7, 4) every four columns.
  void LoopThrough(std::initializer_list<std::uint8_t> links) {
    std::vector<std::uint8_t> elements{kind::kSubtractBelow};
    elements.insert(elements.end(), links);
    Feedback(Chain(elements), 5, Side::kBelow, 8);
  }

  // step -> a (5, 4) and, down from the step, -> b (5, 10); both into a summer at (9, 5) ->
  // analysis (11, 4).
  void Parallel(std::uint8_t a, std::uint8_t b) {
    draw_.Put(1, 4, kind::kStep).Put(4, 5, cell::kArrowRight).Put(5, 4, a);
    draw_.VLine(2, 7, 10).Put(2, 11, cell::kTopRight).Put(3, 11, cell::kHorizontal);
    draw_.Put(4, 11, cell::kArrowRight).Put(5, 10, b);
    draw_.Put(8, 5, cell::kArrowRight).Put(9, 5, kind::kSum);
    draw_.Put(8, 11, cell::kHorizontal).Put(9, 11, cell::kTopLeft).VLine(9, 7, 10);
    draw_.Put(9, 6, cell::kArrowUp);
    draw_.Put(10, 5, cell::kArrowRight).Put(11, 4, kind::kAnalysis);
    analysis = {11, 4};
  }

  // step -> minus summer (5, 5) -> minus summer (7, 5) -> g1 (9, 4) -> g2 (13, 4) -> analysis;
  // g1 fed back to the inner summer, g2 to the outer one, both from below.
  void NestedLoops(std::uint8_t g1, std::uint8_t g2) {
    Chain({kind::kSubtractBelow, kind::kSubtractBelow, g1, g2});
    Feedback(10, 7, Side::kBelow, 8);
    Feedback(14, 5, Side::kBelow, 10);
  }

 private:
  // A line from the bottom (or top) middle of a block whose middle column is `fromX` round row
  // `loopY` into the summer in column `toX` of row 5.
  void Feedback(int fromX, int toX, Side side, int loopY) {
    if (side == Side::kBelow) {
      draw_.VLine(fromX, 7, loopY - 1).Put(fromX, loopY, cell::kTopLeft);
      draw_.HLine(toX + 1, fromX - 1, loopY).Put(toX, loopY, cell::kTopRight);
      draw_.VLine(toX, 7, loopY - 1).Put(toX, 6, cell::kArrowUp);
    } else {
      draw_.VLine(fromX, loopY + 1, 3).Put(fromX, loopY, cell::kBottomLeft);
      draw_.HLine(toX + 1, fromX - 1, loopY).Put(toX, loopY, cell::kBottomRight);
      draw_.VLine(toX, loopY + 1, 3).Put(toX, 4, cell::kArrowDown);
    }
  }

  SchemeBuilder draw_;
};

}  // namespace zarvex::testing
