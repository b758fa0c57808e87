/*
 * Runs one point of a parameter sweep from scheme bytes to recorded curves, and picks which curve
 * of a family to show. Each run decodes the bytes into a new local session, writes the assigned
 * values into its blocks, enters the run mode, runs, and moves the curves out before the session
 * dies. The steps depend on that order, since assignments need decoded blocks and the run needs
 * the settings in place. Expected failures return early with a message and the completed flag
 * still false, and exceptions become such results in the public wrapper.
 */
#include "core/sweep/sweep_point.h"

#include "core/blocks/block.h"
#include "core/blocks/observers/observer_block.h"
#include "core/blocks/payload.h"
#include "core/scheme/scheme_file.h"
#include "core/session/session.h"
#include "core/sim/run_command.h"
#include "core/sim/run_mode.h"
#include "core/sweep/parameter_assignment.h"
#include "core/ui/scripted_ui.h"

namespace zarvex {
namespace {

// No window: every question is answered by the script, and a cancelled sweep is Esc.
class SweepRunUi : public ScriptedUi {
 public:
  explicit SweepRunUi(const std::atomic<bool>* cancel) : cancel_(cancel) {}
  std::optional<int> PollKey() override {
    // The flag is read before the script's own keys, so a cancel wins over any scripted key still
    // waiting. A null pointer means the run cannot be cancelled this way.
    if (cancel_ != nullptr && cancel_->load()) return key::kEscape;
    return ScriptedUi::PollKey();
  }

 private:
  const std::atomic<bool>* cancel_;
};

SweepPointResult RunPoint(std::span<const std::uint8_t> scheme, const RunSettings& settings,
                          const std::vector<SweepAssignment>& assignments,
                          const std::atomic<bool>* cancel) {
  SweepRunUi ui(cancel);
  Session session(ui);
  SweepPointResult result;
  try {
    DecodeScheme(scheme, session.scheme);
  } catch (const SchemeFileError& e) {
    result.message = e.Reason();
    return result;
  }
  for (const SweepAssignment& a : assignments) {
    Block* block = session.scheme.BlockByNumber(a.block);
    // An unknown block number and an unknown parameter name end the point alike, before anything
    // runs. The value is rounded to the 6-byte real first, the same rounding the sweep's values
    // get.
    if (block == nullptr || !AssignParameter(session, *block, a.name, Real6(a.value))) {
      result.message = "block " + std::to_string(a.block) + " has no parameter " + a.name;
      return result;
    }
  }
  session.settings = settings;
  if (!EnterRunMode(session)) {
    result.message = std::string(kSchemeErrorText);
    return result;
  }
  // Entering the run mode applies the constant-step-only rule; the wanted step comes after it.
  session.settings.variable = settings.variable;
  const RunOutcome outcome = RunCommand(session, false);
  if (outcome.status != RunOutcome::Status::kCompleted) {
    result.message = outcome.message.empty() ? "the run was stopped" : outcome.message;
    return result;
  }
  for (const auto& b : session.scheme.Blocks()) {
    const auto* observer = dynamic_cast<const ObserverBlock*>(b.get());
    for (Curve& curve : b->RecordedCurves()) {
      result.curves.push_back(std::move(curve));
      // One kind is pushed for each curve so the two vectors stay parallel; a block that is not an
      // observer gets kind 0.
      result.graphKinds.push_back(observer != nullptr ? observer->GraphKind() : 0);
    }
  }
  result.completed = true;
  return result;
}

}  // namespace

// Every completed run is compared with the first completed one, curve by curve and with exact
// equality. If curve 0 is the same in all runs and curve 1 differs in one, the result is 1. A
// result of 0 can also mean that nothing differs or nothing completed.
std::size_t VaryingCurveIndex(const std::vector<SweepPointResult>& results) {
  const SweepPointResult* first = nullptr;
  for (const SweepPointResult& r : results) {
    if (r.completed) {
      first = &r;
      break;
    }
  }
  if (first == nullptr) return 0;
  for (std::size_t k = 0; k < first->curves.size(); ++k) {
    for (const SweepPointResult& r : results) {
      // A run with fewer curves than the first is passed over at the indexes it lacks, which also
      // keeps the access below in range.
      if (!r.completed || k >= r.curves.size()) continue;
      if (r.curves[k].x != first->curves[k].x || r.curves[k].y != first->curves[k].y) return k;
    }
  }
  return 0;
}

SweepPointResult RunSweepPoint(std::span<const std::uint8_t> scheme, const RunSettings& settings,
                               const std::vector<SweepAssignment>& assignments,
                               const std::atomic<bool>* cancel) {
  try {
    return RunPoint(scheme, settings, assignments, cancel);
  } catch (const std::exception& e) {
    SweepPointResult failed;
    failed.message = e.what();
    return failed;
  }
}

}  // namespace zarvex
