/*
 * Declares the functions that turn a catalogue row into a block object. They all share one
 * signature, so a table can keep them as plain function pointers, and a kind code leads to a block
 * in two steps: find the pointer, then call it with the row of that kind. The result comes back as
 * an owning pointer to the base class, so callers work through the Block interface and need no
 * header of the concrete class.
 */
#pragma once

#include <memory>

namespace zarvex {

// A forward declaration is enough to declare functions returning std::unique_ptr<Block>. Code that
// calls one and lets the result be destroyed needs the full definition of Block, because the
// default deleter refuses an incomplete type.
class Block;
// The rows are only passed by reference here, so the catalogue's header is not needed to include
// this one.
struct KindInfo;

// The factories of the kind classes, one per class, by family. Each catalogue row names the one
// that builds its kind; a class serving several kinds tells them apart by its row.

// Linear links, arithmetic blocks and filters.
std::unique_ptr<Block> MakeSummationBlock(const KindInfo& kind);
std::unique_ptr<Block> MakeSubtractionBlock(const KindInfo& kind);
std::unique_ptr<Block> MakeMultiplicationBlock(const KindInfo& kind);
std::unique_ptr<Block> MakeAperiodicLink(const KindInfo& kind);
std::unique_ptr<Block> MakeRealDifferentiatingLink(const KindInfo& kind);
std::unique_ptr<Block> MakeIntegroDifferentiatingLink(const KindInfo& kind);
std::unique_ptr<Block> MakePiRegulator(const KindInfo& kind);
std::unique_ptr<Block> MakeOscillatoryLink(const KindInfo& kind);
std::unique_ptr<Block> MakeIntegratingLink(const KindInfo& kind);
std::unique_ptr<Block> MakeTransferFunctionBlock(const KindInfo& kind);
std::unique_ptr<Block> MakeIdealDifferentiatingLink(const KindInfo& kind);
std::unique_ptr<Block> MakeAmplifier(const KindInfo& kind);
// A new delay block has no line yet. Its length depends on the parameter T and on the run's step,
// so it is allocated when a run is set up and released when the run finishes.
std::unique_ptr<Block> MakeDelayLink(const KindInfo& kind);
std::unique_ptr<Block> MakeInverter(const KindInfo& kind);
// Serves codes 50 and 51. The constructor compares the row with the held-at-zero kind and keeps
// the answer as a flag, so passing the wrong row would invert the meaning of the control inputs.
std::unique_ptr<Block> MakeControlledIntegrator(const KindInfo& kind);
// Builds on the plain delay: the line is sized by the same parameter T, which then caps whatever
// delay the control input asks for.
std::unique_ptr<Block> MakeControlledDelayLink(const KindInfo& kind);
std::unique_ptr<Block> MakeInverseProportionality(const KindInfo& kind);
std::unique_ptr<Block> MakeTypicalStructure(const KindInfo& kind);
// Separate objects do not mean separate regulators here: the error sum and the previous error live
// in the run context, so two such blocks in a scheme influence each other.
std::unique_ptr<Block> MakeDigitalRegulator(const KindInfo& kind);
std::unique_ptr<Block> MakeLowPassFilter(const KindInfo& kind);
std::unique_ptr<Block> MakeSecondOrderLowPassFilter(const KindInfo& kind);
std::unique_ptr<Block> MakeHighPassFilter(const KindInfo& kind);
std::unique_ptr<Block> MakeSecondOrderHighPassFilter(const KindInfo& kind);
std::unique_ptr<Block> MakeBandPassFilter(const KindInfo& kind);
std::unique_ptr<Block> MakeBandStopFilter(const KindInfo& kind);

// Sources and generators.
std::unique_ptr<Block> MakeStepSource(const KindInfo& kind);
std::unique_ptr<Block> MakeHarmonicSource(const KindInfo& kind);
std::unique_ptr<Block> MakeRandomSource(const KindInfo& kind);
std::unique_ptr<Block> MakeDeltaSource(const KindInfo& kind);
std::unique_ptr<Block> MakeRampSource(const KindInfo& kind);
std::unique_ptr<Block> MakeDampedOscillationSource(const KindInfo& kind);
std::unique_ptr<Block> MakeRandomBinarySource(const KindInfo& kind);
std::unique_ptr<Block> MakeControlledHarmonicGenerator(const KindInfo& kind);
std::unique_ptr<Block> MakeRectangularPulseGenerator(const KindInfo& kind);
std::unique_ptr<Block> MakeRectangularPulseTrainGenerator(const KindInfo& kind);
std::unique_ptr<Block> MakeTriangularPulseGenerator(const KindInfo& kind);
std::unique_ptr<Block> MakeSawtoothGenerator(const KindInfo& kind);
std::unique_ptr<Block> MakeRectangularSignalGenerator(const KindInfo& kind);
std::unique_ptr<Block> MakeTimeFunctionGenerator(const KindInfo& kind);
std::unique_ptr<Block> MakeArbitrarySignalBlock(const KindInfo& kind);
std::unique_ptr<Block> MakeOneShotGenerator(const KindInfo& kind);

// Observers and analysis blocks.
std::unique_ptr<Block> MakeOptimisationBlock(const KindInfo& kind);
std::unique_ptr<Block> MakeFrequencyBlock(const KindInfo& kind);
std::unique_ptr<Block> MakeXyRecorderBlock(const KindInfo& kind);
std::unique_ptr<Block> MakeTimeCharacteristicBlock(const KindInfo& kind);
std::unique_ptr<Block> MakePhasePlaneBlock(const KindInfo& kind);
std::unique_ptr<Block> MakeRegimeParametersBlock(const KindInfo& kind);

// Nonlinear elements.
std::unique_ptr<Block> MakeStaticFunction(const KindInfo& kind);
std::unique_ptr<Block> MakeImpulseElement(const KindInfo& kind);
std::unique_ptr<Block> MakeMemoryDevice(const KindInfo& kind);
std::unique_ptr<Block> MakePulseShaper(const KindInfo& kind);
std::unique_ptr<Block> MakeBacklash(const KindInfo& kind);
std::unique_ptr<Block> MakeShiftedRelay(const KindInfo& kind);
std::unique_ptr<Block> MakePowerFunction(const KindInfo& kind);
std::unique_ptr<Block> MakeUniversalQuantiser(const KindInfo& kind);
std::unique_ptr<Block> MakeQuadraticFunction(const KindInfo& kind);
std::unique_ptr<Block> MakeSignumRelay(const KindInfo& kind);
std::unique_ptr<Block> MakeComparator(const KindInfo& kind);
std::unique_ptr<Block> MakeExtremumSelector(const KindInfo& kind);
std::unique_ptr<Block> MakeExtremumMemory(const KindInfo& kind);

// Logic elements, switches and triggers.
std::unique_ptr<Block> MakeToggle(const KindInfo& kind);
std::unique_ptr<Block> MakeLogicGate(const KindInfo& kind);
std::unique_ptr<Block> MakeRelayContact(const KindInfo& kind);
// The controlled integrator and the controlled delay tell a control input from a signal by its
// having come through one of these selectors.
std::unique_ptr<Block> MakeAdditionalInputSelector(const KindInfo& kind);
std::unique_ptr<Block> MakeCommutator(const KindInfo& kind);
std::unique_ptr<Block> MakeSelectorCommutator(const KindInfo& kind);
std::unique_ptr<Block> MakeTrigger(const KindInfo& kind);
std::unique_ptr<Block> MakeMultiplexer(const KindInfo& kind);
std::unique_ptr<Block> MakePulseCounter(const KindInfo& kind);

}  // namespace zarvex
