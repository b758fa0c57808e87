/*
 * Takes a scheme into and out of "Run". Entering builds the plan in a local variable and moves it
 * into the session only after tracing, the structure check and the ordering have all succeeded;
 * the inputs are wired from the stored plan. Leaving undoes the wiring and drops the plan.
 */
#include "core/sim/run_mode.h"

#include <algorithm>

#include "core/session/session.h"
#include "core/sim/execution_order.h"
#include "core/sim/tracer.h"

namespace zarvex {
namespace {

// Inputs are counted down column j of the matrix and outputs along its row. A oneInputOneOutput
// block feeding two others is refused, while one feeding none passes. Tracing may have reported a
// cell already, so it is added only if new.
void CheckStructure(const RunPlan& plan, std::vector<CellPos>& errors) {
  const int n = plan.matrix.Size();
  for (int j = 1; j <= n; ++j) {
    const Block& b = plan.At(j);
    const auto inputs = static_cast<int>(plan.matrix.InputsOf(j).size());
    int outputs = 0;
    for (int q = 1; q <= n; ++q)
      outputs += plan.matrix.At(j, q) != ConnectionMatrix::kNone ? 1 : 0;
    const bool tooManyInputs = b.Kind().oneConnectionOnly && inputs > 1;
    const bool fedSource = b.Kind().inputs == 0 && inputs > 0;
    const bool badPhasePlane = b.Kind().oneInputOneOutput && (inputs != 1 || outputs > 1);
    if (tooManyInputs || fedSource || badPhasePlane) {
      const CellPos cell{b.column, b.row};
      if (std::find(errors.begin(), errors.end(), cell) == errors.end()) errors.push_back(cell);
    }
  }
}

// Drops the plan of an earlier entry too, so a refused scheme cannot be run. The result is false
// so that EnterRunMode can return it directly.
bool Refuse(Session& session, std::vector<CellPos> errors) {
  Scheme& scheme = session.scheme;
  scheme.errorCells = std::move(errors);
  session.ui().ErrorBox(std::string(kSchemeErrorText));
  session.ui().RedrawScheme();
  scheme.mode = SchemeMode::kToEdit;
  session.plan.reset();
  return false;
}

}  // namespace

bool EnterRunMode(Session& session) {
  Scheme& scheme = session.scheme;
  scheme.errorCells.clear();
  RunPlan plan;
  for (const auto& b : scheme.Blocks())
    plan.blocks.push_back(b.get());
  // An empty scheme skips the checks and enters "Run" with an empty plan.
  if (!plan.blocks.empty()) {
    TraceResult traced = TraceConnections(scheme);
    plan.matrix = std::move(traced.matrix);
    std::vector<CellPos> errors = std::move(traced.errors);
    CheckStructure(plan, errors);
    if (!errors.empty()) return Refuse(session, std::move(errors));
    std::vector<int> unplaced;
    std::optional<std::vector<int>> order =
        BuildExecutionOrder(plan.blocks, plan.matrix, &unplaced);
    if (!order) {
      // A loop that no block may cut: the blocks left on it are the error cells.
      for (const int b : unplaced)
        errors.push_back({plan.At(b).column, plan.At(b).row});
      return Refuse(session, std::move(errors));
    }
    plan.order = std::move(*order);
  }
  session.plan = std::move(plan);
  for (int index = 1; index <= static_cast<int>(session.plan->blocks.size()); ++index) {
    session.plan->At(index).ConnectInputs(session.plan->FeedsOf(index));
  }
  // Has to follow the storing of the plan, which SchemeNeedsConstantStep reads.
  if (SchemeNeedsConstantStep(session)) session.settings.variable = false;
  scheme.mode = SchemeMode::kRun;
  return true;
}

void LeaveRunMode(Session& session) {
  if (session.run.active) {
    for (const auto& b : session.scheme.Blocks())
      b->Done();
    session.run.active = false;
  }
  // The inputs are pointers set by ConnectInputs for this plan, so they are cleared along with it.
  for (const auto& b : session.scheme.Blocks())
    b->inputs.fill(nullptr);
  session.plan.reset();
}

bool SchemeNeedsConstantStep(const Session& session) {
  // The plan must be present; an empty one gives false.
  return std::any_of(session.plan->blocks.begin(), session.plan->blocks.end(),
                     [](const Block* b) { return b->Kind().constantStepOnly; });
}

}  // namespace zarvex
