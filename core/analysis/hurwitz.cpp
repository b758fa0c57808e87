/*
 * Judges stability by the signs of the leading minors of the Hurwitz matrix together with the
 * signs of the coefficients. The matrix is built once from the polynomial CharacteristicPolynomial
 * returns, and each minor is then eliminated in its own copy. Minors, verdict and report lines
 * come back in one result, which the interactive entry shows, or a message when there is none.
 */
#include "core/analysis/hurwitz.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/text/number_format.h"

namespace zarvex {

// The matrix is taken by value because elimination overwrites it, while the caller needs it intact
// for the next k.
long double HurwitzMinor(RealMatrix m, int k) {
  const auto at = [&m](int r, int c) -> Real6& {
    return m[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  };
  int sign = 1;
  for (int i = 0; i < k - 1; ++i) {
    int pivotRow = i;
    int pivotColumn = i;
    long double largest = std::fabs(static_cast<long double>(at(i, i)));
    for (int r = i; r < k; ++r) {
      for (int c = i; c < k; ++c) {
        const long double size = std::fabs(static_cast<long double>(at(r, c)));
        if (size > largest) {
          largest = size;
          pivotRow = r;
          pivotColumn = c;
        }
      }
    }
    // The whole remaining block is zero, so the determinant is 0; going on would divide by a zero
    // pivot.
    if (largest == 0.0L) return 0.0L;
    if (pivotRow != i) {
      for (int c = i; c < k; ++c)
        std::swap(at(i, c), at(pivotRow, c));
      // Each exchange of two rows or two columns reverses the determinant's sign, so exchanging
      // both in one step restores it.
      sign = -sign;
    }
    if (pivotColumn != i) {
      for (int r = i; r < k; ++r)
        std::swap(at(r, i), at(r, pivotColumn));
      sign = -sign;
    }
    for (int r = i + 1; r < k; ++r) {
      const Real6 factor = static_cast<long double>(at(r, i)) / at(i, i);
      for (int c = i; c < k; ++c) {
        // The product is rounded to Real6 before the subtraction and the difference again on
        // storing; dropping either rounding can change the last digits of the minors.
        at(r, c) = at(r, c) - static_cast<long double>(Real6(factor * at(i, c)));
      }
    }
  }
  // After elimination the block is triangular, so its determinant is the diagonal product times
  // the sign of the exchanges.
  Real6 product = static_cast<long double>(sign);
  for (int i = 0; i < k; ++i) {
    product = product * static_cast<long double>(at(i, i));
  }
  return product;
}

RealMatrix HurwitzMatrix(const Polynom& q) {
  const int n = q.degree;
  RealMatrix h(static_cast<std::size_t>(n), std::vector<Real6>(static_cast<std::size_t>(n)));
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      // For s^3 + 2s^2 + 3s + 4 the rows are 2 4 0, 1 3 0 and 0 2 4, with minors 2, 2 and 8.
      const int index = 2 * j - i;  // a(index) is the coefficient of s^(n - index)
      if (index >= 0 && index <= n) {
        h[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] =
            q.coef[static_cast<std::size_t>(n - index)];
      }
    }
  }
  return h;
}

std::optional<HurwitzResult> HurwitzCriterion(const Polynom& q) {
  const std::optional<Polynom> c = CharacteristicPolynomial(q);
  if (!c) return std::nullopt;
  HurwitzResult result;
  const RealMatrix h = HurwitzMatrix(*c);
  bool negative = false;
  bool zero = false;
  std::vector<std::string>& lines = result.report.lines;
  lines.emplace_back("By Gurvitz:");
  for (int k = 1; k <= c->degree; ++k) {
    long double det = HurwitzMinor(h, k);
    // Flattened before the tests and the report, so -5e-7 counts as zero, not as negative, and the
    // printed value agrees with the verdict.
    if (std::fabs(det) <= kHurwitzZero) det = 0.0L;
    negative = negative || det < 0.0L;
    zero = zero || det == 0.0L;
    result.determinants.push_back(det);
    lines.push_back("det_ " + std::to_string(k) + " = " + FormatFixed(det, 10, 5));
  }
  // With the leading coefficient positive, a negative coefficient means a root to the right
  // (roots with Re <= 0 only multiply out to coefficients >= 0), even when every minor is >= 0,
  // as for s^2 - 1.
  for (int i = 0; i <= c->degree; ++i)
    negative = negative || static_cast<long double>(c->coef[static_cast<std::size_t>(i)]) < 0.0L;
  using Verdict = HurwitzResult::Verdict;
  // Negative outranks zero: s^2 - 1 has both minors 0 and would pass for the border without its
  // coefficient -1.
  result.verdict = negative ? Verdict::kUnstable : zero ? Verdict::kBorder : Verdict::kStable;
  result.report.stable = result.verdict == Verdict::kStable;
  switch (result.verdict) {
    case Verdict::kUnstable:
      lines.emplace_back("System is unstable");
      break;
    case Verdict::kBorder:
      lines.emplace_back("System is on the border of stability");
      break;
    case Verdict::kStable:
      lines.emplace_back("System is stable");
      break;
  }
  return result;
}

void RunHurwitzCriterion(Ui& ui, const Polynom& q) {
  const std::optional<HurwitzResult> result = HurwitzCriterion(q);
  if (!result) {
    ui.ErrorBox(kDegreeTooHighMessage);
    return;
  }
  ShowCriterionReport(ui, result->report, true);
}

}  // namespace zarvex
