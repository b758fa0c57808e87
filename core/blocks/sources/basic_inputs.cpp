#include "core/blocks/sources/basic_inputs.h"

#include <cmath>

#include "core/blocks/sources/source_dialog.h"
#include "core/blocks/sources/source_time.h"
#include "core/session/session.h"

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

void StepSource::EditParameters(Session& session) {
  AskLabelledParameters(session, *this, kStepRows);
}

void StepSource::Prepare(Session& /*session*/) {
  output = Parameter(kLevel).value;
}

void HarmonicSource::EditParameters(Session& session) {
  AskLabelledParameters(session, *this, kHarmonicRows);
}

void HarmonicSource::Step(Session& session) {
  const long double t = CounterTime(session.run);
  output = Value(*this, kAmplitude) * std::sin(Value(*this, kFrequency) * t + Value(*this, kPhase));
}

void DeltaSource::Step(Session& session) {
  output = session.run.i == 0 ? 1.0L / session.run.step : 0.0L;
}

void RampSource::EditParameters(Session& session) {
  AskLabelledParameters(session, *this, kRampRows);
}

void RampSource::Prepare(Session& session) {
  output = Value(*this, kStart) - Value(*this, kSlope) * session.run.step;
}

// Computed from the time rather than by adding K D to the last value: the same ramp, but exact at
// every step of a long run, and right in variable step, where a source is stepped several times
// per integration step.
void RampSource::Step(Session& session) {
  output = Value(*this, kStart) + Value(*this, kSlope) * ModelTime(session.run);
}

}  // namespace zarvex
