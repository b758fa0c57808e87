#pragma once

#include <optional>
#include <string>

#include "core/ui/curve.h"

namespace zarvex {

// What a control engineer reads off a step response. The steady value is the curve's last
// point (the run is taken to have settled by its end); the other figures are measured on the
// change from the first point to it, so they hold for a falling response too. Times are
// interpolated between recorded points.
struct ResponseMetrics {
  double steady = 0;
  double peak = 0;                  // the extreme value in the direction of the change
  double overshootPercent = 0;      // beyond the steady value, in % of the change; 0 if none
  std::optional<double> peakTime;   // when the peak is first reached, only with an overshoot
  std::optional<double> riseTime;   // from 10 % to 90 % of the change
  std::optional<double> settling2;  // from then on within 2 % of the change round the steady value
  std::optional<double> settling5;  // the same within 5 %
};

// Nullopt for a curve of fewer than two points or one that ends where it starts (nothing to
// measure the change by).
std::optional<ResponseMetrics> MeasureResponse(const Curve& curve);

// One line of the figures for the viewer's trace, with four significant digits: "Steady 1
// Overshoot 16.3 % (peak 1.163 at 1.814)  Rise 0.8198  Settling 2 % 4.2  5 % 2.9".
std::string DescribeResponse(const ResponseMetrics& m);

}  // namespace zarvex
