#include "core/blocks/families.h"
#include "core/blocks/observers/frequency_block.h"
#include "core/blocks/observers/optimisation_block.h"
#include "core/blocks/observers/phase_plane_block.h"
#include "core/blocks/observers/regime_parameters_block.h"
#include "core/blocks/observers/time_characteristic_block.h"
#include "core/blocks/observers/xy_recorder_block.h"

namespace zarvex {

BlockFactory ObserverFactory(int code) {
  switch (code) {
    case 47:
      return &MakeBlock<OptimisationBlock>;
    case 60:
      return &MakeBlock<FrequencyBlock>;
    case 61:
      return &MakeBlock<XyRecorderBlock>;
    case 62:
      return &MakeBlock<TimeCharacteristicBlock>;
    case 63:
      return &MakeBlock<PhasePlaneBlock>;
    case 78:
      return &MakeBlock<RegimeParametersBlock>;
    default:
      return nullptr;
  }
}

}  // namespace zarvex
