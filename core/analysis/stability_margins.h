#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/analysis/frequency_band.h"
#include "core/numeric/polynom.h"

namespace zarvex {

// A margin and the frequency at which it is read.
struct Crossover {
  long double frequency = 0.0L;
  long double value = 0.0L;
};

// The classical margins of the open loop W = P/Q read over a swept band.
struct StabilityMargins {
  // The gain margin 1/|W| where the phase crosses -180 degrees (W real and negative); of several
  // crossings, the one nearest to instability. nullopt when the band has none.
  std::optional<Crossover> gain;
  // The phase margin in degrees, 180 + arg W in (-180, 180], where |W| crosses 1; of several
  // crossings, the smallest in size. nullopt when the band has none.
  std::optional<Crossover> phase;
  // Clockwise turns of W(jw) around -1 on the band mirrored to negative frequencies, as the
  // Nyquist criterion counts them: closed-loop right roots = open-loop right roots + this number.
  int encirclements = 0;
};

StabilityMargins ComputeStabilityMargins(const Polynom& p, const Polynom& q,
                                         const FrequencySweep& sweep);

// The lines the method window's result area shows for the margins.
std::vector<std::string> StabilityMarginLines(const StabilityMargins& margins,
                                              const FrequencySweep& sweep);

}  // namespace zarvex
