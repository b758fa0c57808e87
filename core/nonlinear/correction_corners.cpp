/*
 * Gathers the corners of single links as signed values and then turns a whole list into the form
 * the characteristics need. CollectCorners is called once per block and appends to the shared
 * lists, keeping the signs so that a positive value can be reported. SortCorners runs after the
 * last block, since it drops the signs.
 */
#include "core/nonlinear/correction_corners.h"

#include <algorithm>
#include <cmath>

#include "core/blocks/block.h"
#include "core/blocks/block_kind.h"
#include "core/numeric/roots.h"

namespace zarvex {
namespace {

// -1 / (the coefficient of p); nothing for a factor without one.
bool AddFirstOrder(std::vector<long double>& list, const Polynom& p) {
  if (p.degree < 1 || PolyCoef(p, 1) == 0.0L) return true;
  const long double corner = -1.0L / PolyCoef(p, 1);
  list.push_back(corner);
  // The constant term is taken as 1: 1 + 0.5p gives -2 and passes, 1 - 0.5p gives +2, which is
  // still added but reported as false.
  return corner <= 0.0L;
}

bool AddRootRealParts(std::vector<long double>& list, const Polynom& p) {
  Polynom q;
  PolyCopy(q, p);
  PolyNormalize(q);
  if (q.degree < 1) return true;
  const PolyRoots roots = FindRoots(q);
  // A shortfall in the count is reported as failure, yet the roots that were found are still added
  // below.
  bool ok = roots.Count() == static_cast<std::size_t>(q.degree);
  for (std::size_t i = 0; i < roots.Count(); ++i) {
    const long double re = roots.re[i];
    list.push_back(re);
    ok = ok && re <= 0.0L;
  }
  return ok;
}

}  // namespace

bool CollectCorners(CornerLists& lists, const Block& block) {
  Polynom num;
  Polynom den;
  block.Numerator(num);
  block.Denominator(den);
  switch (static_cast<BlockKind>(block.TypeCode())) {
    case BlockKind::kAperiodicLink:
    case BlockKind::kRealDifferentiatingLink:
      return AddFirstOrder(lists.poles, den);
    case BlockKind::kIntegroDifferentiatingLink: {
      // Kept in a variable so that the pole is added even when the zero fails the check.
      const bool zero = AddFirstOrder(lists.zeros, num);
      return AddFirstOrder(lists.poles, den) && zero;
    }
    case BlockKind::kPiRegulator:
      return AddFirstOrder(lists.zeros, num);
    case BlockKind::kOscillatoryLink: {
      if (den.degree < 2 || PolyCoef(den, 2) == 0.0L) return AddFirstOrder(lists.poles, den);
      const long double b = PolyCoef(den, 1);
      const long double a = PolyCoef(den, 2);
      // For a p^2 + b p + 1, a = 1 and b = 2.5 give d = 2.25 and the roots -0.5 and -2.
      const long double d = b * b - 4.0L * a;
      if (d < 0.0L) return true;
      const long double r1 = (-b + std::sqrt(d)) / (2.0L * a);
      const long double r2 = (-b - std::sqrt(d)) / (2.0L * a);
      lists.poles.push_back(r1);
      lists.poles.push_back(r2);
      return r1 <= 0.0L && r2 <= 0.0L;
    }
    case BlockKind::kArbitraryLink: {
      const bool poles = AddRootRealParts(lists.poles, den);
      return AddRootRealParts(lists.zeros, num) && poles;
    }
    case BlockKind::kIdealDifferentiatingLink:
      lists.zeros.push_back(0.0L);
      return true;
    default:
      return true;
  }
}

bool SortCorners(std::vector<long double>& list) {
  if (std::any_of(list.begin(), list.end(), [](long double c) { return c > 0.0L; })) return true;
  std::vector<long double> sorted;
  // Corners at 0 are left out because the characteristics take their logarithm; -5, 0, -2 becomes
  // 2, 5.
  for (const long double c : list)
    if (c != 0.0L) sorted.push_back(std::fabs(c));
  std::sort(sorted.begin(), sorted.end());
  list = std::move(sorted);
  return false;
}

}  // namespace zarvex
