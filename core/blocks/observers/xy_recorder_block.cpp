/*
 * Sends the inputs of a step to the same curve entry, the feeding block's kind choosing the
 * coordinate.
 */
#include "core/blocks/observers/xy_recorder_block.h"

#include "core/blocks/run_context.h"

namespace zarvex {
void XyRecorderBlock::Step(RunContext& context) {
  for (std::size_t k = 0; k < Kind().inputs; ++k) {
    if (!HasInput(k)) continue;
    if (inputs[k]->Is(BlockKind::kAdditionalInput1)) {
      curve_.RecordX(context.run.i, Input(k));
    } else {
      // If several inputs give Y, the last one stays.
      curve_.RecordY(context.run.i, Input(k));
    }
  }
}

}  // namespace zarvex
