#pragma once

#include <cstdint>

namespace zarvex {

// Values every block of a kind shares for the whole program: they outlive a run and are never
// reset while the program runs, so two blocks of one kind on a scheme act on one set.
struct SharedBlockState {
  // The digital regulators' integral sum S and the error of their last non-zero step.
  struct RegulatorPair {
    long double sum = 0.0L;
    long double previousError = 0.0L;
  };
  // The one-shot generators' trigger, the sign of the input that triggered them and the pulse
  // value they put out.
  struct OneShot {
    bool triggered = false;
    long double sign = 0.0L;
    long double pulse = 0.0L;
  };

  RegulatorPair digitalRegulator;
  OneShot oneShot;
  // The program's random sequence (the random sources and the random dialog values).
  std::uint32_t randomSeed = 0;
  // The optimisation block's criterion, as the form chose it.
  int optimisationCriterion = 0;
};

}  // namespace zarvex
