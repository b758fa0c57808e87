#include "core/blocks/logic/commutators.h"

#include <cmath>

#include "core/blocks/logic/additional_inputs.h"
#include "core/blocks/parameter_dialog.h"
#include "core/blocks/run_context.h"

namespace zarvex {
namespace {

// Parameters of the commutator in the kind's order.
constexpr std::size_t kPeriod = 0;
constexpr std::size_t kLevel = 1;

bool IsBit(long double v) {
  return v == 0.0L || v == 1.0L;
}

}  // namespace

void RelayContact::Step(RunContext& /*context*/) {
  long double signal = 0.0L;
  bool operated = false;
  for (const RoutedInput& input : RoutedInputs(*this)) {
    if (input.selector == kSignalInput) {
      signal = input.value;
    } else if (input.value != 0.0L) {
      operated = true;
    }
  }
  const bool closed = Is(BlockKind::kNormallyClosedContact) ? !operated : operated;
  output = closed ? signal : 0.0L;
}

void Commutator::Prepare(RunContext& /*context*/) {
  output = Parameter(kLevel).value;
  timer_ = 0.0L;
}

void Commutator::Step(RunContext& context) {
  const RunState& run = context.run;
  const long double period = Parameter(kPeriod).value;
  // In a variable step the block is called at every evaluation of the integrator, so a timer
  // would run as fast as the calls: the sign is read from model time instead, flipping at T,
  // 2T, ... A period of 0 or less (a flip at every step) flips at every accepted point.
  if (run.variable) {
    if (period > 0.0L) {
      const bool odd = std::fmod(std::floor(run.t / period), 2.0L) != 0.0L;
      const long double level = Parameter(kLevel).value;
      output = odd ? -level : level;
    } else if (!run.trial) {
      output = -static_cast<long double>(output);
    }
    return;
  }
  timer_ += run.step;
  if (timer_ >= period) {
    output = -static_cast<long double>(output);
    timer_ = 0.0L;
  }
}

void Commutator::EditParameters(RunContext& context) {
  const DialogField fields[] = {{kLevel, "A", Parameter(kLevel).named},
                                {kPeriod, "T", Parameter(kPeriod).named}};
  EditParameterDialog(context, *this, fields);
}

void SelectorCommutator::Step(RunContext& /*context*/) {
  const InputsBySelector in(*this);
  const long double control = in.Signal();
  const bool second = Is(BlockKind::kCommutatorII) ? control != 0.0L : control < 0.0L;
  output = in.Value(second ? 2 : 1);
}

void Multiplexer::Step(RunContext& /*context*/) {
  constexpr int kAddressLow = 5;
  constexpr int kAddressHigh = 6;
  const InputsBySelector in(*this);
  const long double a0 = in.Value(kAddressLow);
  const long double a1 = in.Value(kAddressHigh);
  const long double strobe = in.Signal();
  if (!IsBit(a0) || !IsBit(a1) || !IsBit(strobe)) return;
  if (strobe == 0.0L) {
    output = 0.0L;
    return;
  }
  const int channel = 2 * static_cast<int>(a1) + static_cast<int>(a0);
  output = in.Value(channel + 1);
}

}  // namespace zarvex
