/*
 * Colours the curves of a parameter sweep by their position in it, turns them into pixel polylines
 * and builds the matching legend. LayoutFamily and LegendOf both ask FamilyColourAt with the
 * curve's index, so a legend entry has its curve's colour as long as no curve lacks a value.
 */
#include "core/graphs/curve_family.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/text/number_format.h"

namespace zarvex {

FamilyColour FamilyColourAt(std::size_t index, std::size_t count) {
  // Stops of the scale, equally spaced: blue, cyan, green, yellow, red.
  constexpr std::array<FamilyColour, 5> kStops = {
      {{40, 90, 255}, {0, 220, 255}, {40, 230, 40}, {255, 230, 0}, {255, 40, 40}}};
  // A single curve gets the first stop; the test also avoids dividing by zero.
  const double t = count <= 1 ? 0.0 : static_cast<double>(index) / static_cast<double>(count - 1);
  const double at = std::clamp(t, 0.0, 1.0) * (kStops.size() - 1);
  // Capped at the last but one stop so that lower + 1 exists: the last curve has at = 4, giving
  // lower 3 and f = 1. Index 3 of 9 has at = 1.5, halfway from cyan to green: (20, 225, 148).
  const auto lower = std::min(static_cast<std::size_t>(at), kStops.size() - 2);
  const double f = at - static_cast<double>(lower);
  const auto mix = [f](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * f)); };
  const FamilyColour& a = kStops[lower];
  const FamilyColour& b = kStops[lower + 1];
  return {mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue)};
}

std::vector<FamilyDrawing> LayoutFamily(const CurveFamily& family, const GraphScale& scale) {
  std::vector<FamilyDrawing> drawings;
  drawings.reserve(family.curves.size());
  for (std::size_t i = 0; i < family.curves.size(); ++i) {
    const Curve& curve = family.curves[i];
    FamilyDrawing drawing{FamilyColourAt(i, family.curves.size()), {}};
    const std::size_t count = std::min(curve.x.size(), curve.y.size());
    if (count >= 2) {
      drawing.points.reserve(count);
      for (std::size_t j = 0; j < count; ++j)
        drawing.points.push_back(scale.ToPixel(curve.x[j], curve.y[j]));
    }
    // Added even without points, so drawings[i] stays the drawing of curves[i].
    drawings.push_back(std::move(drawing));
  }
  return drawings;
}

FamilyLegend LegendOf(const CurveFamily& family, std::size_t lines) {
  FamilyLegend legend{family.parameter, {}};
  const std::size_t count = std::min(family.values.size(), family.curves.size());
  if (count == 0) return legend;
  // At least two lines are allowed, so shown is 1 only for a single value. With 20 values and 10
  // lines, k = 0, 1 and 9 pick indices 0, 2 and 19.
  const std::size_t shown = std::min(count, std::max<std::size_t>(lines, 2));
  for (std::size_t k = 0; k < shown; ++k) {
    const std::size_t i =
        shown == 1 ? 0 : (k * (count - 1) + (shown - 1) / 2) / (shown - 1);  // rounded
    legend.entries.push_back({FormatGeneral(family.values[i], 6), FamilyColourAt(i, count)});
  }
  return legend;
}

}  // namespace zarvex
