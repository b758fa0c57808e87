#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/graphs/graph_layout.h"
#include "core/ui/curve.h"

namespace zarvex {

// The curves a sweep of one parameter gave, one per value, which the viewer overlays in its one
// slot beyond the five.
struct CurveFamily {
  std::string parameter;  // as the legend names it, "K (block 2)"
  std::vector<double> values;
  std::vector<Curve> curves;  // curves[i] ran with values[i]
  [[nodiscard]] bool Empty() const { return curves.empty(); }
};

struct FamilyColour {
  int red = 0;
  int green = 0;
  int blue = 0;
  friend bool operator==(const FamilyColour&, const FamilyColour&) = default;
};

// The colour scale of a family: the first value blue, through cyan, green and yellow, the last
// red, evenly by position, so that neighbouring values have neighbouring colours.
FamilyColour FamilyColourAt(std::size_t index, std::size_t count);

struct FamilyDrawing {
  FamilyColour colour;
  std::vector<GraphPoint> points;
};

// Each curve of the family as a polyline in the picture's scale (curves of fewer than two
// points draw nothing).
std::vector<FamilyDrawing> LayoutFamily(const CurveFamily& family, const GraphScale& scale);

// The legend: the parameter and the values it names with their colours — every value up to
// `lines` of them, else evenly chosen ones that include both ends.
struct FamilyLegendEntry {
  std::string text;
  FamilyColour colour;
};
struct FamilyLegend {
  std::string title;
  std::vector<FamilyLegendEntry> entries;
};
FamilyLegend LegendOf(const CurveFamily& family, std::size_t lines = 10);

}  // namespace zarvex
