#include "core/graphs/graph_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "core/text/number_format.h"

namespace zarvex {
namespace {

using namespace graph_style;

constexpr long double kNoData = 1.7e38L;
constexpr long double kTinyExtent = 1e-35L;
constexpr int kFirstUnitExponent = -30;
// Data are stored reals, so an extent meant as 10 may read as 9.99999999999; within this
// relative distance it counts as the power of ten itself.
constexpr long double kDecadeSlack = 1e-12L;
// True values end this far left of the frame, clear of its border.
constexpr int kTrueValueGap = 6;
// Ticks are one to ten units of a power of ten, so one or two significant digits; the
// precision only sets where whole numbers turn to the exponent form (100000 reads as 1E5).
constexpr int kTickValueDigits = 5;

int ClampToPixel(long long v) {
  return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<std::int16_t>::min(),
                                                std::numeric_limits<std::int16_t>::max()));
}

// Two characters wide, as the tick numbers are written.
std::string TickText(int k) {
  char text[8];
  std::snprintf(text, sizeof text, "%2d", k);
  return text;
}

void AddXTicks(GraphPicture& pic, long double limit, int sign) {
  const GraphScale& s = pic.scale;
  for (int k = 1; k <= 10; ++k) {
    const long double value = k * pic.xUnit;
    if (value > limit * (1 + kDecadeSlack)) break;
    const long long x = s.x0 + sign * RoundHalfEven(s.sx * value);
    if (x < s.frame.left || x > s.frame.right) continue;
    const int px = static_cast<int>(x);
    pic.grid.push_back({{px, s.frame.top}, {px, s.frame.bottom}, kGridColour, 1});
    if (pic.trueValues)
      pic.labels.push_back({{px, s.frame.bottom + 5},
                            FormatTickValue(sign * value),
                            kLabelColour,
                            TextAnchor::kTopCentre});
    else
      pic.labels.push_back({{px - 4, s.frame.bottom + 5}, TickText(sign * k), kLabelColour});
  }
}

void AddYTicks(GraphPicture& pic, long double limit, int sign) {
  const GraphScale& s = pic.scale;
  for (int k = 1; k <= 10; ++k) {
    const long double value = k * pic.yUnit;
    if (value > limit * (1 + kDecadeSlack)) break;
    const long long y = s.y0 - sign * RoundHalfEven(s.sy * value);
    if (y < s.frame.top || y > s.frame.bottom) continue;
    const int py = static_cast<int>(y);
    pic.grid.push_back({{s.frame.left, py}, {s.frame.right, py}, kGridColour, 1});
    if (pic.trueValues)
      pic.labels.push_back({{s.frame.left - kTrueValueGap, py - 5},
                            FormatTickValue(sign * value),
                            kLabelColour,
                            TextAnchor::kTopRight});
    else
      pic.labels.push_back({{s.frame.left - 25, py - 5}, TickText(sign * k), kLabelColour});
  }
}

void AddCurves(GraphPicture& pic, const CurveSlots& slots, int graphKind, bool crosses) {
  const GraphScale& s = pic.scale;
  for (int slot = 1; slot <= CurveSlots::kCount; ++slot) {
    if (!slots.Filled(slot)) continue;
    const Curve& curve = slots.At(slot);
    const std::size_t count = std::min(curve.x.size(), curve.y.size());
    SlotDrawing drawing{slot, SlotColour(slot), crosses, {}};
    // A lone point has no segment to draw, but as a cross it is still a point to see (a root
    // field with a single root).
    if (count >= 2 || (crosses && count == 1)) {
      drawing.points.reserve(count);
      for (std::size_t j = 0; j < count; ++j)
        drawing.points.push_back(s.ToPixel(curve.x[j], curve.y[j]));
    }
    if (graphKind == kStemGraphKind) {
      for (std::size_t j = 1; j < drawing.points.size(); ++j) {
        const GraphPoint p = drawing.points[j];
        pic.stemCircles.push_back(p);
        pic.stems.push_back({{p.x, s.frame.top}, {p.x, s.frame.bottom}, kStemColour, 1});
      }
    }
    pic.curves.push_back(std::move(drawing));
  }
}

}  // namespace

long long RoundHalfEven(long double x) {
  constexpr long double kLimit = 9.0e18L;
  if (!(x > -kLimit)) return static_cast<long long>(-kLimit);
  if (!(x < kLimit)) return static_cast<long long>(kLimit);
  const long double lower = std::floor(x);
  const long double fraction = x - lower;
  auto result = static_cast<long long>(lower);
  if (fraction > 0.5L || (fraction == 0.5L && result % 2 != 0)) ++result;
  return result;
}

GraphPoint GraphScale::ToPixel(long double x, long double y) const {
  return {ClampToPixel(x0 + RoundHalfEven(x * sx)), ClampToPixel(y0 - RoundHalfEven(y * sy))};
}

