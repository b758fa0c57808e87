#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/optim/optimisation_state.h"
#include "core/optim/scheme_criterion.h"

namespace zarvex {

class Session;
class FrequencyBlock;
class UserFormula;

struct OptimisationRun {
  // The formula of the user criterion (needed for criterion 5; without one the criterion is
  // the block's value itself).
  UserFormula* formula = nullptr;
  OptimisationProgress progress;
};

struct OptimisationResult {
  bool ran = false;                // false: stopped by a question or a check before the search
  std::vector<std::string> names;  // the listed parameters
  std::vector<long double> start;  // their values before the search
  std::optional<OptimisationEvaluation> best;  // the best admissible point, written back
  std::vector<OptimisationEvaluation> evaluations;
};

// The run of the Optimize button: lists the marked parameters (up to 10), asks tau and the
// limitation as the criterion needs, runs the state's method from the current values and leaves
// the parameters at the best admissible point found, then says " Optimization is finished ".
// A formula that does not parse stops the run before it starts, its reason in
// state.formulaError.
OptimisationResult RunOptimisation(Session& session, OptimisationState& state,
                                   const OptimisationRun& run = {});

// The maximum of A(w) of the analysis block's characteristic, minimised over up to 3 marked
// parameters by the state's method (0..3; 4 and 5 run nothing): asks the band first, then runs
// without a closing message.
OptimisationResult RunMaximumOfAOptimisation(Session& session, OptimisationState& state,
                                             const FrequencyBlock& block,
                                             const OptimisationRun& run = {});

}  // namespace zarvex
