/*
 * Creates the blocks of this family, one function per kind, each handing its kind description to
 * MakeBlock with the concrete class and returning the result as a Block. Callers therefore need
 * none of the observer headers. The functions share no state here, and a further kind takes one
 * more include and one more function.
 */
#include "core/blocks/families.h"
#include "core/blocks/observers/frequency_block.h"
#include "core/blocks/observers/optimisation_block.h"
#include "core/blocks/observers/phase_plane_block.h"
#include "core/blocks/observers/regime_parameters_block.h"
#include "core/blocks/observers/time_characteristic_block.h"
#include "core/blocks/observers/xy_recorder_block.h"

namespace zarvex {

std::unique_ptr<Block> MakeOptimisationBlock(const KindInfo& kind) {
  return MakeBlock<OptimisationBlock>(kind);
}

std::unique_ptr<Block> MakeFrequencyBlock(const KindInfo& kind) {
  return MakeBlock<FrequencyBlock>(kind);
}

std::unique_ptr<Block> MakeXyRecorderBlock(const KindInfo& kind) {
  return MakeBlock<XyRecorderBlock>(kind);
}

std::unique_ptr<Block> MakeTimeCharacteristicBlock(const KindInfo& kind) {
  return MakeBlock<TimeCharacteristicBlock>(kind);
}

std::unique_ptr<Block> MakePhasePlaneBlock(const KindInfo& kind) {
  return MakeBlock<PhasePlaneBlock>(kind);
}

std::unique_ptr<Block> MakeRegimeParametersBlock(const KindInfo& kind) {
  return MakeBlock<RegimeParametersBlock>(kind);
}

}  // namespace zarvex
