#include "core/blocks/sources/basic_inputs.h"

#include <cmath>

#include "core/blocks/run_context.h"
#include "core/blocks/sources/source_dialog.h"
#include "core/blocks/sources/source_time.h"

namespace zarvex {
namespace {

// Parameter positions in the kinds' records.
constexpr std::size_t kLevel = 0;
constexpr std::size_t kPhase = 0;
constexpr std::size_t kAmplitude = 1;
constexpr std::size_t kFrequency = 2;
constexpr std::size_t kSlope = 0;
constexpr std::size_t kStart = 1;

constexpr LabelledField kStepRows[] = {{kLevel, "C"}};
constexpr LabelledField kHarmonicRows[] = {{kAmplitude, "A"}, {kFrequency, "w"}, {kPhase, "Phase"}};
constexpr LabelledField kRampRows[] = {{kSlope, "K"}, {kStart, "H.y."}};

long double Value(const Block& block, std::size_t parameter) {
  return block.Parameter(parameter).value;
}

}  // namespace

void StepSource::EditParameters(RunContext& context) {
  AskLabelledParameters(context, *this, kStepRows);
}

void StepSource::Prepare(RunContext& /*context*/) {
  output = Parameter(kLevel).value;
}

void HarmonicSource::EditParameters(RunContext& context) {
  AskLabelledParameters(context, *this, kHarmonicRows);
}

void HarmonicSource::Step(RunContext& context) {
  const long double t = CounterTime(context.run);
  output = Value(*this, kAmplitude) * std::sin(Value(*this, kFrequency) * t + Value(*this, kPhase));
}

void DeltaSource::Step(RunContext& context) {
  output = context.run.i == 0 ? 1.0L / context.run.step : 0.0L;
}

void RampSource::EditParameters(RunContext& context) {
  AskLabelledParameters(context, *this, kRampRows);
}

void RampSource::Prepare(RunContext& context) {
  output = Value(*this, kStart) - Value(*this, kSlope) * context.run.step;
}

// Computed from the time rather than by adding K D to the last value: the same ramp, but exact at
// every step of a long run, and right in variable step, where a source is stepped several times
// per integration step.
void RampSource::Step(RunContext& context) {
  output = Value(*this, kStart) + Value(*this, kSlope) * ModelTime(context.run);
}

}  // namespace zarvex
