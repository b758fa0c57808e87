/*
 * Carries an observer through the stages around a run: room is made before it, the curves go to
 * the miniature or the graph viewer while the run state is active, and Done drops both recordings
 * and miniature. The derived kinds supply the storage and the curves through virtual calls.
 */
#include "core/blocks/observers/observer_block.h"

#include <algorithm>

#include "core/blocks/run_context.h"

namespace zarvex {

Block* ObserverBlock::Done() {
  ReleaseRecordings();
  miniature_.clear();
  return this;
}

void ObserverBlock::ShowResults(RunContext& context) {
  if (!context.run.active || !DrawsMiniature()) return;
  const std::vector<Curve> curves = RecordedCurves();
  miniature_ = DrawMiniature(curves, column, row);
  context.ui().RedrawCells(column, row, column + 2, row + 2);
}

void ObserverBlock::EditParameters(RunContext& context) {
  if (!context.run.active) return;
  GraphRequest request;
  request.slots = RecordedCurves();
  const bool anyPoint = std::any_of(request.slots.begin(), request.slots.end(),
                                    [](const Curve& curve) { return curve.Size() > 0; });
  if (!anyPoint) return;
  if (request.slots.size() > GraphRequest::kSlots) request.slots.resize(GraphRequest::kSlots);
  request.graphKind = GraphKind();
  context.ui().ShowGraphs(request);
}

std::string ObserverCurveName(int blockNumber) {
  return "\tNumber : " + std::to_string(blockNumber);
}

bool ObserverBlock::AllocateBuffers(RunContext& context) {
  miniature_.clear();
  // A failed allocation is undone here as a whole, so a derived kind may return false with some of
  // its curves already allocated.
  if (AllocateRecordings(context.run.n)) return true;
  ReleaseRecordings();
  context.run.outOfMemory = true;
  return false;
}

}  // namespace zarvex
