/*
 * Computes the oscillation in closed form from the time since the last restart, so no error
 * accumulates from step to step. Step first lets a non-zero input renew the start time, sign and
 * amplitude, then evaluates the formula from them.
 */
#include "core/blocks/sources/damped_oscillation.h"

#include <cmath>
#include <numbers>

#include "core/blocks/run_context.h"
#include "core/blocks/sources/source_dialog.h"
#include "core/blocks/sources/source_time.h"

namespace zarvex {
namespace {

constexpr std::size_t kPhase = 0;  // the record named "Decr"
constexpr std::size_t kDecay = 1;  // the record named "Amplitude"
constexpr std::size_t kFrequency = 2;

constexpr LabelledField kRows[] = {{kDecay, "DikrZ"}, {kFrequency, "w"}, {kPhase, "Faza"}};

}  // namespace

void DampedOscillationSource::EditParameters(RunContext& context) {
  AskLabelledParameters(context, *this, kRows);
}

void DampedOscillationSource::Prepare(RunContext& /*context*/) {
  output = 0.0L;
  started_ = false;
  startTime_ = 0.0L;
  startAmplitude_ = 0.0L;
}

void DampedOscillationSource::Step(RunContext& context) {
  const long double t = ModelTime(context.run);
  const long double u = Input();
  // While the input stays non-zero, tau is 0 at every step; the decay begins once the input
  // returns to 0.
  if (u != 0.0L) {
    startTime_ = t;
    sign_ = u > 0.0L ? 1.0L : -1.0L;
    startAmplitude_ = std::fabs(u);
    started_ = true;
  }
  if (!started_) return;
  const long double tau = t - startTime_;
  const long double decay = Parameter(kDecay).value;
  const long double w = Parameter(kFrequency).value;
  const long double phase = Parameter(kPhase).value;
  // The quarter turn carries the sign: u = -2 with phase 0 gives sin(-pi/2) = -1 at tau 0, hence
  // an output of -2.
  const long double angle = w * tau + sign_ * std::numbers::pi_v<long double> / 2.0L + phase;
  output = startAmplitude_ * std::exp(-decay * tau) * std::sin(angle);
}

}  // namespace zarvex
