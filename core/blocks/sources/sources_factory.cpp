#include "core/blocks/families.h"
#include "core/blocks/sources/basic_inputs.h"
#include "core/blocks/sources/controlled_harmonic.h"
#include "core/blocks/sources/damped_oscillation.h"
#include "core/blocks/sources/one_shot_generator.h"
#include "core/blocks/sources/pulse_generators.h"
#include "core/blocks/sources/random_sources.h"
#include "core/blocks/sources/sawtooth_generator.h"
#include "core/blocks/sources/time_function_generator.h"

namespace zarvex {

// The arbitrary signal generator (118) is made by its catalogue row, which it shares with its
// payload reader.
BlockFactory SourceFactory(int code) {
  switch (code) {
    case 33:
      return &MakeBlock<StepSource>;
    case 34:
      return &MakeBlock<HarmonicSource>;
    case 35:
      return &MakeBlock<RandomSource>;
    case 36:
      return &MakeBlock<DeltaSource>;
    case 37:
      return &MakeBlock<RampSource>;
    case 40:
      return &MakeBlock<DampedOscillationSource>;
    case 97:
      return &MakeBlock<RandomBinarySource>;
    case 103:
    case 104:
      return &MakeBlock<ControlledHarmonicGenerator>;
    case 105:
      return &MakeBlock<RectangularPulseGenerator>;
    case 106:
      return &MakeBlock<RectangularPulseTrainGenerator>;
    case 107:
      return &MakeBlock<TriangularPulseGenerator>;
    case 109:
      return &MakeBlock<RectangularSignalGenerator>;
    case 108:
    case 110:
    case 111:
    case 117:
      return &MakeBlock<SawtoothGenerator>;
    case 112:
    case 113:
    case 114:
    case 115:
    case 116:
    case 120:
    case 121:
    case 122:
      return &MakeBlock<TimeFunctionGenerator>;
    case 119:
      return &MakeBlock<OneShotGenerator>;
    default:
      return nullptr;
  }
}

}  // namespace zarvex
