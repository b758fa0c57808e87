/*
 * Evaluates the integral from the coefficients alone, without finding roots: each of n steps takes
 * a pivot ratio alpha and a ratio beta, adds one term to the sum and reduces both rows in place
 * for the next step.
 */
#include "core/optim/integral_of_square.h"

#include <vector>

namespace zarvex {
namespace {

long double CoefOrZero(const Polynom& p, int i) {
  return i >= 0 && i <= p.degree && i < static_cast<int>(p.coef.size())
             ? static_cast<long double>(p.coef[static_cast<std::size_t>(i)])
             : 0.0L;
}

}  // namespace

SquareIntegral IntegralOfSquare(const Polynom& a, const Polynom& b) {
  SquareIntegral result;
  const int n = a.HasArray() ? a.degree : 0;
  if (n == 0) return result;
  for (int i = n; i <= b.degree; ++i) {
    if (CoefOrZero(b, i) != 0.0L) {
      result.ok = false;
      return result;
    }
  }
  // Highest power first: ar[k] multiplies p^(n-k), br[k] multiplies p^(n-1-k). One slot more
  // than the table reads, so updates past the end fall into it and are dropped.
  std::vector<long double> ar(static_cast<std::size_t>(n) + 2, 0.0L);
  std::vector<long double> br(static_cast<std::size_t>(n) + 2, 0.0L);
  for (int k = 0; k <= n; ++k)
    ar[static_cast<std::size_t>(k)] = CoefOrZero(a, n - k);
  for (int k = 0; k < n; ++k)
    br[static_cast<std::size_t>(k)] = CoefOrZero(b, n - 1 - k);

  // The highest coefficient of A and each later pivot must be positive, which keeps the divisors
  // nonzero and the terms of the sum nonnegative.
  if (ar[0] <= 0.0L) {
    result.ok = false;
    return result;
  }
  long double sum = 0.0L;
  for (int k = 0; k < n; ++k) {
    const auto uk = static_cast<std::size_t>(k);
    if (ar[uk + 1] <= 0.0L) {
      result.ok = false;
      return result;
    }
    const long double alpha = ar[uk] / ar[uk + 1];
    const long double beta = br[uk] / ar[uk + 1];
    sum += beta * beta / alpha;
    // Going by twos leaves ar[i + 1] untouched in this step, so both rows are reduced with its old
    // value.
    for (int i = k + 2; i <= n; i += 2) {
      const auto ui = static_cast<std::size_t>(i);
      const long double next = ar[ui + 1];
      ar[ui] -= alpha * next;
      if (i < n) br[ui] -= beta * next;
    }
  }
  // For 1/(p + 2), alpha = beta = 0.5, the sum is 0.5 and the result 0.25, the integral of
  // e^(-4t).
  result.value = sum * 0.5L;
  return result;
}

}  // namespace zarvex
