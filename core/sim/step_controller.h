#pragma once

#include <cstddef>
#include <vector>

namespace zarvex {

// The error control of the variable step. A step h is taken whole and as two halves: their
// difference, relative to each state's size and change, is the step's error. A step whose error
// passes 2 eps is halved (down to a minimum step), one below eps / 2 lets the next step double
// (up to the output interval), and a run whose error, summed over its steps, passes 2 eps of the
// model time cannot keep the precision asked.
class StepController {
 public:
  // The smallest step, as a fraction of the output interval.
  static constexpr long double kMinStepFraction = 1.5e-5L;

  StepController(long double eps, long double outputInterval);

  [[nodiscard]] long double MinStep() const { return hMin_; }

  // The error of a step from x: the whole step gave `whole`, the two halves `halves`.
  [[nodiscard]] long double Error(const std::vector<long double>& x,
                                  const std::vector<long double>& whole,
                                  const std::vector<long double>& halves) const;
  // True when a step whose halves are `half` long is to be tried again as two steps of `half`.
  [[nodiscard]] bool Rejects(long double error, long double half) const;
  // After a step of h with that error is taken: the error is added up, and the next step given.
  long double Accept(long double h, long double error);
  // True when the error summed so far passes what a run to `time` may gather.
  [[nodiscard]] bool Imprecise(long double time) const;

 private:
  long double eps_;
  long double hMin_;
  long double hMax_;
  long double accumulated_ = 0;
};

}  // namespace zarvex
