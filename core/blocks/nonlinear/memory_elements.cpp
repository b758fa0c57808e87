#include "core/blocks/nonlinear/memory_elements.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/blocks/nonlinear/describing_functions.h"
#include "core/blocks/parameter_dialog.h"
#include "core/blocks/run_context.h"

namespace zarvex {
namespace {

long double P(const Block& b, std::size_t i) {
  return b.Parameter(i).value;
}

}  // namespace

void ImpulseElement::Prepare(RunContext& context) {
  output = 0.0L;
  counter_ = 0;
  // T in whole steps of this run, at least one, so that it samples at t = T, 2T, ...
  const long double step = context.run.step;
  const long double steps = step > 0.0L ? std::nearbyint(P(*this, 0) / step) : 1.0L;
  constexpr long double kLongest = 1e18L;
  period_ = steps >= 1.0L ? static_cast<long long>(std::min(steps, kLongest)) : 1;
}

void ImpulseElement::Step(RunContext& context) {
  if (!HasInput()) return;
  ++counter_;
  if (context.run.i % period_ == 0 && counter_ >= 2) {
    output = Input();
    counter_ = 1;
  } else {
    output = 0.0L;
  }
}

void MemoryDevice::Prepare(RunContext& /*context*/) {
  output = 0.0L;
  stored_ = 0.0L;
  counter_ = 0;
}

void MemoryDevice::Step(RunContext& context) {
  if (!HasInput()) return;
  const long double step = context.run.step;
  const long double hold = step != 0.0L ? std::nearbyint(P(*this, 0) / step) : 0.0L;
  ++counter_;
  if (const long double x = Input(); x != 0.0L) {
    stored_ = x;
    counter_ = 0;
  }
  output = static_cast<long double>(counter_) <= hold ? stored_ : 0.0L;
}

void PulseShaper::Prepare(RunContext& /*context*/) {
  output = 0.0L;
  periodStart_ = 0.0L;
}

void PulseShaper::Step(RunContext& context) {
  if (!HasInput()) return;
  const long double t = context.run.t;
  if (t - periodStart_ >= P(*this, 1)) periodStart_ = t;
  output = t - periodStart_ <= P(*this, 0) ? Input() : 0.0L;
}

void Backlash::Step(RunContext& /*context*/) {
  if (!HasInput()) return;
  const long double x = Input();
  const long double a = P(*this, 0);
  const long double k = P(*this, 1);
  // The slope is k, as in the describing function, so a run and the harmonic analysis of the
  // same block agree whatever the play a.
  if (k == 0.0L) {
    output = 0.0L;
    return;
  }
  const long double y = output;
  if (x > a + y / k) {
    output = k * (x - a);
  } else if (x < -a + y / k) {
    output = k * (x + a);
  }
}

void Backlash::EditParameters(RunContext& context) {
  constexpr std::size_t kNu = 2;
  std::vector<DialogField> fields;
  for (std::size_t i = 0; i < ParameterCount(); ++i)
    fields.push_back({i, Parameter(i).name, Parameter(i).named});
  if (EditParameterDialog(context, *this, fields)) output = Parameter(kNu).value;
}

void Backlash::DescribingFunction(long double a, long double& q, long double& q1) const {
  const describing::Coefficients c = describing::Backlash(P(*this, 0), P(*this, 1), a);
  q = c.q;
  q1 = c.q1;
}

void UniversalQuantiser::Step(RunContext& context) {
  if (!HasInput()) return;
  const long double levelStep = std::fabs(P(*this, 0));
  const long double sampleStep = P(*this, 1);
  time_ += context.run.step;
  if (std::fabs(time_ - nextSample_) < sampleStep / 2.0L) return;
  nextSample_ += sampleStep;
  const long double x = Input();
  const long double gap = x - static_cast<long double>(output);
  if (std::fabs(gap) <= levelStep / 2.0L) return;
  if (levelStep == 0.0L) {
    output = x;  // a zero level step does not quantise
    return;
  }
  // Whole level steps towards x until less than one step is left, at least one step: the count
  // the step-by-step walk would make, without walking.
  const long double steps = std::max(1.0L, std::floor(std::fabs(gap) / levelStep));
  output = static_cast<long double>(output) + std::copysign(steps * levelStep, gap);
}

void ExtremumMemory::Step(RunContext& /*context*/) {
  if (!HasInput()) return;
  const long double x = Input();
  const long double y = output;
  if (Is(BlockKind::kMaximumMemory) ? y < x : y > x) output = x;
}

}  // namespace zarvex
