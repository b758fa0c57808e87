#pragma once

#include <cstddef>
#include <vector>

namespace zarvex {

// One step of the second-order Runge-Kutta formula with its second node at 2/3 of the step and
// weights 1/4 and 3/4. A System has Evaluate(t, x, dx), which writes x' = f(t, x) into dx.
class RungeKuttaStepper {
 public:
  explicit RungeKuttaStepper(std::size_t size) : stage_(size), stageSlope_(size) {}

  // From (t0, x0), whose slope d0 is already known, over `step` into `out`.
  template <typename System>
  void Step(System& system, long double t0, const std::vector<long double>& x0,
            const std::vector<long double>& d0, long double step, std::vector<long double>& out) {
    const std::size_t size = stage_.size();
    for (std::size_t k = 0; k < size; ++k)
      stage_[k] = x0[k] + (2.0L / 3.0L) * step * d0[k];
    system.Evaluate(t0 + (2.0L / 3.0L) * step, stage_, stageSlope_);
    for (std::size_t k = 0; k < size; ++k)
      out[k] = x0[k] + step * (d0[k] / 4 + 3 * stageSlope_[k] / 4);
  }

 private:
  std::vector<long double> stage_;
  std::vector<long double> stageSlope_;
};

}  // namespace zarvex
