/*
 * Evaluates fixed functions of time, chosen by block kind from a table. A row joins the function,
 * the output before the first step and the dialog rows, and the constructor keeps a reference to
 * the row of its kind. Prepare sets the initial output; Step then passes the counter time and up
 * to two parameters to the function and stores the result if there is one.
 */
#include "core/blocks/sources/time_function_generator.h"

#include <cmath>
#include <optional>
#include <span>

#include "core/blocks/run_context.h"
#include "core/blocks/sources/source_dialog.h"
#include "core/blocks/sources/source_time.h"

namespace zarvex {

// f(t, p0, p1) with the kind's parameters in their own order; nullopt where f keeps the output.
using TimeFunctionValue = std::optional<long double> (*)(long double t, long double p0,
                                                         long double p1);

struct TimeFunction {
  BlockKind kind;
  TimeFunctionValue value;
  long double initial;  // the output Prepare leaves
  std::span<const LabelledField> dialog;
};

namespace {

constexpr LabelledField kLowerA[] = {{0, "a"}};
constexpr LabelledField kUpperA[] = {{0, "A"}};
constexpr LabelledField kAmplitudeAndRate[] = {{0, "A"}, {1, "k"}};
constexpr LabelledField kRate[] = {{0, "k"}};
// An empty span marks a function without parameters, and EditParameters then opens no dialog.
constexpr std::span<const LabelledField> kNoDialog;

// The bell ends at t = 9, where exp(-81) is far below anything a scheme can resolve.
constexpr long double kBellEnd = 9.0L;

// A zero base gives 0 even at t = 0, where std::pow would return 1. A negative base has no real
// power at fractional times, so the output is kept.
std::optional<long double> PowerOfBase(long double t, long double a, long double /*unused*/) {
  if (a == 0.0L) return 0.0L;
  if (a > 0.0L) return std::pow(a, t);
  return std::nullopt;
}

std::optional<long double> PowerOfTime(long double t, long double a, long double /*unused*/) {
  if (t > 0.0L) return std::pow(t, a);
  // Time zero is answered before std::pow is asked, since a negative exponent would give infinity
  // there and a zero exponent 1.
  if (t == 0.0L) return 0.0L;
  return std::nullopt;
}

std::optional<long double> Bell(long double t, long double /*unused*/, long double /*unused*/) {
  if (t == 0.0L) return 1.0L;
  if (t > 0.0L && t < kBellEnd) return std::exp(-t * t);
  if (t >= kBellEnd) return 0.0L;
  return std::nullopt;
}

std::optional<long double> TimeTimesDecay(long double t, long double /*unused*/,
                                          long double /*unused*/) {
  return t * std::exp(-t);
}

std::optional<long double> SquareTimesDecay(long double t, long double a, long double k) {
  return a * t * t * std::exp(-k * t);
}

// A non-positive A t has no logarithm; storing the result then raises the floating-point error
// that ends the run.
std::optional<long double> NaturalLog(long double t, long double a, long double /*unused*/) {
  if (t > 0.0L) return std::log(a * t);
  return std::nullopt;
}

std::optional<long double> DecimalLog(long double t, long double a, long double /*unused*/) {
  // Changes the base by division: for a t = 100 this is ln 100 / ln 10 = 2.
  if (t > 0.0L) return std::log(a * t) / std::log(10.0L);
  return std::nullopt;
}

std::optional<long double> Exponential(long double t, long double k, long double /*unused*/) {
  return std::exp(k * t);
}

const TimeFunction kFunctions[] = {
    {BlockKind::kPowerOfBaseTime, &PowerOfBase, 0.0L, kLowerA},
    {BlockKind::kPowerOfTime, &PowerOfTime, 0.0L, kLowerA},
    {BlockKind::kBell, &Bell, 0.0L, kNoDialog},
    {BlockKind::kTimeTimesDecay, &TimeTimesDecay, 0.0L, kNoDialog},
    {BlockKind::kSquareTimesDecay, &SquareTimesDecay, 0.0L, kAmplitudeAndRate},
    {BlockKind::kNaturalLogOfTime, &NaturalLog, 0.0L, kUpperA},
    {BlockKind::kDecimalLogOfTime, &DecimalLog, 0.0L, kUpperA},
    {BlockKind::kExponentOfTime, &Exponential, 1.0L, kRate},
};

// Falls back to the first row for a kind that has none, so the constructor can bind its reference
// in either case.
const TimeFunction& FunctionOf(BlockKind kind) {
  for (const TimeFunction& function : kFunctions) {
    if (function.kind == kind) return function;
  }
  return kFunctions[0];
}

}  // namespace

TimeFunctionGenerator::TimeFunctionGenerator(const KindInfo& kind)
    : Block(kind), function_(FunctionOf(kind.Id())) {}

void TimeFunctionGenerator::EditParameters(RunContext& context) {
  if (!function_.dialog.empty()) AskLabelledParameters(context, *this, function_.dialog);
}

void TimeFunctionGenerator::Prepare(RunContext& /*context*/) {
  output = function_.initial;
}

void TimeFunctionGenerator::Step(RunContext& context) {
  // Kinds differ in how many parameters they have; a missing one is passed as 0 and is not looked
  // up. The functions that lack it ignore the argument.
  const long double p0 = ParameterCount() > 0 ? static_cast<long double>(Parameter(0).value) : 0;
  const long double p1 = ParameterCount() > 1 ? static_cast<long double>(Parameter(1).value) : 0;
  if (const auto y = function_.value(CounterTime(context.run), p0, p1)) output = *y;
}

}  // namespace zarvex
