/*
 * Builds the result in one pass over the coefficients, from degree 0 up, carrying a row of
 * binomials and the matching power of 1 / step.
 */
#include "core/blocks/linear/discrete_form.h"

namespace zarvex {

std::vector<long double> BackwardDifferenceCoefficients(const Polynom& p, long double step) {
  // Without an array the degree becomes -1, which gives an empty result.
  const int degree = p.HasArray() ? p.degree : -1;
  std::vector<long double> result(static_cast<std::size_t>(degree + 1), 0.0L);
  // Row j of Pascal's triangle, carried along with D^-j.
  std::vector<long double> binomial{1.0L};
  long double scale = 1.0L;
  for (int j = 0; j <= degree; ++j) {
    if (j > 0) {
      binomial.push_back(1.0L);
      // Runs from the right so that each entry adds its still unchanged left neighbour: {1, 2, 1,
      // 1} becomes {1, 3, 3, 1}.
      for (std::size_t k = binomial.size() - 2; k > 0; --k)
        binomial[k] += binomial[k - 1];
      scale /= step;
    }
    const long double c = p.coef[static_cast<std::size_t>(j)] * scale;
    for (int k = 0; k <= j; ++k) {
      const long double term = c * binomial[static_cast<std::size_t>(k)];
      result[static_cast<std::size_t>(k)] += (k % 2 == 0) ? term : -term;
    }
  }
  return result;
}

}  // namespace zarvex
