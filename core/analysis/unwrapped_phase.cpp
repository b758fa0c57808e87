/*
 * Removes the 2 pi jumps from a sampled phase by adding a running shift to each value, and wraps
 * that in a curve with the same x values.
 */
#include "core/analysis/unwrapped_phase.h"

#include <cmath>
#include <numbers>

namespace zarvex {

std::vector<double> UnwrapPhase(std::span<const double> wrapped) {
  constexpr long double kPi = std::numbers::pi_v<long double>;
  std::vector<double> result;
  result.reserve(wrapped.size());
  long double shift = 0.0L;
  for (std::size_t k = 0; k < wrapped.size(); ++k) {
    if (k > 0) {
      const long double step = static_cast<long double>(wrapped[k]) - wrapped[k - 1];
      // For 3.0 then -3.0 the step is -6, which rounds to -1 turn, so the shift grows by 2 pi and
      // the second value becomes about 3.28.
      if (std::fabs(step) > kPi) shift -= 2.0L * kPi * std::round(step / (2.0L * kPi));
    }
    result.push_back(static_cast<double>(wrapped[k] + shift));
  }
  return result;
}

Curve UnwrappedPhaseCurve(const Curve& wrapped) {
  Curve curve;
  curve.name = kUnwrappedPhaseName;
  curve.x = wrapped.x;
  curve.y = UnwrapPhase(wrapped.y);
  return curve;
}

}  // namespace zarvex
