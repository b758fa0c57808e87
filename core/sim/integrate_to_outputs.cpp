/*
 * Advances the states in one loop that carries its decisions from pass to pass. A pass evaluates
 * the slopes at t, reports the point if the previous step landed on an output time, fits the next
 * step to the coming output time, and halves it until the controller accepts the error. Every exit
 * from the loop returns a code with the step counts so far.
 */
#include "core/sim/integrate_to_outputs.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "core/blocks/run_state.h"
#include "core/sim/divergence_check.h"
#include "core/sim/runge_kutta_stepper.h"
#include "core/sim/scheme_system.h"
#include "core/sim/step_controller.h"

namespace zarvex {
namespace {

constexpr int kMaxStates = 50;

}  // namespace

IntegrationResult IntegrateToOutputs(SchemeSystem& system, RunState& run, long double eps,
                                     const std::function<void(long double t)>& atOutputPoint) {
  const long double time = run.endTime;
  const long double hOut = run.step;
  StepController controller(eps, hOut);
  const int s = system.Size();
  // The run must be at least one output step long, the controller's smallest step must fit into an
  // output step, and there must be 1 to 50 states.
  if (time == 0 || std::fabs(hOut) > std::fabs(time) || controller.MinStep() > std::fabs(hOut) ||
      s == 0 || s > kMaxStates) {
    return {kBadInput, nullptr, {}};
  }
  const auto size = static_cast<std::size_t>(s);
  RungeKuttaStepper stepper(size);
  std::vector<long double> x = system.InitialState();
  std::vector<long double> slope(size), whole(size), firstHalf(size), halves(size), midSlope(size);

  long double t = 0;
  long double h = time < 0 ? -hOut : hOut;
  long double tOut = 0;
  bool record = true;
  bool finished = false;
  IntegratorWork work;

  while (true) {
    system.Evaluate(t, x, slope, true);
    if (record) {
      atOutputPoint(t);
      tOut = t + hOut;
    }
    if (run.stop) return {kInterrupted, nullptr, work};
    if (finished) return {kIntegrated, nullptr, work};

    // A step that would leave less than 0.4 of itself before the next output point lands on
    // it; one that would leave less than 1.4 becomes half the way there.
    const long double r = tOut - t;
    bool lands = false;
    bool last = false;
    // With r = 1, a step of 0.8 is stretched to 1 and lands, 0.45 becomes 0.5, and 0.3 stays as it
    // is.
    if (std::fabs(r) > 1.4L * std::fabs(h)) {
      if (std::fabs(r) <= 2.4L * std::fabs(h)) h = r / 2;
    } else {
      h = r;
      lands = true;
      // Summed steps can leave t a hair short of the end time, so the final landing is recognised
      // by its output point instead.
      last = std::fabs(tOut - time) < std::fabs(r) / 2;
    }

    stepper.Step(system, t, x, slope, h, whole);
    long double err = 0;
    while (true) {
      // Retries start from the same t and x, so the slope found at the top of the pass stays valid
      // for them.
      const long double g = h / 2;
      stepper.Step(system, t, x, slope, g, firstHalf);
      system.Evaluate(t + g, firstHalf, midSlope);
      stepper.Step(system, t + g, firstHalf, midSlope, g, halves);
      err = controller.Error(x, whole, halves);
      if (!controller.Rejects(err, g)) break;
      ++work.rejectedSteps;
      // The first half is the whole of the next try, which no longer reaches the output point.
      h = g;
      whole = firstHalf;
      lands = false;
      last = false;
    }

    ++work.acceptedSteps;
    t += h;
    x = halves;
    h = controller.Accept(h, err);
    record = lands;
    // The loop goes round once more after the last step, so the end point is evaluated and
    // reported before the return.
    if (std::fabs(t) >= std::fabs(time) || last) {
      finished = true;
      record = true;
    }
    if (const auto k = DivergenceCheck::FirstBeyond(x)) {
      return {kUnstableProcess, system.OwnerOfState(*k), work};
    }
    if (controller.Imprecise(time)) return {kImprecise, nullptr, work};
  }
}

}  // namespace zarvex
