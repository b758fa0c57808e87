#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/analysis/method_runner.h"
#include "core/nonlinear/harmonic_linearisation.h"

namespace zarvex {

struct NonlinearMethodOptions {
  // Where a harmonic sweep gets the choices of the method window's list (41, 42; 27 ends).
  // Unset, both sweep graphs are shown one after the other.
  std::function<int(const std::vector<std::string>& items)> sweepChoice;
};

// Puts harmonic linearisation (solve code 64), the Popov criterion (69) and the correction on
// Space into the registry. The sweep range and the last sweep live as long as the registry's
// methods; the returned options are theirs, for a window that shows the last sweep's graphs.
std::shared_ptr<HarmonicOptions> RegisterNonlinearMethods(MethodRegistry& registry,
                                                          NonlinearMethodOptions options = {});

}  // namespace zarvex
