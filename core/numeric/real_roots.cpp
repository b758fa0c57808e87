#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "core/numeric/roots.h"

namespace zarvex {
namespace {

using Coefs = std::vector<long double>;  // ascending powers

constexpr int kNewtonSteps = 30;
constexpr long double kNewtonStep = 1e-4L;
constexpr long double kNewtonResidual = 0.01L;
constexpr long double kBisectionWidth = 0.001L;
// The relative width rule alone never ends on a root at exactly 0 inside the bracket.
constexpr int kBisectionSteps = 200;

long double Eval(const Coefs& c, long double x) {
  long double v = 0.0L;
  for (std::size_t i = c.size(); i-- > 0;) {
    v = v * x + c[i];
  }
  return v;
}

Coefs Derivative(const Coefs& c) {
  Coefs d;
  for (std::size_t i = 1; i < c.size(); ++i) {
    d.push_back(static_cast<long double>(i) * c[i]);
  }
  return d;
}

Coefs RealRootsOf(Coefs c);

void Linear(const Coefs& c, Coefs& roots) {
  roots.push_back(-c[0] / c[1]);
}

void Quadratic(const Coefs& c, Coefs& roots) {
  const long double d = c[1] * c[1] - 4.0L * c[2] * c[0];
  if (d < 0.0L) return;
  const long double sq = std::sqrt(d);
  // Each root is taken from whichever form avoids subtracting nearly equal numbers.
  const long double big = c[1] >= 0.0L ? -c[1] - sq : -c[1] + sq;
  if (big == 0.0L) {  // c1 = 0 and d = 0, hence c0 = 0
    roots.push_back(0.0L);
    roots.push_back(0.0L);
    return;
  }
  const long double far = big / (2.0L * c[2]);
  const long double near = 2.0L * c[0] / big;
  if (c[1] >= 0.0L) {
    roots.push_back(far);
    roots.push_back(near);
  } else {
    roots.push_back(near);
    roots.push_back(far);
  }
}

// Cardano on the depressed form t^3 + p*t + q, x = t - a/3.
void Cubic(const Coefs& c, Coefs& roots) {
  const long double a = c[2] / c[3];
  const long double b = c[1] / c[3];
  const long double e = c[0] / c[3];
  const long double shift = a / 3.0L;
  const long double p = b - a * a / 3.0L;
  const long double q = 2.0L * a * a * a / 27.0L - a * b / 3.0L + e;
  const long double disc = q * q / 4.0L + p * p * p / 27.0L;
  if (p == 0.0L && q == 0.0L) {
    roots.insert(roots.end(), 3, -shift);
  } else if (disc > 0.0L) {
    // The cube root of larger magnitude is formed without cancellation; the other follows from
    // u*v = -p/3.
    const long double w = -q / 2.0L - std::copysign(std::sqrt(disc), q);
    const long double u = std::cbrt(w);
    const long double v = u == 0.0L ? 0.0L : -p / (3.0L * u);
    roots.push_back(u + v - shift);
  } else if (disc == 0.0L) {
    roots.push_back(3.0L * q / p - shift);
    roots.push_back(-1.5L * q / p - shift);
    roots.push_back(-1.5L * q / p - shift);
  } else {
    // Three real roots: p < 0 here.
    const long double m = 2.0L * std::sqrt(-p / 3.0L);
    const long double arg = std::clamp(3.0L * q / (p * m), -1.0L, 1.0L);
    const long double phi = std::acos(arg) / 3.0L;
    for (int k = 0; k < 3; ++k) {
      roots.push_back(m * std::cos(phi - 2.0L * std::numbers::pi_v<long double> * k / 3.0L) -
                      shift);
    }
  }
}

void Biquadratic(long double p, long double r, long double shift, Coefs& roots) {
  Coefs z;
  Quadratic({r, p, 1.0L}, z);
  for (const long double zi : z) {
    if (zi < 0.0L) continue;
    const long double y = std::sqrt(zi);
    roots.push_back(y - shift);
    roots.push_back(-y - shift);
  }
}

// Ferrari on the depressed form y^4 + p*y^2 + q*y + r, x = y - a/4: with m a root of the resolvent
// 8m^3 - 4p*m^2 - 8r*m + 4p*r - q^2 = 0 and s^2 = 2m - p, the quartic is
// (y^2 - s*y + m + q/(2s)) * (y^2 + s*y + m - q/(2s)).
void Quartic(const Coefs& c, Coefs& roots) {
  const long double a = c[3] / c[4];
  const long double b = c[2] / c[4];
  const long double cc = c[1] / c[4];
  const long double d = c[0] / c[4];
  const long double shift = a / 4.0L;
  const long double a2 = a * a;
  const long double p = b - 3.0L * a2 / 8.0L;
  const long double q = cc - a * b / 2.0L + a2 * a / 8.0L;
  const long double r = d - a * cc / 4.0L + a2 * b / 16.0L - 3.0L * a2 * a2 / 256.0L;
  if (q == 0.0L) {
    Biquadratic(p, r, shift, roots);
    return;
  }
  // With q != 0 the resolvent is -q^2 < 0 at m = p/2 and rises to +infinity, so its largest root
  // lies above p/2; it also gives the largest s and so the smallest q/(2s).
  const Coefs resolvent = RealRootsOf({4.0L * p * r - q * q, -8.0L * r, -4.0L * p, 8.0L});
  long double m = *std::max_element(resolvent.begin(), resolvent.end());
  // One Newton step on the resolvent recovers digits lost by Cardano in nearly degenerate cases.
  const long double f = ((8.0L * m - 4.0L * p) * m - 8.0L * r) * m + 4.0L * p * r - q * q;
  const long double df = (24.0L * m - 8.0L * p) * m - 8.0L * r;
  if (df != 0.0L) {
    const long double refined = m - f / df;
    if (std::isfinite(refined) && 2.0L * refined - p > 0.0L) m = refined;
  }
  const long double s2 = 2.0L * m - p;
  if (s2 <= 0.0L) {
    // Only rounding gets here, when q is negligible against the other terms.
    Biquadratic(p, r, shift, roots);
    return;
  }
  const long double s = std::sqrt(s2);
  const long double t = q / (2.0L * s);
  Coefs y;
  Quadratic({m + t, -s, 1.0L}, y);
  Quadratic({m - t, s, 1.0L}, y);
  for (const long double yi : y) {
    roots.push_back(yi - shift);
  }
}

long double Newton(const Coefs& c, const Coefs& d, long double x) {
  for (int i = 0; i < kNewtonSteps; ++i) {
    const long double f = Eval(c, x);
    if (f == 0.0L) return x;
    const long double df = Eval(d, x);
    if (df == 0.0L) return x;
    const long double step = f / df;
    x -= step;
    const long double limit = std::fabs(x) > 1.0L ? kNewtonStep * std::fabs(x) : kNewtonStep;
    if (std::fabs(step) <= limit && std::fabs(Eval(c, x)) <= kNewtonResidual) return x;
  }
  return x;
}

// a < b and c changes sign between them.
long double Bisection(const Coefs& c, long double a, long double b) {
  const long double fa = Eval(c, a);
  long double mid = (a + b) / 2.0L;
  for (int i = 0; i < kBisectionSteps; ++i) {
    mid = (a + b) / 2.0L;
    const long double fm = Eval(c, mid);
    if (fm == 0.0L || b - a <= kBisectionWidth * (std::fabs(a) + std::fabs(b))) return mid;
    if ((fm < 0.0L) == (fa < 0.0L)) {
      a = mid;
    } else {
      b = mid;
    }
  }
  return mid;
}

void HigherDegree(const Coefs& c, Coefs& roots) {
  const Coefs d1 = Derivative(c);
  const Coefs d2 = Derivative(d1);
  Coefs critical = RealRootsOf(d1);
  if (critical.empty()) {
    roots.push_back(Newton(c, d1, 1.0L));
    return;
  }
  std::sort(critical.begin(), critical.end());
  const long double first = critical.front();
  if (Eval(c, first) * Eval(d2, first) < 0.0L) roots.push_back(Newton(c, d1, first - 1.0L));
  for (std::size_t i = 0; i + 1 < critical.size(); ++i) {
    if (Eval(c, critical[i]) * Eval(c, critical[i + 1]) < 0.0L) {
      roots.push_back(Bisection(c, critical[i], critical[i + 1]));
    }
  }
  const long double last = critical.back();
  if (Eval(c, last) * Eval(d2, last) < 0.0L) roots.push_back(Newton(c, d1, last + 1.0L));
}

Coefs RealRootsOf(Coefs c) {
  while (!c.empty() && c.back() == 0.0L) {
    c.pop_back();
  }
  Coefs roots;
  switch (c.size()) {
    case 0:
    case 1:
      break;
    case 2:
      Linear(c, roots);
      break;
    case 3:
      Quadratic(c, roots);
      break;
    case 4:
      Cubic(c, roots);
      break;
    case 5:
      Quartic(c, roots);
      break;
    default:
      HigherDegree(c, roots);
      break;
  }
  return roots;
}

}  // namespace

std::vector<long double> RealRoots(const Polynom& p) {
  if (!p.HasArray() || p.degree <= 0) return {};
  const std::size_t count = std::min(static_cast<std::size_t>(p.degree) + 1, p.coef.size());
  return RealRootsOf(Coefs(p.coef.begin(), p.coef.begin() + static_cast<std::ptrdiff_t>(count)));
}

}  // namespace zarvex
