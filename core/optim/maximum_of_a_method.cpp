/*
 * Binds the optimisation to its registry group; the state is captured by reference, while session
 * and block come from each call's context.
 */
#include "core/optim/maximum_of_a_method.h"

#include "core/optim/run_optimisation.h"
#include "core/sim/solve_dispatcher.h"

namespace zarvex {

void RegisterMaximumOfAMethod(MethodRegistry& registry, OptimisationState& state) {
  registry.Register(
      analysis_method::kOptMaxAw, method_code::kAnyCode,
      [&state](AnalysisContext& c) { RunMaximumOfAOptimisation(c.session, state, c.block); });
}

}  // namespace zarvex
