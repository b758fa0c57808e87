/*
 * Replaces reading a nomogram by piecewise-linear formulas: overshoot gives M, and M gives a
 * factor that is multiplied by pi / Tmax to get the crossover frequency.
 */
#include "core/nonlinear/correction_nomogram.h"

#include <numbers>

namespace zarvex {

std::optional<long double> OscillationIndexOf(long double sigma) {
  // The exact value 18 has its own M; just above it the next formula starts at 1.05.
  if (sigma == 18.0L) return 1.025L;
  if (sigma > 18.0L && sigma <= 20.0L) return 1.05L + (sigma - 18.0L) * 0.025L;
  if (sigma > 20.0L && sigma <= 25.0L) return 1.1L + (sigma - 20.0L) * 0.02L;
  if (sigma > 25.0L && sigma <= 40.0L) return 1.2L + (sigma - 25.0L) * 0.0147L;
  return std::nullopt;
}

std::optional<Nomogram> CorrectionNomogram(long double sigma, long double tmax) {
  const std::optional<long double> m = OscillationIndexOf(sigma);
  if (!m || !(tmax > 0.0L)) return std::nullopt;
  constexpr long double pi = std::numbers::pi_v<long double>;
  long double factor = 0.0L;
  if (*m > 1.0L && *m <= 1.05L) {
    factor = 2.0L;
  } else if (*m > 1.05L && *m <= 1.1L) {
    factor = (*m - 1.05L) * 5.0L + 2.0L;
  } else if (*m > 1.1L && *m <= 1.2L) {
    factor = (*m - 1.1L) * 7.5L + 2.25L;
  } else if (*m > 1.2L && *m <= 1.4L) {
    // Sigma = 30 gives M = 1.2735 and a factor of 3.735, so Tmax = 0.8 yields wc of about 14.67.
    factor = (*m - 1.2L) * 10.0L + 3.0L;
  } else {
    return std::nullopt;
  }
  return Nomogram{*m, factor * pi / tmax};
}

}  // namespace zarvex