std::optional<DataRange> ComputeDataRange(const CurveSlots& slots,
                                          std::span<const Curve> alsoCover) {
  DataRange r{kNoData, -kNoData, kNoData, -kNoData};
  bool any = false;
  const auto cover = [&r, &any](const Curve& curve) {
    const std::size_t count = std::min(curve.x.size(), curve.y.size());
    for (std::size_t j = 0; j < count; ++j) {
      r.xMin = std::min<long double>(r.xMin, curve.x[j]);
      r.xMax = std::max<long double>(r.xMax, curve.x[j]);
      r.yMin = std::min<long double>(r.yMin, curve.y[j]);
      r.yMax = std::max<long double>(r.yMax, curve.y[j]);
      any = true;
    }
  };
  for (int slot = 1; slot <= CurveSlots::kCount; ++slot) {
    if (slots.Filled(slot)) cover(slots.At(slot));
  }
  for (const Curve& curve : alsoCover)
    cover(curve);
  if (!any) return std::nullopt;
  // A constant curve is shown against zero. For a negative constant zero becomes the top of the
  // range rather than the bottom, or the curve would fall below the frame.
  if (r.yMax == r.yMin) {
    if (r.yMax < 0)
      r.yMax = 0;
    else
      r.yMin = 0;
  }
  if (r.xMax == 0 && r.xMin == 0) r.xMax = kTinyExtent;
  if (r.yMax == 0 && r.yMin == 0) r.yMax = kTinyExtent;
  return r;
}

long double TickUnit(long double lo, long double hi) {
  const long double extent = std::max(std::fabs(lo), std::fabs(hi));
  int exponent = kFirstUnitExponent;
  // Powers of ten are taken whole rather than by repeated multiplication, whose rounding could
  // step past the decade the extent sits on.
  while (std::pow(10.0L, exponent) * (1 + kDecadeSlack) < extent && exponent < 40)
    ++exponent;
  return std::pow(10.0L, exponent - 1);
}

std::string FormatScaleUnit(long double unit) {
  constexpr long double kLargest = 100000.0L;
  constexpr long double kSmallest = 1e-5L * (1 + kDecadeSlack);
  if (unit >= 1 && unit < kLargest) return std::to_string(static_cast<long long>(unit));
  if (unit <= kSmallest || unit >= 1) return FormatExponential(unit, 7);
  return FormatFixed(unit, 7, 6);
}

std::string FormatTickValue(long double value) {
  return FormatGeneral(value, kTickValueDigits);
}

GraphPicture LayoutGraph(const CurveSlots& slots, int width, int height, int graphKind,
                         bool crosses, bool trueValues, std::span<const Curve> alsoCover) {
  GraphPicture pic;
  pic.trueValues = trueValues;
  GraphScale& s = pic.scale;
  s.frame = {kFrameLeft, kFrameTop, width - kFrameRightMargin, height - kFrameBottomMargin};
  const std::optional<DataRange> range = ComputeDataRange(slots, alsoCover);
  if (!range) return pic;
  pic.drawn = true;
  s.range = *range;
  const DataRange& r = s.range;
  const long double w = s.frame.right - s.frame.left;
  const long double h = s.frame.bottom - s.frame.top;
  s.sx = w / (r.xMax == r.xMin ? std::fabs(r.xMax) : std::fabs(r.xMax - r.xMin));
  s.sy = h / (r.yMax == r.yMin ? std::fabs(r.yMax) : std::fabs(r.yMax - r.yMin));
  s.x0 = s.frame.left - RoundHalfEven(s.sx * r.xMin);
  s.y0 = s.frame.bottom + RoundHalfEven(s.sy * r.yMin);

  const bool xAxisInside = s.y0 >= s.frame.top && s.y0 <= s.frame.bottom;
  const bool yAxisInside = s.x0 >= s.frame.left && s.x0 <= s.frame.right;
  if (xAxisInside) {
    const int y = static_cast<int>(s.y0);
    pic.axes.push_back({{s.frame.left, y}, {width - 4, y}, kAxisColour, kAxisWidth});
  }
  // Zero to the right of all data still gets its axis, at the right edge of the frame.
  if (yAxisInside || s.x0 > s.frame.right) {
    const int x = yAxisInside ? static_cast<int>(s.x0) : width - 3;
    pic.axes.push_back(
        {{x, s.frame.top}, {x, height - kFrameBottomMargin}, kAxisColour, kAxisWidth});
  }

  pic.blackStrip = {40, s.frame.bottom + 1, width, s.frame.bottom + 15};
  pic.border = {s.frame.left - 3, s.frame.top - 2, s.frame.right + 3, s.frame.bottom + 2};

  pic.xUnit = TickUnit(r.xMin, r.xMax);
  pic.yUnit = TickUnit(r.yMin, r.yMax);
  AddXTicks(pic, std::fabs(r.xMax), 1);
  AddXTicks(pic, std::fabs(r.xMin), -1);
  AddYTicks(pic, std::fabs(r.yMax), 1);
  AddYTicks(pic, std::fabs(r.yMin), -1);
  if (xAxisInside)
    pic.labels.push_back({{s.frame.left - 23, static_cast<int>(s.y0) - 5}, "0", kLabelColour});
  if (yAxisInside)
    pic.labels.push_back({{static_cast<int>(s.x0) - 3, s.frame.bottom + 5}, "0", kLabelColour});

  pic.xUnitText = FormatScaleUnit(pic.xUnit);
  pic.yUnitText = FormatScaleUnit(pic.yUnit);
  pic.xScaleCaption = "Scale(X) = X * " + pic.xUnitText;
  pic.yScaleCaption = "Scale(Y) = Y * " + pic.yUnitText;

  AddCurves(pic, slots, graphKind, crosses);
  return pic;
}

}  // namespace zarvex
