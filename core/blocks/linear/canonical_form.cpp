/*
 * Converts a transfer function into first-order state equations. Build fixes the order and the
 * scaled coefficients; Output and Derivative only read them, so Build must be repeated whenever a
 * polynomial changes.
 */
#include "core/blocks/linear/canonical_form.h"

#include <algorithm>

namespace zarvex {
namespace {

// Reading past the degree gives 0, which lets a short numerator be used up to the denominator's
// degree.
long double CoefOrZero(const Polynom& p, int j) {
  return p.HasArray() && j <= p.degree
             ? static_cast<long double>(p.coef[static_cast<std::size_t>(j)])
             : 0.0L;
}

}  // namespace

void ObservableCanonicalForm::Build(const Polynom& numerator, const Polynom& denominator) {
  int n = denominator.HasArray() ? denominator.degree : 0;
  while (n > 0 && CoefOrZero(denominator, n) == 0.0L)
    --n;
  order_ = n;
  // A denominator that is 0 altogether is left to divide by zero, as the constant-step law does:
  // the run reports the overflow.
  const long double lead = CoefOrZero(denominator, n);
  const auto size = static_cast<std::size_t>(n);
  d_.assign(size, 0.0L);
  c_.assign(size + 1, 0.0L);
  const long double cn = CoefOrZero(numerator, n) / lead;
  c_[size] = cn;
  for (int j = 0; j < n; ++j) {
    const auto i = static_cast<std::size_t>(j);
    const long double a = CoefOrZero(denominator, j);
    d_[i] = a / lead;
    // For (1 + 2p) / (3 + 4p): c_1 = 2/4 = 0.5, d_0 = 3/4 = 0.75 and c_0 = (1 - 3 * 0.5) / 4 =
    // -0.125.
    c_[i] = (CoefOrZero(numerator, j) - a * cn) / lead;
  }
}

long double ObservableCanonicalForm::Output(std::span<const long double> x, long double u) const {
  const auto n = static_cast<std::size_t>(order_);
  const long double last = n > 0 ? x[n - 1] : 0.0L;
  return last + c_[n] * u;
}

void ObservableCanonicalForm::Derivative(std::span<const long double> x, long double u,
                                         std::span<long double> derivative) const {
  // Clears the entries of states above the order too, which the loop below never reaches.
  std::fill(derivative.begin(), derivative.begin() + static_cast<std::ptrdiff_t>(x.size()), 0.0L);
  const auto n = static_cast<std::size_t>(order_);
  if (n == 0) return;
  const long double last = x[n - 1];
  for (std::size_t l = 0; l < n; ++l) {
    const long double previous = l > 0 ? x[l - 1] : 0.0L;
    derivative[l] = previous - d_[l] * last + c_[l] * u;
  }
}

}  // namespace zarvex
