/*
 * Integrates the scaled input between two multiplications, carrying the integral and a step clock
 * between calls. Prepare loads the starting integral and resets the clock before stepping begins.
 * Step then sorts the inputs by selector, forms a candidate integral and derives the output from
 * it.
 */
#include "core/blocks/linear/typical_structures.h"

#include "core/blocks/linear/link_dialog.h"
#include "core/blocks/logic/additional_inputs.h"
#include "core/blocks/run_context.h"

namespace zarvex {
namespace {

constexpr std::size_t kInputGain = 0;   // Kx1
constexpr std::size_t kOutputGain = 1;  // Kx2
constexpr std::size_t kInitial = 2;     // Nu
constexpr int kFirstMultiplier = 1;
constexpr int kSecondMultiplier = 2;

}  // namespace

TypicalStructure::TypicalStructure(const KindInfo& kind)
    : Block(kind), oneMultiplier_(kind.Is(BlockKind::kTypicalStructure1)) {}

void TypicalStructure::EditParameters(RunContext& context) {
  AskLinkParameters(context, *this,
                    {{kInputGain, "Kx1"}, {kOutputGain, "Kx2"}, {kInitial, "H y", false}});
}

void TypicalStructure::Prepare(RunContext& /*context*/) {
  output = 0.0L;
  // The initial value sits before the output gain: 2 here with Kx2 = 3 and s2 = 1 starts the
  // output from 6.
  integral_ = Parameter(kInitial).value;
  clock_.Reset();
}

void TypicalStructure::Step(RunContext& context) {
  bool any = false;
  long double x = 0.0L;
  long double s1 = 1.0L;
  long double s2 = 1.0L;
  for (const RoutedInput& input : RoutedInputs(*this)) {
    any = true;
    if (input.selector == kSignalInput) {
      x = input.value;
    } else if (oneMultiplier_) {
      // The multiplier acts twice: x = 2, s = 3, unit gains and 0.1 elapsed add 0.6 to the
      // integral and 1.8 to the output.
      s1 = s2 = input.value;
    } else if (input.selector == kFirstMultiplier) {
      s1 = input.value;
    } else if (input.selector == kSecondMultiplier) {
      s2 = input.value;
    }
  }
  if (!any) return;
  const RunState& run = context.run;
  const long double v = Parameter(kInputGain).value * x * s1;
  const Real6 integral = integral_ + clock_.Elapsed(run) * v;
  // Integral and clock advance together, or the same interval would be counted twice or lost.
  if (StepClock::Keeps(run)) {
    integral_ = integral;
    clock_.Keep(run);
  }
  output = s2 * Parameter(kOutputGain).value * integral;
}

}  // namespace zarvex
