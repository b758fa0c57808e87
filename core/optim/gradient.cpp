/*
 * Descends along a forward-difference gradient, repeating each step while the criterion falls and
 * then taking a new gradient. A first phase with alpha = 0.003 is followed by one with alpha =
 * 1e-4, the difference steps shrinking along with it.
 */
#include <cmath>

#include "core/optim/search_methods.h"

namespace zarvex {
namespace {

constexpr long double kAlphaAtStart = 1e-4L * 30.0L;
constexpr long double kDifferenceShare = 0.2L;
constexpr long double kAlphaReduction = 30.0L;
constexpr int kTwoStepSearches = 20;
constexpr int kPhases = 2;

}  // namespace

void Gradient(SearchCriterion& f, const SearchPoint& x0, int n) {
  SearchPoint x = x0;
  SearchPoint delta{};
  SearchPoint g{};
  SearchPoint s{};
  Real6 alpha = kAlphaAtStart;
  for (int i = 0; i < n; ++i)
    delta[i] = kDifferenceShare * alpha;
  long double f0 = f.EvaluateBySimulation(x);
  for (int m = 0; m < kPhases; ++m) {
    int j = 0;
    for (;;) {
      int k = 0;
      long double sum = 0.0L;
      for (int i = 0; i < n; ++i) {
        x[i] = x[i] + delta[i];
        g[i] = f.EvaluateBySimulation(x) - f0;
        x[i] = x[i] - delta[i];
        sum += std::fabs(g[i]);
      }
      if (sum == 0.0L) break;
      for (int i = 0; i < n; ++i)
        s[i] = g[i] * alpha / sum;
      long double change = 0.0L;
      do {
        for (int i = 0; i < n; ++i)
          x[i] = x[i] - s[i];
        const long double value = f.EvaluateBySimulation(x);
        change = value - f0;
        // f0 follows x even after the step that ends the loop, since x is not taken back.
        f0 = value;
        ++k;
      } while (change < 0.0L);
      // k = 2 means one step helped and the next did not; the twentieth such search ends the
      // phase, as does a first step without gain.
      if (k == 2) ++j;
      if (!(k > 1 && j < kTwoStepSearches)) break;
    }
    alpha = alpha / kAlphaReduction;
    for (int i = 0; i < n; ++i)
      delta[i] = kDifferenceShare * alpha;
  }
}

}  // namespace zarvex
