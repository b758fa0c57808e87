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
      return &StepSource::Create;
    case 34:
      return &HarmonicSource::Create;
    case 35:
      return &RandomSource::Create;
    case 36:
      return &DeltaSource::Create;
    case 37:
      return &RampSource::Create;
    case 40:
      return &DampedOscillationSource::Create;
    case 97:
      return &RandomBinarySource::Create;
    case 103:
    case 104:
      return &ControlledHarmonicGenerator::Create;
    case 105:
      return &RectangularPulseGenerator::Create;
    case 106:
      return &RectangularPulseTrainGenerator::Create;
    case 107:
      return &TriangularPulseGenerator::Create;
    case 109:
      return &RectangularSignalGenerator::Create;
    case 108:
    case 110:
    case 111:
    case 117:
      return &SawtoothGenerator::Create;
    case 112:
    case 113:
    case 114:
    case 115:
    case 116:
    case 120:
    case 121:
    case 122:
      return &TimeFunctionGenerator::Create;
    case 119:
      return &OneShotGenerator::Create;
    default:
      return nullptr;
  }
}

}  // namespace zarvex
