#include "cli/simulate_command.h"

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "cli/scheme_loading.h"
#include "core/blocks/observers/observer_block.h"
#include "core/blocks/payload.h"
#include "core/graphs/graph_titles.h"
#include "core/graphs/points_file.h"
#include "core/sim/run_command.h"
#include "core/sim/run_mode.h"
#include "core/text/number_format.h"
#include "core/ui/scripted_ui.h"

namespace zarvex::cli {
namespace {

namespace fs = std::filesystem;

void ApplyTimes(const SimulateOptions& o, RunSettings& s) {
  const auto positive = [](const char* name, double v) {
    if (!(v > 0)) throw CliError(kExitUsage, std::string("--") + name + " must be positive");
    return v;
  };
  if (o.step) s.step = positive("step", *o.step);
  if (o.time) s.time = positive("time", *o.time);
  if (o.eps) s.eps = positive("eps", *o.eps);
  s.variable = o.variable;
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

}  // namespace

int RunSimulate(const SimulateOptions& options) {
  ScriptedUi ui;
  Session session(ui);
  LoadScheme(session, options.scheme);
  ApplyAssignments(session, options.assignments);
  ApplyTimes(options, session.settings);
  if (!EnterRunMode(session)) throw CliError(kExitSchemeError, SchemeErrorLine(session.scheme));
  // Entering the run mode applies the constant-step-only rule; the options come after it.
  const bool wantedVariable = options.variable;
  session.settings.variable = wantedVariable;
  const RunOutcome outcome = RunCommand(session, false);
  if (outcome.status != RunOutcome::Status::kCompleted) {
    const std::string why = outcome.message.empty() ? "the run was stopped" : outcome.message;
    throw CliError(kExitRunFailure,
                   why + " (model time " + FormatFixed(outcome.reached, 0, 4) + ")");
  }
  const std::vector<std::string> written = WriteCurves(session, options.outDir);
  const bool ranVariable = session.run.variable;

  if (options.json) {
    nlohmann::json outputs = nlohmann::json::array();
    for (const auto& b : session.scheme.Blocks()) {
      outputs.push_back({{"number", b->number}, {"output", b->output.Value()}});
    }
    const nlohmann::json report = {
        {"status", "completed"},  {"variableStep", ranVariable},
        {"steps", session.run.n}, {"time", static_cast<double>(session.run.endTime)},
        {"files", written},       {"outputs", outputs}};
    std::cout << report.dump(2) << '\n';
    return kExitOk;
  }
  if (wantedVariable && !ranVariable) {
    std::cout << "The scheme holds kinds that need a constant step: ran with a constant step.\n";
  }
  std::cout << "Ran " << session.run.n << (ranVariable ? " output points" : " steps")
            << " to t = " << FormatGeneral(session.run.endTime, 9) << ".\n";
  for (const std::string& file : written)
    std::cout << "Wrote " << file << '\n';
  return kExitOk;
}

}  // namespace zarvex::cli
