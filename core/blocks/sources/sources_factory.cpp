/*
 * Connects block kinds to the classes that implement the signal sources. Each maker builds one
 * concrete class through MakeBlock and hands it back as an owning pointer to Block, so callers
 * need none of the concrete headers. The makers take no decision of their own: the kind record
 * goes unchanged to the constructor, and a class that serves several kinds sorts them out there. A
 * new source class therefore needs its header included here and a maker of the same form.
 */
#include "core/blocks/arbitrary_signal_block.h"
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

std::unique_ptr<Block> MakeStepSource(const KindInfo& kind) {
  return MakeBlock<StepSource>(kind);
}

std::unique_ptr<Block> MakeHarmonicSource(const KindInfo& kind) {
  return MakeBlock<HarmonicSource>(kind);
}

std::unique_ptr<Block> MakeRandomSource(const KindInfo& kind) {
  return MakeBlock<RandomSource>(kind);
}

std::unique_ptr<Block> MakeDeltaSource(const KindInfo& kind) {
  return MakeBlock<DeltaSource>(kind);
}

std::unique_ptr<Block> MakeRampSource(const KindInfo& kind) {
  return MakeBlock<RampSource>(kind);
}

std::unique_ptr<Block> MakeDampedOscillationSource(const KindInfo& kind) {
  return MakeBlock<DampedOscillationSource>(kind);
}

std::unique_ptr<Block> MakeRandomBinarySource(const KindInfo& kind) {
  return MakeBlock<RandomBinarySource>(kind);
}

std::unique_ptr<Block> MakeControlledHarmonicGenerator(const KindInfo& kind) {
  return MakeBlock<ControlledHarmonicGenerator>(kind);
}

std::unique_ptr<Block> MakeRectangularPulseGenerator(const KindInfo& kind) {
  return MakeBlock<RectangularPulseGenerator>(kind);
}

std::unique_ptr<Block> MakeRectangularPulseTrainGenerator(const KindInfo& kind) {
  return MakeBlock<RectangularPulseTrainGenerator>(kind);
}

std::unique_ptr<Block> MakeTriangularPulseGenerator(const KindInfo& kind) {
  return MakeBlock<TriangularPulseGenerator>(kind);
}

// Serves all the sawtooth kinds: the constructor looks up kind.Id() in its variant table, so a
// further variant needs a table row, not another maker.
std::unique_ptr<Block> MakeSawtoothGenerator(const KindInfo& kind) {
  return MakeBlock<SawtoothGenerator>(kind);
}

std::unique_ptr<Block> MakeRectangularSignalGenerator(const KindInfo& kind) {
  return MakeBlock<RectangularSignalGenerator>(kind);
}

// Here too one class covers several kinds; the id in the kind record selects the function to
// evaluate.
std::unique_ptr<Block> MakeTimeFunctionGenerator(const KindInfo& kind) {
  return MakeBlock<TimeFunctionGenerator>(kind);
}

std::unique_ptr<Block> MakeArbitrarySignalBlock(const KindInfo& kind) {
  return MakeBlock<ArbitrarySignalBlock>(kind);
}

std::unique_ptr<Block> MakeOneShotGenerator(const KindInfo& kind) {
  return MakeBlock<OneShotGenerator>(kind);
}

}  // namespace zarvex
