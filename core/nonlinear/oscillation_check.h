#pragma once

#include <optional>
#include <string>

namespace zarvex {

class Block;
class Session;

// What a simulation of the scheme shows of a self-oscillation at the nonlinear block's input.
struct SimulatedOscillation {
  long double omega = 0.0L;
  long double amplitude = 0.0L;
};

// Runs the scheme (in the mode "Run") with a constant step of a 400th of the predicted period for
// 60 periods, and measures the signal at the nonlinear block's input over the second half: half
// its swing, and the frequency from the mean spacing of its upward crossings of the middle level.
// nullopt when the run fails or the signal does not oscillate; `failure` then says why. The run
// settings are left as they were; observers are not shown.
std::optional<SimulatedOscillation> SimulateOscillation(Session& session, Block& nonlinear,
                                                        long double predictedOmega,
                                                        std::string& failure);

}  // namespace zarvex
