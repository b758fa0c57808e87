#include "core/blocks/linear/delays.h"

#include <algorithm>

#include "core/blocks/linear/link_dialog.h"
#include "core/blocks/logic/additional_inputs.h"
#include "core/blocks/run_context.h"

namespace zarvex {
namespace {

constexpr std::size_t kTime = 0;
constexpr int kPadeOrder = 10;

// Padé approximation of order 10 of exp(-T p), lowest power first: the denominator's
// coefficients follow d_k = d_(k-1) (10 - k + 1) T / (k (20 - k + 1)), and the numerator is the
// denominator with its odd coefficients negated.
void PadeDelay(long double t, Polynom& numerator, Polynom& denominator) {
  std::vector<long double> d(kPadeOrder + 1);
  d[0] = 1.0L;
  for (int k = 1; k <= kPadeOrder; ++k) {
    const auto i = static_cast<std::size_t>(k);
    d[i] = d[i - 1] * (kPadeOrder - k + 1) * t / (k * (2 * kPadeOrder - k + 1));
  }
  denominator = MakePolynom(d);
  for (std::size_t k = 1; k < d.size(); k += 2)
    d[k] = -d[k];
  numerator = MakePolynom(d);
}

}  // namespace

// ---- 31 ----

Block* DelayLink::Done() {
  line_.Release();
  return this;
}

void DelayLink::EditParameters(RunContext& context) {
  AskLinkParameters(context, *this, {{kTime, "T"}});
}

bool DelayLink::AllocateLine(RunContext& context) {
  // Without a positive step no step is taken, and the line needs no depth.
  const long double step = context.run.step;
  steps_ = step > 0.0L ? RoundSteps(Parameter(kTime).value / step) : 0;
  // R(T / D) + 1 entries hold a delay of R(T / D) steps. A run of n steps never reads an entry
  // older than n, so a longer delay needs no more than that.
  std::size_t length = steps_;
  if (context.run.n > 0) length = std::min(length, static_cast<std::size_t>(context.run.n));
  if (line_.Allocate(length + 1)) return true;
  context.run.outOfMemory = true;
  return false;
}

long double DelayLink::Delayed(std::size_t steps) const {
  return steps < line_.Length() ? line_.At(steps) : 0.0L;
}

bool DelayLink::AllocateBuffers(RunContext& context) {
  return AllocateLine(context);
}

void DelayLink::Prepare(RunContext& context) {
  output = 0.0L;
  AllocateLine(context);
}

void DelayLink::Step(RunContext& /*context*/) {
  if (!HasInput() || !line_.Allocated()) return;
  output = Delayed(steps_);
  line_.Push(Input());
}

void DelayLink::Finish(RunContext& /*context*/) {
  line_.Release();
}

void DelayLink::Numerator(Polynom& p) const {
  Polynom unused;
  PadeDelay(Parameter(kTime).value, p, unused);
}

void DelayLink::Denominator(Polynom& p) const {
  Polynom unused;
  PadeDelay(Parameter(kTime).value, unused, p);
}

// ---- 64 ----

void ControlledDelayLink::EditParameters(RunContext& context) {
  DialogField hint{0, " OperEntr must be down  ", false};
  hint.value = &hintRow_;
  AskLinkParameters(context, *this, {{kTime, "   Delay   always   <0  "}, hint});
}

void ControlledDelayLink::Step(RunContext& context) {
  if (!line_.Allocated()) return;
  bool controlled = false;
  long double control = 0.0L;
  long double signal = 0.0L;
  bool any = false;
  for (const RoutedInput& input : RoutedInputs(*this)) {
    any = true;
    if (input.selector != kSignalInput) {
      controlled = true;
      control = input.value;
    } else {
      signal = input.value;
    }
  }
  if (!any) return;
  if (!controlled) {
    output = signal;
  } else {
    // The parameter T sized the line, so it bounds the delay a control value can ask for.
    const long double delay = std::max(control, 0.0L);
    const std::size_t n = std::min(RoundSteps(delay / context.run.step), steps_);
    long double value = Delayed(n);
    if (value == 0.0L) value = n > 0 ? Delayed(n - 1) : Delayed(n + 1);
    output = value;
  }
  line_.Push(signal);
}

}  // namespace zarvex
