/*
 * Computes blocks whose inputs play different roles according to the selector they arrive on. The
 * power function walks the routed inputs one by one, so their order matters; the quadratic and the
 * comparator gather them by selector first. The extremum selector reads three plain inputs.
 */
#include "core/blocks/nonlinear/selector_functions.h"

#include <algorithm>
#include <cmath>

#include "core/blocks/logic/additional_inputs.h"

namespace zarvex {
namespace {

constexpr int kFirstCoefficient = 1;
constexpr int kSecondCoefficient = 2;

}  // namespace

void PowerFunction::Prepare(RunContext& /*context*/) {
  output = 0.0L;
  base_ = 1.0L;
}

// The base outlives the step, starting from 1 after Prepare. Base 2 followed by exponent 3 gives
// 8; with several exponents the last one decides, and a base of 0 or less gives 0.
void PowerFunction::Step(RunContext& /*context*/) {
  for (const RoutedInput& input : RoutedInputs(*this)) {
    if (input.selector == kSignalInput) {
      base_ = input.value;
    } else {
      output = base_ > 0.0L ? std::pow(base_, input.value) : 0.0L;
    }
  }
}

void QuadraticFunction::Step(RunContext& /*context*/) {
  constexpr std::size_t kUp = 1;
  const InputsBySelector in(*this);
  if (!in.HasSignal()) return;
  const long double x = in.Signal();
  const long double b = in.Value(kFirstCoefficient, Parameter(kUp).value);
  const long double c = in.Value(kSecondCoefficient);
  output = x * x + b * x + c;
}

void Comparator::Step(RunContext& /*context*/) {
  const InputsBySelector in(*this);
  const bool hasFirst = in.Has(kFirstCoefficient);
  const bool hasSecond = in.Has(kSecondCoefficient);
  if (!hasFirst && !hasSecond) return;
  const long double high = Parameter(0).value;
  const long double low = Parameter(1).value;
  bool upper = false;
  if (hasFirst && hasSecond) {
    // Equality counts as upper: 3 on both selectors gives the first parameter.
    upper = in.Value(kSecondCoefficient) <= in.Value(kFirstCoefficient);
  } else {
    upper = in.Value(hasFirst ? kFirstCoefficient : kSecondCoefficient) >= 0.0L;
  }
  output = upper ? high : low;
}

void ExtremumSelector::Step(RunContext& /*context*/) {
  const long double a = Input(0);
  const long double b = Input(1);
  const long double c = Input(2);
  output = Is(BlockKind::kMaximumSelector) ? std::max({a, b, c}) : std::min({a, b, c});
}

}  // namespace zarvex
