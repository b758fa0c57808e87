/*
 * Minimises a criterion without derivatives, by trying steps and keeping those that go down.
 * Poisk2 evaluates the start point, then gives a single parameter to a bracketing search and
 * several to moves along a set of directions, rescaled one by one and rotated after a full sweep.
 * Both end on a stop from the wrapper, at the evaluation limit or when the step is small relative
 * to the point. No point is returned: x is a local copy, and the caller takes the best one from
 * the criterion's own record.
 */
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/optim/direction_set.h"
#include "core/optim/search_methods.h"

namespace zarvex {
namespace {

constexpr long double kTolerance = 0.001L;
constexpr int kEvaluationLimit = 500;
constexpr long double kLargestMultiplier = 16.0L;
constexpr long double kFailedDirection = 0.5L;

// The criterion as Poisk 2 calls it: the search ends at an exact 0 or at the abort flag.
class Poisk2Criterion {
 public:
  explicit Poisk2Criterion(SearchCriterion& f) : f_(f) {}
  long double operator()(const SearchPoint& x) {
    const long double v = f_.Evaluate(count_, x);
    // An exact 0 has to be latched, since Aborted() would not report it at the next check.
    if (v == 0.0L || f_.Aborted()) stop_ = true;
    return v;
  }
  [[nodiscard]] bool Stop() const { return stop_; }
  [[nodiscard]] int Count() const { return count_; }

 private:
  SearchCriterion& f_;
  std::uint16_t count_ = 0;
  bool stop_ = false;
};

// A point is better when none of its coordinates is negative and its value is lower.
bool Better(const SearchPoint& x, int n, long double reference, long double value) {
  for (int i = 0; i < n; ++i) {
    if (x[i] < 0) return false;
  }
  return value < reference;
}

SearchPoint Along(const SearchPoint& x, const DirectionSet& d, int k, long double factor, int n) {
  SearchPoint y = x;
  for (int i = 0; i < n; ++i)
    y[i] = x[i] + factor * d.At(i, k);
  return y;
}

void OneParameter(Poisk2Criterion& f, SearchPoint x, long double f0, const SearchPoint& h) {
  constexpr int n = 1;
  SearchPoint x1 = x;
  x1[0] = x[0] + h[0];
  const long double f1 = f(x1);
  if (f.Stop()) return;
  if (Better(x1, n, f0, f1)) {
    std::swap(x, x1);
    f0 = f1;
  }
  SearchPoint x2 = x;
  for (;;) {
    // x1 stays put while x advances, so the distance doubles: from x1 = 0 and x = 1 the trials are
    // 2, 4 and 8. The loop breaks with x between x1 and an x2 that is no better.
    x2[0] = 2.0L * x[0] - x1[0];
    const long double f2 = f(x2);
    if (f.Stop()) return;
    if (!Better(x2, n, f0, f2)) break;
    x = x2;
    f0 = f2;
    if (f.Count() > kEvaluationLimit) return;
  }
  SearchPoint x3 = x;
  for (;;) {
    // A pass halves the bracket around x. With x1 = 0, x = 4 and x2 = 8, a better 2 leaves 0 to 4,
    // a better 6 leaves 4 to 8, and neither leaves 2 to 6.
    x3[0] = x[0] + (x1[0] - x[0]) * 0.5L;
    long double f3 = f(x3);
    if (f.Stop()) return;
    if (Better(x3, n, f0, f3)) {
      x2 = x1;
      x1 = x;
      x = x3;
      f0 = f3;
    } else {
      x1 = x3;
      x3[0] = x[0] + (x2[0] - x[0]) * 0.5L;
      f3 = f(x3);
      if (f.Stop()) return;
      if (Better(x3, n, f0, f3)) {
        x1 = x;
        x = x3;
        f0 = f3;
      } else {
        x2 = x3;
      }
    }
    if (f.Count() > kEvaluationLimit || std::fabs(x1[0] - x2[0]) <= kTolerance * std::fabs(x[0])) {
      return;
    }
  }
}

void SeveralParameters(Poisk2Criterion& f, SearchPoint x, long double f0, const SearchPoint& h,
                       int n) {
  DirectionSet d(h, n);
  for (;;) {
    for (int k = 0; k < n; ++k) {
      SearchPoint x1 = Along(x, d, k, 1.0L, n);
      if (RelativeStep(x, x1, n) <= kTolerance) return;
      if (f.Count() >= kEvaluationLimit) return;
      long double f1 = f(x1);
      if (f.Stop()) return;
      long double lambda = 1.0L;
      bool succeeded = Better(x1, n, f0, f1);
      if (!succeeded) {
        x1 = Along(x, d, k, -1.0L, n);
        f1 = f(x1);
        if (f.Stop()) return;
        lambda = -1.0L;
        succeeded = Better(x1, n, f0, f1);
        if (!succeeded) lambda = kFailedDirection;
      }
      while (succeeded) {
        x = x1;
        x1 = Along(x, d, k, lambda, n);
        f0 = f1;
        if (std::fabs(lambda) >= kLargestMultiplier) break;
        f1 = f(x1);
        if (f.Stop()) return;
        if (!Better(x1, n, f0, f1)) break;
        lambda *= 2.0L;
      }
      // After a success lambda equals the net move in units of the direction: accepted steps of 1,
      // 1, 2 and 4 make 8, and lambda is then 8. A backward move makes it negative; failure both
      // ways passes 0.5, so later steps shorten towards the tolerance.
      d.Scale(k, lambda);
    }
    d.Rotate();
  }
}

}  // namespace

void Poisk2(SearchCriterion& criterion, const SearchPoint& x0, const SearchPoint& h, int n) {
  Poisk2Criterion f(criterion);
  const long double f0 = f(x0);
  if (f.Stop()) return;
  if (n == 1) {
    OneParameter(f, x0, f0, h);
  } else {
    SeveralParameters(f, x0, f0, h, n);
  }
}

}  // namespace zarvex
