/*
 * Computes the modified godograph over a frequency sweep and fits a straight line to its left
 * side. One pass over the sweep collects the points, the height range and two starting points, one
 * below the real axis and one above it. The two ends of the chord then slide along the curve in
 * turn, each move pushing the chord's crossing with the axis left or leaving it in place. The
 * interactive entry asks for the band, runs this and shows one or two curves.
 */
#include "core/analysis/popov_godograph.h"

#include "core/analysis/frequency_response.h"
#include "core/numeric/errors.h"
#include "core/numeric/real6.h"

namespace zarvex {
namespace {

constexpr int kRounds = 3;

// Moves one end of the chord (l, u) step by step while the chord's crossing with the real axis
// does not move right; returns where that end stops.
template <typename Next, typename Chord, typename Allowed>
std::size_t Slide(std::size_t start, Next next, Chord chord, Allowed allowed) {
  std::optional<long double> c = chord(start);
  if (!c) return start;
  std::size_t accepted = start;
  // allowed is tested before chord, since chord indexes the curve and next may step past its end.
  // A move that leaves the crossing where it is still counts, so the end can travel along a flat
  // stretch; the first move to the right stops it.
  for (std::optional<std::size_t> p = next(start); p && allowed(*p); p = next(*p)) {
    const std::optional<long double> moved = chord(*p);
    if (!moved || *moved > *c) break;
    c = moved;
    accepted = *p;
  }
  return accepted;
}

}  // namespace

std::optional<long double> ChordIntercept(const Curve& curve, std::size_t l, std::size_t u,
                                          long double ordinate) {
  const long double xl = curve.x[l];
  const long double yl = curve.y[l];
  const long double xu = curve.x[u];
  const long double yu = curve.y[u];
  if (yl == yu) return std::nullopt;
  // With l = (-3, -1), u = (1, 3) and ordinate 0 this is 1 + (-4)(-3)/(-4) = -2.
  return xu + (xl - xu) * (ordinate - yu) / (yl - yu);
}

PopovGodographCurves ComputePopovGodograph(const Polynom& p, const Polynom& q,
                                           const FrequencySweep& sweep) {
  const FrequencyResponse r = SplitFrequencyResponse(p, q);
  PopovGodographCurves result;
  Curve& g = result.godograph;
  g.name = "Godograf";
  long double yMin = 0.0L;
  long double yMax = 0.0L;
  long double xMin = 0.0L;
  std::size_t l = 0;
  std::optional<std::size_t> firstAbove;
  for (const long double w : SweepFrequencies(sweep)) {
    const long double d = PolyEval(r.d, w);
    // Skipped frequencies leave no gap in the curve, so the indices below count stored points, not
    // sweep steps.
    if (d == 0.0L) continue;
    const long double x = Real6(PolyEval(r.e, w) / d);
    const long double y = Real6(w * PolyEval(r.g, w) / d);
    const std::size_t k = g.Size();
    g.x.push_back(static_cast<double>(x));
    g.y.push_back(static_cast<double>(y));
    if (y < yMin) yMin = y;
    if (y > yMax) yMax = y;
    // xMin starts at 0, so only points left of the imaginary axis and below the real axis can move
    // l. Without such a point l stays 0, which is why the sign of g.y[l] is tested again after the
    // loop.
    if (x < xMin && y < 0.0L) {
      xMin = x;
      l = k;
    }
    if (y > 0.0L && !firstAbove) firstAbove = k;
  }
  if (!firstAbove || !(g.Size() > l && g.y[l] < 0.0)) return result;

  std::size_t u = *firstAbove;
  const std::size_t count = g.Size();
  const auto up = [](std::size_t i) -> std::optional<std::size_t> { return i + 1; };
  const auto down = [](std::size_t i) -> std::optional<std::size_t> {
    return i == 0 ? std::nullopt : std::optional<std::size_t>(i - 1);
  };
  // Moving one end changes the chord the other end is judged by, so the two take turns for up to
  // kRounds rounds. Neighbouring points, u == l + 1, end the search early.
  for (int round = 0; round < kRounds && u != l + 1; ++round) {
    const auto withLower = [&](std::size_t i) { return ChordIntercept(g, l, i); };
    u = Slide(u, up, withLower, [count](std::size_t i) { return i < count; });
    if (u != l + 1) {
      u = Slide(u, down, withLower, [&g](std::size_t i) { return g.y[i] >= 0.0; });
    }
    const auto withUpper = [&](std::size_t i) { return ChordIntercept(g, i, u); };
    l = Slide(l, up, withUpper, [u](std::size_t i) { return i != u; });
    if (l > 0) {
      l = Slide(l, down, withUpper, [u](std::size_t i) { return i != u && i > 0; });
    }
  }
  const std::optional<long double> c = ChordIntercept(g, l, u);
  const std::optional<long double> low = ChordIntercept(g, l, u, yMin);
  const std::optional<long double> high = ChordIntercept(g, l, u, yMax);
  // All three are empty together, when both ends lie at the same height; the godograph is then
  // returned without a line.
  if (!c || !low || !high) return result;
  Curve line;
  line.name = "Line";
  line.x = {Real6(*low).Value(), g.x[l], Real6(*c).Value(), g.x[u], Real6(*high).Value()};
  line.y = {Real6(yMin).Value(), g.y[l], 0.0, g.y[u], Real6(yMax).Value()};
  // The intercept keeps its long double value, while the drawn crossing is rounded through Real6.
  result.intercept = *c;
  result.line = std::move(line);
  return result;
}

void PopovGodograph(Ui& ui, FrequencyBand& band, const Polynom& p, const Polynom& q,
                    int graphKind) {
  const std::optional<FrequencySweep> sweep = AskFrequencyBand(ui, band);
  if (!sweep) return;
  GraphRequest request;
  request.graphKind = graphKind;
  try {
    PopovGodographCurves curves = ComputePopovGodograph(p, q, *sweep);
    request.slots.push_back(std::move(curves.godograph));
    if (curves.line) request.slots.push_back(std::move(*curves.line));
  } catch (const FloatOverflowError& e) {
    ui.ErrorBox(e.what());
    return;
  }
  ui.ShowGraphs(request);
}

}  // namespace zarvex
