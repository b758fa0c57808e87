#include "core/blocks/observers/phase_plane_block.h"

#include "core/session/session.h"

namespace zarvex {

void PhasePlaneBlock::Prepare(Session& session) {
  Block::Prepare(session);
  name_ = ObserverCurveName(number);
}

void PhasePlaneBlock::Step(Session& session) {
  const long double x = Input();
  const long double previous = output;
  curve_.Record(session.run.i, previous, (x - previous) / session.run.step);
  output = x;
}

std::vector<Curve> PhasePlaneBlock::RecordedCurves() const {
  if (!curve_.Allocated()) return {};
  return {curve_.ToCurve(name_)};
}

}  // namespace zarvex
