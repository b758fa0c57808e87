#pragma once

#include <optional>

namespace zarvex {

// What the nomogram of the correction gives for an overshoot and a settling time.
struct Nomogram {
  long double m = 0.0L;       // the oscillation index
  long double omegaC = 0.0L;  // the crossover frequency
};

// M from Sigma (18..40 %), then wc from M (1 < M <= 1.4) and Tmax; nullopt outside those ranges,
// where the nomogram has no value.
std::optional<Nomogram> CorrectionNomogram(long double sigma, long double tmax);

// M alone; nullopt for Sigma outside 18..40.
std::optional<long double> OscillationIndexOf(long double sigma);

}  // namespace zarvex
