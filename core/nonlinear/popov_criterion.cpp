#include "core/nonlinear/popov_criterion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/nonlinear/frequency_parts.h"
#include "core/nonlinear/harmonic_linearisation.h"
#include "core/nonlinear/nonlinear_loop.h"
#include "core/session/session.h"
#include "core/text/number_format.h"

// The construction of Kkrit.
//
// For a nonlinearity in the sector [0, K] the Popov criterion holds when a straight line through
// (-1/K, 0) leaves the whole modified hodograph (U, V) = (Re W(jw), w Im W(jw)) on its right. So
// -1/Kkrit is the lowest abscissa x at which some such line still touches the hodograph from the
// left: the leftmost point where the real axis meets the convex hull of the hodograph. Any chord
// between two hodograph points on opposite sides of the axis crosses it inside the hull, so the
// lowest chord crossing of a set of hodograph points bounds x from above and reaches it once the
// set holds the hull's vertices next to the axis.
//
// Everything is even in w, so it is worked in u = w^2 with U = R(u)/Q(u), V = J(u)/Q(u) and
// Q = |D(jw)|^2 > 0:
//  - the first points are the extrema of U (roots of R'Q - RQ'), the crossings of the real axis
//    (roots of J) and the ends w = 0 and w = infinity where their limits are finite;
//  - the side-of-line function of the line through (x, 0) at the angle theta is
//    S(u) = (U - x) sin(theta) - V cos(theta): a point with S < 0 lies on the wrong (left) side;
//  - its extremal points, the hodograph points farthest on either side, are the roots of
//    (R'Q - RQ') sin(theta) - (J'Q - JQ') cos(theta), in which x drops out;
//  - the tangent points from a point P = (Up, Vp) of the hodograph are the roots of
//    (R - Up Q)(J'Q - JQ') - (J - Vp Q)(R'Q - RQ'): the hull's edge from P ends at one of them.
// The iteration takes the line of the lowest chord crossing (or, when the lowest crossing is a
// hodograph point on the axis itself, the tangent there), adds the extremal points on its wrong
// side with their tangent points, and takes the lowest chord crossing again, until no point is on
// the wrong side or -1/x changes by less than 1 % relative.

namespace zarvex {
namespace {

constexpr int kMaxIterations = 50;
constexpr long double kStopChange = 0.01L;
constexpr long double kSideTolerance = 1e-9L;
constexpr int kKkritWidth = 12;
constexpr std::string_view kUnboundedText = "Kkrit = infinity";

long double NormalAngle(long double du, long double dv) {
  long double theta = std::atan2(dv, du);
  if (theta <= 0.0L) theta += std::numbers::pi_v<long double>;
  if (std::fabs(std::sin(theta)) < 1e-12L) theta = std::numbers::pi_v<long double> / 2;
  return theta;
}

class Hodograph {
 public:
  Hodograph(const Polynom& numerator, const Polynom& denominator) {
    const FrequencyParts parts = SplitInU(numerator, denominator);
    r_ = parts.re;
    j_ = TimesU(parts.im);
    q_ = parts.mod;
    dr_ = Combine(Multiply(Derivative(r_), q_), 1.0L, Multiply(r_, Derivative(q_)), -1.0L);
    dj_ = Combine(Multiply(Derivative(j_), q_), 1.0L, Multiply(j_, Derivative(q_)), -1.0L);
  }

  [[nodiscard]] std::vector<long double> ExtremaOfU() const { return PositiveRoots(dr_); }
  [[nodiscard]] std::vector<long double> AxisCrossings() const { return PositiveRoots(j_); }
  [[nodiscard]] std::vector<long double> Extremal(const PopovLine& line) const {
    return PositiveRoots(Combine(dr_, std::sin(line.theta), dj_, -std::cos(line.theta)));
  }
  [[nodiscard]] std::vector<long double> TangentsFrom(const PopovPoint& p) const {
    const Coefs toU = Combine(r_, 1.0L, q_, -p.u);
    const Coefs toV = Combine(j_, 1.0L, q_, -p.v);
    return PositiveRoots(Combine(Multiply(toU, dj_), 1.0L, Multiply(toV, dr_), -1.0L));
  }

  [[nodiscard]] PopovPoint At(long double u) const {
    const long double q = Evaluate(q_, u);
    return {std::sqrt(u), Evaluate(r_, u) / q, Evaluate(j_, u) / q};
  }
  [[nodiscard]] long double TangentAngle(long double u) const {
    return NormalAngle(Evaluate(dr_, u), Evaluate(dj_, u));
  }

  // The ends of the hodograph where they are finite points: w = 0, then w = infinity.
  void AddEnds(std::vector<PopovPoint>& points, std::vector<long double>& angles) const {
    const std::optional<long double> u0 = RatioAtZero(r_, q_);
    const std::optional<long double> v0 = RatioAtZero(j_, q_);
    if (u0 && v0) {
      points.push_back({0.0L, *u0, *v0});
      const bool regular = Evaluate(q_, 0.0L) != 0.0L;
      angles.push_back(regular ? TangentAngle(0.0L) : std::numbers::pi_v<long double> / 2);
    }
    const std::optional<long double> ui = RatioAtInfinity(r_, q_);
    const std::optional<long double> vi = RatioAtInfinity(j_, q_);
    if (ui && vi) {
      points.push_back({INFINITY, *ui, *vi});
      angles.push_back(std::numbers::pi_v<long double> / 2);
    }
  }

