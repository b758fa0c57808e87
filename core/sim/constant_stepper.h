#pragma once

#include <vector>

#include "core/session/session.h"
#include "core/sim/divergence_check.h"

namespace zarvex {

// One step of the constant-step method: every block steps once, in execution order, each from
// the outputs its inputs have at that moment.
class ConstantStepper {
 public:
  explicit ConstantStepper(const RunPlan& plan) {
    // Stepping through blocks by pointer keeps the hot loop free of index arithmetic.
    order_.reserve(plan.order.size());
    for (const int index : plan.order)
      order_.push_back(&plan.At(index));
  }

  void Prepare(Session& session) {
    for (Block* b : order_)
      b->Prepare(session);
  }

  // Steps every block at the session's run.i and run.t. False when an output passed the
  // divergence limit or the optimiser asked to stop: the blocks after that one are not stepped.
  // A block that throws leaves the exception to the caller; Stepping() names the block either way.
  bool Step(Session& session) {
    // The block is noted only when the step ends early, which keeps the loop free of stores.
    for (Block* b : order_) {
      try {
        b->Step(session);
      } catch (...) {
        stepping_ = b;
        throw;
      }
      if (DivergenceCheck::Beyond(b->output) || session.run.optimisationStop) {
        stepping_ = b;
        return false;
      }
    }
    return true;
  }

  // The block at which the last step ended early.
  [[nodiscard]] const Block* Stepping() const { return stepping_; }

 private:
  std::vector<Block*> order_;
  const Block* stepping_ = nullptr;
};

}  // namespace zarvex
