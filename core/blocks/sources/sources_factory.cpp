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

namespace {

// The arbitrary signal generator (118) is made by its catalogue row, which it shares with its
// payload reader.
constexpr KindRange kSourceKinds[] = {
    {33, 33, &MakeBlock<StepSource>},
    {34, 34, &MakeBlock<HarmonicSource>},
    {35, 35, &MakeBlock<RandomSource>},
    {36, 36, &MakeBlock<DeltaSource>},
    {37, 37, &MakeBlock<RampSource>},
    {40, 40, &MakeBlock<DampedOscillationSource>},
    {97, 97, &MakeBlock<RandomBinarySource>},
    {103, 104, &MakeBlock<ControlledHarmonicGenerator>},
    {105, 105, &MakeBlock<RectangularPulseGenerator>},
    {106, 106, &MakeBlock<RectangularPulseTrainGenerator>},
    {107, 107, &MakeBlock<TriangularPulseGenerator>},
    {108, 108, &MakeBlock<SawtoothGenerator>},
    {109, 109, &MakeBlock<RectangularSignalGenerator>},
    {110, 111, &MakeBlock<SawtoothGenerator>},
    {112, 116, &MakeBlock<TimeFunctionGenerator>},
    {117, 117, &MakeBlock<SawtoothGenerator>},
    {119, 119, &MakeBlock<OneShotGenerator>},
    {120, 122, &MakeBlock<TimeFunctionGenerator>},
};

}  // namespace

BlockFactory SourceFactory(int code) {
  return FactoryIn(kSourceKinds, code);
}

}  // namespace zarvex
