/*
 * Works out index moves along a curve and copies the stretch between two marked points; neither
 * function keeps any state, so the caller holds the current index.
 */
#include "core/graphs/trace_cursor.h"

#include <algorithm>

#include "core/graphs/graph_layout.h"

namespace zarvex {

int TraceStep(int index, int count, TraceKey key) {
  if (count <= 0) return 0;
  const int last = count - 1;
  switch (key) {
    case TraceKey::kDown:
      return std::max(index - 1, 0);
    case TraceKey::kUp:
      return std::min(index + 1, last);
    case TraceKey::kEnter:
      return index > count - 2 ? std::max(index - 1, 0) : std::min(index + 1, last);
    case TraceKey::kTab: {
      const long long jump = RoundHalfEven(count * 0.1L);
      // With 100 points the jump is 10 and the bound 89: from 88 Tab lands on 98, from 89 it
      // stays.
      const long long bound = RoundHalfEven(last - count * 0.1L);
      if (index >= bound) return index;
      return static_cast<int>(std::min<long long>(index + jump, last));
    }
  }
  return index;
}

std::optional<Curve> MagnifiedCurve(const Curve& curve, int firstMark, int secondMark,
                                    std::string_view name) {
  const int a = std::max(std::min(firstMark, secondMark), 0);
  // The higher mark is an exclusive end, so marks 3 and 7 yield points 3 to 6.
  const int b = std::min(std::max(firstMark, secondMark), static_cast<int>(curve.Size()));
  if (b - a <= 1) return std::nullopt;
  Curve part;
  part.name = std::string(name);
  part.x.assign(curve.x.begin() + a, curve.x.begin() + b);
  part.y.assign(curve.y.begin() + a, curve.y.begin() + b);
  return part;
}

}  // namespace zarvex
