/*
 * Integrates the summed signal inputs unless a control input holds it. There are two independent
 * paths: Step advances the block's own integral at a constant step, while the State methods work
 * on a state owned by the driver and keep only a restart offset. ReadInputs decides for both
 * whether the block is held.
 */
#include "core/blocks/linear/controlled_integrators.h"

#include "core/blocks/linear/link_dialog.h"
#include "core/blocks/linear/state_slots.h"
#include "core/blocks/logic/additional_inputs.h"
#include "core/blocks/run_context.h"

namespace zarvex {
namespace {

constexpr std::size_t kGain = 0;
constexpr std::size_t kInitial = 1;

}  // namespace

ControlledIntegrator::ControlledIntegrator(const KindInfo& kind)
    : Block(kind), holdsAtZero_(kind.Is(BlockKind::kIntegratorHeldAtZero)) {}

void ControlledIntegrator::EditParameters(RunContext& context) {
  // This row edits a member of the block directly, unlike the other two, which name parameters by
  // index.
  DialogField memory{0, "Memory", false};
  memory.value = &memory_;
  AskLinkParameters(context, *this, {{kGain, "K"}, {kInitial, "H y"}, memory});
}

// Signals add up, whereas a single holding control is enough, whatever the other controls say.
ControlledIntegrator::Inputs ControlledIntegrator::ReadInputs() const {
  Inputs in;
  for (const RoutedInput& input : RoutedInputs(*this)) {
    in.any = true;
    if (input.selector == kSignalInput) {
      in.signal += input.value;
    } else if ((input.value == 0.0L) == holdsAtZero_) {
      in.held = true;
    }
  }
  return in;
}

void ControlledIntegrator::Prepare(RunContext& /*context*/) {
  output = Parameter(kInitial).value;
  integral_ = 0.0L;
  restart_ = 0.0L;
}

void ControlledIntegrator::Step(RunContext& context) {
  const Inputs in = ReadInputs();
  // Without inputs the output keeps its last value, at first the one set by Prepare.
  if (!in.any) return;
  if (!in.held) {
    integral_ = integral_ + context.run.step * Parameter(kGain).value * in.signal;
  } else if (memory_ == 0.0L) {
    integral_ = 0.0L;
  }
  output = integral_;
}

void ControlledIntegrator::StateOutput(int firstState, std::span<const long double> state) {
  const Inputs in = ReadInputs();
  // If a clearing hold was accepted at state 5, a later state of 7 gives 7 - 5 = 2.
  output = in.held && memory_ == 0.0L ? 0.0L : StateAt(state, firstState) - restart_;
}

// A clearing hold moves the restart point only at accepted points: a trial stage that sees the
// hold may be rejected, and must leave the integral as it was.
void ControlledIntegrator::AcceptStates(int firstState, std::span<const long double> state) {
  if (ReadInputs().held && memory_ == 0.0L) restart_ = StateAt(state, firstState);
}

void ControlledIntegrator::StateDerivative(int firstState, std::span<const long double> /*state*/,
                                           std::span<long double> derivative) {
  const Inputs in = ReadInputs();
  // A zero derivative freezes the driver's state during a hold.
  DerivativeAt(derivative, firstState) = in.held ? 0.0L : Parameter(kGain).value * in.signal;
}

void ControlledIntegrator::Numerator(Polynom& p) const {
  p = MakePolynom({Parameter(kGain).value});
}

// Coefficients run from the lowest power, so this is p; the hold has no part in the transfer
// function.
void ControlledIntegrator::Denominator(Polynom& p) const {
  p = MakePolynom({0.0L, 1.0L});
}

}  // namespace zarvex
