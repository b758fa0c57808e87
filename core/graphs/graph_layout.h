#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/graphs/curve_slots.h"

namespace zarvex {

// The viewer's picture as plain shapes in pixel coordinates of the picture (origin top left),
// computed without any window so that the screen, the printer and the tests see the same
// geometry. Colours are palette indices.

struct GraphPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const GraphPoint&, const GraphPoint&) = default;
};

struct GraphRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const GraphRect&, const GraphRect&) = default;
};

struct GraphLine {
  GraphPoint from;
  GraphPoint to;
  int colour = 0;
  int width = 1;
  friend bool operator==(const GraphLine&, const GraphLine&) = default;
};

// Which point of a text's top edge `at` gives: tick numbers of fixed width hang from their left
// corner, true values of any width end at the frame or stand centred under their grid line.
enum class TextAnchor { kTopLeft, kTopRight, kTopCentre };

struct GraphText {
  GraphPoint at;
  std::string text;
  int colour = 0;
  TextAnchor anchor = TextAnchor::kTopLeft;
  friend bool operator==(const GraphText&, const GraphText&) = default;
};

// The data range of the filled slots with the adjustments that keep the scale finite.
struct DataRange {
  long double xMin = 0;
  long double xMax = 0;
  long double yMin = 0;
  long double yMax = 0;
};

// How data map to pixels.
struct GraphScale {
  GraphRect frame;
  DataRange range;
  long double sx = 1;  // pixels per X unit
  long double sy = 1;  // pixels per Y unit
  // Pixel of X = 0 and of Y = 0. Wide, because zero may lie far outside a narrow data range
  // (X from 1000 to 1000.001 puts it some hundred million pixels to the left).
  long long x0 = 0;
  long long y0 = 0;
  // A data point's pixel, held to the 16-bit range a painter takes.
  [[nodiscard]] GraphPoint ToPixel(long double x, long double y) const;
};

// One slot's curve: a polyline through `points`, or a cross at each of them.
struct SlotDrawing {
  int slot = 0;
  int colour = 0;
  bool crosses = false;
  std::vector<GraphPoint> points;
};

// Painted in member order: axes, black strip, border, grid, labels, curves, stems, on a picture
// cleared to black.
struct GraphPicture {
  // False when no filled slot has a point: the picture stays black, without axes.
  bool drawn = false;
  GraphScale scale;
  GraphRect blackStrip;  // filled black under the frame, behind the tick labels
  GraphRect border;      // the gray rectangle around the frame
  std::vector<GraphLine> axes;
  std::vector<GraphLine> grid;
  std::vector<GraphText> labels;  // tick numbers and the two "0"
  // The ticks carry the data's own values rather than multiples of the units; the scale
  // captions then have nothing to say.
  bool trueValues = false;
  long double xUnit = 0;
  long double yUnit = 0;
  std::string xScaleCaption;  // "Scale(X) = X * <unit>"
  std::string yScaleCaption;
  std::string xUnitText;  // the unit alone, for captions in other languages
  std::string yUnitText;
  std::vector<SlotDrawing> curves;
  // Graph kind 10 marks every point after the first with a stem and a small circle.
  std::vector<GraphLine> stems;
  std::vector<GraphPoint> stemCircles;  // centres; radius kStemCircleRadius, white
};

namespace graph_style {
inline constexpr int kFrameLeft = 85;
inline constexpr int kFrameTop = 7;
inline constexpr int kFrameRightMargin = 5;
inline constexpr int kFrameBottomMargin = 20;
inline constexpr int kAxisColour = 7;
inline constexpr int kAxisWidth = 3;
inline constexpr int kGridColour = 7;
inline constexpr int kBorderColour = 7;
inline constexpr int kLabelColour = 13;
inline constexpr int kStemColour = 15;
inline constexpr int kStemCircleRadius = 3;
inline constexpr int kCrossHalf = 3;  // a cross is two 6-pixel diagonals
inline constexpr int kStemGraphKind = 10;
inline constexpr const char* kLabelFont = "Architecture";
inline constexpr int kLabelFontSize = 6;
}  // namespace graph_style

// Rounding to the nearest integer, halves to the even neighbour, as every pixel position is.
long long RoundHalfEven(long double x);

// The X and Y extent over every point of the filled slots (and of `alsoCover`), after the
// degenerate-range adjustments; nullopt when there is no point at all.
std::optional<DataRange> ComputeDataRange(const CurveSlots& slots,
                                          std::span<const Curve> alsoCover = {});

// The tick unit of an axis whose data reach max(|lo|, |hi|): one tenth of the smallest power of
// ten (from 1e-30 up) that is not below that extent.
long double TickUnit(long double lo, long double hi);

// A unit as the scale captions write it: the integer part for 1 <= u < 100000, scientific for
// u <= 1e-5 or u >= 100000, fixed with six decimals otherwise.
std::string FormatScaleUnit(long double unit);

// A tick's true value, k units of a power of ten, as short as it reads unambiguously: "0.3",
// "-20", "4E-6", "1E5".
std::string FormatTickValue(long double value);

// The whole picture of the slots on a picture of width x height pixels. `crosses` draws points
// as crosses instead of joining them; `trueValues` writes the ticks' values instead of the
// multiples of the scale units. The scale also takes in the curves of `alsoCover`, which the
// caller draws (the family of a sweep).
GraphPicture LayoutGraph(const CurveSlots& slots, int width, int height, int graphKind,
                         bool crosses, bool trueValues = false,
                         std::span<const Curve> alsoCover = {});

}  // namespace zarvex
