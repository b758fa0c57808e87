/*
 * Tests a predicted self-oscillation by running the scheme and measuring what comes out.
 * SimulateOscillation finds the signal to watch, sets up a run scaled to the predicted period,
 * records the source block's output after each step, releases the run and hands the samples to
 * Measure. The session must already hold a plan.
 */
#include "core/nonlinear/oscillation_check.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <vector>

#include "core/session/session.h"
#include "core/sim/constant_stepper.h"
#include "core/sim/run_command.h"

namespace zarvex {
namespace {

constexpr int kStepsPerPeriod = 400;
constexpr int kPeriods = 60;
constexpr int kFirstShiftSelector = 54;
constexpr int kLastShiftSelector = 59;

// The block feeding the signal input: the shift selectors set thresholds, not the signal.
const Block* SignalSource(const Block& block) {
  for (std::size_t k = 0; k < Block::kMaxInputs; ++k) {
    const Block* from = block.inputs[k];
    if (from == nullptr) continue;
    const int code = from->TypeCode();
    // Codes 54 to 59 are passed over, so the first other connected input is the signal.
    if (code < kFirstShiftSelector || code > kLastShiftSelector) return from;
  }
  return nullptr;
}

std::optional<SimulatedOscillation> Measure(const std::vector<long double>& x, long double step,
                                            std::string& failure) {
  // The first half is left out so that the start-up transient does not enter the swing.
  const auto half = x.begin() + static_cast<std::ptrdiff_t>(x.size() / 2);
  const auto [lo, hi] = std::minmax_element(half, x.end());
  const long double amplitude = 0.5L * (*hi - *lo);
  const long double middle = 0.5L * (*hi + *lo);
  std::vector<long double> crossings;
  for (auto it = std::next(half); it != x.end(); ++it) {
    const long double a = *std::prev(it) - middle;
    const long double b = *it - middle;
    if (a < 0.0L && b >= 0.0L) {
      const auto i = static_cast<long double>(std::distance(x.begin(), it));
      // Linear interpolation between samples: a = -1 and b = 3 at i = 10 put the crossing at 10 -
      // 3/4 = 9.25 steps.
      crossings.push_back((i - b / (b - a)) * step);
    }
  }
  // Three upward crossings span two full periods, the least the mean is taken from; the negated
  // test also refuses a NaN amplitude.
  if (!(amplitude > 1e-9L) || crossings.size() < 3) {
    failure = "The simulation shows no self-oscillation";
    return std::nullopt;
  }
  const long double period =
      (crossings.back() - crossings.front()) / static_cast<long double>(crossings.size() - 1);
  return SimulatedOscillation{2.0L * std::numbers::pi_v<long double> / period, amplitude};
}

}  // namespace

std::optional<SimulatedOscillation> SimulateOscillation(Session& session, Block& nonlinear,
                                                        long double predictedOmega,
                                                        std::string& failure) {
  if (!session.plan) {
    failure = "The scheme is not in the Run mode";
    return std::nullopt;
  }
  const Block* source = SignalSource(nonlinear);
  if (source == nullptr || !(predictedOmega > 0.0L)) {
    failure = "The nonlinear block has no input to watch";
    return std::nullopt;
  }
  RunState& run = session.run;
  if (run.active) ReleaseRun(session);
  run = RunState{};
  // A predicted omega of 2 pi gives a period of 1 s, a step of 0.0025 s, 24000 steps and an end at
  // 60 s.
  run.step = 2.0L * std::numbers::pi_v<long double> / predictedOmega / kStepsPerPeriod;
  run.n = static_cast<long long>(kStepsPerPeriod) * kPeriods;
  run.endTime = run.step * static_cast<long double>(run.n);
  for (const auto& b : session.scheme.Blocks()) {
    if (!b->AllocateBuffers(session)) {
      ReleaseRun(session);
      failure = std::string(kNotEnoughMemoryText);
      return std::nullopt;
    }
  }
  run.active = true;
  ConstantStepper stepper(*session.plan);
  stepper.Prepare(session);
  std::vector<long double> x;
  x.reserve(static_cast<std::size_t>(run.n));
  bool diverged = false;
  for (long long i = 0; i < run.n && !diverged; ++i) {
    run.i = i;
    run.t = static_cast<long double>(i) * run.step;
    try {
      diverged = !stepper.Step(session);
    } catch (const std::exception&) {
      // An exception from a step counts as divergence, so the run is still released below.
      diverged = true;
    }
    x.push_back(source->output);
  }
  // Read before the release, so the measurement does not depend on what ReleaseRun does to the run
  // state.
  const long double step = run.step;
  ReleaseRun(session);
  if (diverged) {
    failure = std::string(kUnstableText);
    return std::nullopt;
  }
  return Measure(x, step, failure);
}

}  // namespace zarvex
