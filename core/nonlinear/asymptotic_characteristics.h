#pragma once

#include <vector>

#include "core/nonlinear/correction_nomogram.h"
#include "core/nonlinear/lafc_segment.h"

namespace zarvex {

// The requirements of a correction: settling time, overshoot in percent, gain.
struct CorrectionRequirements {
  long double tmax = 0.8L;
  long double sigma = 30.0L;
  long double k = 200.0L;
};

// The values the desired characteristic is built from.
struct DesiredBand {
  Nomogram nomogram;
  long double levelMargin = 0.0L;  // L_M = 20 lg(M / (M - 1))
  long double gamma = 0.0L;        // |arcsin(2M / ((1 - 2M) sqrt(M / (M - 1))))|
  long double lgA = 0.0L;          // lg w_a = lg wc - 0.05 L_M
  long double lgB = 0.0L;          // lg w_b = lg wc + 0.05 L_M
};
DesiredBand DesiredBandOf(const Nomogram& nomogram);

// The real characteristic of the loop's links: slope -20 through 20 lg K at w = 1, breaking by
// +20 at every zero and -20 at every pole (a zero and a pole at one frequency cancel), 0.5 decade
// beyond the last corner; break points closer than 1e-7 merge. Both lists ascending, positive.
Characteristic RealCharacteristic(const std::vector<long double>& zeros,
                                  const std::vector<long double>& poles, long double k);

// The desired characteristic for the band; also moves the start of the real characteristic's
// first segment and its last segment's end to match.
Characteristic DesiredCharacteristic(Characteristic& real, const DesiredBand& band, long double k);

// Desired minus real, from the start of the desired one at level 0, ending in a segment of slope
// 0 half a decade beyond the last break point.
Characteristic CorrectionCharacteristic(const Characteristic& desired, const Characteristic& real);

}  // namespace zarvex
