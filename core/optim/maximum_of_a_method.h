#pragma once

#include "core/analysis/method_runner.h"
#include "core/optim/optimisation_state.h"

namespace zarvex {

// Puts the minimisation of the maximum of A(w) into the registry as the "optmaxaw" group's method
// for every code; it runs with the optimiser's state, which must outlive the registry.
void RegisterMaximumOfAMethod(MethodRegistry& registry, OptimisationState& state);

}  // namespace zarvex
