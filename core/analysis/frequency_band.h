#pragma once

#include <optional>
#include <vector>

#include "core/numeric/real6.h"
#include "core/ui/ui.h"

namespace zarvex {

// The band of a frequency sweep as the user typed it. The frequency characteristics keep one
// between calls; the Mikhailov godograph offers its own every time.
struct FrequencyBand {
  Real6 begin = 0.0L;
  Real6 end = 5.0L;
  Real6 step = 0.01L;
};

// The sweep a band stands for: the first frequency moved off 0 and off 1 exactly (where the
// logarithmic scales and the dialog's rounding misbehave) and the number of points the viewer
// is given.
struct FrequencySweep {
  long double first = 0.0L;
  long double end = 0.0L;
  long double step = 0.0L;
  int count = 0;
};

// The most points a sweep may have: what a points file can hold.
inline constexpr int kMaxSweepPoints = 65535;
inline constexpr const char* kBandOrderMessage = " w(begin) > w(end) ";
inline constexpr const char* kTooManyPointsMessage = "Too many points: at most 65535";

// nullopt when the band gives no sweep (begin not below end, a step that is not positive, or
// more points than kMaxSweepPoints).
std::optional<FrequencySweep> SweepOf(const FrequencyBand& band);

// The frequencies of a sweep: from the first one by the step while below the end, at most
// count of them.
std::vector<long double> SweepFrequencies(const FrequencySweep& sweep);

// The three-value band dialog, asked again until the band gives a sweep; the accepted values
// stay in `band`. nullopt when the user cancels (the band is then unchanged).
std::optional<FrequencySweep> AskFrequencyBand(Ui& ui, FrequencyBand& band);

}  // namespace zarvex
