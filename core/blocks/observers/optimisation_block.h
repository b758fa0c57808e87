#pragma once

#include "core/blocks/block.h"
#include "core/blocks/step_clock.h"

namespace zarvex {

// The criteria of the optimisation form that a run accumulates in the optimisation block.
namespace criterion {
inline constexpr int kMaximum = 2;           // the largest input value
inline constexpr int kTimeOfMaximum = 3;     // the time the input last reached a new maximum
inline constexpr int kIntegralOfSquare = 4;  // the integral of the squared input
}  // namespace criterion

// The criterion chosen in the optimisation form; one for the whole program, 0 until chosen.
void SetOptimisationCriterion(RunContext& context, int code);
[[nodiscard]] int OptimisationCriterion(const RunContext& context);

// Code 47: accumulates the chosen criterion of its input during a run; the optimiser reads the
// output at the end. A maximum or its time start from 0, so an input that never rises above 0
// leaves both at 0. Criteria not accumulated in a run leave the output at 0. In a variable step
// only the accepted points of the integrator count, and the integral runs over model time.
class OptimisationBlock : public Block {
 public:
  explicit OptimisationBlock(const KindInfo& kind) : Block(kind) {}

  // Enter on the block: the optimisation form opens with this block as the criterion block.
  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

 private:
  Real6 maximum_;
  Real6 integral_;
  StepClock clock_;
};

}  // namespace zarvex
