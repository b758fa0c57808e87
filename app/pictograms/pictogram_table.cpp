#include "app/pictograms/pictogram_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zarvex::app {
namespace {

using P = UnitPoint;
constexpr P U = kPenUp;

// Static characteristics: output against input, the origin in the middle.
constexpr P kModulus[] = {{0.05F, 0.95F}, {0.5F, 0.5F}, {0.95F, 0.95F}};
constexpr P kBacklash[] = {
    {0.1F, 0.15F}, {0.4F, 0.15F}, {0.9F, 0.85F}, {0.6F, 0.85F}, {0.1F, 0.15F}};
constexpr P kIdealRelay[] = {{0, 0.2F}, {0.5F, 0.2F}, {0.5F, 0.8F}, {1, 0.8F}};
constexpr P kSaturation[] = {{0, 0.2F}, {0.3F, 0.2F}, {0.7F, 0.8F}, {1, 0.8F}};
constexpr P kSaturationDeadZone[] = {{0, 0.15F},    {0.18F, 0.15F}, {0.38F, 0.5F},
                                     {0.62F, 0.5F}, {0.82F, 0.85F}, {1, 0.85F}};
constexpr P kDeadZone[] = {{0.02F, 0.1F}, {0.35F, 0.5F}, {0.65F, 0.5F}, {0.98F, 0.9F}};
constexpr P kRelayDeadZone[] = {{0, 0.2F},    {0.3F, 0.2F}, {0.3F, 0.5F},
                                {0.7F, 0.5F}, {0.7F, 0.8F}, {1, 0.8F}};
constexpr P kHysteresis[] = {{0, 0.2F}, {0.65F, 0.2F}, {0.65F, 0.8F}, {1, 0.8F},
                             U,         {1, 0.8F},     {0.35F, 0.8F}, {0.35F, 0.2F}};
constexpr P kHysteresisDeadZone[] = {
    {0.5F, 0.5F},   {0.78F, 0.5F},  {0.78F, 0.85F}, {1, 0.85F}, U,
    {1, 0.85F},     {0.62F, 0.85F}, {0.62F, 0.5F},  U,          {0.5F, 0.5F},
    {0.22F, 0.5F},  {0.22F, 0.15F}, {0, 0.15F},     U,          {0, 0.15F},
    {0.38F, 0.15F}, {0.38F, 0.5F}};
constexpr P kAsymmetric[] = {{0, 0.35F}, {0.5F, 0.5F}, {1, 0.98F}};
constexpr P kLimitLeft[] = {{0, 0.6F}, {0.5F, 0.6F}, {1, 0.95F}};
constexpr P kLimitRight[] = {{0, 0.1F}, {0.55F, 0.6F}, {1, 0.6F}};

// Relay contacts: a blade from the left terminal, resting on the right one when closed.
constexpr P kContactClosed[] = {{0, 0.35F},     {0.3F, 0.35F}, U, {0.3F, 0.35F},  {0.72F, 0.22F}, U,
                                {0.68F, 0.35F}, {1, 0.35F},    U, {0.68F, 0.35F}, {0.68F, 0.12F}};
constexpr P kContactOpen[] = {{0, 0.35F},     {0.3F, 0.35F}, U, {0.3F, 0.35F},  {0.66F, 0.75F}, U,
                              {0.68F, 0.35F}, {1, 0.35F},    U, {0.68F, 0.35F}, {0.68F, 0.55F}};

// Wave forms: value against time.
constexpr P kStep[] = {{0, 0}, {0.12F, 0}, {0.12F, 0.8F}, {1, 0.8F}};
constexpr P kSampler[] = {{0.1F, 0}, {0.1F, 0.55F}, U, {0.3F, 0}, {0.3F, 0.85F}, U,
                          {0.5F, 0}, {0.5F, 0.7F},  U, {0.7F, 0}, {0.7F, 0.4F},  U,
                          {0.9F, 0}, {0.9F, 0.6F}};
constexpr P kPulseShaper[] = {{0, 0},       {0.1F, 0},     {0.1F, 0.6F},  {0.2F, 0.6F}, {0.2F, 0},
                              {0.45F, 0},   {0.45F, 0.9F}, {0.55F, 0.9F}, {0.55F, 0},   {0.8F, 0},
                              {0.8F, 0.4F}, {0.9F, 0.4F},  {0.9F, 0},     {1, 0}};
constexpr P kRandomBinary[] = {{0, 0},     {0.15F, 0},    {0.15F, 0.8F}, {0.3F, 0.8F}, {0.3F, 0},
                               {0.55F, 0}, {0.55F, 0.8F}, {0.85F, 0.8F}, {0.85F, 0},   {1, 0}};
constexpr P kRectangularPulse[] = {{0, 0},       {0.25F, 0}, {0.25F, 0.8F},
                                   {0.6F, 0.8F}, {0.6F, 0},  {1, 0}};
constexpr P kRectangularPulses[] = {{0, 0.8F},     {0.15F, 0.8F}, {0.15F, 0}, {0.35F, 0},
                                    {0.35F, 0.8F}, {0.5F, 0.8F},  {0.5F, 0},  {0.7F, 0},
                                    {0.7F, 0.8F},  {0.85F, 0.8F}, {0.85F, 0}, {1, 0}};
constexpr P kTriangularPulse[] = {{0, 0}, {0.2F, 0}, {0.5F, 0.85F}, {0.8F, 0}, {1, 0}};
constexpr P kSawtooth[] = {{0, 0}, {0.25F, 0.85F}, {0.5F, 0}, {0.75F, 0.85F}, {1, 0}};
constexpr P kRectangularSignal[] = {{0, 0.15F},    {0.25F, 0.15F}, {0.25F, 0.85F}, {0.5F, 0.85F},
                                    {0.5F, 0.15F}, {0.75F, 0.15F}, {0.75F, 0.85F}, {1, 0.85F}};
constexpr P kSawtoothAlternating[] = {
    {0, 0.5F}, {0.25F, 0.92F}, {0.5F, 0.5F}, {0.75F, 0.08F}, {1, 0.5F}};
constexpr P kSawtoothEveryOther[] = {{0, 0},     {0.17F, 0.85F}, {0.33F, 0},
                                     {0.67F, 0}, {0.83F, 0.85F}, {1, 0}};
constexpr P kSawtoothSwapped[] = {{0, 0.5F},     {0.08F, 0.92F}, {0.33F, 0.5F}, {0.58F, 0.08F},
                                  {0.66F, 0.5F}, {0.74F, 0.92F}, {1, 0.5F}};
constexpr P kOneShot[] = {{0, 0}, {0.2F, 0}, {0.2F, 0.8F}, {0.45F, 0.8F}, {0.45F, 0}, {1, 0}};

// Frequency responses of the filters: magnitude against frequency.
constexpr P kLowPass1[] = {{0, 0.8F}, {0.45F, 0.8F}, {1, 0.3F}};
constexpr P kLowPass2[] = {{0, 0.8F}, {0.4F, 0.8F}, {0.75F, 0.05F}};
constexpr P kHighPass1[] = {{0, 0.3F}, {0.55F, 0.8F}, {1, 0.8F}};
constexpr P kHighPass2[] = {{0.25F, 0.05F}, {0.6F, 0.8F}, {1, 0.8F}};
constexpr P kBandPass[] = {{0.05F, 0.1F}, {0.4F, 0.8F}, {0.6F, 0.8F}, {0.95F, 0.1F}};
constexpr P kBandStop[] = {{0, 0.8F}, {0.35F, 0.8F}, {0.5F, 0.1F}, {0.65F, 0.8F}, {1, 0.8F}};

constexpr Pictogram Make(Look look, std::string_view upper, std::string_view lower) {
  Pictogram pictogram;
  pictogram.look = look;
  pictogram.upper = upper;
  pictogram.lower = lower;
  return pictogram;
}
constexpr Pictogram Fraction(std::string_view numerator, std::string_view denominator) {
  return Make(Look::kFraction, numerator, denominator);
}
constexpr Pictogram Caption(std::string_view first, std::string_view second = {}) {
  return Make(Look::kCaption, first, second);
}
constexpr Pictogram Plot(Axes axes, std::span<const P> points, std::string_view caption = {}) {
  Pictogram pictogram = Make(Look::kPlot, {}, caption);
  pictogram.axes = axes;
  pictogram.points = points;
  return pictogram;
}
constexpr Pictogram Sampled(Axes axes, Curve curve, std::string_view caption = {}) {
  Pictogram pictogram = Make(Look::kPlot, {}, caption);
  pictogram.axes = axes;
  pictogram.curve = curve;
  return pictogram;
}
constexpr Pictogram Gate(std::string_view symbol, int inputs, bool inverted = false,
                         std::string_view sub = {}) {
  Pictogram pictogram = Make(Look::kGate, symbol, sub);
  pictogram.inputs = inputs;
  pictogram.inverted = inverted;
  return pictogram;
}

struct Row {
  int code;
  Pictogram pictogram;
};

constexpr int kFirst = 22;
constexpr int kLast = 143;

// clang-format off
constexpr std::array<Row, kLast - kFirst + 1> kRows = {{
    {22, Fraction("k", "Ts+1")},
    {23, Fraction("ks", "Ts+1")},
    {24, Fraction("Tas+1", "Tbs+1")},
    {25, Fraction("Ts+1", "s")},
    {26, Fraction("k", "As^2+Bs+1")},
    {27, Fraction("k", "s")},
    {28, Fraction("A_m(s)", "B_n(s)")},
    {29, Caption("S")},
    {30, Caption("K")},
    {31, Caption("e^{-ts}")},
    {32, Caption("-1")},
    {33, Plot(Axes::kTime, kStep, "C")},
    {34, Caption("A sin(t)")},
    {35, Caption("Rand(t)")},
    {36, Caption("Delta")},
    {37, Caption("A*t")},
    {38, Plot(Axes::kCross, kModulus, "|x|")},
    {39, Plot(Axes::kTime, kSampler, "T")},
    {40, Sampled(Axes::kTimeCentre, Curve::kDampedSine, "trig")},
    {41, Caption("Memory", "T")},
    {42, Plot(Axes::kTime, kPulseShaper, "t imp")},
    {43, Sampled(Axes::kCross, Curve::kParabolaDown, "-Kx^2")},
    {44, Caption("Trigger")},
    {45, Plot(Axes::kCross, kBacklash)},
    {46, Caption("Correct")},
    {47, Caption("Optim")},
    {48, Gate("A/L", 1)},
    {49, Caption("Inverse")},
    {50, Caption("k/s", "hold c=0")},
    {51, Caption("k/s", "hold c\u22600")},
    {52, Plot(Axes::kNone, kContactClosed, "NC")},
    {53, Plot(Axes::kNone, kContactOpen, "NO")},
    {54, Caption("Select", "1")},
    {55, Caption("Select", "2")},
    {56, Caption("Select", "3")},
    {57, Caption("Select", "4")},
    {58, Caption("Select", "5")},
    {59, Caption("Select", "6")},
    {60, Caption("W(j\u03c9)")},
    {61, Sampled(Axes::kCross, Curve::kEllipse, "Y(X)")},
    {62, Sampled(Axes::kTime, Curve::kStepResponse, "y(t)")},
    {63, Sampled(Axes::kCross, Curve::kSpiral)},
    {64, Caption("e^{-ts}", "T=c")},
    {65, Sampled(Axes::kCross, Curve::kHyperbola, "1/x")},
    {66, Plot(Axes::kCross, kIdealRelay)},
    {67, Plot(Axes::kCross, kSaturation)},
    {68, Plot(Axes::kCross, kSaturationDeadZone)},
    {69, Plot(Axes::kCross, kDeadZone)},
    {70, Plot(Axes::kCross, kRelayDeadZone)},
    {71, Plot(Axes::kCross, kHysteresis)},
    {72, Plot(Axes::kCross, kHysteresisDeadZone)},
    {73, Caption("x^y")},
    {74, Plot(Axes::kCross, kAsymmetric)},
    {75, Sampled(Axes::kCross, Curve::kExponentialX, "A^x")},
    {76, Caption("KVANT")},
    {77, Caption(" A/DUAL")},
    {78, Caption("Regime", "K(t)")},
    {79, Sampled(Axes::kCross, Curve::kParabolaUp, "x^2+bx+c")},
    {80, Caption("Sign", "\u00b1d")},
    {81, Caption("COMMUTATOR")},
    {82, Caption("Struct.", "1")},
    {83, Caption("Struct.", "2")},
    {84, Gate("A:B", 3)},
    {85, Caption("sin(X)")},
    {86, Caption("cos(X)")},
    {87, Caption("tg(X)")},
    {88, Caption("arctg(X)")},
    {89, Caption("exp(kX)")},
    {90, Caption("ln(X)")},
    {91, Gate("1", 1, true)},
    {92, Gate("&", 3)},
    {93, Gate("\u22651", 3)},
    {94, Gate("&", 3, true)},
    {95, Gate("\u22651", 3, true)},
    {96, Gate("=1", 3)},
    {97, Plot(Axes::kTime, kRandomBinary, "Rnd")},
    {98, Plot(Axes::kCross, kLimitLeft)},
    {99, Plot(Axes::kCross, kLimitRight)},
    {100, Caption("MAX")},
    {101, Caption("MIN")},
    {102, Caption("PID", "digital")},
    {103, Sampled(Axes::kTimeCentre, Curve::kSine, "A=c")},
    {104, Sampled(Axes::kTimeCentre, Curve::kSine, "\u03c9=c")},
    {105, Plot(Axes::kTime, kRectangularPulse)},
    {106, Plot(Axes::kTime, kRectangularPulses)},
    {107, Plot(Axes::kTime, kTriangularPulse)},
    {108, Plot(Axes::kTime, kSawtooth)},
    {109, Plot(Axes::kTimeCentre, kRectangularSignal)},
    {110, Plot(Axes::kTimeCentre, kSawtoothAlternating)},
    {111, Plot(Axes::kTime, kSawtoothEveryOther)},
    {112, Sampled(Axes::kTime, Curve::kGrowth, "a^t")},
    {113, Sampled(Axes::kTime, Curve::kPowerOfTime, "t^a")},
    {114, Sampled(Axes::kTime, Curve::kBell, "e^{-t\u00b2}")},
    {115, Sampled(Axes::kTime, Curve::kTimeExp, "te^{-t}")},
    {116, Sampled(Axes::kTime, Curve::kTimeSquaredExp, "At^2e^{-kt}")},
    {117, Plot(Axes::kTimeCentre, kSawtoothSwapped)},
    {118, Sampled(Axes::kTime, Curve::kPolynomial, "\u03a3a_it^i")},
    {119, Plot(Axes::kTime, kOneShot, "trig")},
    {120, Sampled(Axes::kTime, Curve::kLogarithm, "ln(At)")},
    {121, Sampled(Axes::kTime, Curve::kLogarithm, "lg(At)")},
    {122, Sampled(Axes::kTime, Curve::kGrowth, "e^{kt}")},
    {123, Caption("MAX", "memory")},
    {124, Caption("MIN", "memory")},
    {125, Caption("COMM", "I")},
    {126, Caption("COMM", "II")},
    {127, Gate("RS", 3)},
    {128, Gate("JK", 3)},
    {129, Gate("T", 1)},
    {130, Gate("RS", 3, false, "C")},
    {131, Gate("JK", 3, false, "C")},
    {132, Gate("D", 3, false, "C")},
    {133, Gate("RS", 3, false, "C\u2193")},
    {134, Gate("JK", 3, false, "C\u2193")},
    {135, Gate("D", 3, false, "C\u2193")},
    {136, Gate("MUX", 3, false, "4:1")},
    {137, Gate("CT", 1, false, "K")},
    {138, Plot(Axes::kTime, kLowPass1, "LPF I")},
    {139, Plot(Axes::kTime, kLowPass2, "LPF II")},
    {140, Plot(Axes::kTime, kHighPass1, "HPF I")},
    {141, Plot(Axes::kTime, kHighPass2, "HPF II")},
    {142, Plot(Axes::kTime, kBandPass, "BPF")},
    {143, Plot(Axes::kTime, kBandStop, "BSF")},
}};
// clang-format on

constexpr bool RowsInCodeOrder() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (kRows[i].code != kFirst + static_cast<int>(i)) return false;
  }
  return true;
}
static_assert(RowsInCodeOrder());

