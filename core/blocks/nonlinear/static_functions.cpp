/*
 * Evaluates one-input functions chosen by kind. The constructor looks the function up once and
 * stores the pointer, so a step costs one indirect call and no search. Every function has the same
 * signature, with the previous output as its last argument; those that can meet an undefined case
 * return it, so the output holds instead of turning into a NaN or dividing by 0.
 */
#include "core/blocks/nonlinear/static_functions.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace zarvex {
namespace {

using Function = StaticFunction::Function;

long double P(const Block& b, std::size_t i) {
  return b.Parameter(i).value;
}

// The first non-zero parameter wins and the later ones are ignored; the first and third invert,
// the second does not. Parameters 0, 3, 5 turn x = 2 into 6, and with all three at 0 the input
// passes unchanged.
long double UniversalInverter(const Block& b, long double x, long double /*y*/) {
  if (P(b, 0) != 0.0L) return -P(b, 0) * x;
  if (P(b, 1) != 0.0L) return P(b, 1) * x;
  if (P(b, 2) != 0.0L) return -P(b, 2) * x;
  return x;
}

long double PowerOfA(const Block& b, long double x, long double y) {
  const long double v = std::pow(P(b, 0), x);
  // A negative A has no real power for a fractional x; the output then stays where it was.
  return std::isnan(v) ? y : v;
}

long double BinaryQuantiser(const Block& b, long double x, long double y) {
  const long double weight = P(b, 0);
  if (weight == 0.0L) return y;  // no weight to count in
  // The default rounding mode rounds halves to even.
  return std::nearbyint(x / weight);
}

long double LeftLimit(const Block& b, long double x, long double /*y*/) {
  const long double a = P(b, 0);
  const long double t = P(b, 1);
  // Flat at a below t, then rising from a itself, so there is no jump at t. With a = 1, t = 2 and
  // slope 3, x = 0 gives 1 and x = 4 gives 7.
  return x >= t ? P(b, 2) * (x - t) + a : a;
}

long double RightLimit(const Block& b, long double x, long double /*y*/) {
  const long double a = P(b, 0);
  const long double t = P(b, 1);
  // The mirror case, sloped up to t and flat beyond: with a = 1, t = 2 and slope 3, x = 1 gives -2
  // and x = 5 gives 1.
  return x > t ? a : P(b, 2) * (x - t) + a;
}

struct FunctionRow {
  BlockKind kind;
  Function function;
};

constexpr std::array kFunctions = {
    FunctionRow{BlockKind::kModulus,
                [](const Block&, long double x, long double) { return std::fabs(x); }},
    FunctionRow{BlockKind::kParabola,
                [](const Block& b, long double x, long double) { return -P(b, 0) * x * x; }},
    FunctionRow{BlockKind::kUniversalInverter, &UniversalInverter},
    FunctionRow{BlockKind::kAsymmetricAmplifier,
                [](const Block& b, long double x, long double) {
                  // The threshold chooses the gain but is not subtracted from x, so the output
                  // jumps there unless it is 0: with gains 1 and 2 and threshold 3, x = 2 gives 2
                  // and x = 3 gives 6.
                  return x >= P(b, 2) ? P(b, 1) * x : P(b, 0) * x;
                }},
    FunctionRow{BlockKind::kPowersOfA, &PowerOfA},
    FunctionRow{BlockKind::kBinaryQuantiser, &BinaryQuantiser},
    FunctionRow{BlockKind::kSine,
                [](const Block&, long double x, long double) { return std::sin(x); }},
    FunctionRow{BlockKind::kCosine,
                [](const Block&, long double x, long double) { return std::cos(x); }},
    FunctionRow{BlockKind::kTangent,
                [](const Block&, long double x, long double) {
                  return TangentOf(std::sin(x), std::cos(x));
                }},
    FunctionRow{BlockKind::kArctangent,
                [](const Block&, long double x, long double) { return std::atan(x); }},
    FunctionRow{BlockKind::kExponential,
                [](const Block& b, long double x, long double) { return std::exp(P(b, 0) * x); }},
    FunctionRow{BlockKind::kLogarithm, [](const Block&, long double x,
                                          long double y) { return x > 0.0L ? std::log(x) : y; }},
    FunctionRow{BlockKind::kLeftLimit, &LeftLimit},
    FunctionRow{BlockKind::kRightLimit, &RightLimit},
};

// A kind without a row throws, which stops the construction of the block.
Function FunctionOf(BlockKind kind) {
  for (const FunctionRow& row : kFunctions) {
    if (row.kind == kind) return row.function;
  }
  throw std::out_of_range("no static function for this kind");
}

}  // namespace

long double TangentOf(long double sine, long double cosine) {
  constexpr long double kLargestInteger = 2147483647.0L;
  return cosine != 0.0L ? sine / cosine : kLargestInteger;
}

StaticFunction::StaticFunction(const KindInfo& kind)
    : Block(kind), function_(FunctionOf(kind.Id())) {}

void StaticFunction::Step(RunContext& /*context*/) {
  // An unconnected block keeps its output.
  if (!HasInput()) return;
  output = function_(*this, Input(), output);
}

}  // namespace zarvex
