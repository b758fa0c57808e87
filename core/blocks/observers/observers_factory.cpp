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
      return &OptimisationBlock::Create;
    case 60:
      return &FrequencyBlock::Create;
    case 61:
      return &XyRecorderBlock::Create;
    case 62:
      return &TimeCharacteristicBlock::Create;
    case 63:
      return &PhasePlaneBlock::Create;
    case 78:
      return &RegimeParametersBlock::Create;
    default:
      return nullptr;
  }
}

}  // namespace zarvex
