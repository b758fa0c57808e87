/*
 * Drives an optimisation from the questions to the result. Both entry points collect the varied
 * parameters, build a SchemeCriterion over them, run the state's method through Search and let
 * WriteBack put the best point into the scheme. The search methods return no point, so the
 * criterion object carries the result between the last two steps. OptimisationState is shared
 * throughout: its mode has to be set before the criterion is built, and its abort flag cleared
 * before the search. A cancelled question or a failed check returns early with result.ran still
 * false.
 */
#include "core/optim/run_optimisation.h"

#include <string>
#include <utility>

#include "core/analysis/varied_characteristic.h"
#include "core/blocks/block.h"
#include "core/blocks/block_kind.h"
#include "core/blocks/observers/optimisation_block.h"
#include "core/numeric/errors.h"
#include "core/optim/user_formula.h"
#include "core/session/session.h"
#include "core/sim/run_command.h"
#include "core/sim/run_mode.h"
#include "core/text/number_format.h"

namespace zarvex {
namespace {

constexpr int kMaximumOfAParameters = 3;
constexpr int kValueDigits = 9;

// One value asked with the parameter dialog, its check box disabled; false when cancelled.
bool AskValue(Session& session, const char* prompt, Real6& value) {
  ParameterRequest request;
  request.count = 1;
  request.marksEnabled = false;
  request.Row(1) = {prompt, value, 0};
  // On a cancel value keeps what it had, so the caller can return without undoing anything.
  if (!session.AskParameters(request)) return false;
  value = request.Row(1).value;
  return true;
}

bool AskBand(Session& session, FrequencyBand& band) {
  ParameterRequest request;
  request.count = 3;
  request.marksEnabled = false;
  request.Row(1) = {"w(begin)", band.begin, 0};
  request.Row(2) = {"w(end)", band.end, 0};
  request.Row(3) = {"step", band.step, 0};
  if (!session.AskParameters(request)) return false;
  band = {request.Row(1).value, request.Row(2).value, request.Row(3).value};
  return true;
}

int FirstBlockOfKind(const Session& session, BlockKind kind) {
  for (const auto& b : session.scheme.Blocks()) {
    if (b->Is(kind)) return b->number;
  }
  // 0 stands for no such block, as it does for criterionBlock in the state.
  return 0;
}

// The listed parameters, with the start point and the steps of a third of each start value.
struct StartPoint {
  VariedParameterList list;
  SearchPoint x0{};
  SearchPoint h{};
};

StartPoint Collect(Session& session, int limit, OptimisationResult& result) {
  StartPoint start{CollectVariedParameters(session.scheme, limit), {}, {}};
  for (int i = 0; i < start.list.Count(); ++i) {
    const Real6 value = start.list.Entry(i).value;
    // x0, h and result.start share the index of the list entry; a value of 6 gives a start of 6
    // and a step of 2.
    start.x0[static_cast<std::size_t>(i)] = value;
    start.h[static_cast<std::size_t>(i)] = static_cast<long double>(value) * (1.0L / 3.0L);
    result.start.push_back(value);
  }
  result.names = VariedNames(start.list);
  return start;
}

// The run's time loop must be able to get its buffers; the search runs it many times.
bool PrepareSimulation(Session& session) {
  // A plan already present is reused; otherwise run mode has to be entered first, and its refusal
  // ends the preparation.
  if (!session.plan && !EnterRunMode(session)) return false;
  if (session.run.active) ReleaseRun(session);
  // Variable step needs both the user's choice and a scheme in which nothing demands a constant
  // step.
  session.settings.variable =
      session.stepMode == StepMode::kVariable && !SchemeNeedsConstantStep(session);
  bool enough = true;
  // This allocation is a rehearsal: the buffers are released below whether it succeeds or not, and
  // the first failure ends the loop.
  for (const auto& b : session.scheme.Blocks()) {
    if (!b->AllocateBuffers(session)) enough = false;
    if (session.run.outOfMemory || !enough) break;
  }
  session.run.outOfMemory = false;
  ReleaseRun(session);
  if (!enough) {
    session.ui().ErrorBox(std::string(kOptimisationNoMemoryText));
    return false;
  }
  return true;
}

// A trial point beyond the 6-byte real ends the search where it is, as Esc would.
void Search(SchemeCriterion& criterion, OptimisationState& state, const StartPoint& start) {
  try {
    RunSearchMethod(state.method, criterion, start.x0, start.h, start.list.Count(), state.memory);
  } catch (const FloatOverflowError&) {
    // Points recorded before the overflow stay in the criterion, so WriteBack can still restore
    // the best of them.
    state.abort = true;
  }
}

// Leaves the parameters at the best admissible point; the last trial may be a worse one.
void WriteBack(Session& session, OptimisationState& state, const StartPoint& start,
               const SchemeCriterion& criterion, OptimisationResult& result) {
  result.evaluations = criterion.Evaluations();
  result.best = criterion.Best();
  // Best is empty when no recorded value was below the penalty, or nothing was recorded. The
  // parameters, lastValue and the status line are then left alone here.
  if (!result.best) return;
  for (int i = 0; i < start.list.Count(); ++i)
    start.list.Entry(i).value = result.best->point[static_cast<std::size_t>(i)];
  state.lastValue = result.best->value;
  session.ui().ShowStatus("Criterion = " + FormatGeneral(result.best->value, kValueDigits));
}

}  // namespace

EvaluationMode ModeOfCriterion(int criterion) {
  switch (criterion) {
    case criterion_code::kIntegralOfError:
    case criterion_code::kIntegralWithDerivative:
      return EvaluationMode::kIntegral;
    case criterion_code::kMaximumOfA:
      return EvaluationMode::kFrequency;
    // Codes without a case of their own run the simulation, kIntegralOfSquare among them despite
    // its name. OptimisationForm uses the same mapping to decide whether the Method group is
    // enabled.
    default:
      return EvaluationMode::kSimulation;
  }
}

OptimisationResult RunOptimisation(Session& session, OptimisationState& state,
                                   const OptimisationRun& run) {
  OptimisationResult result;
  Ui& ui = session.ui();
  // Collected before any question is asked, so an empty list ends the run without a dialog.
  // result.names and result.start are therefore filled even when the run is cancelled later.
  StartPoint start = Collect(session, VariedParameterList::kCapacity, result);
  const int n = start.list.Count();
  if (n == 0) {
    ui.ErrorBox(std::string(kWhichParameterText));
    return result;
  }
  state.mode = ModeOfCriterion(state.criterion);
  SetOptimisationCriterion(session, state.criterion);
  if (state.criterion == criterion_code::kUser && run.formula != nullptr) {
    std::vector<std::string> names;
    // The order is a contract with SchemeCriterion::UserValue, which passes the parameter values
    // first and the run's value last. Two parameters give three names.
    for (int i = 1; i <= n; ++i)
      names.push_back(FormulaLetter(i));
    names.emplace_back(kFormulaRunValue);
    state.formulaError = run.formula->Compile(state.formula, names);
    // Compile reports success as an empty text, which is replaced by the wording kept in the state
    // for no error.
    if (state.formulaError.empty()) {
      state.formulaError = std::string(kNoFormulaErrorText);
    } else {
      return result;
    }
  }
  // tau is offered as 1 at each run, whereas the limitation below is offered with its last value.
  state.tau = 1.0L;
  if (state.criterion == criterion_code::kIntegralWithDerivative &&
      !AskValue(session, "tau", state.tau)) {
    return result;
  }
  SchemeCriterion::Setup setup{session, state, VariedRecords(start.list), 0, 0, nullptr,
                               nullptr, {}};
  setup.formula = run.formula;
  setup.progress = run.progress;
  if (state.mode == EvaluationMode::kSimulation) {
    if (!AskValue(session, "Limitation", state.limitation)) return result;
    if (!PrepareSimulation(session)) return result;
  } else {
    const int step = FirstBlockOfKind(session, BlockKind::kStepInput);
    // Without a step input the start is the number one past the block count: 7 for a scheme of 6
    // blocks.
    setup.startBlock = step != 0 ? step : session.scheme.BlockCount() + 1;
    setup.endBlock = state.criterionBlock;
  }
  SchemeCriterion criterion(std::move(setup));
  // A flag left set by an earlier run would stop the method at its first check.
  state.abort = false;
  result.ran = true;
  Search(criterion, state, start);
  WriteBack(session, state, start, criterion, result);
  ui.InfoBox(std::string(kOptimisationFinishedText));
  ui.RedrawScheme();
  return result;
}

OptimisationResult RunMaximumOfAOptimisation(Session& session, OptimisationState& state,
                                             const FrequencyBlock& block,
                                             const OptimisationRun& run) {
  OptimisationResult result;
  // Criterion and mode are set before the question, so they stay changed even if the band dialog
  // is cancelled.
  state.criterion = criterion_code::kMaximumOfA;
  state.mode = EvaluationMode::kFrequency;
  if (!AskBand(session, state.band)) return result;
  StartPoint start = Collect(session, kMaximumOfAParameters, result);
  const int n = start.list.Count();
  if (n == 0) {
    session.ui().ErrorBox(std::string(kWhichParameterText));
    return result;
  }
  SchemeCriterion::Setup setup{session, state, VariedRecords(start.list), 0, 0, nullptr,
                               nullptr, {}};
  setup.analysisBlock = &block;
  setup.progress = run.progress;
  SchemeCriterion criterion(std::move(setup));
  state.abort = false;
  result.ran = true;
  // For a later method nothing is evaluated: Best stays empty, WriteBack changes no parameter, and
  // ran is still true.
  if (state.method <= static_cast<int>(SearchMethod::kHookeJeeves)) {
    Search(criterion, state, start);
  }
  WriteBack(session, state, start, criterion, result);
  session.ui().RedrawScheme();
  return result;
}

}  // namespace zarvex
