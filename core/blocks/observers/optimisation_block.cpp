/*
 * Condenses the block's input over a run into one figure, left in the output. Prepare clears the
 * running values, and each Step then looks up the criterion in the shared context and updates the
 * output by it.
 */
#include "core/blocks/observers/optimisation_block.h"

#include "core/blocks/run_context.h"

namespace zarvex {

void SetOptimisationCriterion(RunContext& context, int code) {
  context.shared.optimisationCriterion = code;
}

int OptimisationCriterion(const RunContext& context) {
  return context.shared.optimisationCriterion;
}

void OptimisationBlock::EditParameters(RunContext& context) {
  context.ui().OpenOptimisation(number);
}

void OptimisationBlock::Prepare(RunContext& /*context*/) {
  output = 0.0L;
  maximum_ = 0.0L;
  integral_ = 0.0L;
  clock_.Reset();
}

void OptimisationBlock::Step(RunContext& context) {
  const RunState& run = context.run;
  const long double x = Input();
  const bool keeps = StepClock::Keeps(run);
  switch (OptimisationCriterion(context)) {
    case criterion::kMaximum:
      if (keeps && x > output) output = x;
      break;
    case criterion::kTimeOfMaximum:
      // The comparison is strict, so a later peak of equal height keeps the earlier time.
      if (keeps && x > maximum_) {
        maximum_ = x;
        output = run.t;
      }
      break;
    case criterion::kIntegralOfSquare: {
      // An input of 3 over an elapsed 0.5 adds 4.5. A step that is not kept shows this sum in the
      // output but leaves integral_ and the clock alone, so the next call starts again from the
      // last kept point.
      const Real6 integral = integral_ + x * x * clock_.Elapsed(run);
      if (keeps) {
        integral_ = integral;
        clock_.Keep(run);
      }
      output = integral;
      break;
    }
    default:
      break;
  }
}

}  // namespace zarvex
