/*
 * Computes one of six frequency curves of W = P/Q and shows it. P and Q are split once into the
 * polynomials E, G and D, which are evaluated at each frequency, and the kind decides how a point
 * is formed from the three values. The interactive path asks the band, makes the curve, calls the
 * optional report, shows the graph and redraws the scheme; a cancel or an overflow ends it before
 * the report.
 */
#include "core/analysis/frequency_characteristic.h"

#include <cmath>
#include <numbers>

#include "core/analysis/frequency_response.h"
#include "core/numeric/errors.h"

namespace zarvex {
namespace {

struct Point {
  long double x;
  long double y;
};

std::optional<Point> PointAt(FrequencyKind kind, long double w, long double e, long double g,
                             long double d) {
  if (d == 0.0L) return std::nullopt;
  const long double re = e / d;
  const long double im = g / d;
  const long double amplitude = std::sqrt(im * im + re * re);
  switch (kind) {
    case FrequencyKind::kW:
      return Point{re, im};
    case FrequencyKind::kA:
      return Point{w, amplitude};
    case FrequencyKind::kL:
      if (amplitude == 0.0L) return std::nullopt;
      // Decades against decibels: an amplitude of 10 gives 20. The logarithm needs w above 0,
      // which SweepOf provides by moving a start at or below 0 to 1e-6.
      return Point{std::log(w) / std::log(10.0L), 20.0L * std::log(amplitude) / std::log(10.0L)};
    case FrequencyKind::kPhi: {
      constexpr long double kPi = std::numbers::pi_v<long double>;
      if (e == 0.0L) {
        if (g == 0.0L) return std::nullopt;
        return Point{w, g > 0.0L ? kPi / 2.0L : -kPi / 2.0L};
      }
      // The arctangent covers just -pi/2 to pi/2, so the left half-plane needs a shift by pi. D is
      // a sum of squares, so e and g carry the signs of the real and imaginary parts. For e = -1,
      // g = 1: atan(-1) = -pi/4, plus pi gives 3pi/4. With g = 0 and e negative the phase is +pi.
      long double phi = std::atan(g / e);
      if (e < 0.0L) phi += g >= 0.0L ? kPi : -kPi;
      return Point{w, phi};
    }
    case FrequencyKind::kRe:
      return Point{w, re};
    case FrequencyKind::kIm:
      return Point{w, im};
  }
  return std::nullopt;
}

}  // namespace

std::optional<FrequencyKind> FrequencyKindOfCode(int code) {
  if (code < 51 || code > 56) return std::nullopt;
  // The cast relies on the enumerators filling 51 to 56 without a gap; the range test above must
  // change with them.
  return static_cast<FrequencyKind>(code);
}

int GraphKindOf(FrequencyKind kind) {
  switch (kind) {
    case FrequencyKind::kW:
      return 3;
    case FrequencyKind::kA:
      return 5;
    case FrequencyKind::kL:
      return 6;
    case FrequencyKind::kPhi:
      return 7;
    case FrequencyKind::kRe:
      return 8;
    case FrequencyKind::kIm:
      return 9;
  }
  return 0;
}

Curve FrequencyCurve(const Polynom& p, const Polynom& q, FrequencyKind kind,
                     const FrequencySweep& sweep) {
  const FrequencyResponse r = SplitFrequencyResponse(p, q);
  Curve curve;
  curve.name = "Indicator";
  for (const long double w : SweepFrequencies(sweep)) {
    const std::optional<Point> point =
        PointAt(kind, w, PolyEval(r.e, w), PolyEval(r.g, w), PolyEval(r.d, w));
    if (!point) continue;
    // Both coordinates go through the stored format, and x and y are appended together, so the
    // vectors stay equally long when frequencies are skipped.
    curve.x.push_back(Real6(point->x).Value());
    curve.y.push_back(Real6(point->y).Value());
  }
  return curve;
}

void FrequencyCharacteristic(Ui& ui, FrequencyBand& band, const Polynom& p, const Polynom& q,
                             FrequencyKind kind, const SweepReport& report) {
  const std::optional<FrequencySweep> sweep = AskFrequencyBand(ui, band);
  if (!sweep) return;
  GraphRequest request;
  request.graphKind = GraphKindOf(kind);
  try {
    request.slots.push_back(FrequencyCurve(p, q, kind, *sweep));
  } catch (const FloatOverflowError& e) {
    ui.ErrorBox(e.what());
    return;
  }
  // The default report is empty, and calling an empty std::function throws.
  if (report) report(*sweep);
  ui.ShowGraphs(request);
  ui.RedrawScheme();
}

bool NyquistMethod(Ui& ui, FrequencyBand& band, const Polynom& p, const Polynom& q) {
  if (!ui.Confirm(kNyquistQuestion, "Подтверждение")) return false;
  // Cancelling the band dialog in here still leads to true: the result tells that the question was
  // confirmed, not that a curve was shown.
  FrequencyCharacteristic(ui, band, p, q, FrequencyKind::kW);
  return true;
}

}  // namespace zarvex
