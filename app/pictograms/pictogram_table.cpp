/*
 * Describes the pictures of the large blocks as compile-time data and computes their smooth curves
 * on request. The table kRows has one row for each code from kFirst to kLast, and PictogramOf
 * turns a code into a row index by subtraction, so the order of the rows is part of the contract
 * and is checked at compile time. Rows are built by small constexpr helpers from string literals
 * and the point arrays at the top. A row with a smooth curve stores just its Curve value; the
 * drawing code passes that to SampleCurve, which evaluates CurveAt point by point. Nothing here
 * changes at run time.
 */
#include "app/pictograms/pictogram_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/blocks/block_kind.h"

namespace zarvex::app {
namespace {

using P = UnitPoint;
// Short name for the pen-up mark inside the point lists: the point after it starts a new stroke
// instead of being joined to the one before.
constexpr P U = kPenUp;

// Static characteristics: output against input, the origin in the middle.
constexpr P kModulus[] = {{0.05F, 0.95F}, {0.5F, 0.5F}, {0.95F, 0.95F}};
// The first point is repeated at the end to close the loop, because a polyline does not return to
// its start by itself.
constexpr P kBacklash[] = {
    {0.1F, 0.15F}, {0.4F, 0.15F}, {0.9F, 0.85F}, {0.6F, 0.85F}, {0.1F, 0.15F}};
// A jump needs two points with the same u, here 0.5; with one of them missing the vertical edge
// would become a slope.
constexpr P kIdealRelay[] = {{0, 0.2F}, {0.5F, 0.2F}, {0.5F, 0.8F}, {1, 0.8F}};
constexpr P kSaturation[] = {{0, 0.2F}, {0.3F, 0.2F}, {0.7F, 0.8F}, {1, 0.8F}};
// Point-symmetric about (0.5, 0.5), where the axes cross: (0.18, 0.15) answers to (0.82, 0.85).
// The flat part from 0.38 to 0.62 lies on the horizontal axis.
constexpr P kSaturationDeadZone[] = {{0, 0.15F},    {0.18F, 0.15F}, {0.38F, 0.5F},
                                     {0.62F, 0.5F}, {0.82F, 0.85F}, {1, 0.85F}};
constexpr P kDeadZone[] = {{0.02F, 0.1F}, {0.35F, 0.5F}, {0.65F, 0.5F}, {0.98F, 0.9F}};
constexpr P kRelayDeadZone[] = {{0, 0.2F},    {0.3F, 0.2F}, {0.3F, 0.5F},
                                {0.7F, 0.5F}, {0.7F, 0.8F}, {1, 0.8F}};
// Two strokes for the two directions of travel: the first jumps up at u = 0.65, the second runs
// back from the right and drops at 0.35. The loop between them is the hysteresis.
constexpr P kHysteresis[] = {{0, 0.2F}, {0.65F, 0.2F}, {0.65F, 0.8F}, {1, 0.8F},
                             U,         {1, 0.8F},     {0.35F, 0.8F}, {0.35F, 0.2F}};
// Four strokes, two for either sign of the input. Going outwards the output switches at 0.78 and
// 0.22; coming back it releases nearer the centre, at 0.62 and 0.38.
constexpr P kHysteresisDeadZone[] = {
    {0.5F, 0.5F},   {0.78F, 0.5F},  {0.78F, 0.85F}, {1, 0.85F}, U,
    {1, 0.85F},     {0.62F, 0.85F}, {0.62F, 0.5F},  U,          {0.5F, 0.5F},
    {0.22F, 0.5F},  {0.22F, 0.15F}, {0, 0.15F},     U,          {0, 0.15F},
    {0.38F, 0.15F}, {0.38F, 0.5F}};
// The slope changes at the origin: 0.15 / 0.5 = 0.3 on the left against 0.48 / 0.5 = 0.96 on the
// right.
constexpr P kAsymmetric[] = {{0, 0.35F}, {0.5F, 0.5F}, {1, 0.98F}};
constexpr P kLimitLeft[] = {{0, 0.6F}, {0.5F, 0.6F}, {1, 0.95F}};
constexpr P kLimitRight[] = {{0, 0.1F}, {0.55F, 0.6F}, {1, 0.6F}};

// Relay contacts: a blade from the left terminal, resting on the right one when closed.
constexpr P kContactClosed[] = {{0, 0.35F},     {0.3F, 0.35F}, U, {0.3F, 0.35F},  {0.72F, 0.22F}, U,
                                {0.68F, 0.35F}, {1, 0.35F},    U, {0.68F, 0.35F}, {0.68F, 0.12F}};
// The blade ends at v = 0.75, above the top of the right-hand post at 0.55, which leaves a visible
// gap. In the closed contact the blade crosses the post at u = 0.68 near v = 0.23, inside its span
// of 0.12 to 0.35.
constexpr P kContactOpen[] = {{0, 0.35F},     {0.3F, 0.35F}, U, {0.3F, 0.35F},  {0.66F, 0.75F}, U,
                              {0.68F, 0.35F}, {1, 0.35F},    U, {0.68F, 0.35F}, {0.68F, 0.55F}};

// Wave forms: value against time.
constexpr P kStep[] = {{0, 0}, {0.12F, 0}, {0.12F, 0.8F}, {1, 0.8F}};
// Separate vertical strokes of unequal height. Without the pen-ups the top of one would be joined
// to the foot of the next.
constexpr P kSampler[] = {{0.1F, 0}, {0.1F, 0.55F}, U, {0.3F, 0}, {0.3F, 0.85F}, U,
                          {0.5F, 0}, {0.5F, 0.7F},  U, {0.7F, 0}, {0.7F, 0.4F},  U,
                          {0.9F, 0}, {0.9F, 0.6F}};
// Three pulses of equal width, 0.1, and different heights: 0.6, 0.9 and 0.4.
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
// A triangle in the first third, a flat stretch in the middle third, a triangle in the last.
constexpr P kSawtoothEveryOther[] = {{0, 0},     {0.17F, 0.85F}, {0.33F, 0},
                                     {0.67F, 0}, {0.83F, 0.85F}, {1, 0}};
// Short rises and long falls: from the peak at 0.08 it falls until 0.58, then climbs to the next
// peak by 0.74.
constexpr P kSawtoothSwapped[] = {{0, 0.5F},     {0.08F, 0.92F}, {0.33F, 0.5F}, {0.58F, 0.08F},
                                  {0.66F, 0.5F}, {0.74F, 0.92F}, {1, 0.5F}};
constexpr P kOneShot[] = {{0, 0}, {0.2F, 0}, {0.2F, 0.8F}, {0.45F, 0.8F}, {0.45F, 0}, {1, 0}};

// Frequency responses of the filters: magnitude against frequency.
constexpr P kLowPass1[] = {{0, 0.8F}, {0.45F, 0.8F}, {1, 0.3F}};
// Falls more steeply than kLowPass1, 0.75 over a width of 0.35 against 0.5 over 0.55, so the two
// orders can be told apart at this size.
constexpr P kLowPass2[] = {{0, 0.8F}, {0.4F, 0.8F}, {0.75F, 0.05F}};
// Both high-pass shapes are the low-pass ones mirrored in u: (0.45, 0.8) becomes (0.55, 0.8).
// Change them in pairs to keep the look consistent.
constexpr P kHighPass1[] = {{0, 0.3F}, {0.55F, 0.8F}, {1, 0.8F}};
constexpr P kHighPass2[] = {{0.25F, 0.05F}, {0.6F, 0.8F}, {1, 0.8F}};
constexpr P kBandPass[] = {{0.05F, 0.1F}, {0.4F, 0.8F}, {0.6F, 0.8F}, {0.95F, 0.1F}};
constexpr P kBandStop[] = {{0, 0.8F}, {0.35F, 0.8F}, {0.5F, 0.1F}, {0.65F, 0.8F}, {1, 0.8F}};

// Fields not set here keep their defaults: no axes, an empty point list and Curve::kPolyline. The
// texts are kept as views, so callers must pass strings that live as long as the table, as
// literals do.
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
// An empty second line is meaningful: the drawing code then puts the first one in the middle of
// the picture.
constexpr Pictogram Caption(std::string_view first, std::string_view second = {}) {
  return Make(Look::kCaption, first, second);
}
// The span refers to the caller's array without copying it, so the array must have static storage.
// The curve stays kPolyline, which tells the drawing code to use these points.
constexpr Pictogram Plot(Axes axes, std::span<const P> points, std::string_view caption = {}) {
  Pictogram pictogram = Make(Look::kPlot, {}, caption);
  pictogram.axes = axes;
  pictogram.points = points;
  return pictogram;
}
// The point list stays empty, so the curve must be something other than kPolyline or no line would
// be drawn.
constexpr Pictogram Sampled(Axes axes, Curve curve, std::string_view caption = {}) {
  Pictogram pictogram = Make(Look::kPlot, {}, caption);
  pictogram.axes = axes;
  pictogram.curve = curve;
  return pictogram;
}
// With one input the drawing code shows a single stub in the middle; another count gives three.
// The text in sub goes below the symbol and is drawn literally, without the markup.
constexpr Pictogram Gate(std::string_view symbol, int inputs, bool inverted = false,
                         std::string_view sub = {}) {
  Pictogram pictogram = Make(Look::kGate, symbol, sub);
  pictogram.inputs = inputs;
  pictogram.inverted = inverted;
  return pictogram;
}

// The kind serves the order check alone; lookup goes by position and does not read it.
struct Row {
  BlockKind kind;
  Pictogram pictogram;
};

// Both limits are inclusive, hence the + 1 in the size of kRows: codes 22 to 143 make 143 - 22 + 1
// = 122 rows. A new large kind therefore needs a row at the matching place.
constexpr int kFirst = CodeOf(kFirstLargeKind);
constexpr int kLast = CodeOf(kLastBlockKind);

// clang-format off
constexpr std::array<Row, kLast - kFirst + 1> kRows = {{
    {BlockKind::kAperiodicLink, Fraction("k", "Ts+1")},
    {BlockKind::kRealDifferentiatingLink, Fraction("ks", "Ts+1")},
    {BlockKind::kIntegroDifferentiatingLink, Fraction("Tas+1", "Tbs+1")},
    {BlockKind::kPiRegulator, Fraction("Ts+1", "s")},
    {BlockKind::kOscillatoryLink, Fraction("k", "As^2+Bs+1")},
    {BlockKind::kIntegratingLink, Fraction("k", "s")},
    {BlockKind::kArbitraryLink, Fraction("A_m(s)", "B_n(s)")},
    {BlockKind::kIdealDifferentiatingLink, Caption("S")},
    {BlockKind::kAmplifier, Caption("K")},
    {BlockKind::kDelayLink, Caption("e^{-ts}")},
    {BlockKind::kInverter, Caption("-1")},
    {BlockKind::kStepInput, Plot(Axes::kTime, kStep, "C")},
    {BlockKind::kHarmonicInput, Caption("A sin(t)")},
    {BlockKind::kRandomInput, Caption("Rand(t)")},
    {BlockKind::kDeltaFunction, Caption("Delta")},
    {BlockKind::kRampInput, Caption("A*t")},
    {BlockKind::kModulus, Plot(Axes::kCross, kModulus, "|x|")},
    {BlockKind::kImpulseElement, Plot(Axes::kTime, kSampler, "T")},
    {BlockKind::kDampedOscillation, Sampled(Axes::kTimeCentre, Curve::kDampedSine, "trig")},
    {BlockKind::kMemoryDevice, Caption("Memory", "T")},
    {BlockKind::kPulseShaper, Plot(Axes::kTime, kPulseShaper, "t imp")},
    {BlockKind::kParabola, Sampled(Axes::kCross, Curve::kParabolaDown, "-Kx^2")},
    {BlockKind::kToggle, Caption("Trigger")},
    {BlockKind::kBacklash, Plot(Axes::kCross, kBacklash)},
    {BlockKind::kCorrectionLink, Caption("Correct")},
    {BlockKind::kOptimisation, Caption("Optim")},
    {BlockKind::kAnalogueToLogic, Gate("A/L", 1)},
    {BlockKind::kUniversalInverter, Caption("Inverse")},
    {BlockKind::kIntegratorHeldAtZero, Caption("k/s", "hold c=0")},
    {BlockKind::kIntegratorHeldAtNonZero, Caption("k/s", "hold c\u22600")},
    {BlockKind::kNormallyClosedContact, Plot(Axes::kNone, kContactClosed, "NC")},
    {BlockKind::kNormallyOpenContact, Plot(Axes::kNone, kContactOpen, "NO")},
    {BlockKind::kAdditionalInput1, Caption("Select", "1")},
    {BlockKind::kAdditionalInput2, Caption("Select", "2")},
    {BlockKind::kAdditionalInput3, Caption("Select", "3")},
    {BlockKind::kAdditionalInput4, Caption("Select", "4")},
    {BlockKind::kAdditionalInput5, Caption("Select", "5")},
    {BlockKind::kAdditionalInput6, Caption("Select", "6")},
    {BlockKind::kFrequencyCharacteristics, Caption("W(j\u03c9)")},
    {BlockKind::kXyRecorder, Sampled(Axes::kCross, Curve::kEllipse, "Y(X)")},
    {BlockKind::kTimeCharacteristics, Sampled(Axes::kTime, Curve::kStepResponse, "y(t)")},
    {BlockKind::kPhasePlane, Sampled(Axes::kCross, Curve::kSpiral)},
    {BlockKind::kControlledDelayLink, Caption("e^{-ts}", "T=c")},
    {BlockKind::kInverseProportionality, Sampled(Axes::kCross, Curve::kHyperbola, "1/x")},
    {BlockKind::kIdealRelay, Plot(Axes::kCross, kIdealRelay)},
    {BlockKind::kSaturation, Plot(Axes::kCross, kSaturation)},
    {BlockKind::kSaturationDeadZone, Plot(Axes::kCross, kSaturationDeadZone)},
    {BlockKind::kDeadZone, Plot(Axes::kCross, kDeadZone)},
    {BlockKind::kDeadZoneRelay, Plot(Axes::kCross, kRelayDeadZone)},
    {BlockKind::kHysteresisRelay, Plot(Axes::kCross, kHysteresis)},
    {BlockKind::kHysteresisDeadZoneRelay, Plot(Axes::kCross, kHysteresisDeadZone)},
    {BlockKind::kPowerFunction, Caption("x^y")},
    {BlockKind::kAsymmetricAmplifier, Plot(Axes::kCross, kAsymmetric)},
    {BlockKind::kPowersOfA, Sampled(Axes::kCross, Curve::kExponentialX, "A^x")},
    {BlockKind::kUniversalQuantiser, Caption("KVANT")},
    {BlockKind::kBinaryQuantiser, Caption(" A/DUAL")},
    {BlockKind::kRegimeParameters, Caption("Regime", "K(t)")},
    {BlockKind::kQuadraticFunction, Sampled(Axes::kCross, Curve::kParabolaUp, "x^2+bx+c")},
    {BlockKind::kSignumRelay, Caption("Sign", "\u00b1d")},
    {BlockKind::kCommutator, Caption("COMMUTATOR")},
    {BlockKind::kTypicalStructure1, Caption("Struct.", "1")},
    {BlockKind::kTypicalStructure2, Caption("Struct.", "2")},
    {BlockKind::kComparator, Gate("A:B", 3)},
    {BlockKind::kSine, Caption("sin(X)")},
    {BlockKind::kCosine, Caption("cos(X)")},
    {BlockKind::kTangent, Caption("tg(X)")},
    {BlockKind::kArctangent, Caption("arctg(X)")},
    {BlockKind::kExponential, Caption("exp(kX)")},
    {BlockKind::kLogarithm, Caption("ln(X)")},
    {BlockKind::kNot, Gate("1", 1, true)},
    {BlockKind::kAnd3, Gate("&", 3)},
    {BlockKind::kOr3, Gate("\u22651", 3)},
    {BlockKind::kNand3, Gate("&", 3, true)},
    {BlockKind::kNor3, Gate("\u22651", 3, true)},
    {BlockKind::kExclusiveOr, Gate("=1", 3)},
    {BlockKind::kRandomBinaryInput, Plot(Axes::kTime, kRandomBinary, "Rnd")},
    {BlockKind::kLeftLimit, Plot(Axes::kCross, kLimitLeft)},
    {BlockKind::kRightLimit, Plot(Axes::kCross, kLimitRight)},
    {BlockKind::kMaximumSelector, Caption("MAX")},
    {BlockKind::kMinimumSelector, Caption("MIN")},
    {BlockKind::kDigitalRegulator, Caption("PID", "digital")},
    {BlockKind::kAmplitudeControlledHarmonic, Sampled(Axes::kTimeCentre, Curve::kSine, "A=c")},
    {BlockKind::kFrequencyControlledHarmonic, Sampled(Axes::kTimeCentre, Curve::kSine, "\u03c9=c")},
    {BlockKind::kRectangularPulse, Plot(Axes::kTime, kRectangularPulse)},
    {BlockKind::kRectangularPulseTrain, Plot(Axes::kTime, kRectangularPulses)},
    {BlockKind::kTriangularPulse, Plot(Axes::kTime, kTriangularPulse)},
    {BlockKind::kSawtooth1, Plot(Axes::kTime, kSawtooth)},
    {BlockKind::kRectangularSignal, Plot(Axes::kTimeCentre, kRectangularSignal)},
    {BlockKind::kSawtooth2, Plot(Axes::kTimeCentre, kSawtoothAlternating)},
    {BlockKind::kSawtooth3, Plot(Axes::kTime, kSawtoothEveryOther)},
    {BlockKind::kPowerOfBaseTime, Sampled(Axes::kTime, Curve::kGrowth, "a^t")},
    {BlockKind::kPowerOfTime, Sampled(Axes::kTime, Curve::kPowerOfTime, "t^a")},
    {BlockKind::kBell, Sampled(Axes::kTime, Curve::kBell, "e^{-t\u00b2}")},
    {BlockKind::kTimeTimesDecay, Sampled(Axes::kTime, Curve::kTimeExp, "te^{-t}")},
    {BlockKind::kSquareTimesDecay, Sampled(Axes::kTime, Curve::kTimeSquaredExp, "At^2e^{-kt}")},
    {BlockKind::kSawtooth4, Plot(Axes::kTimeCentre, kSawtoothSwapped)},
    {BlockKind::kArbitrarySignal, Sampled(Axes::kTime, Curve::kPolynomial, "\u03a3a_it^i")},
    {BlockKind::kOneShot, Plot(Axes::kTime, kOneShot, "trig")},
    {BlockKind::kNaturalLogOfTime, Sampled(Axes::kTime, Curve::kLogarithm, "ln(At)")},
    {BlockKind::kDecimalLogOfTime, Sampled(Axes::kTime, Curve::kLogarithm, "lg(At)")},
    {BlockKind::kExponentOfTime, Sampled(Axes::kTime, Curve::kGrowth, "e^{kt}")},
    {BlockKind::kMaximumMemory, Caption("MAX", "memory")},
    {BlockKind::kMinimumMemory, Caption("MIN", "memory")},
    {BlockKind::kCommutatorI, Caption("COMM", "I")},
    {BlockKind::kCommutatorII, Caption("COMM", "II")},
    {BlockKind::kAsynchronousRsTrigger, Gate("RS", 3)},
    {BlockKind::kAsynchronousJkTrigger, Gate("JK", 3)},
    {BlockKind::kTTrigger, Gate("T", 1)},
    {BlockKind::kLevelRsTrigger, Gate("RS", 3, false, "C")},
    {BlockKind::kLevelJkTrigger, Gate("JK", 3, false, "C")},
    {BlockKind::kLevelDTrigger, Gate("D", 3, false, "C")},
    {BlockKind::kEdgeRsTrigger, Gate("RS", 3, false, "C\u2193")},
    {BlockKind::kEdgeJkTrigger, Gate("JK", 3, false, "C\u2193")},
    {BlockKind::kEdgeDTrigger, Gate("D", 3, false, "C\u2193")},
    {BlockKind::kMultiplexer, Gate("MUX", 3, false, "4:1")},
    {BlockKind::kPulseCounter, Gate("CT", 1, false, "K")},
    {BlockKind::kLowPassFilter, Plot(Axes::kTime, kLowPass1, "LPF I")},
    {BlockKind::kSecondOrderLowPassFilter, Plot(Axes::kTime, kLowPass2, "LPF II")},
    {BlockKind::kHighPassFilter, Plot(Axes::kTime, kHighPass1, "HPF I")},
    {BlockKind::kSecondOrderHighPassFilter, Plot(Axes::kTime, kHighPass2, "HPF II")},
    {BlockKind::kBandPassFilter, Plot(Axes::kTime, kBandPass, "BPF")},
    {BlockKind::kBandStopFilter, Plot(Axes::kTime, kBandStop, "BSF")},
}};
// clang-format on

constexpr bool RowsInCodeOrder() {
  // Row i must describe code kFirst + i. Swapping two rows, or leaving one out in the middle, puts
  // some kind at the wrong index and gives false.
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (CodeOf(kRows[i].kind) != kFirst + static_cast<int>(i)) return false;
  }
  return true;
}
// Stops the build when the order is broken. Without it PictogramOf would quietly return a
// neighbour's picture.
static_assert(RowsInCodeOrder());

// The defaults already carry Look::kUnknown. It is a named object because PictogramOf returns a
// reference, which must stay valid after the call.
constexpr Pictogram kUnknownPictogram{};

// The smooth curves as functions of s in 0..1, giving (u, v) in the unit square.
UnitPoint CurveAt(Curve curve, double s) {
  constexpr double kPi = std::numbers::pi;
  // The formulas work in double and are narrowed to float once, here.
  const auto point = [](double u, double v) {
    return UnitPoint{static_cast<float>(u), static_cast<float>(v)};
  };
  switch (curve) {
    // Two full periods, swinging between 0.1 and 0.9 about the centre line.
    case Curve::kSine:
      return point(s, 0.5 + 0.4 * std::sin(4 * kPi * s));
    // Three periods. The cosine starts at the top, v = 0.95, and by s = 1 the amplitude has shrunk
    // from 0.45 to about 0.014.
    case Curve::kDampedSine:
      return point(s, 0.5 + 0.45 * std::exp(-3.5 * s) * std::cos(6 * kPi * s));
    // Here x runs from -1 to 1, so the vertex falls on the crossing of the axes at (0.5, 0.5) and
    // the branches end at v = 0.05.
    case Curve::kParabolaDown: {
      const double x = 2 * s - 1;
      return point(s, 0.5 - 0.45 * x * x);
    }
    // The offset 1.2 moves the vertex to s = 0.6, right of the vertical axis. The left end reaches
    // 0.1 + 0.6 * 1.44 = 0.964, still inside the square.
    case Curve::kParabolaUp: {
      const double x = 2 * s - 1.2;
      return point(s, 0.1 + 0.6 * x * x);
    }
    case Curve::kHyperbola: {
      const double x = 2 * s - 1;
      // Cuts out the pole, which avoids a division by zero at s = 0.5 and keeps the two branches
      // apart. At x = 0.1 the value is 0.5 + 0.45 = 0.95, so the branches stop just short of the
      // edge.
      if (std::abs(x) < 0.1) return kPenUp;
      return point(s, 0.5 + 0.045 / x);
    }
    case Curve::kExponentialX:
      return point(s, 0.1 * std::exp(2.2 * s));
    // The quotient goes from 0 to 1 whatever the shape factor 2.5 is, provided its three uses
    // agree, so v runs from 0.05 to 0.95.
    case Curve::kGrowth:
      return point(s, 0.05 + 0.9 * (std::exp(2.5 * s) - 1) / (std::exp(2.5) - 1));
    case Curve::kPowerOfTime:
      return point(s, 0.9 * std::sqrt(s));
    // Only the falling half: the peak of 0.9 sits on the vertical axis at s = 0.
    case Curve::kBell:
      return point(s, 0.9 * std::exp(-9 * s * s));
    // With t = 6s this is t * exp(1 - t), whose maximum is 1 at t = 1. The peak is therefore
    // exactly 0.9, at s = 1/6.
    case Curve::kTimeExp:
      return point(s, 0.9 * 6 * s * std::exp(1 - 6 * s));
    // t squared times exp(2 - t) / 4 has its maximum of 1 at t = 2, which places the peak of 0.9
    // at s = 0.4.
    case Curve::kTimeSquaredExp: {
      const double t = 5 * s;
      return point(s, 0.9 * t * t * std::exp(2 - t) / 4);
    }
    // The lower bound of 0.02 keeps the logarithm finite at s = 0. The value there is about -0.08,
    // below the square, so SampleCurve turns it into a pen-up and the curve begins a little to the
    // right.
    case Curve::kLogarithm:
      return point(s, 0.5 + 0.2 * std::log(std::max(s, 0.02) * 2.7));
    // Rises from 0.21 to 0.69 with a small hump before the middle and a small dip after it.
    case Curve::kPolynomial: {
      const double x = 2 * s - 1;
      return point(s, 0.45 + 0.35 * (x * x * x - 0.6 * x) + 0.1 * x);
    }
    // Starts at 0 and settles near 0.8. The first overshoot peaks at about 0.99, so a larger
    // factor than 0.8 would soon push it out of the square.
    case Curve::kStepResponse:
      return point(s, 0.8 * (1 - std::exp(-6 * s) * std::cos(12 * s)));
    // Two and a half turns inwards, from (0.95, 0.5) on the right, while the radius shrinks from
    // 0.45 to 0.0675.
    case Curve::kSpiral: {
      const double a = 5 * kPi * s;
      const double r = 0.45 * (1 - 0.85 * s);
      return point(0.5 + r * std::cos(a), 0.5 + r * std::sin(a));
    }
    // One full turn, so the last sample meets the first. The phase shift of 0.8 between the two
    // coordinates tilts the ellipse.
    case Curve::kEllipse: {
      const double a = 2 * kPi * s;
      return point(0.5 + 0.4 * std::cos(a), 0.5 + 0.3 * std::sin(a + 0.8));
    }
    // A polyline has no formula, so it gives a pen-up for whatever s is passed.
    case Curve::kPolyline:
      break;
  }
  return kPenUp;
}

}  // namespace

// The range is checked before the cast, so a code below kFirst cannot wrap round to a huge index.
// The reference points into static data and stays valid for the whole run.
const Pictogram& PictogramOf(int code) {
  if (code < kFirst || code > kLast) return kUnknownPictogram;
  return kRows[static_cast<std::size_t>(code - kFirst)].pictogram;
}

// Returns samples + 1 points, because both ends s = 0 and s = 1 are included. The count is also
// the divisor, so it must be positive.
std::vector<UnitPoint> SampleCurve(Curve curve, int samples) {
  std::vector<UnitPoint> points;
  points.reserve(static_cast<std::size_t>(samples) + 1);
  for (int i = 0; i <= samples; ++i) {
    UnitPoint p = CurveAt(curve, static_cast<double>(i) / samples);
    // A sample above or below the square becomes a pen-up, so the line breaks off at the last
    // sample inside instead of running over the neighbouring text. The test on u leaves existing
    // pen-ups as they are.
    if (p.u >= 0 && (p.v < 0 || p.v > 1)) p = kPenUp;
    points.push_back(p);
  }
  return points;
}

}  // namespace zarvex::app
