#include "core/blocks/observers/xy_recorder_block.h"

#include "core/blocks/run_context.h"

namespace zarvex {
namespace {

constexpr int kSelectorOne = 54;

}  // namespace

void XyRecorderBlock::Step(RunContext& context) {
  for (std::size_t k = 0; k < Kind().inputs; ++k) {
    if (!HasInput(k)) continue;
    if (inputs[k]->TypeCode() == kSelectorOne) {
      curve_.RecordX(context.run.i, Input(k));
    } else {
      curve_.RecordY(context.run.i, Input(k));
    }
  }
}

}  // namespace zarvex
