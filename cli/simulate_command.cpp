#include "cli/simulate_command.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "cli/cli_error.h"
#include "cli/scheme_loading.h"
#include "core/blocks/observers/observer_block.h"
#include "core/blocks/payload.h"
#include "core/graphs/graph_titles.h"
#include "core/graphs/points_file.h"
#include "core/graphs/response_metrics.h"
#include "core/sim/run_command.h"
#include "core/sim/run_mode.h"
#include "core/text/number_format.h"
#include "core/ui/scripted_ui.h"

namespace zarvex::cli {
namespace {

namespace fs = std::filesystem;

// The most steps a constant-step run is given: the count the step counter of the original
// program could hold. More would keep the command busy for days with no key to stop it.
constexpr long double kMaxSteps = 2147483647.0L;

// A time setting as the run keeps it: a positive number the 6-byte real holds.
Real6 TimeSetting(const char* name, double value) {
  const std::string option = std::string("--") + name;
  if (!(value > 0) || std::isinf(value)) {
    throw CliError(kExitUsage, option + " must be a positive number");
  }
  if (value > Real6::Max()) {
    throw CliError(kExitUsage,
                   option + " is too large (at most " + FormatGeneral(Real6::Max(), 9) + ")");
  }
  const Real6 stored(value);
  if (stored == 0) throw CliError(kExitUsage, option + " is too small to be stored");
  return stored;
}

void ApplyTimes(const SimulateOptions& o, RunSettings& s) {
  if (o.step) s.step = TimeSetting("step", *o.step);
  if (o.time) s.time = TimeSetting("time", *o.time);
  if (o.eps) s.eps = TimeSetting("eps", *o.eps);
  s.variable = o.variable;
}

// A constant-step run needs at least one step and no more than the counter holds.
void CheckStepCount(const RunSettings& s) {
  const long double steps = static_cast<long double>(s.time) / static_cast<long double>(s.step);
  if (steps < 1.0L - 1e-9L) {
    throw CliError(kExitUsage, "--time " + FormatGeneral(s.time, 9) +
                                   " is shorter than one --step " + FormatGeneral(s.step, 9) +
                                   ": there is no step to run");
  }
  if (steps > kMaxSteps) {
    throw CliError(kExitUsage, "--time / --step asks for " + FormatGeneral(steps, 9) +
                                   " steps, more than " + FormatGeneral(kMaxSteps, 10));
  }
}

std::string_view TitleOf(const Block& block) {
  const auto* observer = dynamic_cast<const ObserverBlock*>(&block);
  return GraphTitleEnglish(observer != nullptr ? observer->GraphKind() : 0);
}

std::vector<std::string> WriteCurves(const Session& session, const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) throw CliError(kExitUsage, "cannot create " + dir.string() + ": " + ec.message());
  std::vector<std::string> written;
  for (const auto& b : session.scheme.Blocks()) {
    const std::vector<Curve> curves = b->RecordedCurves();
    for (std::size_t k = 0; k < curves.size(); ++k) {
      const fs::path path =
          dir / ("block" + std::to_string(b->number) + "-" + std::to_string(k + 1) + ".pnt");
      try {
        WritePointsFile(path, curves[k], TitleOf(*b), session.run.variable);
      } catch (const SchemeFileError& e) {
        throw CliError(kExitUsage, "cannot write " + path.string() + ": " + e.Reason());
      }
      written.push_back(path.string());
    }
  }
  return written;
}

nlohmann::json Optional(const std::optional<double>& value) {
  return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

// Each recorded curve with what a control engineer reads off it as a step response; null
// figures where the curve has no change to measure them by.
nlohmann::json CurveMetrics(const Session& session) {
  nlohmann::json curves = nlohmann::json::array();
  for (const auto& b : session.scheme.Blocks()) {
    const std::vector<Curve> recorded = b->RecordedCurves();
    for (std::size_t k = 0; k < recorded.size(); ++k) {
      nlohmann::json entry = {{"block", b->number}, {"curve", k + 1}, {"name", recorded[k].name}};
      if (!recorded[k].y.empty()) {
        entry["final"] = recorded[k].y.back();
        entry["maximum"] = *std::max_element(recorded[k].y.begin(), recorded[k].y.end());
      }
      const std::optional<ResponseMetrics> m = MeasureResponse(recorded[k]);
      entry["metrics"] = m ? nlohmann::json{{"steady", m->steady},
                                            {"peak", m->peak},
                                            {"overshootPercent", m->overshootPercent},
                                            {"peakTime", Optional(m->peakTime)},
                                            {"riseTime", Optional(m->riseTime)},
                                            {"settling2", Optional(m->settling2)},
                                            {"settling5", Optional(m->settling5)}}
                           : nlohmann::json(nullptr);
      curves.push_back(std::move(entry));
    }
  }
  return curves;
}

// The integrator's work, so that a user or a benchmark sees what a run cost.
nlohmann::json IntegratorJson(const IntegratorWork& work, bool variable) {
  if (!variable) return {{"steps", work.steps}};
  return {{"acceptedSteps", work.acceptedSteps},
          {"rejectedSteps", work.rejectedSteps},
          {"evaluations", work.evaluations}};
}

}  // namespace

SimulationResult Simulate(const SimulateOptions& options) {
  ScriptedUi ui;
  Session session(ui);
  LoadScheme(session, options.scheme);
  ApplyAssignments(session, options.assignments);
  ApplyTimes(options, session.settings);
  if (!EnterRunMode(session)) throw CliError(kExitSchemeError, SchemeErrorLine(session.scheme));
  // Entering the run mode applies the constant-step-only rule; the options come after it.
  const bool wantedVariable = options.variable;
  session.settings.variable = wantedVariable;
  // The run falls back to a constant step for kinds that need one, and then counts steps too.
  const bool constantStep = !wantedVariable || SchemeNeedsConstantStep(session);
  if (constantStep) CheckStepCount(session.settings);
  const RunOutcome outcome = RunCommand(session, false);
  SimulationResult result;
  if (outcome.status != RunOutcome::Status::kCompleted) {
    const std::string why = outcome.message.empty() ? "the run was stopped" : outcome.message;
    const nlohmann::json report = {
        {"status", "failed"}, {"message", why}, {"reached", static_cast<double>(outcome.reached)}};
    result.json = report.dump(2);
    result.failure =
        CliError(kExitRunFailure, why + " (model time " + FormatFixed(outcome.reached, 0, 4) + ")");
    return result;
  }
  const std::vector<std::string> written = WriteCurves(session, options.outDir);
  const bool ranVariable = session.run.variable;

  nlohmann::json outputs = nlohmann::json::array();
  for (const auto& b : session.scheme.Blocks()) {
    outputs.push_back({{"number", b->number}, {"output", b->output.Value()}});
  }
  const nlohmann::json report = {{"status", "completed"},
                                 {"variableStep", ranVariable},
                                 {"steps", session.run.n},
                                 {"integrator", IntegratorJson(outcome.work, ranVariable)},
                                 {"time", static_cast<double>(session.run.endTime)},
                                 {"files", written},
                                 {"outputs", outputs},
                                 {"curves", CurveMetrics(session)}};
  result.json = report.dump(2);
  if (wantedVariable && !ranVariable) {
    result.lines.emplace_back(
        "The scheme holds kinds that need a constant step: ran with a constant step.");
  }
  result.lines.push_back("Ran " + std::to_string(session.run.n) +
                         (ranVariable ? " output points" : " steps") +
                         " to t = " + FormatGeneral(session.run.endTime, 9) + ".");
  for (const std::string& file : written)
    result.lines.push_back("Wrote " + file);
  return result;
}

int RunSimulate(const SimulateOptions& options) {
  const SimulationResult result = Simulate(options);
  // A JSON reader gets a report of a failed run too; the failure still ends the command.
  if (options.json) {
    std::cout << result.json << '\n';
  } else {
    for (const std::string& line : result.lines)
      std::cout << line << '\n';
  }
  if (result.failure) throw *result.failure;
  return kExitOk;
}

}  // namespace zarvex::cli
