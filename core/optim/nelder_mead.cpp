/*
 * Minimises with a simplex of n + 1 points, needing no derivatives. Each round replaces the worst
 * vertex by a point on the line through it and the centroid of the others, or, if that fails,
 * shrinks the whole simplex towards the best vertex. The search ends once the values at the
 * vertices hardly differ, or as soon as f reports an abort.
 */
#include <array>
#include <cstdint>

#include "core/optim/search_methods.h"

namespace zarvex {
namespace {

constexpr long double kReflection = 1.0L;
constexpr long double kContraction = 0.5L;
constexpr long double kExpansion = 2.0L;
constexpr long double kWorstStart = -1e20L;
constexpr long double kBestStart = 1e20L;
constexpr long double kLeastVariance = 1e-10L;

// Entries 0 to n are in use, and value[j] belongs to vertex[j], so the two must be replaced
// together.
struct Simplex {
  std::array<SearchPoint, kMaxSearchCoordinates + 1> vertex{};
  std::array<Real6, kMaxSearchCoordinates + 1> value{};
};

// a * p + b * q over the used coordinates.
SearchPoint Combine(long double a, const SearchPoint& p, long double b, const SearchPoint& q,
                    int n) {
  SearchPoint r{};
  for (int i = 0; i < n; ++i)
    r[i] = a * p[i] + b * q[i];
  return r;
}

// Mean square less squared mean: values 1, 2, 3 give (14 - 36/3)/3 = 2/3.
long double Variance(const Simplex& s, int n) {
  long double s1 = 0.0L;
  long double s2 = 0.0L;
  for (int j = 0; j <= n; ++j) {
    const long double v = s.value[j];
    s1 += v;
    s2 += v * v;
  }
  const long double m = n + 1;
  return (s2 - s1 * s1 / m) / m;
}

}  // namespace

void NelderMead(SearchCriterion& f, const SearchPoint& x0, const SearchPoint& h, int n) {
  std::uint16_t count = 0;
  Simplex s;
  for (int j = 0; j <= n; ++j) {
    s.vertex[j] = x0;
    // An h of 0 would leave that coordinate at its start value, up to rounding, because new
    // vertices are combinations of old ones with weights summing to 1.
    if (j > 0) s.vertex[j][j - 1] = x0[j - 1] + h[j - 1];
    s.value[j] = f.Evaluate(count, s.vertex[j]);
    if (f.Aborted()) return;
  }
  do {
    int hi = 0;
    int lo = 0;
    long double fMax = kWorstStart;
    long double fMin = kBestStart;
    for (int j = 0; j <= n; ++j) {
      if (s.value[j] > fMax) {
        fMax = s.value[j];
        hi = j;
      }
      if (s.value[j] < fMin) {
        fMin = s.value[j];
        lo = j;
      }
    }
    // The second highest value: a reflected point above it would be the worst vertex again, so it
    // is contracted instead of accepted.
    long double fG = kWorstStart;
    for (int j = 0; j <= n; ++j) {
      if (j != hi && s.value[j] > fG) fG = s.value[j];
    }
    SearchPoint xH = s.vertex[hi];
    const SearchPoint xL = s.vertex[lo];

    SearchPoint c{};
    for (int j = 0; j <= n; ++j) {
      if (j == hi) continue;
      for (int i = 0; i < n; ++i)
        c[i] = c[i] + s.vertex[j][i];
    }
    for (int i = 0; i < n; ++i)
      c[i] = c[i] / static_cast<long double>(n);

    // In one coordinate with c = 1 and xH = 3, the reflection is -1, the expansion -3 and the
    // contraction 2.
    const SearchPoint r = Combine(1.0L + kReflection, c, -kReflection, xH, n);
    const long double fR = f.Evaluate(count, r);
    if (f.Aborted()) return;
    if (fR < fMin) {
      const SearchPoint e = Combine(kExpansion, r, 1.0L - kExpansion, c, n);
      const long double fE = f.Evaluate(count, e);
      if (f.Aborted()) return;
      if (fE < fMin) {
        s.vertex[hi] = e;
        s.value[hi] = fE;
      } else {
        s.vertex[hi] = r;
        s.value[hi] = fR;
      }
    } else if (fR <= fG) {
      s.vertex[hi] = r;
      s.value[hi] = fR;
    } else {
      // Contraction starts from the better of the worst vertex and its reflection. value[hi] is
      // briefly ahead of vertex[hi], but both outcomes below set the pair anew.
      if (fR <= fMax) {
        xH = r;
        s.value[hi] = fR;
      }
      const SearchPoint k = Combine(kContraction, xH, 1.0L - kContraction, c, n);
      const long double fK = f.Evaluate(count, k);
      if (f.Aborted()) return;
      if (fK <= fMax) {
        s.vertex[hi] = k;
        s.value[hi] = fK;
      } else {
        // Halves the distance of each vertex to the best one and evaluates all n + 1 again.
        for (int j = 0; j <= n; ++j) {
          s.vertex[j] = Combine(0.5L, s.vertex[j], 0.5L, xL, n);
          s.value[j] = f.Evaluate(count, s.vertex[j]);
          if (f.Aborted()) return;
        }
      }
    }
  } while (Variance(s, n) >= kLeastVariance);
}

}  // namespace zarvex
