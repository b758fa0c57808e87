#include "core/blocks/observers/observer_block.h"

#include <algorithm>

#include "core/session/session.h"

namespace zarvex {

Block* ObserverBlock::Done() {
  ReleaseRecordings();
  miniature_.clear();
  return this;
}

void ObserverBlock::ShowResults(Session& session) {
  if (!session.run.active || !DrawsMiniature()) return;
  const std::vector<Curve> curves = RecordedCurves();
  miniature_ = DrawMiniature(curves, column, row);
  session.ui().RedrawCells(column, row, column + 2, row + 2);
}

void ObserverBlock::EditParameters(Session& session) {
  if (!session.run.active) return;
  GraphRequest request;
  request.slots = RecordedCurves();
  const bool anyPoint = std::any_of(request.slots.begin(), request.slots.end(),
                                    [](const Curve& curve) { return curve.Size() > 0; });
  if (!anyPoint) return;
  if (request.slots.size() > GraphRequest::kSlots) request.slots.resize(GraphRequest::kSlots);
  request.graphKind = GraphKind();
  session.ui().ShowGraphs(request);
}

std::string ObserverCurveName(int blockNumber) {
  return "\tNumber : " + std::to_string(blockNumber);
}

bool ObserverBlock::AllocateBuffers(Session& session) {
  miniature_.clear();
  if (AllocateRecordings(session.run.n)) return true;
  ReleaseRecordings();
  session.run.outOfMemory = true;
  return false;
}

}  // namespace zarvex
