/*
 * Finds the gain at which a sampled open-loop response just touches its M-circle. Instead of
 * scaling the response, it keeps the points fixed and scales the circle: every circle of the
 * family is tangent to the same rays from the origin, so r and c grow in proportion to the
 * ordinate a. TouchGain bisects on a with the points from OpenLoopResponse, and TouchCurves draws
 * the outcome.
 */
#include "core/synthesis/touch_gain.h"

#include <cmath>
#include <numbers>

#include "core/analysis/frequency_response.h"

namespace zarvex {
namespace {

constexpr long double kBracketEnd = -3000.0L;
constexpr long double kFirstOrdinate = -1500.0L;
constexpr long double kBracketWidth = 1e-9L;
// A point this close outside the circle counts as on it.
constexpr long double kOnCircle = 1e-7L;
constexpr int kCircleSegments = 300;
constexpr long double kRayLength = 1.5L;

int PointsInside(const std::vector<ResponsePoint>& points, const TouchCircle& circle) {
  int count = 0;
  for (const ResponsePoint& point : points) {
    const long double x = point.w.real() - circle.c;
    const long double y = point.w.imag();
    // The tolerance applies to the difference of squares, not to the distance: at radius 1 it
    // admits points up to about 5e-8 outside.
    if (x * x + y * y - circle.r * circle.r < kOnCircle) ++count;
  }
  return count;
}

}  // namespace

std::vector<ResponsePoint> OpenLoopResponse(const Polynom& p, const Polynom& q,
                                            const FrequencySweep& sweep) {
  const FrequencyResponse split = SplitFrequencyResponse(p, q);
  std::vector<ResponsePoint> points;
  for (const long double omega : SweepFrequencies(sweep)) {
    const long double d = PolyEval(split.d, omega);
    if (d == 0.0L) continue;
    points.push_back({omega, {PolyEval(split.e, omega) / d, PolyEval(split.g, omega) / d}});
  }
  return points;
}

TouchCircle CircleOfOrdinate(long double a, long double m) {
  // The origin, the tangent point and the centre form a right triangle: |l| is the leg along the
  // ray, r the other leg and |c| the hypotenuse. For m = 2 and a = -3, psi is 30 degrees, l = -6,
  // r = 3.46, c = -6.93 and kr = 0.192. At m = 1 the cosine vanishes, and below 1 the arcsine is
  // undefined.
  const long double psi = std::asin(1.0L / m);
  const long double l = a * m;
  TouchCircle circle;
  circle.r = std::fabs(a / std::cos(psi));
  circle.c = -std::sqrt(l * l + circle.r * circle.r);
  circle.kr = m / ((m * m - 1.0L) * circle.r);
  return circle;
}

TouchCircle TouchGain(const std::vector<ResponsePoint>& points, long double m) {
  // aFar holds the last ordinate whose circle the response missed, aNear the last it crossed.
  long double aFar = kBracketEnd;
  long double aNear = 0.0L;
  long double a = kFirstOrdinate;
  TouchCircle circle = CircleOfOrdinate(a, m);
  // A miss moves the circle towards the origin and a crossing moves it away: a miss at -1500 leads
  // to -750, and a crossing there to -1125. Width 3000 falls below the limit after 42 halvings,
  // and the circle then returned is the last midpoint, whose points were not counted. With no
  // points every step is a miss, so r shrinks towards 0 and Kr becomes very large.
  while (std::fabs(aFar - aNear) >= kBracketWidth) {
    const int inside = PointsInside(points, circle);
    if (inside == 1) break;
    if (inside > 1) {
      aNear = a;
    } else {
      aFar = a;
    }
    a = (aFar + aNear) / 2.0L;
    circle = CircleOfOrdinate(a, m);
  }
  return circle;
}

std::vector<Curve> TouchCurves(const std::vector<ResponsePoint>& points, const TouchCircle& circle,
                               long double m) {
  Curve response{"Godograf", {}, {}};
  for (const ResponsePoint& point : points) {
    response.x.push_back(static_cast<double>(point.w.real()));
    response.y.push_back(static_cast<double>(point.w.imag()));
  }
  // The ray below the real axis, where the response of a lagging plant meets the circle.
  const long double psi = std::asin(1.0L / m);
  // The tangent point lies r * sqrt(m^2 - 1) from the origin, for example 1.12 r at m = 1.5.
  const long double length = kRayLength * circle.r;
  Curve ray{"Line m",
            {0.0, static_cast<double>(-length * std::cos(psi))},
            {0.0, static_cast<double>(-length * std::sin(psi))}};
  Curve round{"Okrujnosti", {}, {}};
  // The inclusive bound repeats the starting point at the full turn, which closes the outline.
  for (int i = 0; i <= kCircleSegments; ++i) {
    const long double angle = 2.0L * std::numbers::pi_v<long double> * i / kCircleSegments;
    round.x.push_back(static_cast<double>(circle.c + circle.r * std::cos(angle)));
    round.y.push_back(static_cast<double>(circle.r * std::sin(angle)));
  }
  return {response, ray, round};
}

}  // namespace zarvex
