#include "core/blocks/observers/xy_recorder_block.h"

#include "core/session/session.h"

namespace zarvex {
void XyRecorderBlock::Step(Session& session) {
  for (std::size_t k = 0; k < Kind().inputs; ++k) {
    if (!HasInput(k)) continue;
    if (inputs[k]->Is(BlockKind::kAdditionalInput1)) {
      curve_.RecordX(session.run.i, Input(k));
    } else {
      curve_.RecordY(session.run.i, Input(k));
    }
  }
}

}  // namespace zarvex
