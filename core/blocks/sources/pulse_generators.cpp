/*
 * Derives each output from the counter time and the block's parameters. The single pulse and the
 * triangle depend on the time alone and keep nothing between steps; the two repeating generators
 * also hold a period clock, which Prepare resets and Step consults through StartsNewPeriod before
 * asking how far into the period it is.
 */
#include "core/blocks/sources/pulse_generators.h"

#include "core/blocks/run_context.h"
#include "core/blocks/sources/source_dialog.h"
#include "core/blocks/sources/source_time.h"

namespace zarvex {
namespace {

// Every pulse generator keeps its parameters in dialog order.
constexpr LabelledField kRectangularPulseRows[] = {{0, "A"}, {1, "T1"}, {2, "T2"}};
constexpr LabelledField kPulseTrainRows[] = {{0, "A"}, {1, "ti"}, {2, "T"}};
constexpr LabelledField kTriangleRows[] = {{0, "A"}, {1, "t1"}, {2, "t2"}, {3, "t3"}};
constexpr LabelledField kSignalRows[] = {{0, "A"}, {1, "B"}, {2, "t-"}, {3, "t+"}};

long double Value(const Block& block, std::size_t parameter) {
  return block.Parameter(parameter).value;
}

}  // namespace

void RectangularPulseGenerator::EditParameters(RunContext& context) {
  AskLabelledParameters(context, *this, kRectangularPulseRows);
}

void RectangularPulseGenerator::Step(RunContext& context) {
  const long double t = CounterTime(context.run);
  // With T2 below T1 no time satisfies both tests and the output stays 0.
  const bool on = Value(*this, 1) <= t && t <= Value(*this, 2);
  output = on ? Value(*this, 0) : 0.0L;
}

void RectangularPulseTrainGenerator::EditParameters(RunContext& context) {
  AskLabelledParameters(context, *this, kPulseTrainRows);
}

void RectangularPulseTrainGenerator::Prepare(RunContext& /*context*/) {
  output = 0.0L;
  period_.Reset();
}

void RectangularPulseTrainGenerator::Step(RunContext& context) {
  const long double t = CounterTime(context.run);
  // The result is ignored because the first step of a period is evaluated like any other; the
  // signal generator below treats that step differently.
  period_.StartsNewPeriod(t, Value(*this, 2));
  output = period_.Since(t) > Value(*this, 1) ? 0.0L : Value(*this, 0);
}

void TriangularPulseGenerator::EditParameters(RunContext& context) {
  AskLabelledParameters(context, *this, kTriangleRows);
}

void TriangularPulseGenerator::Step(RunContext& context) {
  const long double t = CounterTime(context.run);
  const long double a = Value(*this, 0);
  const long double t1 = Value(*this, 1);
  const long double t2 = Value(*this, 2);
  const long double t3 = Value(*this, 3);
  // Each branch can be entered only when its divisor is positive, so equal times cause no division
  // by zero. With A = 4, t1 = 1, t2 = 3 and t3 = 4, the output is 2 at t = 2, 4 at t = 3 and 2 at
  // t = 3.5.
  if (t1 < t && t <= t2) {
    output = a * (t - t1) / (t2 - t1);
  } else if (t2 < t && t <= t3) {
    output = a * (1.0L - (t - t2) / (t3 - t2));
  } else {
    output = 0.0L;
  }
}

void RectangularSignalGenerator::EditParameters(RunContext& context) {
  AskLabelledParameters(context, *this, kSignalRows);
}

void RectangularSignalGenerator::Prepare(RunContext& /*context*/) {
  output = 0.0L;
  period_.Reset();
}

void RectangularSignalGenerator::Step(RunContext& context) {
  const long double t = CounterTime(context.run);
  const long double low = Value(*this, 2);
  // The period is the sum of both parts. Returning here leaves the output as it was, which is 0 if
  // nothing has been computed since Prepare.
  if (period_.StartsNewPeriod(t, low + Value(*this, 3))) return;
  // With t- = 1 and t+ = 2, B holds up to and including 1 into the period and A for the rest.
  output = period_.Since(t) <= low ? Value(*this, 1) : Value(*this, 0);
}

}  // namespace zarvex
