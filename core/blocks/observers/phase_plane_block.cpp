#include "core/blocks/observers/phase_plane_block.h"

#include "core/blocks/run_context.h"

namespace zarvex {

void PhasePlaneBlock::Prepare(RunContext& context) {
  OneCurveObserver::Prepare(context);
  previous_ = output;
  slope_ = 0.0L;
  clock_.Reset();
}

void PhasePlaneBlock::Step(RunContext& context) {
  const RunState& run = context.run;
  const long double x = Input();
  const long double elapsed = clock_.Elapsed(run);
  // At the first point of a variable-step run no time has passed yet: the estimate waits.
  const long double slope = elapsed != 0.0L ? (x - previous_) / elapsed : slope_;
  curve_.Record(run.i, previous_, slope);
  if (StepClock::Keeps(run)) {
    previous_ = x;
    slope_ = slope;
    clock_.Keep(run);
  }
  output = x;
}

}  // namespace zarvex
