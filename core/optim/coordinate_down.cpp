#include <cmath>

#include "core/optim/search_methods.h"

namespace zarvex {
namespace {

constexpr long double kBestAtStart = 1.7e38L;
constexpr long double kStepChange = -0.2L;
constexpr long double kLeastStep = 2e-5L;

}  // namespace

// A coordinate line ends at the first value that is not lower than the one before: ending only
// at a strictly higher one would walk a flat criterion for ever.
void CoordinateDown(SearchCriterion& f, const SearchPoint& x0, int n, SearchMemory& memory) {
  SearchPoint x = x0;
  for (;;) {
    for (int i = 0; i < n; ++i) {
      long double best = kBestAtStart;
      long double value = 0.0L;
      long double previous = 0.0L;
      do {
        x[i] = x[i] + memory.coordinateStep;
        value = f.EvaluateBySimulation(x);
        if (f.Interrupted()) return;
        previous = best;
        best = value;
      } while (value < previous);
    }
    memory.coordinateStep = kStepChange * memory.coordinateStep;
    if (std::fabs(memory.coordinateStep) < kLeastStep) return;
  }
}

}  // namespace zarvex
