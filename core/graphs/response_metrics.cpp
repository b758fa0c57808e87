/*
 * Reads step-response figures off a recorded curve and writes them as one line of text. The curve
 * is first rescaled so that it starts at 0 and ends at 1, which lets the peak search, the rise
 * levels and the settling bands work alike for rising and falling responses. Division by the
 * change is why a vanishing change is refused before the rescaled view is built.
 */
#include "core/graphs/response_metrics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "core/text/number_format.h"

namespace zarvex {
namespace {

// The response as a fraction of the change: 0 at the start, 1 at the steady value.
class Normalised {
 public:
  Normalised(const Curve& c, double start, double change) : c_(c), start_(start), change_(change) {}
  // A curve falling from 10 to 0 that dips to -2 gives (-2 - 10) / -10 = 1.2 there, an overshoot
  // of 20 %.
  [[nodiscard]] double operator[](std::size_t i) const { return (c_.y[i] - start_) / change_; }
  [[nodiscard]] std::size_t Size() const { return c_.Size(); }
  // The time between points i and i + 1 where the normalised value equals `level`.
  [[nodiscard]] double Crossing(std::size_t i, double level) const {
    const double a = (*this)[i];
    const double b = (*this)[i + 1];
    const double share = b == a ? 0 : (level - a) / (b - a);
    return c_.x[i] + share * (c_.x[i + 1] - c_.x[i]);
  }
  [[nodiscard]] double Time(std::size_t i) const { return c_.x[i]; }

 private:
  // Held by reference: the curve must outlive this object.
  const Curve& c_;
  double start_;
  double change_;
};

std::optional<double> FirstReach(const Normalised& r, double level) {
  if (r[0] >= level) return r.Time(0);
  for (std::size_t i = 0; i + 1 < r.Size(); ++i)
    if (r[i + 1] >= level) return r.Crossing(i, level);
  return std::nullopt;
}

// The time after which the response stays within `band` of the steady value: where it last
// leaves the band, interpolated onto the band's edge.
double SettlingTime(const Normalised& r, double band) {
  // Runs backwards from the last point but one, since the last is 1 by definition. With band 0.02,
  // a fall from 1.10 to 1.00 crosses 1.02 at a share of 0.8 of that step.
  for (std::size_t i = r.Size() - 1; i-- > 0;) {
    const double off = r[i] - 1;
    if (std::abs(off) > band) return r.Crossing(i, off > 0 ? 1 + band : 1 - band);
  }
  return r.Time(0);
}

std::string Figure(double value) {
  return FormatGeneral(value, 4);
}

}  // namespace

std::string DescribeResponse(const ResponseMetrics& m) {
  std::string line =
      "Steady " + Figure(m.steady) + "  Overshoot " + Figure(m.overshootPercent) + " %";
  if (m.peakTime) line += " (peak " + Figure(m.peak) + " at " + Figure(*m.peakTime) + ")";
  if (m.riseTime) line += "  Rise " + Figure(*m.riseTime);
  if (m.settling2) line += "  Settling 2 % " + Figure(*m.settling2);
  if (m.settling5) line += "  5 % " + Figure(*m.settling5);
  return line;
}

std::optional<ResponseMetrics> MeasureResponse(const Curve& curve) {
  if (curve.Size() < 2 || curve.y.size() != curve.x.size()) return std::nullopt;
  const double start = curve.y.front();
  const double steady = curve.y.back();
  const double change = steady - start;
  // The floor of 1.0 keeps the threshold from shrinking with tiny signals: for values below 1, a
  // change up to 1e-12 counts as none.
  const double scale = std::max({std::abs(start), std::abs(steady), 1.0});
  if (!std::isfinite(change) || std::abs(change) <= 1e-12 * scale) return std::nullopt;

  const Normalised r(curve, start, change);
  std::size_t top = 0;
  // Strictly greater, so of equal peaks the earliest is kept.
  for (std::size_t i = 1; i < r.Size(); ++i)
    if (r[i] > r[top]) top = i;

  ResponseMetrics m;
  m.steady = steady;
  m.peak = curve.y[top];
  if (r[top] > 1) {
    m.overshootPercent = (r[top] - 1) * 100;
    m.peakTime = r.Time(top);
  }
  const std::optional<double> at10 = FirstReach(r, 0.1);
  const std::optional<double> at90 = FirstReach(r, 0.9);
  if (at10 && at90) m.riseTime = *at90 - *at10;
  m.settling2 = SettlingTime(r, 0.02);
  m.settling5 = SettlingTime(r, 0.05);
  return m;
}

}  // namespace zarvex
