#pragma once

#include "core/numeric/real6.h"

namespace zarvex {

// The time parameters of a run, kept while the program runs.
struct RunSettings {
  Real6 step = 0.01L;  // constant step D
  Real6 time = 10.0L;  // model time to reach
  Real6 eps = 0.01L;   // tolerance of the variable-step integrator
  bool variable = false;
};

}  // namespace zarvex
