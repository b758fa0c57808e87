/*
 * Converts a typed band into a sweep, and a sweep into its list of frequencies, with a dialog that
 * repeats until the conversion succeeds. The point count is settled first and then bounds both the
 * memory reserved and the length of the list.
 */
#include "core/analysis/frequency_band.h"

#include <cmath>

namespace zarvex {

std::optional<FrequencySweep> SweepOf(const FrequencyBand& band) {
  const long double begin = band.begin;
  const long double end = band.end;
  const long double step = band.step;
  if (!(begin < end) || !(step > 0.0L)) return std::nullopt;
  FrequencySweep sweep;
  sweep.first = begin;
  if (sweep.first <= 0.0L) sweep.first = 1e-6L;
  // Moving the start can carry it past the end: a band from -1 to 0 starts at 1e-6, and its count
  // then comes out as 0, which gives an empty list.
  if (sweep.first == 1.0L) sweep.first = 1.000001L;
  sweep.end = end;
  sweep.step = step;
  // nearbyint rounds halves to even in the default rounding mode.
  const long double count = std::nearbyint((end - sweep.first) / step);
  // The negated test refuses a NaN count as well, ahead of the cast to int. The default band gives
  // (5 - 0.000001) / 0.01 = 499.9999, rounded to 500.
  if (!(count <= static_cast<long double>(kMaxSweepPoints))) return std::nullopt;
  sweep.count = count < 0.0L ? 0 : static_cast<int>(count);
  return sweep;
}

std::vector<long double> SweepFrequencies(const FrequencySweep& sweep) {
  std::vector<long double> w;
  w.reserve(static_cast<std::size_t>(sweep.count));
  // Both limits matter, as the count may round below the steps that fit: from 0.000001 to 1 by 0.4
  // it is 2, so 0.800001 is dropped though it lies below the end.
  for (long double x = sweep.first; x < sweep.end && static_cast<int>(w.size()) < sweep.count;
       x += sweep.step) {
    w.push_back(x);
  }
  return w;
}

std::optional<FrequencySweep> AskFrequencyBand(Ui& ui, FrequencyBand& band) {
  ParameterRequest request;
  request.count = 3;
  request.marksEnabled = false;
  request.Row(1) = {"w(begin)", band.begin, 0};
  request.Row(2) = {"w(end)", band.end, 0};
  request.Row(3) = {"step", band.step, 0};
  for (;;) {
    if (!ui.AskParameters(request)) return std::nullopt;
    const FrequencyBand typed{request.Row(1).value, request.Row(2).value, request.Row(3).value};
    if (typed.begin > typed.end) ui.InfoBox(kBandOrderMessage);
    if (const std::optional<FrequencySweep> sweep = SweepOf(typed)) {
      band = typed;
      return sweep;
    }
    const long double begin = typed.begin;
    const long double end = typed.end;
    // With the order and the step in order, the point limit is the one reason left for SweepOf to
    // refuse.
    if (begin < end && typed.step > 0.0L) ui.InfoBox(kTooManyPointsMessage);
  }
}

}  // namespace zarvex
