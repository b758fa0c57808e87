/*
 * Predicts self-oscillations by harmonic linearisation, for the current parameters or over a range
 * of one marked parameter. HarmonicLinearisation picks the nonlinear block and branches: Sweep
 * sets the parameter, calls HarmonicSolve at each value and keeps the last candidate, while a
 * single run prints the balancing candidates and can compare the last with a simulation.
 * HarmonicSolve goes from the linear part through its stability to the balance frequencies and
 * then the amplitudes, and shows its own errors, so callers only look at the status. A finished
 * sweep is kept in HarmonicOptions::lastSweep, from which the graphs are drawn.
 */
#include "core/nonlinear/harmonic_linearisation.h"

#include <cmath>
#include <complex>

#include "core/analysis/varied_characteristic.h"
#include "core/nonlinear/frequency_parts.h"
#include "core/nonlinear/harmonic_balance.h"
#include "core/nonlinear/nonlinear_loop.h"
#include "core/nonlinear/oscillation_check.h"
#include "core/session/session.h"
#include "core/text/number_format.h"

namespace zarvex {
namespace {

constexpr int kResultWidth = 11;
constexpr std::string_view kBadRangeText =
    "The sweep needs a positive step and an end not below its beginning";

std::string PairText(const HarmonicPair& pair) {
  return "W = " + FormatExponential(pair.omega, kResultWidth) +
         ",A = " + FormatExponential(pair.amplitude, kResultWidth);
}

Block* HarmonicBlock(const Session& session) {
  using namespace harmonic_code;
  return LastBlockOfCodes(
      session, {kIdealRelay, kSaturation, kSaturationDeadZone, kDeadZone, kDeadZoneRelay});
}

bool AskRange(Session& session, HarmonicOptions& options, const std::string& name) {
  ParameterRequest request;
  request.count = 3;
  request.marksEnabled = false;
  request.Row(1) = {name + "(beg)", options.begin, 0};
  request.Row(2) = {name + "(end)", options.end, 0};
  request.Row(3) = {name + "(step)", options.step, 0};
  // The answers are copied back only on acceptance, so cancelling keeps the range of the previous
  // run.
  if (!session.AskParameters(request)) return false;
  options.begin = request.Row(1).value;
  options.end = request.Row(2).value;
  options.step = request.Row(3).value;
  return true;
}

void ShowSweepChoices(Session& session, HarmonicOptions& options) {
  const HarmonicSweep& sweep = *options.lastSweep;
  if (!options.nextChoice) {
    ShowHarmonicSweepGraph(session.ui(), sweep, method_code::kSweepFrequency);
    ShowHarmonicSweepGraph(session.ui(), sweep, method_code::kSweepAmplitude);
    return;
  }
  const std::vector<std::string> items = HarmonicSweepListItems(sweep);
  for (int code = options.nextChoice(items);
       code == method_code::kSweepFrequency || code == method_code::kSweepAmplitude;
       code = options.nextChoice(items)) {
    ShowHarmonicSweepGraph(session.ui(), sweep, code);
  }
}

void Sweep(Session& session, Block& nonlinear, HarmonicOptions& options, ParameterRecord& record,
           const std::string& name) {
  Ui& ui = session.ui();
  if (!AskRange(session, options, name)) return;
  const long double span = options.end - options.begin;
  // Written as a negation so that a NaN step is refused too; a span of 0 passes and gives one
  // point.
  if (!(options.step > 0.0L) || span < 0.0L) {
    ui.ErrorBox(std::string(kBadRangeText));
    return;
  }
  // The 1e-9 keeps the end value when the division lands just under a whole number: 0 to 1 by 0.1
  // must give n = 10, which is eleven values.
  const auto n = static_cast<long long>(std::trunc(span / options.step + 1e-9L));
  HarmonicSweep sweep;
  sweep.parameter = name;
  const Real6 original = record.value;
  for (long long i = 0; i <= n; ++i) {
    // Computed from the index, so rounding does not build up along the sweep.
    const long double value = options.begin + static_cast<long double>(i) * options.step;
    record.value = value;
    const HarmonicSolution solution = HarmonicSolve(session, nonlinear);
    const std::optional<int> key = ui.PollKey();
    // These two failures or Escape end the sweep without the current point, keeping the ones
    // before it. kNoRoot goes on: its empty pairs make Last() zero, so the point is stored with
    // frequency and amplitude 0.
    if (solution.status == HarmonicSolution::Status::kUnstable ||
        solution.status == HarmonicSolution::Status::kInvalidPath || key == key::kEscape)
      break;
    const HarmonicPair last = solution.Last();
    sweep.values.push_back(value);
    sweep.omega.push_back(last.amplitude == 0.0L ? 0.0L : last.omega);
    sweep.amplitude.push_back(last.amplitude);
    ui.Progress(n == 0 ? 1.0 : static_cast<double>(i) / static_cast<double>(n), name);
  }
  ui.Progress(-1.0, {});
  // The sweep wrote into the marked parameter itself, so its value is put back before any graph is
  // shown.
  record.value = original;
  // With no point to keep, the previous lastSweep stays.
  if (sweep.values.empty()) return;
  options.lastSweep = std::move(sweep);
  ShowSweepChoices(session, options);
}

}  // namespace

HarmonicSolution HarmonicSolve(Session& session, Block& nonlinear) {
  Ui& ui = session.ui();
  HarmonicSolution solution;
  const auto fail = [&ui, &solution](HarmonicSolution::Status status, std::string message) {
    solution.status = status;
    solution.message = std::move(message);
    ui.ErrorBox(solution.message);
    return solution;
  };
  TransferFunctionResult linear = LinearPartAround(session, nonlinear);
  if (!linear.Built()) {
    return fail(HarmonicSolution::Status::kInvalidPath,
                linear.message.empty() ? std::string(kHarmonicImpossibleText) : linear.message);
  }
  const Polynom& n = linear.tf.numerator;
  const Polynom& d = linear.tf.denominator;
  if (!LinearPartStable(d))
    return fail(HarmonicSolution::Status::kUnstable, std::string(kNotStableText));
  // With N = -10 and D = s^3 + 3 s^2 + 2 s, N conj(D) = 30 u + jw (20 - 10 u): im has its root at
  // u = 2, so w = 1.414, and the gain is 60 / 100 = 0.6.
  const FrequencyParts parts = SplitInU(n, d);
  const std::vector<long double> roots = PositiveRoots(parts.im);
  if (roots.empty()) return fail(HarmonicSolution::Status::kNoRoot, std::string(kCannotSolveText));
  for (const long double u : roots) {
    const long double omega = std::sqrt(u);
    const long double numMod = Evaluate(parts.numMod, u);
    std::vector<long double> amplitudes;
    // Where N(jw) = 0 the gain would be a division by zero; the frequency is then kept with
    // amplitude 0, as when nothing balances.
    if (numMod > 0.0L) {
      const long double gain = Evaluate(parts.re, u) / numMod;
      amplitudes = BalanceAmplitudes(session, nonlinear, gain);
    }
    if (amplitudes.empty()) solution.pairs.push_back({omega, 0.0L});
    for (const long double a : amplitudes)
      solution.pairs.push_back({omega, a});
  }
  return solution;
}

std::string HarmonicResultText(const HarmonicSolution& solution) {
  std::string text;
  for (const HarmonicPair& pair : solution.pairs) {
    if (pair.amplitude == 0.0L) continue;
    if (!text.empty()) text += '\n';
    text += PairText(pair);
  }
  if (!text.empty()) return text;
  if (solution.pairs.empty()) return "W = ,A = ";
  // Candidates exist but none balances, so the line shows the last frequency with amplitude 0.
  return PairText(solution.Last());
}

std::vector<std::string> HarmonicSweepListItems(const HarmonicSweep& sweep) {
  return {"W( " + sweep.parameter + " )", " A( " + sweep.parameter + " )"};
}

int ShowHarmonicSweepGraph(Ui& ui, const HarmonicSweep& sweep, int code) {
  if (code != method_code::kSweepFrequency && code != method_code::kSweepAmplitude) return 0;
  const bool frequency = code == method_code::kSweepFrequency;
  Curve curve;
  curve.name = frequency ? "Frecuency" : "Amlitude";
  // Sweep appends to values, omega and amplitude together, so y[i] exists for each value.
  const std::vector<long double>& y = frequency ? sweep.omega : sweep.amplitude;
  for (std::size_t i = 0; i < sweep.values.size(); ++i) {
    curve.x.push_back(static_cast<double>(sweep.values[i]));
    curve.y.push_back(static_cast<double>(y[i]));
  }
  GraphRequest request;
  request.slots.push_back(std::move(curve));
  return ui.ShowGraphs(request);
}

void CheckHarmonicBySimulation(Session& session, Block& nonlinear, const HarmonicPair& predicted) {
  std::string failure;
  const std::optional<SimulatedOscillation> simulated =
      SimulateOscillation(session, nonlinear, predicted.omega, failure);
  if (!simulated) {
    session.ui().ErrorBox(failure);
    return;
  }
  session.ui().InfoBox("Predicted: " + PairText(predicted) +
                       "\nSimulated: " + PairText({simulated->omega, simulated->amplitude}));
}

void HarmonicLinearisation(Session& session, HarmonicOptions& options) {
  Ui& ui = session.ui();
  Block* nonlinear = HarmonicBlock(session);
  if (nonlinear == nullptr) {
    ui.ErrorBox(std::string(kHarmonicImpossibleText));
    return;
  }
  VariedParameterList varied = CollectVariedParameters(session.scheme, 1);
  if (varied.Count() > 0) {
    Sweep(session, *nonlinear, options, varied.Entry(0), VariedNames(varied).front());
    return;
  }
  const HarmonicSolution solution = HarmonicSolve(session, *nonlinear);
  // HarmonicSolve has already shown the reason.
  if (solution.status != HarmonicSolution::Status::kSolved) return;
  ui.ErrorBox(HarmonicResultText(solution));
  const HarmonicPair last = solution.Last();
  // A zero amplitude means nothing balances, so there is no prediction to compare; the order of
  // the conditions keeps the question from being asked then.
  if (options.offerCheck && last.amplitude > 0.0L &&
      ui.Confirm(std::string(kCheckBySimulationText) + "?", "Harmonic linearisation"))
    CheckHarmonicBySimulation(session, *nonlinear, last);
}

}  // namespace zarvex
