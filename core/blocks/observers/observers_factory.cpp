#include "core/blocks/families.h"
#include "core/blocks/observers/frequency_block.h"
#include "core/blocks/observers/optimisation_block.h"
#include "core/blocks/observers/phase_plane_block.h"
#include "core/blocks/observers/regime_parameters_block.h"
#include "core/blocks/observers/time_characteristic_block.h"
#include "core/blocks/observers/xy_recorder_block.h"

namespace zarvex {

namespace {

constexpr KindRange kObserverKinds[] = {
    {47, 47, &MakeBlock<OptimisationBlock>}, {60, 60, &MakeBlock<FrequencyBlock>},
    {61, 61, &MakeBlock<XyRecorderBlock>},   {62, 62, &MakeBlock<TimeCharacteristicBlock>},
    {63, 63, &MakeBlock<PhasePlaneBlock>},   {78, 78, &MakeBlock<RegimeParametersBlock>},
};

}  // namespace

BlockFactory ObserverFactory(int code) {
  return FactoryIn(kObserverKinds, code);
}

}  // namespace zarvex
