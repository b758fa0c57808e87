#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zarvex::app {

// How a large block shows itself inside its 62 by 32 picture.
enum class Look : std::uint8_t {
  kFraction,  // a transfer function: numerator over a bar over denominator
  kCaption,   // one or two lines of text
  kPlot,      // a static characteristic or a wave form, with an optional caption below
  kGate,      // a logic element: a body with its symbol, input stubs and an output
  kUnknown,   // a code outside the catalogue: its number
};

// The axes behind a plot: crossing in the middle (static characteristics, through the origin),
// or a time axis along the bottom or through the middle (wave forms).
enum class Axes : std::uint8_t { kNone, kCross, kTime, kTimeCentre };

// Where the drawn points come from: a polyline given in the table, or a smooth function sampled.
enum class Curve : std::uint8_t {
  kPolyline,
  kSine,
  kDampedSine,
  kParabolaDown,
  kParabolaUp,
  kHyperbola,
  kExponentialX,
  kGrowth,
  kPowerOfTime,
  kBell,
  kTimeExp,
  kTimeSquaredExp,
  kLogarithm,
  kPolynomial,
  kStepResponse,
  kSpiral,
  kEllipse,
};

// A point of a plot in the unit square (u to the right, v upwards). A point with a negative u
// lifts the pen.
struct UnitPoint {
  float u = 0;
  float v = 0;
};
inline constexpr UnitPoint kPenUp{-1, -1};

// Texts use a small markup: "^" raises the next character (or a {group}) as an exponent,
// "_" lowers it as an index.
struct Pictogram {
  Look look = Look::kUnknown;
  std::string_view upper;  // numerator, first caption line, gate symbol
  std::string_view lower;  // denominator, second caption line, plot caption, gate sub-text
  Axes axes = Axes::kNone;
  Curve curve = Curve::kPolyline;
  std::span<const UnitPoint> points;
  int inputs = 1;         // gate input stubs: 1 or 3
  bool inverted = false;  // gate output with an inversion circle
};

// The pictogram of a large-block code; codes outside 22..143 get the kUnknown look.
const Pictogram& PictogramOf(int code);

// A smooth curve sampled in the unit square, pen-ups where it leaves it.
std::vector<UnitPoint> SampleCurve(Curve curve, int samples);

}  // namespace zarvex::app
