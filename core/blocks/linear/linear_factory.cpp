/*
 * Ties each block class of the linear family to a creation function with one common signature. A
 * function takes the kind's description, passes it to MakeBlock for its class and hands the new
 * block to the caller as an owning pointer to the base class. The function alone decides the
 * class, while the kind supplies what the block later looks up, such as its input order and
 * parameter list. The two must therefore match, and no check is made here.
 */
#include "core/blocks/families.h"
#include "core/blocks/linear/controlled_integrators.h"
#include "core/blocks/linear/delays.h"
#include "core/blocks/linear/digital_regulator.h"
#include "core/blocks/linear/filters.h"
#include "core/blocks/linear/structural_blocks.h"
#include "core/blocks/linear/typical_links.h"
#include "core/blocks/linear/typical_structures.h"
#include "core/blocks/transfer_function_block.h"

namespace zarvex {

std::unique_ptr<Block> MakeSummationBlock(const KindInfo& kind) {
  return MakeBlock<SummationBlock>(kind);
}

// One class serves both sign patterns: the kind's input order decides whether the first input is
// added or subtracted.
std::unique_ptr<Block> MakeSubtractionBlock(const KindInfo& kind) {
  return MakeBlock<SubtractionBlock>(kind);
}

std::unique_ptr<Block> MakeMultiplicationBlock(const KindInfo& kind) {
  return MakeBlock<MultiplicationBlock>(kind);
}

std::unique_ptr<Block> MakeAperiodicLink(const KindInfo& kind) {
  return MakeBlock<AperiodicLink>(kind);
}

std::unique_ptr<Block> MakeRealDifferentiatingLink(const KindInfo& kind) {
  return MakeBlock<RealDifferentiatingLink>(kind);
}

std::unique_ptr<Block> MakeIntegroDifferentiatingLink(const KindInfo& kind) {
  return MakeBlock<IntegroDifferentiatingLink>(kind);
}

std::unique_ptr<Block> MakePiRegulator(const KindInfo& kind) {
  return MakeBlock<PiRegulator>(kind);
}

// The kind must list its parameters as a, b, k, although the dialog asks for k first.
std::unique_ptr<Block> MakeOscillatoryLink(const KindInfo& kind) {
  return MakeBlock<OscillatoryLink>(kind);
}

std::unique_ptr<Block> MakeIntegratingLink(const KindInfo& kind) {
  return MakeBlock<IntegratingLink>(kind);
}

std::unique_ptr<Block> MakeTransferFunctionBlock(const KindInfo& kind) {
  return MakeBlock<TransferFunctionBlock>(kind);
}

std::unique_ptr<Block> MakeIdealDifferentiatingLink(const KindInfo& kind) {
  return MakeBlock<IdealDifferentiatingLink>(kind);
}

std::unique_ptr<Block> MakeAmplifier(const KindInfo& kind) {
  return MakeBlock<Amplifier>(kind);
}

std::unique_ptr<Block> MakeDelayLink(const KindInfo& kind) {
  return MakeBlock<DelayLink>(kind);
}

std::unique_ptr<Block> MakeInverter(const KindInfo& kind) {
  return MakeBlock<Inverter>(kind);
}

std::unique_ptr<Block> MakeControlledIntegrator(const KindInfo& kind) {
  return MakeBlock<ControlledIntegrator>(kind);
}

std::unique_ptr<Block> MakeControlledDelayLink(const KindInfo& kind) {
  return MakeBlock<ControlledDelayLink>(kind);
}

std::unique_ptr<Block> MakeInverseProportionality(const KindInfo& kind) {
  return MakeBlock<InverseProportionality>(kind);
}

std::unique_ptr<Block> MakeTypicalStructure(const KindInfo& kind) {
  return MakeBlock<TypicalStructure>(kind);
}

std::unique_ptr<Block> MakeDigitalRegulator(const KindInfo& kind) {
  return MakeBlock<DigitalRegulator>(kind);
}

// Position 0 of the kind's parameters is read as the gain and position 1 as the corner.
std::unique_ptr<Block> MakeLowPassFilter(const KindInfo& kind) {
  return MakeBlock<LowPassFilter>(kind);
}

// Here the corner comes first and the gain second, the reverse of the first-order filter.
std::unique_ptr<Block> MakeSecondOrderLowPassFilter(const KindInfo& kind) {
  return MakeBlock<SecondOrderLowPassFilter>(kind);
}

std::unique_ptr<Block> MakeHighPassFilter(const KindInfo& kind) {
  return MakeBlock<HighPassFilter>(kind);
}

std::unique_ptr<Block> MakeSecondOrderHighPassFilter(const KindInfo& kind) {
  return MakeBlock<SecondOrderHighPassFilter>(kind);
}

// The band filters read the lower corner, the upper corner and then the gain.
std::unique_ptr<Block> MakeBandPassFilter(const KindInfo& kind) {
  return MakeBlock<BandPassFilter>(kind);
}

std::unique_ptr<Block> MakeBandStopFilter(const KindInfo& kind) {
  return MakeBlock<BandStopFilter>(kind);
}

}  // namespace zarvex