 private:
  Coefs r_;
  Coefs j_;
  Coefs q_;
  Coefs dr_;
  Coefs dj_;
};

long double Side(const PopovPoint& p, const PopovLine& line) {
  return (p.u - line.x) * std::sin(line.theta) - p.v * std::cos(line.theta);
}

long double Scale(const std::vector<PopovPoint>& points) {
  long double s = 1.0L;
  for (const PopovPoint& p : points)
    s = std::max({s, std::fabs(p.u), std::fabs(p.v)});
  return s;
}

struct PointSet {
  std::vector<PopovPoint> points;
  std::vector<long double> angles;

  void Add(const Hodograph& h, long double u) {
    for (const PopovPoint& p : points)
      if (std::fabs(p.omega * p.omega - u) <= 1e-12L * std::max(1.0L, u)) return;
    points.push_back(h.At(u));
    angles.push_back(h.TangentAngle(u));
  }
};

}  // namespace

std::optional<PopovLine> LowestChordCrossing(const std::vector<PopovPoint>& points,
                                             const std::vector<long double>& tangentAngle) {
  const long double onAxis = kSideTolerance * Scale(points);
  std::optional<PopovLine> best;
  long double lowest = 0.0L;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PopovPoint& a = points[i];
    if (std::fabs(a.v) <= onAxis && a.u < lowest && i < tangentAngle.size()) {
      lowest = a.u;
      best = PopovLine{a.u, tangentAngle[i]};
    }
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      const PopovPoint& b = points[j];
      if (!(a.v * b.v < 0.0L) || std::fabs(a.v) <= onAxis || std::fabs(b.v) <= onAxis) continue;
      const long double c = a.u - (b.u - a.u) * a.v / (b.v - a.v);
      if (c < lowest) {
        lowest = c;
        best = PopovLine{c, NormalAngle(b.u - a.u, b.v - a.v)};
      }
    }
  }
  return best;
}

PopovResult PopovKkrit(const Polynom& numerator, const Polynom& denominator) {
  PopovResult result;
  Polynom d;
  PolyCopy(d, denominator);
  PolyNormalize(d);
  if (d.degree <= 2) {
    result.status = PopovResult::Status::kLowOrder;
    return result;
  }
  const Hodograph h(numerator, d);
  PointSet set;
  for (const long double u : h.ExtremaOfU())
    set.Add(h, u);
  for (const long double u : h.AxisCrossings())
    set.Add(h, u);
  // A U that never turns (an integrator's hodograph falls monotonically from its start) still
  // has its axis crossings and ends to build on; only a hodograph without any point refuses.
  h.AddEnds(set.points, set.angles);
  if (set.points.empty()) {
    result.status = PopovResult::Status::kNoExtremum;
    return result;
  }

  std::optional<PopovLine> line = LowestChordCrossing(set.points, set.angles);
  for (; line && result.iterations < kMaxIterations; ++result.iterations) {
    const long double tolerance = kSideTolerance * Scale(set.points);
    std::vector<PopovPoint> wrong;
    for (const long double u : h.Extremal(*line)) {
      const PopovPoint p = h.At(u);
      if (Side(p, *line) < -tolerance) wrong.push_back(p);
    }
    for (const PopovPoint& p : set.points)
      if (Side(p, *line) < -tolerance) wrong.push_back(p);
    if (wrong.empty()) break;
    for (const PopovPoint& p : wrong) {
      if (std::isfinite(p.omega)) set.Add(h, p.omega * p.omega);
      for (const long double u : h.TangentsFrom(p))
        set.Add(h, u);
    }
    const std::optional<PopovLine> next = LowestChordCrossing(set.points, set.angles);
    if (!next) break;
    const long double before = -1.0L / line->x;
    const long double after = -1.0L / next->x;
    line = next;
    if (std::fabs((before - after) / before) < kStopChange) break;
  }
  result.points = set.points;
  if (!line) {
    result.status = PopovResult::Status::kUnbounded;
    return result;
  }
  result.line = *line;
  result.k = -1.0L / line->x;
  return result;
}

std::string PopovResultText(const PopovResult& result) {
  if (result.status == PopovResult::Status::kUnbounded) return std::string(kUnboundedText);
  return "Kkrit = " + FormatExponential(result.k, kKkritWidth).substr(0, kKkritWidth);
}

void PopovCriterion(Session& session) {
  Ui& ui = session.ui();
  Block* nonlinear = LastBlockOfCodes(session, {67, 68, 69, 70, 72});
  if (nonlinear == nullptr) {
    ui.ErrorBox(std::string(kWhereIsNonlinearText));
    return;
  }
  TransferFunctionResult linear = LinearPartAround(session, *nonlinear);
  if (!linear.Built()) {
    ui.ErrorBox(linear.message.empty() ? std::string(kWhereIsNonlinearText) : linear.message);
    return;
  }
  Polynom numerator = linear.tf.numerator;
  PolyNegate(numerator);
  const PopovResult result = PopovKkrit(numerator, linear.tf.denominator);
  switch (result.status) {
    case PopovResult::Status::kLowOrder:
      ui.ErrorBox(std::string(kOnlyAboveSecondOrderText));
      return;
    case PopovResult::Status::kNoExtremum:
      ui.ErrorBox(std::string(kCannotSolveText));
      return;
    default:
      ui.ErrorBox(PopovResultText(result));
  }
}

}  // namespace zarvex
