/*
 * Minimises a criterion by fitting parabolas through three evenly spaced points. Poisk4 sends one
 * parameter to a loop that rebuilds its bracket around the vertex, and several to line fits along
 * a set of directions whose lengths follow the measured curvature. The better point is kept in x
 * and its value in f0, so a swap has to move both together. Nothing is returned; the caller reads
 * the result from the criterion's own record.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/optim/direction_set.h"
#include "core/optim/search_methods.h"

namespace zarvex {
namespace {

constexpr long double kTolerance = 1e-5L;
constexpr int kEvaluationLimit = 500;
constexpr long double kSmallestRescale = 0.25L;
constexpr long double kLargestRescale = 4.0L;
// The least magnitude of the interpolation factor of one parameter: a vertex nearer than a tenth
// of the bracket to the best point would shrink the bracket so fast that the search stalls
// before its tolerance is met.
constexpr long double kLeastInterpolation = 0.1L;

class Poisk4Criterion {
 public:
  explicit Poisk4Criterion(SearchCriterion& f) : f_(f) {}
  long double operator()(const SearchPoint& x) { return f_.Evaluate(count_, x); }
  // Only the abort flag stops this method; a value of exactly 0 does not.
  [[nodiscard]] bool Stop() const { return f_.Aborted(); }
  [[nodiscard]] int Count() const { return count_; }

 private:
  SearchCriterion& f_;
  // Starting at 1 makes the limit of 500 take effect after 499 counted evaluations.
  std::uint16_t count_ = 1;
};

long double RaisedToLeast(long double t) {
  // Equal outer values give t = 0, which would put x1 on x and leave no bracket; it becomes +0.1.
  if (std::fabs(t) <= kLeastInterpolation)
    return t < 0.0L ? -kLeastInterpolation : kLeastInterpolation;
  return t;
}

void OneParameter(Poisk4Criterion& f, SearchPoint x, const SearchPoint& h) {
  SearchPoint x1 = x;
  x1[0] = x[0] + h[0];
  for (;;) {
    long double f0 = f(x);
    if (f.Stop()) return;
    long double f1 = f(x1);
    if (f.Stop()) return;
    if (f0 > f1) {
      std::swap(x, x1);
      std::swap(f0, f1);
    }
    SearchPoint x2 = x;
    x2[0] = 2.0L * x[0] - x1[0];
    long double f2 = f(x2);
    if (f.Stop()) return;
    while (f0 > f2 && f.Count() < kEvaluationLimit) {
      x = x2;
      f0 = f2;
      x2[0] = 2.0L * x[0] - x1[0];
      f2 = f(x2);
      if (f.Stop()) return;
    }
    // The second difference of the three points; t is the vertex offset from x, in steps towards
    // x2. For f1 = 5, f0 = 1 and f2 = 2, a is 5 and t is 3 / 10.
    const long double a = (f1 - f0) + (f2 - f0);
    // Three equal values, such as three penalties, give a = 0 and no vertex to move to.
    if (a <= 0.0L) return;
    const long double t = RaisedToLeast((f1 - f2) / (2.0L * a));
    x1[0] = x[0] + t * (x[0] - x1[0]);
    if (std::fabs(x2[0] - x[0]) <= kTolerance * std::fabs(x[0]) || f.Count() >= kEvaluationLimit) {
      return;
    }
  }
}

SearchPoint Extrapolated(const SearchPoint& x, const SearchPoint& x1, int n) {
  SearchPoint y = x;
  for (int i = 0; i < n; ++i)
    y[i] = 2.0L * x[i] - x1[i];
  return y;
}

void SeveralParameters(Poisk4Criterion& f, SearchPoint x, const SearchPoint& h, int n) {
  DirectionSet d(h, n);
  long double f0 = f(x);
  if (f.Stop()) return;
  long double mu = 1.0L;
  // The rescaling factor of the last direction that formed a parabola; until one has, the step
  // scale is left as it is.
  std::optional<long double> r;
  for (;;) {
    for (int k = 0; k < n; ++k) {
      // s0, s1 and s2 are the positions of x, x1 and x2 along the direction, in units of mu times
      // its vector, so they must follow each swap and move of the points.
      long double s0 = 0.0L;
      long double s1 = 1.0L;
      SearchPoint x1 = x;
      for (int i = 0; i < n; ++i)
        x1[i] = x[i] + mu * d.At(i, k);
      if (RelativeStep(x, x1, n) <= kTolerance) return;
      if (f.Count() >= kEvaluationLimit) return;
      long double f1 = f(x1);
      if (f.Stop()) return;
      if (f0 > f1) {
        std::swap(x, x1);
        std::swap(f0, f1);
        std::swap(s0, s1);
      }
      SearchPoint x2 = Extrapolated(x, x1, n);
      long double s2 = 2.0L * s0 - s1;
      long double f2 = f(x2);
      if (f.Stop()) return;
      while (f0 > f2 && f.Count() < kEvaluationLimit) {
        x = x2;
        f0 = f2;
        s0 = s2;
        x2 = Extrapolated(x, x1, n);
        s2 = 2.0L * s0 - s1;
        f2 = f(x2);
        if (f.Stop()) return;
      }
      const long double a = (f1 - f0) + (f2 - f0);
      if (a > 0.0L) {
        const long double t = (f1 - f2) / (2.0L * a);
        for (int i = 0; i < n; ++i)
          x1[i] = x[i] + t * (x[i] - x1[i]);
        f1 = f(x1);
        if (f.Stop()) return;
        s1 = s0 + t * (s0 - s1);
        // For a criterion c u^2 sampled h apart, a is 2 c h^2, so h / sqrt(a) does not depend on
        // h: c = 2 and h = 3 give 3 / 6 = 0.5. Steep directions are shortened and flat ones
        // lengthened, within 0.25 to 4.
        long double factor =
            std::clamp(mu * std::fabs(s0 - s2) / std::sqrt(a), kSmallestRescale, kLargestRescale);
        // A vertex behind the point this direction started from turns the direction round.
        if (s1 < 0.0L) factor = -factor;
        r = factor;
        d.Scale(k, factor);
        if (f0 > f1) {
          x = x1;
          f0 = f1;
          s0 = s1;
        }
      }
      if (r) {
        // s0 now holds the distance moved. With r = 1, a move of 3 doubles mu, one of 0.5 leaves
        // it, and no move halves it, which shortens the steps of the directions that follow.
        if (std::fabs(s0) > std::fabs(*r)) mu *= 2.0L;
        if (std::fabs(s0) < 0.25L * std::fabs(*r)) mu /= 2.0L;
      }
    }
    d.Rotate();
  }
}

}  // namespace

void Poisk4(SearchCriterion& criterion, const SearchPoint& x0, const SearchPoint& h, int n) {
  Poisk4Criterion f(criterion);
  if (n == 1) {
    OneParameter(f, x0, h);
  } else {
    SeveralParameters(f, x0, h, n);
  }
}

}  // namespace zarvex