constexpr Pictogram kUnknownPictogram{};

// The smooth curves as functions of s in 0..1, giving (u, v) in the unit square.
UnitPoint CurveAt(Curve curve, double s) {
  constexpr double kPi = std::numbers::pi;
  const auto point = [](double u, double v) {
    return UnitPoint{static_cast<float>(u), static_cast<float>(v)};
  };
  switch (curve) {
    case Curve::kSine:
      return point(s, 0.5 + 0.4 * std::sin(4 * kPi * s));
    case Curve::kDampedSine:
      return point(s, 0.5 + 0.45 * std::exp(-3.5 * s) * std::cos(6 * kPi * s));
    case Curve::kParabolaDown: {
      const double x = 2 * s - 1;
      return point(s, 0.5 - 0.45 * x * x);
    }
    case Curve::kParabolaUp: {
      const double x = 2 * s - 1.2;
      return point(s, 0.1 + 0.6 * x * x);
    }
    case Curve::kHyperbola: {
      const double x = 2 * s - 1;
      if (std::abs(x) < 0.1) return kPenUp;
      return point(s, 0.5 + 0.045 / x);
    }
    case Curve::kExponentialX:
      return point(s, 0.1 * std::exp(2.2 * s));
    case Curve::kGrowth:
      return point(s, 0.05 + 0.9 * (std::exp(2.5 * s) - 1) / (std::exp(2.5) - 1));
    case Curve::kPowerOfTime:
      return point(s, 0.9 * std::sqrt(s));
    case Curve::kBell:
      return point(s, 0.9 * std::exp(-9 * s * s));
    case Curve::kTimeExp:
      return point(s, 0.9 * 6 * s * std::exp(1 - 6 * s));
    case Curve::kTimeSquaredExp: {
      const double t = 5 * s;
      return point(s, 0.9 * t * t * std::exp(2 - t) / 4);
    }
    case Curve::kLogarithm:
      return point(s, 0.5 + 0.2 * std::log(std::max(s, 0.02) * 2.7));
    case Curve::kPolynomial: {
      const double x = 2 * s - 1;
      return point(s, 0.45 + 0.35 * (x * x * x - 0.6 * x) + 0.1 * x);
    }
    case Curve::kStepResponse:
      return point(s, 0.8 * (1 - std::exp(-6 * s) * std::cos(12 * s)));
    case Curve::kSpiral: {
      const double a = 5 * kPi * s;
      const double r = 0.45 * (1 - 0.85 * s);
      return point(0.5 + r * std::cos(a), 0.5 + r * std::sin(a));
    }
    case Curve::kEllipse: {
      const double a = 2 * kPi * s;
      return point(0.5 + 0.4 * std::cos(a), 0.5 + 0.3 * std::sin(a + 0.8));
    }
    case Curve::kPolyline:
      break;
  }
  return kPenUp;
}

}  // namespace

const Pictogram& PictogramOf(int code) {
  if (code < kFirst || code > kLast) return kUnknownPictogram;
  return kRows[static_cast<std::size_t>(code - kFirst)].pictogram;
}

std::vector<UnitPoint> SampleCurve(Curve curve, int samples) {
  std::vector<UnitPoint> points;
  points.reserve(static_cast<std::size_t>(samples) + 1);
  for (int i = 0; i <= samples; ++i) {
    UnitPoint p = CurveAt(curve, static_cast<double>(i) / samples);
    if (p.u >= 0 && (p.v < 0 || p.v > 1)) p = kPenUp;
    points.push_back(p);
  }
  return points;
}

}  // namespace zarvex::app
