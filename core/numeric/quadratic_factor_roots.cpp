#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "core/numeric/roots.h"

namespace zarvex {
namespace {

using Coefs = std::vector<long double>;  // descending powers, monic

struct Factor {
  long double p;  // s^2 + p*s + q
  long double q;
};

// Start factors for a polynomial whose roots have geometric mean 1. Each is tried
// as it is and with the sign of p alternated.
constexpr std::array<Factor, 8> kStarts{{
    {4.0L, 8.0L},
    {1.0L, 1.0L},
    {0.0L, 1.0L},
    {2.0L, 0.5L},
    {0.5L, 2.0L},
    {1.5L, -1.0L},
    {0.0L, 0.25L},
    {3.0L, 4.0L},
}};
constexpr int kBlockIterations = 10;
// A block that restarts too early throws away progress on high degrees, so later passes over
// the start table give each start more room.
constexpr int kPasses = 3;
constexpr int kBlockGrowth = 4;
constexpr long double kCorrection = 1e-13L;
// Corrections this small mean the iteration has found its factor (quadratic convergence takes
// the next step to rounding level); a small remainder alone does not, since inside a cluster of
// roots the polynomial is small far from any factor.
constexpr long double kNear = 1e-6L;
constexpr int kFinishSteps = 60;
constexpr int kPolishSteps = 20;
constexpr long double kPolishReach = 0.05L;

// The quotient of a (descending, degree n >= 2) by s^2 + p*s + q. Division from the leading
// coefficient down is stable only for the quotient's high powers and division from the constant
// term up only for its low powers; the two meet at the power whose term a_j*rho^j dominates for
// the factor's root size rho (composite deflation).
Coefs Divide(const Coefs& a, const Factor& f) {
  const std::size_t n = a.size() - 1;
  Coefs forward(n - 1);
  for (std::size_t k = 0; k <= n - 2; ++k) {
    const long double b1 = k >= 1 ? forward[k - 1] : 0.0L;
    const long double b2 = k >= 2 ? forward[k - 2] : 0.0L;
    forward[k] = a[k] - f.p * b1 - f.q * b2;
  }
  if (f.q == 0.0L) return forward;
  // backward[m] multiplies s^m: a's s^m coefficient is q*b_m + p*b_(m-1) + b_(m-2).
  Coefs backward(n - 1);
  for (std::size_t m = 0; m <= n - 2; ++m) {
    const long double b1 = m >= 1 ? backward[m - 1] : 0.0L;
    const long double b2 = m >= 2 ? backward[m - 2] : 0.0L;
    backward[m] = (a[n - m] - f.p * b1 - b2) / f.q;
  }
  const long double rho = std::sqrt(std::fabs(f.q));
  std::size_t dominant = 0;
  long double largest = -1.0L;
  long double power = 1.0L;
  for (std::size_t j = 0; j <= n; ++j, power *= rho) {
    const long double term = std::fabs(a[n - j]) * power;
    if (term > largest) {
      largest = term;
      dominant = j;
    }
  }
  Coefs b(n - 1);
  for (std::size_t m = 0; m <= n - 2; ++m) {
    b[n - 2 - m] = m + 2 >= dominant ? forward[n - 2 - m] : backward[m];
  }
  return b;
}

struct Step {
  long double dp;
  long double dq;
  long double remainder;
};

// One Bairstow correction for a of degree n >= 3. The division leaves b[n-1]*(s + p) + b[n]; the
// second division's c[k] are the derivatives of the b's with respect to p and q.
std::optional<Step> BairstowStep(const Coefs& a, const Factor& f) {
  const std::size_t n = a.size() - 1;
  Coefs b(n + 1);
  b[0] = a[0];
  b[1] = a[1] - f.p * b[0];
  for (std::size_t k = 2; k <= n; ++k) {
    b[k] = a[k] - f.p * b[k - 1] - f.q * b[k - 2];
  }
  Coefs c(n);
  c[0] = b[0];
  c[1] = b[1] - f.p * c[0];
  for (std::size_t k = 2; k < n; ++k) {
    c[k] = b[k] - f.p * c[k - 1] - f.q * c[k - 2];
  }
  const long double det = c[n - 2] * c[n - 2] - c[n - 3] * c[n - 1];
  Step s{0.0L, 0.0L, std::fabs(b[n - 1]) + std::fabs(b[n])};
  if (s.remainder == 0.0L) return s;
  if (det == 0.0L || !std::isfinite(det)) return std::nullopt;
  s.dp = (b[n - 1] * c[n - 2] - b[n] * c[n - 3]) / det;
  s.dq = (b[n] * c[n - 2] - b[n - 1] * c[n - 1]) / det;
  return s;
}

// Size of a correction against the factor it corrects: p scales like a root, q like its square.
long double RelativeCorrection(const Factor& f, const Step& step) {
  const long double scale = std::fmax(std::fabs(f.p), std::sqrt(std::fabs(f.q)));
  if (scale == 0.0L) return std::fabs(step.dp) + std::fabs(step.dq);
  return std::fabs(step.dp) / scale + std::fabs(step.dq) / (scale * scale);
}

// Close to a factor. Near a multiple factor the corrections shrink only linearly and jump about,
// so they never meet a settling rule reliably; carry on for a while and keep the factor that
// left the smallest remainder.
Factor Finish(const Coefs& a, Factor f, Step step) {
  Factor best = f;
  long double bestRemainder = step.remainder;
  for (int i = 0; i < kFinishSteps; ++i) {
    const Factor next{f.p + step.dp, f.q + step.dq};
    if (!std::isfinite(next.p) || !std::isfinite(next.q)) break;
    const std::optional<Step> following = BairstowStep(a, next);
    if (!following) break;
    if (following->remainder < bestRemainder) {
      best = next;
      bestRemainder = following->remainder;
    }
    if (following->remainder == 0.0L || RelativeCorrection(next, step) <= kCorrection) break;
    f = next;
    step = *following;
  }
  return best;
}

// Bairstow from f for at most `steps` corrections; nullopt when it has not converged by then.
std::optional<Factor> Converge(const Coefs& a, Factor f, int steps) {
  for (int i = 0; i < steps; ++i) {
    const std::optional<Step> step = BairstowStep(a, f);
    if (!step) return std::nullopt;
    if (step->remainder == 0.0L) return f;
    if (RelativeCorrection(f, *step) <= kNear) return Finish(a, f, *step);
    const Factor next{f.p + step->dp, f.q + step->dq};
    if (!std::isfinite(next.p) || !std::isfinite(next.q)) return std::nullopt;
    f = next;
  }
  return std::nullopt;
}

// A quadratic factor of a (degree >= 3), or nullopt when no start converges.
std::optional<Factor> FindFactor(const Coefs& a) {
  // The start table is laid out for roots of size 1; deflation leaves the roots of other sizes.
  const std::size_t n = a.size() - 1;
  const long double rho = std::pow(std::fabs(a[n] / a[0]), 1.0L / static_cast<long double>(n));
  int block = kBlockIterations;
  for (int pass = 0; pass < kPasses; ++pass, block *= kBlockGrowth) {
    for (const Factor& start : kStarts) {
      for (const long double sign : {1.0L, -1.0L}) {
        const std::optional<Factor> f =
            Converge(a, {sign * start.p * rho, start.q * rho * rho}, block);
        if (f) return f;
      }
    }
  }
  return std::nullopt;
}

// Factors found on a deflated polynomial carry the rounding of every division before them; the
// same iteration on the undeflated polynomial, started that close, removes it. A polished factor
// far from the rough one would be a different factor, so it is not taken.
Factor Polish(const Coefs& original, const Factor& rough) {
  if (original.size() < 4) return rough;
  const std::optional<Factor> f = Converge(original, rough, kPolishSteps);
  if (!f) return rough;
  const Step change{f->p - rough.p, f->q - rough.q, 0.0L};
  return RelativeCorrection(rough, change) <= kPolishReach ? *f : rough;
}

long double PolishReal(const Coefs& original, long double rough) {
  auto value = [&original](long double x) {
    long double v = 0.0L;
    for (const long double c : original) {
      v = v * x + c;
    }
    return v;
  };
  auto slope = [&original](long double x) {
    long double d = 0.0L;
    const std::size_t n = original.size() - 1;
    for (std::size_t k = 0; k < n; ++k) {
      d = d * x + static_cast<long double>(n - k) * original[k];
    }
    return d;
  };
  long double x = rough;
  for (int i = 0; i < kPolishSteps; ++i) {
    const long double d = slope(x);
    if (d == 0.0L) break;
    const long double step = value(x) / d;
    if (!std::isfinite(step)) break;
    x -= step;
    if (std::fabs(step) <= kCorrection * std::fmax(1.0L, std::fabs(x))) break;
  }
  const bool near = std::fabs(x - rough) <= kPolishReach * std::fmax(1.0L, std::fabs(rough));
  return near && std::fabs(value(x)) <= std::fabs(value(rough)) ? x : rough;
}

void QuadraticRoots(long double a, long double b, long double c, std::vector<Complex>& roots) {
  const long double d = b * b - 4.0L * a * c;
  if (d < 0.0L) {
    const long double re = -b / (2.0L * a);
    const long double im = std::fabs(std::sqrt(-d) / (2.0L * a));
    roots.emplace_back(re, im);
    roots.emplace_back(re, -im);
    return;
  }
  const long double big = -(b + std::copysign(std::sqrt(d), b)) / 2.0L;
  if (big == 0.0L) {  // b = 0 and d = 0, hence c = 0
    roots.emplace_back(0.0L, 0.0L);
    roots.emplace_back(0.0L, 0.0L);
    return;
  }
  roots.emplace_back(big / a, 0.0L);
  roots.emplace_back(c / big, 0.0L);
}

}  // namespace

std::optional<std::vector<Complex>> QuadraticFactorRoots(std::span<const long double> descending) {
  std::size_t lead = 0;
  while (lead < descending.size() && descending[lead] == 0.0L) {
    ++lead;
  }
  std::vector<Complex> roots;
  if (lead == descending.size()) return roots;
  Coefs a(descending.begin() + static_cast<std::ptrdiff_t>(lead), descending.end());
  while (a.size() > 1 && a.back() == 0.0L) {
    a.pop_back();
    roots.emplace_back(0.0L, 0.0L);
  }
  const long double leading = a.front();
  for (long double& x : a) {
    x /= leading;
    if (!std::isfinite(x)) return std::nullopt;
  }
  if (a.size() <= 1) return roots;
  const Coefs original = a;
  std::vector<Complex> found;
  while (a.size() > 3) {
    if (a.back() == 0.0L) {  // only underflow in a division gets here
      found.emplace_back(0.0L, 0.0L);
      a.pop_back();
      continue;
    }
    const std::optional<Factor> f = FindFactor(a);
    if (!f) return std::nullopt;
    const Factor polished = Polish(original, *f);
    QuadraticRoots(1.0L, polished.p, polished.q, found);
    a = Divide(a, polished);
  }
  if (a.size() == 3) {
    const Factor last = Polish(original, {a[1] / a[0], a[2] / a[0]});
    QuadraticRoots(1.0L, last.p, last.q, found);
  } else if (a.size() == 2) {
    found.emplace_back(PolishReal(original, -a[1] / a[0]), 0.0L);
  }
  roots.insert(roots.end(), found.begin(), found.end());
  return roots;
}

}  // namespace zarvex
