/*
 * Minimises by trying a step up and down in each coordinate around the base b2, then jumping ahead
 * along the total move. If exploring around the jump point brings no sufficient gain, the search
 * returns to the last good base b1 and explores there again. Steps are cut to a tenth only when
 * that fails too.
 */
#include <cstdint>

#include "core/optim/search_methods.h"

namespace zarvex {
namespace {

constexpr long double kRequiredImprovement = 1e-8L;
constexpr long double kStepReduction = 0.1L;
constexpr long double kLeastStepSum = 1e-7L;

}  // namespace

void HookeJeeves(SearchCriterion& f, const SearchPoint& x0, const SearchPoint& h0, int n) {
  std::uint16_t count = 0;
  SearchPoint h = h0;
  SearchPoint b1 = x0;  // the previous base
  SearchPoint b2 = x0;  // the current base
  SearchPoint b3 = x0;  // the pattern point
  SearchPoint x = x0;
  long double fx = f.Evaluate(count, x);
  if (f.Aborted()) return;
  bool pattern = false;
  bool fresh = true;
  long double fBase = fx;
  for (;;) {
    for (int i = 0; i < n; ++i) {
      x[i] = b2[i] + h[i];
      const long double up = f.Evaluate(count, x);
      if (f.Aborted()) return;
      if (up < fx) {
        b2[i] = x[i];
      } else {
        x[i] = b2[i] - h[i];
        const long double down = f.Evaluate(count, x);
        if (f.Aborted()) return;
        if (down < fx) {
          b2[i] = x[i];
        } else {
          x[i] = b2[i];
        }
      }
      fx = f.Evaluate(count, x);
      if (f.Aborted()) return;
    }
    if (fx < fBase - kRequiredImprovement) {
      for (int i = 0; i < n; ++i) {
        // The jump repeats the last move: b1 = 1 and b2 = 1.5 give 2. It must be formed before b1
        // is overwritten.
        b3[i] = 2.0L * b2[i] - b1[i];
        b1[i] = b2[i];
        x[i] = b3[i];
        b2[i] = b3[i];
      }
      fBase = fx;
      pattern = true;
      fresh = false;
      fx = f.Evaluate(count, x);
      if (f.Aborted()) return;
      continue;
    }
    // fresh marks an exploration around a true base, so this return happens once per failed
    // pattern.
    if (pattern && !fresh) {
      b3 = b1;
      b2 = b1;
      x = b1;
      fresh = true;
      pattern = false;
      fx = f.Evaluate(count, x);
      if (f.Aborted()) return;
      fBase = fx;
      continue;
    }
    // Gains too small for a jump stay in b2 and fx while fBase is unchanged, so they add up over
    // later rounds.
    long double sum = 0.0L;
    for (int i = 0; i < n; ++i) {
      h[i] = kStepReduction * h[i];
      sum += h[i];
    }
    if (sum < kLeastStepSum) return;
  }
}

}  // namespace zarvex
