#include "core/blocks/observers/phase_plane_block.h"

#include "core/session/session.h"

namespace zarvex {

void PhasePlaneBlock::Step(Session& session) {
  const long double x = Input();
  const long double previous = output;
  curve_.Record(session.run.i, previous, (x - previous) / session.run.step);
  output = x;
}

}  // namespace zarvex
